/*
 * Checks the CSV export end to end. Each test fills the process-wide MeasureManager singleton and,
 * where needed, a BasicDataViewModel, then writes into a temporary folder through
 * CsvExporter::write or ResultPageViewModel::createCsv and compares the text read back. init()
 * empties the singleton and resets the default locale before every test, so sets, noise and locale
 * from one test never reach the next. Builders and Fixtures make the measure sets and files, and
 * the expected layout is assembled from the shared string constants below. A python3 run checks
 * that a standard CSV reader splits the fields the same way.
 */
#include "data/manager/MeasureManager.h"
#include "presentation/csv/CsvExporter.h"
#include "presentation/viewmodels/BasicDataViewModel.h"
#include "presentation/viewmodels/ResultPageViewModel.h"
#include "support/Fixtures.h"
#include "support/LogCapture.h"
#include "support/MeasureBuilders.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <limits>
#include <sys/resource.h>
#include <unistd.h>

using Builders::Kind;
using Builders::MeasureSet;
using Builders::SparkelMeasure;
using Sparkel::Csv::CsvExporter;
using Sparkel::Manager::MeasureManager;
using Sparkel::ViewModels::BasicDataViewModel;

namespace {

// Fills every general field so each column of the expected general row has a known value. The
// columns come out in alphabetical header order, not in the order set here, and only the year of
// the installation date is written.
void fillBasicData(BasicDataViewModel &basic)
{
    basic.setName("Umspannwerk Nord");
    basic.setLocation("Hamburg");
    basic.setNumber("UW-17");
    basic.setSwitchgearType("GIS");
    basic.setManufacturer("Norvane");
    basic.setVoltage(20);
    basic.setYearOfInstallation(QDate(2004, 6, 15));
    basic.setInspector("A. Meier");
    basic.setCustomer("Stadtwerke");
    basic.setComment("ok");
}

// Background-noise set with a single Internal measure. Its device fields feed the
// DeviceInformation row, and its max level and pulse feed the GroundNoise row.
std::shared_ptr<MeasureSet> noiseSet()
{
    auto set = Builders::measureSet({Kind::Internal});
    SparkelMeasure &internal = *set->Internal();
    internal.SetMaxLevel(-40);
    internal.SetMaxPulse(3);
    internal.SetRecalib(QDate(2019, 2, 1));
    internal.SetDate(QDate(2018, 5, 3));
    internal.SetSn("SN-042");
    internal.SetSwVersion("1.2.3");
    internal.SetTemperature(21.5);
    internal.SetHumidity(40);
    return set;
}

// Object set whose measures all get the same values, so measure rows differ only in their type
// column. The recommendation text appears under the comment column of setLines.
std::shared_ptr<MeasureSet> objectSet(QList<Kind> const &kinds = {Kind::Flex})
{
    auto set = Builders::measureSet(kinds);
    set->SetCable("NA2XS2Y");
    set->SetRecommendation("none");
    set->SetDescription("Feld 3");
    set->SetTermination("T1");
    set->SetObjectType("Endverschluss");
    for (const auto &measure : set->Measures()) {
        measure->SetAvgLevel(-60.25);
        measure->SetAvgPulse(2.5);
        measure->SetCriticBad(20);
        measure->SetCriticality(0.42);
        measure->SetCriticOk(10);
        measure->SetMaxLevel(-35);
        measure->SetMaxPulse(7);
    }
    return set;
}

// Expected general block without its trailing line ends. Tests append those themselves, because
// what follows depends on what is loaded.
const QString generalLines =
    QStringLiteral("GeneralInformation\n"
                   "comment,costumer,inspector,installationYear,location,manufacturer,name,number,type,voltage,\n"
                   "ok,Stadtwerke,A. Meier,2004,Hamburg,Norvane,Umspannwerk Nord,UW-17,GIS,20,");

// Set block including its trailing blank line. The measurement header follows only when the set
// has exported rows.
const QString setLines = QStringLiteral("MeasurementData\n"
                                        "cable,comment,description,termination,testObject,\n"
                                        "NA2XS2Y,none,Feld 3,T1,Endverschluss,\n"
                                        "\n");

const QString measurementHeader =
    QStringLiteral("avgLevel,avgPpc,bad,critically,good,maxLevel,maxPpc,moderate,type,\n");

// Returns a marker on failure, so a comparison against expected content fails visibly instead of
// matching empty bytes.
QByteArray readAll(QString const &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

} // namespace

class TestCsvExporter : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole test object. Tests either use their own file name or overwrite
    // export.csv.
    QTemporaryDir m_dir;

    // On a failed write, returns the error text in place of the content, so the QCOMPARE diff
    // shows the reason.
    QString exported(QString const &name = QStringLiteral("export.csv"))
    {
        const QString path = m_dir.filePath(name);
        CsvExporter exporter;
        if (!exporter.write(QUrl::fromLocalFile(path)))
            return QStringLiteral("<not written: %1>").arg(exporter.errorString());
        return QString::fromUtf8(readAll(path));
    }

private slots:
    void init()
    {
        // Runs before each test. The manager is a singleton, so without this, sets and noise from
        // the previous test would be exported again.
        MeasureManager::Instance()->Clear();
        // Each test that expects general data creates its own BasicDataViewModel.
        MeasureManager::Instance()->SetBasicData(nullptr);
        // Some tests switch the default locale to German or Arabic; this puts it back.
        QLocale::setDefault(QLocale::system());
    }

    void withoutBasicDataOnlyTheSeparatorLine()
    {
        MeasureManager::Instance()->SetBackgroundNoiseLevel(noiseSet());
        MeasureManager::Instance()->AddMeasureSet(objectSet());
        // No BasicDataViewModel exists here, so even with noise and a set loaded, the exporter
        // writes only the separator line that declares the delimiter.
        QCOMPARE(exported(), QStringLiteral("sep=,\n"));
    }

    // The whole file of a small evaluation, byte for byte.
    void exactFile()
    {
        BasicDataViewModel basic;
        fillBasicData(basic);
        auto manager = MeasureManager::Instance();
        manager->SetBackgroundNoiseLevel(noiseSet());
        manager->AddMeasureSet(objectSet());
        // The unselected TEV set is loaded but must not appear: the expected text ends with the
        // Flex row of the selected set.
        auto unselected = objectSet({Kind::TEV});
        unselected->SetSelected(false);
        manager->AddMeasureSet(unselected);

        // Worked row: limits ok 10 and bad 20 give good "<=10", bad ">=20" and moderate "11-19",
        // that is ok+1 to bad-1. The last measure row ends with a line end, unlike a file ending
        // in noise rows.
        const QString expected = "sep=,\n" + generalLines
                                 + "\n\n"
                                   "DeviceInformation\n"
                                   "calibrationDate,humidity,measureDate,serialNumber,software,temperature,\n"
                                   "1 Feb 2019,40,3 May 2018,SN-042,1.2.3,21.5,\n\n"
                                   "GroundNoise\n"
                                   "level,ppc,type,\n"
                                   "-40,3,Internal,\n\n"
                                 + setLines + measurementHeader + "-60.25,2.5,>=20,0.42,<=10,-35,7,11-19,Flex,\n";
        QCOMPARE(exported(), expected);
    }

    void onlyBasicData()
    {
        BasicDataViewModel basic;
        fillBasicData(basic);
        // With basic data but nothing loaded, the DeviceInformation and GroundNoise titles still
        // appear without header or rows, and the file ends right after the GroundNoise title.
        QCOMPARE(exported(), "sep=,\n" + generalLines + "\n\nDeviceInformation\n\n\n\nGroundNoise\n");
    }

    // Without sets the file ends with the last noise row, without a line end.
    void backgroundOnlyTail()
    {
        BasicDataViewModel basic;
        auto noise = noiseSet();
        // A second noise measure gives the noise block two rows, with Internal before TEV.
        noise->SetTEV(Builders::measure(Kind::TEV));
        noise->TEV()->SetMaxLevel(-20);
        noise->TEV()->SetMaxPulse(12);
        MeasureManager::Instance()->SetBackgroundNoiseLevel(noise);
        const QString file = exported();
        QVERIFY2(file.endsWith("GroundNoise\nlevel,ppc,type,\n-40,3,Internal,\n-20,12,TEV,"), qPrintable(file));
        // Only one GroundNoise block, however many noise measures there are.
        QCOMPARE(file.count("GroundNoise"), 1);
    }

    // Blank lines between sets: two after a set with rows, three after one
    // without (LRHR is not exported); two before the first set without noise.
    void setsAndBlankLines()
    {
        BasicDataViewModel basic;
        auto manager = MeasureManager::Instance();
        // A set holding only LRHR gets its set block but no measure rows.
        manager->AddMeasureSet(objectSet({Kind::LRHR}));
        manager->AddMeasureSet(objectSet({Kind::TEV, Kind::ContactProbe}));
        const QString file = exported();
        const QString row = QStringLiteral("-60.25,2.5,>=20,0.42,<=10,-35,7,11-19,%1,\n");
        // ContactProbe is written before TEV although the set listed TEV first, so rows follow a
        // fixed kind order rather than insertion order.
        QVERIFY2(file.endsWith("GroundNoise\n\n\n" + setLines + "\n\n" + setLines + measurementHeader
                               + row.arg("ContactProbe") + row.arg("TEV")),
                 qPrintable(file));
        QCOMPARE(file.count("GroundNoise"), 1);
        QCOMPARE(file.count("MeasurementData"), 2);
    }

    // Source of the device row: the noise set when one is loaded, otherwise the first set. Within
    // a set, Internal wins over Flex and ContactProbe over Parabolic, while TEV and HFCT alone
    // give no device row.
    void deviceMeasurement_data()
    {
        QTest::addColumn<bool>("withNoise");
        QTest::addColumn<QList<Kind>>("firstSet");
        QTest::addColumn<QString>("serial");
        QTest::newRow("from the noise set") << true << QList<Kind>{Kind::Flex} << "noise";
        QTest::newRow("first set, internal before flex")
            << false << QList<Kind>{Kind::Flex, Kind::Internal} << "Internal";
        QTest::newRow("first set, contact probe before parabolic")
            << false << QList<Kind>{Kind::Parabolic, Kind::ContactProbe, Kind::TEV} << "ContactProbe";
        QTest::newRow("electrical sensors only") << false << QList<Kind>{Kind::TEV, Kind::HFCT} << "";
        QTest::newRow("nothing loaded") << false << QList<Kind>{} << "";
    }

    void deviceMeasurement()
    {
        QFETCH(bool, withNoise);
        QFETCH(QList<Kind>, firstSet);
        QFETCH(QString, serial);
        BasicDataViewModel basic;
        auto manager = MeasureManager::Instance();
        if (withNoise) {
            auto noise = Builders::measureSet({Kind::TEV, Kind::Parabolic});
            noise->Parabolic()->SetSn("noise");
            manager->SetBackgroundNoiseLevel(noise);
        }
        if (!firstSet.isEmpty()) {
            auto set = Builders::measureSet(firstSet);
            // Each serial number is the measure's own name, so the serial in the row tells which
            // measure was chosen.
            for (const auto &measure : set->Measures())
                measure->SetSn(measure->Name());
            set->SetSelected(false); // looked up whether selected or not
            manager->AddMeasureSet(set);
        }
        const QStringList lines = exported().split('\n');
        const int title = lines.indexOf("DeviceInformation");
        QVERIFY(title > 0);
        if (serial.isEmpty()) {
            // Without a device source, the title is followed by two empty lines, as in
            // onlyBasicData.
            QCOMPARE(lines.mid(title + 1, 2), QStringList({"", ""}));
        } else {
            QCOMPARE(lines.at(title + 1),
                     QStringLiteral("calibrationDate,humidity,measureDate,serialNumber,software,temperature,"));
            // Builder measures carry no other values, so humidity and temperature print "-" and
            // the date and software fields stay empty.
            QCOMPARE(lines.at(title + 2), ",-,," + serial + ",,-,");
        }
    }

    void voltage_data()
    {
        QTest::addColumn<double>("voltage");
        QTest::addColumn<QString>("text");
        // Not set is the lowest double, and like any negative voltage it prints "-".
        QTest::newRow("not set") << -std::numeric_limits<double>::max() << "-";
        QTest::newRow("negative") << -1.0 << "-";
        QTest::newRow("zero") << 0.0 << "0";
        QTest::newRow("20") << 20.0 << "20";
        QTest::newRow("fraction") << 0.4 << "0.4";
        // Six significant digits: 1234567 rounds to 1.23457e+06, while 123456 still fits as
        // written.
        QTest::newRow("large, no grouping") << 1234567.0 << "1.23457e+06";
        QTest::newRow("six digits") << 123456.0 << "123456";
    }

    void voltage()
    {
        QFETCH(double, voltage);
        QFETCH(QString, text);
        // The German locale is active, yet "0.4" keeps its point, so the voltage is written
        // independently of the locale.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        BasicDataViewModel basic;
        basic.setVoltage(voltage);
        const QStringList lines = exported().split('\n');
        QCOMPARE(lines.at(3), ",,,,,,,,," + text + ",");
    }

    void measuredValues_data()
    {
        QTest::addColumn<double>("ok");
        QTest::addColumn<double>("bad");
        QTest::addColumn<double>("level");
        QTest::addColumn<QString>("badText");
        QTest::addColumn<QString>("row");
        const double notSet = SparkelMeasure::NotSet;
        QTest::newRow("limits 10 and 20") << 10.0 << 20.0 << -35.0 << ">=20"
                                          << "<=10,-35,7,11-19";
        // Fractional limits: ok 0.5 and bad 2.25 give 0.5+1 = 1.5 and 2.25-1 = 1.25, printed as
        // "1.5-1.25".
        QTest::newRow("fractional limits") << 0.5 << 2.25 << 1234567.0 << ">=2.25"
                                           << "<=0.5,1.23457e+06,7,1.5-1.25";
        QTest::newRow("no limits") << notSet << notSet << notSet << "-"
                                   << "-,-,7,-";
        // Without the upper limit no moderate range is formed, and it prints "-".
        QTest::newRow("only the lower limit") << 10.0 << notSet << -35.0 << "-"
                                              << "<=10,-35,7,-";
        // Not-set written with six significant digits and read back: within
        // rounding of not-set is not set.
        const double rounded = QString::number(notSet, 'g', 6).toDouble();
        QTest::newRow("not set, rounded") << rounded << rounded << rounded << "-"
                                          << "-,-,7,-";
    }

    // Values not measured print as "-", never as the internal marker.
    void measuredValues()
    {
        QFETCH(double, ok);
        QFETCH(double, bad);
        QFETCH(double, level);
        QFETCH(QString, badText);
        QFETCH(QString, row);
        BasicDataViewModel basic;
        auto set = Builders::measureSet({Kind::HFCT});
        auto &hfct = *set->HFCT();
        hfct.SetCriticOk(ok);
        hfct.SetCriticBad(bad);
        hfct.SetMaxLevel(level);
        hfct.SetMaxPulse(7);
        MeasureManager::Instance()->AddMeasureSet(set);
        const QString file = exported();
        // Checks the whole file, not just the compared tail, so the marker cannot leak as a number
        // in any column.
        QVERIFY(!file.contains("e+308"));
        // avgLevel, avgPpc and criticality are never set here, so they print "-" around the bad
        // field.
        QVERIFY2(file.endsWith("-,-," + badText + ",-," + row + ",HFCT,\n"), qPrintable(file));
    }

    // Noise levels use the program's locale, without digit grouping.
    void noiseNumbersFollowTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("row");
        // -1234.6 is written as -1235, so noise levels are rounded to whole numbers, and 12000
        // gets no group separator in either locale.
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << "-1235,12000,Internal,";
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "-1235,12000,Internal,";
        QLocale arabic(QLocale::Arabic, QLocale::Egypt);
        arabic.setNumberOptions(QLocale::OmitGroupSeparator);
        // The expected Arabic row is built with the same locale and grouping turned off, so it
        // compares against that locale's own digits.
        QTest::newRow("Arabic digits") << QLocale(QLocale::Arabic, QLocale::Egypt)
                                       << arabic.toString(-1235) + "," + arabic.toString(12000) + ",Internal,";
    }

    void noiseNumbersFollowTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, row);
        QLocale::setDefault(locale);
        BasicDataViewModel basic;
        auto noise = Builders::measureSet({Kind::Internal});
        noise->Internal()->SetMaxLevel(-1234.6);
        noise->Internal()->SetMaxPulse(12000);
        MeasureManager::Instance()->SetBackgroundNoiseLevel(noise);
        const QString file = exported();
        QVERIFY2(file.endsWith("\n" + row), qPrintable(file));
    }

    void fieldQuoting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("field");
        // A field is quoted only when it holds a comma, a quote, a line feed or a carriage return,
        // and inner quotes are doubled. Semicolons and leading blanks stay as they are, because
        // the file declares a comma as the separator.
        QTest::newRow("plain") << "Feld 3"
                               << "Feld 3";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("comma") << "a,b"
                               << "\"a,b\"";
        QTest::newRow("quote") << "12\" Kabel"
                               << "\"12\"\" Kabel\"";
        QTest::newRow("line feed") << "a\nb"
                                   << "\"a\nb\"";
        QTest::newRow("carriage return") << "a\rb"
                                         << "\"a\rb\"";
        QTest::newRow("semicolon stays") << "a;b"
                                         << "a;b";
        QTest::newRow("leading blank stays") << " a"
                                             << " a";
    }

    void fieldQuoting()
    {
        QFETCH(QString, text);
        QFETCH(QString, field);
        QCOMPARE(CsvExporter::field(text), field);
    }

    // A standard CSV reader gets back exactly the fields the user typed.
    void readBackByPython()
    {
        const QString python = QStandardPaths::findExecutable("python3");
        // Skipped, not failed, on machines without python3.
        if (python.isEmpty())
            QSKIP("python3 is not installed");
        BasicDataViewModel basic;
        fillBasicData(basic);
        // Comma, quotes and a line break together need quoting, doubled quotes and a quoted
        // newline in one field.
        const QString comment = QStringLiteral("Stecker, \"alt\"\nzweite Zeile");
        basic.setComment(comment);
        basic.setName(QStringLiteral("Pegel in µV bei 20 °C"));
        auto noise = noiseSet();
        noise->Internal()->SetMaxLevel(-1234);
        MeasureManager::Instance()->SetBackgroundNoiseLevel(noise);
        auto set = objectSet();
        set->SetRecommendation(QStringLiteral("\"quoted\", twice"));
        MeasureManager::Instance()->AddMeasureSet(set);
        // The locale is set after loading but before writing; only its value at write time
        // matters.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));

        const QString path = m_dir.filePath("python.csv");
        QVERIFY(CsvExporter().write(QUrl::fromLocalFile(path)));
        QProcess process;
        process.start(python, {"-c",
                               "import csv, json, sys\n"
                               "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                               "    print(json.dumps(list(csv.reader(f))))\n",
                               path});
        QVERIFY(process.waitForFinished(20000));
        QCOMPARE(process.exitCode(), 0);
        const QJsonArray rows = QJsonDocument::fromJson(process.readAllStandardOutput()).array();
        auto row = [&rows](int i) { return rows.at(i).toVariant().toStringList(); };
        // Row 0 reads as two fields because of the comma in "sep=,".
        QCOMPARE(row(0), QStringList({"sep=", ""}));
        // The whole comment, line break included, comes back as one field. The quoted newline does
        // not start a new record, which keeps the row numbers below valid.
        QCOMPARE(row(3), QStringList({comment, "Stadtwerke", "A. Meier", "2004", "Hamburg", "Norvane",
                                      QStringLiteral("Pegel in µV bei 20 °C"), "UW-17", "GIS", "20", ""}));
        // Blank separator lines come back as empty rows.
        QCOMPARE(row(4), QStringList());
        QCOMPARE(row(5), QStringList{"DeviceInformation"});
        QCOMPARE(row(11), QStringList({"-1234", "3", "Internal", ""}));
        QCOMPARE(row(15), QStringList({"NA2XS2Y", "\"quoted\", twice", "Feld 3", "T1", "Endverschluss", ""}));
        QCOMPARE(row(18), QStringList({"-60.25", "2.5", ">=20", "0.42", "<=10", "-35", "7", "11-19", "Flex", ""}));
        // 19 records: the separator row, four blocks of title, header, values and blank line, then
        // the measurement header and row. Each data row ends with an empty field from its trailing
        // comma.
        QCOMPARE(rows.size(), 19);
    }

    // UTF-8 without a byte-order mark, whatever the locale's encoding.
    void utf8Output()
    {
        BasicDataViewModel basic;
        basic.setName(QStringLiteral("µV °C"));
        const QString path = m_dir.filePath("utf8.csv");
        QVERIFY(CsvExporter().write(QUrl::fromLocalFile(path)));
        // Raw bytes are checked, so a byte-order mark or a locale-encoded name would fail the two
        // checks below.
        const QByteArray bytes = readAll(path);
        // Logs LC_ALL so a failure can be matched to the environment it ran in.
        qInfo("LC_ALL=%s", qgetenv("LC_ALL").constData());
        QVERIFY(bytes.startsWith("sep=,\n"));
        QVERIFY(bytes.contains("\xc2\xb5V \xc2\xb0"
                               "C"));
    }

    // The older file stays as it was and the failure reaches the caller and the log.
    void unwritableTarget_data()
    {
        QTest::addColumn<QString>("kind");
        // Causes that hold for every user, the superuser included.
        QTest::newRow("missing folder") << "missing";
        QTest::newRow("folder is a regular file") << "belowfile";
        QTest::newRow("name too long") << "longname";
        QTest::newRow("disk full") << "full";
        QTest::newRow("not a local file") << "url";
        // The superuser writes into read-only folders: this cause binds other users only.
        if (::geteuid() != 0)
            QTest::newRow("read-only folder") << "readonly";
    }

    void unwritableTarget()
    {
        QFETCH(QString, kind);
        BasicDataViewModel basic;
        fillBasicData(basic);
        QTemporaryDir dir;
        QString path = dir.filePath("export.csv");
        QVERIFY(Fixtures::writeFile(path, "older file"));
        QUrl url = QUrl::fromLocalFile(path);
        if (kind == "missing")
            url = QUrl::fromLocalFile(dir.filePath("gone/export.csv"));
        if (kind == "belowfile")
            url = QUrl::fromLocalFile(path + QStringLiteral("/export.csv"));
        // 300 characters exceed the length that common file systems allow for one name.
        if (kind == "longname")
            url = QUrl::fromLocalFile(dir.filePath(QString(300, QLatin1Char('n')) + QStringLiteral(".csv")));
        if (kind == "url")
            url = QUrl(QStringLiteral("https://example.com/export.csv"));
        if (kind == "readonly")
            QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));

        struct rlimit previous
        {
        };
        if (kind == "full") {
            // The file-size limit stands in for a full disk: writes past it fail.
            std::signal(SIGXFSZ, SIG_IGN);
            QCOMPARE(getrlimit(RLIMIT_FSIZE, &previous), 0);
            struct rlimit small = previous;
            // 16 bytes: the 10-byte older file fits, but the export does not.
            small.rlim_cur = 16;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        LogCapture log;
        Sparkel::ViewModels::ResultPageViewModel page;
        QSignalSpy failed(&page, &Sparkel::ViewModels::ResultPageViewModel::csvExportFailed);
        const bool written = page.createCsv(url);
        // The limit is restored right after the call, so the checks and log output below are not
        // cut off.
        if (kind == "full")
            setrlimit(RLIMIT_FSIZE, &previous);
        // Write permission comes back before any check, because a failing QVERIFY returns early
        // and QTemporaryDir must still be able to remove the folder.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QVERIFY(!written);
        QCOMPARE(failed.count(), 1);
        QCOMPARE(readAll(path), QByteArray("older file"));
        // In every case the earlier content survives, and no other file, hidden ones included, is
        // left beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"export.csv"});
        // Matched by substring, so any logged wording containing "Couldn't" passes.
        QVERIFY(!log.messages().filter("Couldn't").isEmpty());
    }

    void replacesAnOlderFile()
    {
        BasicDataViewModel basic;
        const QString path = m_dir.filePath("again.csv");
        // 4096 bytes is longer than the new export, so any old bytes left past its end would show
        // as 'x'.
        QVERIFY(Fixtures::writeFile(path, QByteArray(4096, 'x')));
        Sparkel::ViewModels::ResultPageViewModel page;
        QVERIFY(page.createCsv(QUrl::fromLocalFile(path)));
        QVERIFY(readAll(path).startsWith("sep=,\nGeneralInformation\n"));
        QVERIFY(!readAll(path).contains('x'));
    }
};

QTEST_GUILESS_MAIN(TestCsvExporter)

#include "tst_CsvExporter.moc"
