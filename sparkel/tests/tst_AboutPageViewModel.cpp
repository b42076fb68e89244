/*
 * Checks how AboutPageViewModel loads a configuration XML file into a PdConfig and which change
 * signals it emits. initTestCase builds three files in a temporary directory from one shared
 * configuration: the original, a copy with a different serial, and a copy without the serial
 * element. Each slot then creates its own model and records its signals with SignalRecorder. The
 * slots compare the recorded lines and the serial read back through configOf, which shows that a
 * failed load only turns Loaded false while the configuration shown before stays in place.
 */
#include "data/entities/PdConfig.h"
#include "presentation/viewmodels/AboutPageViewModel.h"
#include "support/Fixtures.h"
#include "support/SignalRecorder.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

using Sparkel::Entities::Configuration::PdConfig;
using Sparkel::ViewModels::AboutPageViewModel;

namespace {

// Reads the Config property, a QVariant holding a QObject pointer, and narrows it to PdConfig.
// qobject_cast yields null when the variant holds no object or another type, so
// QVERIFY(configOf(model)) checks that a configuration object is really there.
PdConfig *configOf(AboutPageViewModel const &model)
{
    return qobject_cast<PdConfig *>(model.Config().value<QObject *>());
}

} // namespace

class TestAboutPageViewModel : public QObject
{
    Q_OBJECT

private:
    // Kept as a member so the directory and its files last for the whole run, and the three URLs
    // below stay valid in every slot.
    QTemporaryDir m_dir;
    QUrl m_first;
    QUrl m_second;
    QUrl m_withoutSerial;

private slots:
    void initTestCase()
    {
        QFile original(QStringLiteral(SPARKEL_TEST_DATA "/configuration/Configuration.xml"));
        QVERIFY(original.open(QIODevice::ReadOnly));
        const QByteArray xml = original.readAll();
        // Guards the replacements below: without this exact serial element, replace would change
        // nothing, and the second and no-serial files would equal the first.
        QVERIFY(xml.contains("<sn>PD-0815</sn>"));
        QVERIFY(Fixtures::writeFile(m_dir.filePath("first.xml"), xml));
        // xml is const and is reused for the next file, so each replace works on its own copy.
        QVERIFY(Fixtures::writeFile(m_dir.filePath("second.xml"), QByteArray(xml).replace("PD-0815", "PD-4711")));
        QVERIFY(Fixtures::writeFile(m_dir.filePath("noserial.xml"), QByteArray(xml).replace("<sn>PD-0815</sn>", "")));
        m_first = QUrl::fromLocalFile(m_dir.filePath("first.xml"));
        m_second = QUrl::fromLocalFile(m_dir.filePath("second.xml"));
        m_withoutSerial = QUrl::fromLocalFile(m_dir.filePath("noserial.xml"));
    }

    // Before any load, Loaded is false, yet Config already holds a PdConfig whose serial is empty
    // rather than a null pointer.
    void startsWithAnEmptyConfiguration()
    {
        AboutPageViewModel model;
        QVERIFY(!model.Loaded());
        QVERIFY(configOf(model));
        QVERIFY(configOf(model)->Sn().isEmpty());
    }

    // Valid, valid again, then invalid files in turn.
    void validThenInvalid()
    {
        AboutPageViewModel model;
        SignalRecorder recorder(&model);
        model.loadConfig(m_first);
        // Loading from the unloaded state announces Loaded before Config; the Config change is
        // recorded with * in place of its argument.
        QCOMPARE(recorder.lines(), QStringList({"LoadedChanged(true)", "ConfigChanged(*)"}));
        QCOMPARE(configOf(model)->Sn(), QStringLiteral("PD-0815"));
        QCOMPARE(configOf(model)->Hash(), QStringLiteral("5f2c9a"));
        // QPointer clears itself when its object is deleted, which lets the next load show whether
        // this first PdConfig was released.
        QPointer<PdConfig> first = configOf(model);

        recorder.clear();
        model.loadConfig(m_second);
        // The model is already loaded, so only ConfigChanged follows and Loaded is not announced
        // again.
        QCOMPARE(recorder.lines(), QStringList{"ConfigChanged(*)"});
        QCOMPARE(configOf(model)->Sn(), QStringLiteral("PD-4711"));
        QVERIFY(first.isNull()); // released once nothing refers to it

        recorder.clear();
        QPointer<PdConfig> shown = configOf(model);
        model.loadConfig(m_withoutSerial);
        // A file without a serial counts as a failed load: only LoadedChanged(false) is emitted,
        // and there is no ConfigChanged.
        QCOMPARE(recorder.lines(), QStringList{"LoadedChanged(false)"});
        QVERIFY(!shown.isNull());
        // The object shown before is kept, not replaced or deleted, and it still carries PD-4711.
        QCOMPARE(configOf(model), shown.data());
        QCOMPARE(configOf(model)->Sn(), QStringLiteral("PD-4711"));

        // A second failure stays silent; a valid file shows again.
        recorder.clear();
        model.loadConfig(QUrl::fromLocalFile(m_dir.filePath("missing.xml")));
        // Loaded is already false, so a missing file changes nothing and emits nothing; Loaded is
        // announced only on a real change.
        QVERIFY(recorder.lines().isEmpty());
        model.loadConfig(m_first);
        // After a failure, a valid file emits both signals again, because Loaded goes from false
        // back to true.
        QCOMPARE(recorder.lines(), QStringList({"LoadedChanged(true)", "ConfigChanged(*)"}));
        QCOMPARE(configOf(model)->Sn(), QStringLiteral("PD-0815"));
    }

    void invalidInputs_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("empty file") << QByteArray();
        // The length 9 is given explicitly because the bytes begin with NUL; built from the
        // pointer alone, the array would end at that first zero byte.
        QTest::newRow("not XML") << QByteArray("\x00\x01garbage", 9);
        QTest::newRow("truncated") << QByteArray("<?xml version=\"1.0\"?><NewDataSet><Configuration><hash>1");
        QTest::newRow("other XML") << QByteArray("<?xml version=\"1.0\"?><html><body/></html>");
    }

    // Each row first loads the valid file and only then attaches the recorder, so only the failing
    // load's signals are compared: one LoadedChanged(false), with the serial PD-0815 still shown.
    void invalidInputs()
    {
        QFETCH(QByteArray, content);
        const QString path = m_dir.filePath("bad.xml");
        QVERIFY(Fixtures::writeFile(path, content));
        AboutPageViewModel model;
        model.loadConfig(m_first);
        SignalRecorder recorder(&model);
        model.loadConfig(QUrl::fromLocalFile(path));
        QCOMPARE(recorder.lines(), QStringList{"LoadedChanged(false)"});
        QCOMPARE(configOf(model)->Sn(), QStringLiteral("PD-0815"));
    }

    void setters()
    {
        AboutPageViewModel model;
        PdConfig other;
        SignalRecorder recorder(&model);
        // On a fresh model, Loaded is already false, so this call emits nothing.
        model.setLoaded(false);
        QVERIFY(recorder.lines().isEmpty());
        model.setConfig(QVariant::fromValue(&other));
        model.setConfig(QVariant::fromValue(&other));
        // The same pointer set twice is announced once, and setting a configuration also turns
        // Loaded true, which is announced first.
        QCOMPARE(recorder.lines(), QStringList({"LoadedChanged(true)", "ConfigChanged(*)"}));
        QCOMPARE(configOf(model), &other);
        model.setConfig(QVariant()); // leave no pointer to a configuration that goes
    }
};

// Generates main with a QCoreApplication, so no GUI application is created.
QTEST_GUILESS_MAIN(TestAboutPageViewModel)

#include "tst_AboutPageViewModel.moc"
