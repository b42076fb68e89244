/*
 * Tests MeasureLoader, which turns one local folder into one measure set and reports through
 * signals. MeasureSetLoaded carries the loader and the set, and MeasureLoadingFailed carries an
 * error name. Each test writes XML measure files, sometimes with binary data files, into a
 * temporary folder, calls loadMeasure and inspects what the spies caught. A folder yielding no
 * measure fires neither signal, a file that fails to parse is logged and left out, and an invalid
 * path fires only the failure signal.
 */
#include "data/entities/MeasureSet.h"
#include "data/entities/SparkelMeasure.h"
#include "data/parsers/MeasureLoader.h"
#include "support/Fixtures.h"
#include "support/LogCapture.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Sparkel::Entities::Measures::MeasureSet;
using Sparkel::Entities::Measures::SparkelMeasure;
using Sparkel::Manager::Interfaces::IMeasureSet;
using Sparkel::Parsers::MeasureLoader;
namespace Kind = Sparkel::Entities::Enumerations;

namespace {

// XML measure file with the given root element and type, a maxLevel value and a fixed date. Tests
// tell files apart by maxLevel.
QByteArray measureFile(QString const &root, QString const &type, QString const &maxLevel)
{
    return Fixtures::measureXml(root, type, {{"maxLevel", maxLevel}, {"date", "03.05.2018"}});
}

} // namespace

class TestMeasureLoader : public QObject
{
    Q_OBJECT

private:
    // Loads `folder` and returns the one set delivered (empty when none was).
    std::shared_ptr<IMeasureSet> load(MeasureLoader &loader, QUrl const &folder, bool loadData, int *emitted = nullptr)
    {
        // Both spies count, so a test can check that exactly one signal, or none, fired.
        QSignalSpy loaded(&loader, &MeasureLoader::MeasureSetLoaded);
        QSignalSpy failed(&loader, &MeasureLoader::MeasureLoadingFailed);
        loader.loadMeasure(folder, loadData);
        if (emitted)
            *emitted = loaded.count() + failed.count();
        if (loaded.count() != 1)
            return {};
        // The first argument must be the loader itself; a set from any other sender counts as
        // nothing delivered.
        if (loaded.first().at(0).value<QObject *>() != &loader)
            return {};
        return loaded.first().at(1).value<std::shared_ptr<IMeasureSet>>();
    }

private slots:
    void folderBecomesOneSet()
    {
        QTemporaryDir dir;
        // Root AA with type "flex" maps to Flex, while TEV and HFCT files need only their root
        // name.
        QVERIFY(Fixtures::writeFile(dir.filePath("flex.xml"), measureFile("AA", "flex", "1")));
        // Extensions match ignoring case. The .txt file and the hidden .xml file are skipped,
        // which is why LRHR and Internal stay empty.
        QVERIFY(Fixtures::writeFile(dir.filePath("tev.XML"), measureFile("TEV", {}, "2")));
        QVERIFY(Fixtures::writeFile(dir.filePath("hfct.Xml"), measureFile("HFCT", {}, "3")));
        QVERIFY(Fixtures::writeFile(dir.filePath("notes.txt"), measureFile("LRHR", {}, "4")));
        QVERIFY(Fixtures::writeFile(dir.filePath(".hidden.xml"), measureFile("AA", "int", "5")));

        MeasureLoader loader;
        int emitted = 0;
        const auto set = load(loader, QUrl::fromLocalFile(dir.path()), true, &emitted);
        QCOMPARE(emitted, 1);
        QVERIFY(set);
        // Folder holds the plain local path, not the URL.
        QCOMPARE(set->Folder(), dir.path());
        QCOMPARE(set->Flex()->MaxLevel(), 1.0);
        QCOMPARE(set->TEV()->MaxLevel(), 2.0);
        QCOMPARE(set->HFCT()->MaxLevel(), 3.0);
        QVERIFY(!set->Internal());
        QVERIFY(!set->Parabolic());
        QVERIFY(!set->ContactProbe());
        QVERIFY(!set->LRHR());
        QVERIFY(set->Selected());
        QVERIFY(!set->Id().isNull());
        // A set holding no Internal measure is dated the day it was made.
        QCOMPARE(set->Date(), QDate::currentDate());
    }

    // Of two files of one kind the later in name order (case ignored) stays.
    void laterFileOfOneKindReplaces()
    {
        QTemporaryDir dir;
        QVERIFY(Fixtures::writeFile(dir.filePath("a.xml"), measureFile("AA", "flex", "1")));
        // Case-insensitive order reads a, B, c, so B.xml wins with 2. Plain byte order would put B
        // before a and keep 1.
        QVERIFY(Fixtures::writeFile(dir.filePath("B.xml"), measureFile("AA", "flex", "2")));
        QVERIFY(Fixtures::writeFile(dir.filePath("c.xml"), measureFile("AA", "int", "3")));
        MeasureLoader loader;
        const auto set = load(loader, QUrl::fromLocalFile(dir.path()), false);
        QVERIFY(set);
        QCOMPARE(set->Flex()->MaxLevel(), 2.0);
        QCOMPARE(set->Internal()->MaxLevel(), 3.0);
        // With an Internal measure present, the set takes that measure's date.
        QCOMPARE(set->Date(), QDate(2018, 5, 3));
    }

    void failingFilesAreLeftOut()
    {
        QTemporaryDir dir;
        QVERIFY(Fixtures::writeFile(dir.filePath("good.xml"), measureFile("TEV", {}, "1")));
        // "1,5" uses a decimal comma, which the double conversion rejects; only this file is
        // dropped.
        QVERIFY(Fixtures::writeFile(dir.filePath("bad.xml"), measureFile("HFCT", {}, "1,5")));
        MeasureLoader loader;
        LogCapture capture;
        const auto set = load(loader, QUrl::fromLocalFile(dir.path()), true);
        QVERIFY(set);
        QVERIFY(set->TEV());
        QVERIFY(!set->HFCT());
        QCOMPARE(capture.messages(),
                 QStringList{"Error occured:  Parsing error: Conversion error: value '1,5' is not of type 'double'"});
    }

    // Folders that give no measure deliver nothing at all.
    void nothingToDeliver_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty folder") << QByteArray();
        QTest::newRow("no measure element") << QByteArray("<Configuration><hash>x</hash></Configuration>");
        QTest::newRow("conversion error") << measureFile("TEV", {}, "high");
        // Binary content that is not XML.
        QTest::newRow("not XML") << QByteArray("PK\x03\x04", 4);
    }

    void nothingToDeliver()
    {
        QFETCH(QByteArray, content);
        QTemporaryDir dir;
        if (!content.isEmpty())
            QVERIFY(Fixtures::writeFile(dir.filePath("only.xml"), content));
        MeasureLoader loader;
        // Starting at -1 shows that load() wrote the count. 0 means neither signal fired, not even
        // the failure one.
        int emitted = -1;
        // Collects what these folders log; only the signals are checked.
        LogCapture capture;
        QVERIFY(!load(loader, QUrl::fromLocalFile(dir.path()), true, &emitted));
        QCOMPARE(emitted, 0);
    }

    void pathNotValid_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a file") << "file";
        QTest::newRow("missing folder") << "missing";
        QTest::newRow("not a local URL") << "http";
        QTest::newRow("empty URL") << "empty";
        QTest::newRow("relative path") << "relative";
    }

    void pathNotValid()
    {
        QFETCH(QString, kind);
        QTemporaryDir dir;
        QVERIFY(Fixtures::writeFile(dir.filePath("tev.xml"), measureFile("TEV", {}, "1")));
        // Stays an empty QUrl for the "empty" case.
        QUrl url;
        if (kind == QLatin1String("file"))
            url = QUrl::fromLocalFile(dir.filePath("tev.xml"));
        else if (kind == QLatin1String("missing"))
            url = QUrl::fromLocalFile(dir.filePath("nowhere"));
        else if (kind == QLatin1String("http"))
            url = QUrl(QStringLiteral("http://example.org") + dir.path());
        else if (kind == QLatin1String("relative"))
            url = QUrl(QStringLiteral("."));

        // A relative path must not resolve against the working directory.
        const QString previous = QDir::currentPath();
        // The working folder holds a valid tev.xml, so resolving "." against it would load a set;
        // only a failure may come.
        QVERIFY(QDir::setCurrent(dir.path()));
        MeasureLoader loader;
        QSignalSpy loaded(&loader, &MeasureLoader::MeasureSetLoaded);
        QSignalSpy failed(&loader, &MeasureLoader::MeasureLoadingFailed);
        loader.loadMeasure(url);
        // Restored before the checks, because a failing QCOMPARE returns at once.
        QDir::setCurrent(previous);
        QCOMPARE(loaded.count(), 0);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.first().first().toString(), QStringLiteral("PathNotValid"));
    }

    void dataFilesOnlyWhenAsked_data()
    {
        QTest::addColumn<bool>("loadData");
        QTest::addColumn<int>("points");
        // The data file is built to give 4 points. Without loadData the .data file is ignored and
        // the list stays empty.
        QTest::newRow("with data files") << true << 4;
        QTest::newRow("without data files") << false << 0;
    }

    void dataFilesOnlyWhenAsked()
    {
        QFETCH(bool, loadData);
        QFETCH(int, points);
        QTemporaryDir dir;
        QVERIFY(Fixtures::writeFile(dir.filePath("tev.xml"), measureFile("TEV", {}, "1")));
        QVERIFY(
            Fixtures::writeFile(dir.filePath("tev.data"), Fixtures::prpdBytes(6, 1, 1, 1, 2, 2, "\x01\x02\x03\x04")));
        MeasureLoader loader;
        const auto set = load(loader, QUrl::fromLocalFile(dir.path()), loadData);
        QVERIFY(set);
        QCOMPARE(set->TEV()->PrpdPoints().size(), points);
    }

    // Through the meta-object, as QML calls it: the one-argument form reads data files.
    void invokableWithDefaultFlag()
    {
        QTemporaryDir dir;
        QVERIFY(Fixtures::writeFile(dir.filePath("tev.xml"), measureFile("TEV", {}, "1")));
        QVERIFY(Fixtures::writeFile(dir.filePath("tev.data"), Fixtures::prpdBytes(6, 1, 1, 1, 1, 1, "\x01")));
        MeasureLoader loader;
        QSignalSpy loaded(&loader, &MeasureLoader::MeasureSetLoaded);
        // The one-argument call resolves only through the default-argument form; one point proves
        // the data file was read.
        QVERIFY(QMetaObject::invokeMethod(&loader, "loadMeasure", Q_ARG(QUrl, QUrl::fromLocalFile(dir.path()))));
        QCOMPARE(loaded.count(), 1);
        const auto set = loaded.first().at(1).value<std::shared_ptr<IMeasureSet>>();
        QCOMPARE(set->TEV()->PrpdPoints().size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestMeasureLoader)
#include "tst_MeasureLoader.moc"
