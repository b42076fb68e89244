/*
 * Tests how PrpdDataReader fills a MeasureSet from the *.data files in the set's folder. Each test
 * writes files built by Fixtures::prpdBytes into a temporary folder and builds a set of empty
 * measures through setWith. It then calls ReadDataFiles and checks which measure received the
 * header ranges, the matrix size and the cells, and whether its pattern entry became Selected. The
 * header's sensor code picks the measure, and versions other than 1 are refused. LogCapture
 * collects the warnings the reader writes, which the tests compare word for word.
 */
#include "data/entities/DiagramData.h"
#include "data/entities/MeasureSet.h"
#include "data/entities/SparkelMeasure.h"
#include "data/parsers/PrpdDataReader.h"
#include "support/Fixtures.h"
#include "support/LogCapture.h"

#include <QTemporaryDir>
#include <QtTest>

using Sparkel::Entities::Measures::MeasureSet;
using Sparkel::Entities::Measures::PrpdPoint;
using Sparkel::Entities::Measures::SparkelMeasure;
using Sparkel::Parsers::PrpdDataReader;
namespace Kind = Sparkel::Entities::Enumerations;

namespace {

// A set over `folder` holding an empty measure of each listed kind.
std::unique_ptr<MeasureSet> setWith(QString const &folder, QList<Kind::MeasureType> const &kinds)
{
    // Each listed kind gets one measure, typed with that kind and put in the slot of the same
    // name. Kinds not listed leave their slot empty, which the tests use for files whose measure
    // is absent.
    auto set = std::make_unique<MeasureSet>();
    set->SetFolder(folder);
    for (Kind::MeasureType kind : kinds) {
        auto measure = std::make_shared<SparkelMeasure>();
        measure->SetType(kind);
        switch (kind) {
        case Kind::Flex:
            set->SetFlex(measure);
            break;
        case Kind::Internal:
            set->SetInternal(measure);
            break;
        case Kind::Parabolic:
            set->SetParabolic(measure);
            break;
        case Kind::ContactProbe:
            set->SetContactProbe(measure);
            break;
        case Kind::HFCT:
            set->SetHFCT(measure);
            break;
        case Kind::TEV:
            set->SetTEV(measure);
            break;
        case Kind::LRHR:
            set->SetLRHR(measure);
            break;
        }
    }
    return set;
}

// Every kind a set can hold, seven in all.
const QList<Kind::MeasureType> allKinds{Kind::Flex, Kind::Internal, Kind::Parabolic, Kind::ContactProbe,
                                        Kind::HFCT, Kind::TEV,      Kind::LRHR};

// Turns cells into {x, y, count} int triples so that QCOMPARE can compare and print them.
QList<QVector<int>> cells(QList<PrpdPoint> const &points)
{
    QList<QVector<int>> list;
    for (const PrpdPoint &p : points)
        list.append({p.x, p.y, p.value});
    return list;
}

} // namespace

class TestPrpdDataReader : public QObject
{
    Q_OBJECT

private slots:
    void headerAndCellsRowByRow()
    {
        QTemporaryDir dir;
        // Code 2 (Flex), version 1, x range 50, y range 100 and a 2×3 matrix. Bytes are read with
        // x running fastest, so the third byte is cell (0, 1), and 0xff reads as count 255.
        QVERIFY(
            Fixtures::writeFile(dir.filePath("flex.data"),
                                Fixtures::prpdBytes(2, 1, 50, 100, 2, 3, QByteArray("\x01\x02\x03\x04\x05\xff", 6))));
        auto set = setWith(dir.path(), allKinds);
        LogCapture capture;
        PrpdDataReader().ReadDataFiles(set.get());

        const auto flex = set->Flex();
        QCOMPARE(flex->PrpdXrange(), 50.0);
        QCOMPARE(flex->PrpdYrange(), 100.0);
        QCOMPARE(flex->PrpdWidth(), 2.0);
        QCOMPARE(flex->PrpdHeight(), 3.0);
        QCOMPARE(cells(flex->PrpdPoints()),
                 (QList<QVector<int>>{{0, 0, 1}, {1, 0, 2}, {0, 1, 3}, {1, 1, 4}, {0, 2, 5}, {1, 2, 255}}));
        // Only the measure that got data is Selected; the others keep empty cells, stay
        // unselected, and nothing is logged.
        QVERIFY(flex->PrpdData()->Selected());
        QVERIFY(set->Internal()->PrpdPoints().isEmpty());
        QVERIFY(!set->Internal()->PrpdData()->Selected());
        QCOMPARE(capture.messages(), QStringList());
    }

    void sensorCodes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("kind");
        QTest::newRow("1 Internal") << 1 << int(Kind::Internal);
        QTest::newRow("2 Flex") << 2 << int(Kind::Flex);
        QTest::newRow("3 ContactProbe") << 3 << int(Kind::ContactProbe);
        QTest::newRow("4 Parabolic") << 4 << int(Kind::Parabolic);
        QTest::newRow("5 HFCT") << 5 << int(Kind::HFCT);
        QTest::newRow("6 TEV") << 6 << int(Kind::TEV);
        QTest::newRow("7 LRHR") << 7 << int(Kind::LRHR);
    }

    // For each code, exactly the named measure gets the single cell and the selection, and every
    // other measure stays empty.
    void sensorCodes()
    {
        QFETCH(int, code);
        QFETCH(int, kind);
        QTemporaryDir dir;
        // A one-by-one matrix whose only count is 9.
        QVERIFY(Fixtures::writeFile(dir.filePath("x.data"), Fixtures::prpdBytes(quint8(code), 1, 1, 1, 1, 1, "\x09")));
        auto set = setWith(dir.path(), allKinds);
        PrpdDataReader().ReadDataFiles(set.get());
        for (Kind::MeasureType each : allKinds) {
            const auto measure = set->MeasureByType(each);
            QCOMPARE(measure->PrpdPoints().size(), each == kind ? 1 : 0);
            QCOMPARE(measure->PrpdData()->Selected(), each == kind);
        }
    }

    // Files passed over: nothing of them reaches a measure; only an unsupported
    // version says so.
    void skippedFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // Each row lists, as ints, the kinds the set holds, and the warning expected, if any.
        QTest::addColumn<QList<int>>("kinds");
        QTest::addColumn<QString>("warning");

        const QList<int> all{1, 2, 3, 4, 5, 6, 7};
        // An empty file, codes outside 1..7 and a code whose measure is not in the set are all
        // passed over without a message.
        QTest::newRow("empty file") << QByteArray() << all << QString();
        QTest::newRow("code 0") << Fixtures::prpdBytes(0, 1, 1, 1, 1, 1, "\x01") << all << QString();
        QTest::newRow("code 8") << Fixtures::prpdBytes(8, 1, 1, 1, 1, 1, "\x01") << all << QString();
        QTest::newRow("code 255") << Fixtures::prpdBytes(255, 1, 1, 1, 1, 1, "\x01") << all << QString();
        QTest::newRow("no HFCT measure in the set")
            << Fixtures::prpdBytes(5, 1, 1, 1, 1, 1, "\x01") << QList<int>{1, 2, 6} << QString();
        // Versions other than 1 are skipped with a warning that names the file and the version
        // found.
        QTest::newRow("version 2") << Fixtures::prpdBytes(2, 2, 1, 1, 1, 1, "\x01") << all
                                   << "Datafile  \"%1\"  skipped. Version is  2  - max supported version is  1";
        QTest::newRow("version 129") << Fixtures::prpdBytes(2, 129, 1, 1, 1, 1, "\x01") << all
                                     << "Datafile  \"%1\"  skipped. Version is  129  - max supported version is  1";
        QTest::newRow("version 0") << Fixtures::prpdBytes(2, 0, 1, 1, 1, 1, "\x01") << all
                                   << "Datafile  \"%1\"  skipped. Version is  0  - max supported version is  1";
        // A file holding only the code byte reads its missing version as 0 and gets the same
        // warning.
        QTest::newRow("version byte missing")
            << QByteArray("\x02", 1) << all
            << "Datafile  \"%1\"  skipped. Version is  0  - max supported version is  1";
    }

    void skippedFiles()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<int>, kinds);
        QFETCH(QString, warning);

        QTemporaryDir dir;
        const QString path = dir.filePath("skip.data");
        QVERIFY(Fixtures::writeFile(path, bytes));
        QList<Kind::MeasureType> present;
        for (int kind : kinds)
            present.append(Kind::MeasureType(kind));
        auto set = setWith(dir.path(), present);

        LogCapture capture;
        PrpdDataReader().ReadDataFiles(set.get());
        // %1 becomes the file's path; rows without a warning expect no messages at all.
        QCOMPARE(capture.messages(), warning.isEmpty() ? QStringList() : QStringList{warning.arg(path)});
        for (const auto &measure : set->Measures()) {
            QVERIFY(measure->PrpdPoints().isEmpty());
            // The width stays NotSet, showing that no header field of a skipped file was copied.
            QCOMPARE(measure->PrpdWidth(), SparkelMeasure::NotSet);
            QVERIFY(!measure->PrpdData()->Selected());
        }
    }

    // The matrix is as large as the header says; a file cut short reads as zero
    // counts from where it ends, bytes after the matrix are not read.
    void matrixSize_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<int>>("values");

        // A 2×2 matrix with a single byte: the three missing counts read as 0.
        QTest::newRow("short body") << Fixtures::prpdBytes(2, 1, 9, 9, 2, 2, "\x07") << QList<int>{7, 0, 0, 0};
        // Only code, version and one more byte: no cells, yet the measure is still Selected, as
        // checked for every row.
        QTest::newRow("header cut off") << QByteArray("\x02\x01\x09", 3) << QList<int>{};
        // A 1×2 matrix reads two counts out of the four bytes.
        QTest::newRow("bytes after the matrix")
            << Fixtures::prpdBytes(2, 1, 9, 9, 1, 2, "\x01\x02\x03\x04") << QList<int>{1, 2};
        // A zero width or height yields no cells, whatever bytes follow.
        QTest::newRow("width 0") << Fixtures::prpdBytes(2, 1, 9, 9, 0, 5, "\x01\x02") << QList<int>{};
        QTest::newRow("height 0") << Fixtures::prpdBytes(2, 1, 9, 9, 5, 0, "\x01\x02") << QList<int>{};
    }

    void matrixSize()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<int>, values);

        QTemporaryDir dir;
        QVERIFY(Fixtures::writeFile(dir.filePath("m.data"), bytes));
        auto set = setWith(dir.path(), {Kind::Flex});
        PrpdDataReader().ReadDataFiles(set.get());
        QList<int> read;
        for (const PrpdPoint &point : set->Flex()->PrpdPoints())
            read.append(point.value);
        QCOMPARE(read, values);
        QVERIFY(set->Flex()->PrpdData()->Selected());
    }

    void fullMatrix()
    {
        QTemporaryDir dir;
        // 255×255 counts cycling through 0..250. Zero counts are kept as cells, so all 65025 come
        // back.
        QByteArray counts(255 * 255, '\0');
        for (int i = 0; i < counts.size(); ++i)
            counts[i] = char(i % 251);
        QVERIFY(Fixtures::writeFile(dir.filePath("big.data"), Fixtures::prpdBytes(6, 1, 255, 255, 255, 255, counts)));
        auto set = setWith(dir.path(), {Kind::TEV});
        PrpdDataReader().ReadDataFiles(set.get());
        const auto points = set->TEV()->PrpdPoints();
        QCOMPARE(points.size(), 255 * 255);
        const PrpdPoint last = points.last();
        QCOMPARE(int(last.x), 254);
        QCOMPARE(int(last.y), 254);
        // The last index is 255 × 255 − 1 = 65024, so its count is 65024 mod 251.
        QCOMPARE(int(last.value), (255 * 255 - 1) % 251);
        // Index 256 = 1 × 255 + 1, which is row 1, column 1.
        QCOMPARE(int(points.at(256).x), 1);
        QCOMPARE(int(points.at(256).y), 1);
    }

    // Files of one kind append in name order, case ignored; only *.data names of
    // plain, visible files count.
    void severalFilesInNameOrder()
    {
        // A.data, b.DATA and c.Data are read in that order. d.dat has another suffix, .e.data is
        // hidden and f.data is a folder, so none of those is read.
        QTemporaryDir dir;
        QVERIFY(Fixtures::writeFile(dir.filePath("b.DATA"), Fixtures::prpdBytes(1, 1, 20, 21, 1, 1, "\x02")));
        QVERIFY(Fixtures::writeFile(dir.filePath("A.data"), Fixtures::prpdBytes(1, 1, 10, 11, 2, 1, "\x01\x01")));
        QVERIFY(Fixtures::writeFile(dir.filePath("c.Data"), Fixtures::prpdBytes(1, 1, 30, 31, 1, 1, "\x03")));
        QVERIFY(Fixtures::writeFile(dir.filePath("d.dat"), Fixtures::prpdBytes(1, 1, 40, 41, 1, 1, "\x04")));
        QVERIFY(Fixtures::writeFile(dir.filePath(".e.data"), Fixtures::prpdBytes(1, 1, 50, 51, 1, 1, "\x05")));
        QVERIFY(QDir(dir.path()).mkdir("f.data"));
        auto set = setWith(dir.path(), {Kind::Internal});
        PrpdDataReader().ReadDataFiles(set.get());

        const auto internal = set->Internal();
        // A's two cells come first, then b's and c's single cells, appended. The header values are
        // those of c, the last file read.
        QCOMPARE(cells(internal->PrpdPoints()), (QList<QVector<int>>{{0, 0, 1}, {1, 0, 1}, {0, 0, 2}, {0, 0, 3}}));
        QCOMPARE(internal->PrpdXrange(), 30.0);
        QCOMPARE(internal->PrpdYrange(), 31.0);
        QCOMPARE(internal->PrpdWidth(), 1.0);
    }

    // Without a folder of its own a set reads nothing, not even from the working directory.
    void noFolderReadsNothing_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::newRow("missing folder") << QStringLiteral("/nonexistent/folder");
        QTest::newRow("no folder") << QString();
    }

    void noFolderReadsNothing()
    {
        QFETCH(QString, folder);
        QTemporaryDir workingDir;
        // A readable file in the working directory that the reader must ignore.
        QVERIFY(Fixtures::writeFile(workingDir.filePath("flex.data"), Fixtures::prpdBytes(2, 1, 1, 1, 1, 1, "\x01")));
        const QString previous = QDir::currentPath();
        // The working directory is switched so that an empty or relative lookup would find the
        // file there, and it is restored before the checks.
        QVERIFY(QDir::setCurrent(workingDir.path()));
        auto set = setWith(folder, {Kind::Flex});
        PrpdDataReader().ReadDataFiles(set.get());
        // A null set is passed as well, and the call must return without reading anything.
        PrpdDataReader().ReadDataFiles(nullptr);
        QDir::setCurrent(previous);
        QVERIFY(set->Flex()->PrpdPoints().isEmpty());
        QVERIFY(!set->Flex()->PrpdData()->Selected());
    }
};

// Runs the test object under a QCoreApplication, since no widgets are involved.
QTEST_GUILESS_MAIN(TestPrpdDataReader)
#include "tst_PrpdDataReader.moc"
