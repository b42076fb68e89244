/*
 * Drives PdConfigParser::ParseXmlFile over XML written into a temporary directory and over a
 * checked-in complete configuration file, then reads PdConfig back by property name. The helper
 * parse gives each fixture a fresh numbered file, captures the log for that one call and returns
 * both; configuration wraps a body in a Configuration root. The rows pin down which elements count
 * as identification, how values are trimmed and converted, that the first conversion error stops
 * reading while earlier values stay, how TEV_SEQ steps are ordered, and that truncated XML is not
 * reported as an error.
 */
#include "data/entities/PdConfig.h"
#include "data/parsers/PdConfigParser.h"
#include "support/Fixtures.h"
#include "support/LogCapture.h"

#include <QTemporaryDir>
#include <QtTest>

using Sparkel::Entities::Configuration::PdConfig;
using Sparkel::Parsers::PdConfigParser;

class TestPdConfigParser : public QObject
{
    Q_OBJECT

private:
    // Holds every fixture file; initTestCase verifies it was created before any row writes into
    // it.
    QTemporaryDir m_dir;
    // Counter behind the names c1.xml, c2.xml and so on, so no row overwrites another row's file.
    int m_files = 0;

    bool parse(QByteArray const &bytes, std::shared_ptr<PdConfig> const &config, QStringList *log = nullptr)
    {
        // The pre-increment makes the first file c1.xml.
        const QString path = m_dir.filePath(QStringLiteral("c%1.xml").arg(++m_files));
        // A fixture that cannot be written aborts the whole run, so a row never goes on to parse
        // an absent or stale file.
        if (!Fixtures::writeFile(path, bytes))
            qFatal("cannot write fixture");
        // Created just before the parse, so the captured messages belong to this call alone.
        LogCapture capture;
        const bool result = PdConfigParser().ParseXmlFile(QFileInfo(path), config);
        if (log)
            *log = capture.messages();
        return result;
    }

    // The root's name does not matter to the parser, as the rows with a <C> root in
    // brokenDocuments show.
    static QByteArray configuration(QByteArray const &body)
    {
        return "<?xml version=\"1.0\"?>\n<Configuration>" + body + "</Configuration>\n";
    }

    // Turns a list of doubles into a QVariantList, the form the expected columns hold, so QCOMPARE
    // can compare the two as QVariants.
    static QVariantList list(QList<double> const &values)
    {
        QVariantList result;
        for (double value : values)
            result.append(value);
        return result;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Every value of the instrument's complete configuration file.
    void completeFile_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("expected");

        // Apart from TevSecSteps, which shares 3 with TevPpc and matches the three step values
        // listed below, the numbers are distinct, so a value stored under the wrong property fails
        // its row.
        const QList<QPair<const char *, double>> numbers = {{"TevThreshold", 1},
                                                            {"TevHistogram", 2},
                                                            {"TevPpc", 3},
                                                            {"TevPrpd", 4},
                                                            {"TevLevelOk", 5},
                                                            {"TevLevelBad", 6},
                                                            {"TevCriticOk", 7},
                                                            {"TevCriticBad", 8},
                                                            {"AAFrequency", 11},
                                                            {"AAVolume", 12},
                                                            {"AAHistogram", 13},
                                                            {"AAPpc", 14},
                                                            {"AAPrpd", 15},
                                                            {"AALevelOk", 16},
                                                            {"AALevelBad", 17},
                                                            {"AACriticOk", 18},
                                                            {"AACriticBad", 19},
                                                            {"HfctThreshold", 21},
                                                            {"HfctHistogram", 22},
                                                            {"HfctPpc", 23},
                                                            {"HfctPrpd", 24},
                                                            {"HfctLevelOk", 25},
                                                            {"HfctLevelBad", 26},
                                                            {"HfctCriticOk", 27},
                                                            {"HfctCriticBad", 28},
                                                            {"TevLocDefault", 31},
                                                            {"TevLocHistogram", 32},
                                                            {"TevSecSteps", 3},
                                                            {"PrpdAmplification", 51},
                                                            {"PrpdQuantity", 52},
                                                            {"ServiceTemperature", 61},
                                                            {"ServiceHfct", 62},
                                                            {"ServiceTevExt", 63},
                                                            {"ServiceBluetooth", 64},
                                                            {"ServiceTof", 65},
                                                            {"Scheme", 71},
                                                            {"Brightness", 72},
                                                            {"Language", 73},
                                                            {"Shutdown", 74},
                                                            {"Frequency", 50}};
        // Each pair becomes a row named after its property, so a failing row names the property
        // directly.
        for (const auto &number : numbers)
            QTest::newRow(number.first) << QByteArray(number.first) << QVariant(number.second);
        QTest::newRow("Hash") << QByteArray("Hash") << QVariant("5f2c9a");
        QTest::newRow("TemperatureUnit") << QByteArray("TemperatureUnit") << QVariant("C");
        QTest::newRow("Sn") << QByteArray("Sn") << QVariant("PD-0815");
        QTest::newRow("Recalib") << QByteArray("Recalib") << QVariant(QDate(2024, 6, 30));
        // Wrapped through list so that it matches the converted getter result in completeFile.
        QTest::newRow("TevSecStepValues") << QByteArray("TevSecStepValues") << QVariant(list({41, 42, 43}));
    }

    void completeFile()
    {
        QFETCH(QByteArray, property);
        QFETCH(QVariant, expected);

        auto config = std::make_shared<PdConfig>();
        // SPARKEL_TEST_DATA is a string-literal macro joined to the relative path; the file is the
        // complete configuration these rows describe.
        const QFileInfo file(QStringLiteral(SPARKEL_TEST_DATA "/configuration/Configuration.xml"));
        LogCapture capture;
        QVERIFY(PdConfigParser().ParseXmlFile(file, config));
        // A complete, valid file must log nothing at all.
        QCOMPARE(capture.messages(), QStringList());
        // Path holds the absolute path of the file that was read.
        QCOMPARE(config->Path(), file.absoluteFilePath());
        // Read by name through the meta-object, so each row name must match a PdConfig property
        // exactly.
        QVariant value = config->property(property.constData());
        // The step list is read through its getter and converted, because the expected value is a
        // QVariantList.
        if (property == "TevSecStepValues")
            value = list(config->TevSecStepValues());
        QCOMPARE(value, expected);
    }

    void identification_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<bool>("result");
        // Success needs a hash at the top level and an sn inside INFO.
        QTest::newRow("sn and hash") << QByteArray("<hash>h</hash><INFO><sn>s</sn></INFO>") << true;
        // A hash made of blanks still counts, so the element's presence matters, not its text.
        QTest::newRow("hash of blanks counts") << QByteArray("<hash>  </hash><INFO><sn>s</sn></INFO>") << true;
        QTest::newRow("no hash") << QByteArray("<INFO><sn>s</sn></INFO>") << false;
        QTest::newRow("no sn") << QByteArray("<hash>h</hash>") << false;
        // A hash nested in INFO is not taken as the top-level hash, so the parse fails.
        QTest::newRow("hash inside a section is no hash")
            << QByteArray("<INFO><sn>s</sn><hash>h</hash></INFO>") << false;
        // The sn in INFO may come before the hash, so the order of the two is free.
        QTest::newRow("compact, sn first in INFO") << QByteArray("<INFO><sn>s</sn></INFO><hash>h</hash>") << true;
    }

    void identification()
    {
        QFETCH(QByteArray, body);
        QFETCH(bool, result);
        auto config = std::make_shared<PdConfig>();
        QCOMPARE(parse(configuration(body), config), result);
    }

    void errors_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");
        // In errors() each body sits between a valid hash and SYSTEM scheme and a later INFO sn,
        // so every row checks both what stops the reading and what was kept.
        QTest::newRow("decimal comma") << QByteArray("<TEV><threshold>1,5</threshold></TEV>")
                                       << "Conversion error: value '1,5' is not of type 'double'";
        // The message quotes the text with its blanks, although blanks around a valid number such
        // as ' 2.5 ' are accepted in values().
        QTest::newRow("untrimmed text quoted") << QByteArray("<PRPD><quantity> many </quantity></PRPD>")
                                               << "Conversion error: value ' many ' is not of type 'double'";
        QTest::newRow("limit") << QByteArray("<AA><level><bad>x</bad></level></AA>")
                               << "Conversion error: value 'x' is not of type 'double'";
        // Recalib uses year-month-day; month 13 fails with a date message that names the element
        // and its text.
        QTest::newRow("month 13") << QByteArray("<INFO><recalib>2020-13-01</recalib></INFO>")
                                  << "Could not get valid date from entry: recalib with value: 2020-13-01";
        // An element named plain step is rejected: the message quotes 'p', the last character of
        // the name, which fails to convert to int.
        QTest::newRow("step without number")
            << QByteArray("<TEV_SEQ><step>5</step></TEV_SEQ>") << "Conversion error: value 'p' is not of type 'int'";
        // The message is about the double value 'five', not about X as a position, so a step's
        // value is converted before the last character of its name.
        QTest::newRow("step value checked first") << QByteArray("<TEV_SEQ><stepX>five</stepX></TEV_SEQ>")
                                                  << "Conversion error: value 'five' is not of type 'double'";
    }

    // The first error ends reading: values before it stay, one line is logged.
    void errors()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        auto config = std::make_shared<PdConfig>();
        QStringList log;
        // Hash and SYSTEM come before the bad body and INFO after it, so the checks below show
        // what is kept before the error and what goes unread after it.
        QVERIFY(!parse(
            configuration("<hash>h</hash><SYSTEM><scheme>2</scheme></SYSTEM>" + body + "<INFO><sn>s</sn></INFO>"),
            config, &log));
        // Exactly one line is logged; the double space after the colon is part of the expected
        // text.
        QCOMPARE(log, QStringList{"Error occured:  Parsing error: " + message});
        QCOMPARE(config->Hash(), QStringLiteral("h"));
        QCOMPARE(config->Scheme(), 2.0);
        // sn comes after the bad element and is never read.
        QVERIFY(config->Sn().isEmpty());
    }

    void missingFileKeepsThePath()
    {
        auto config = std::make_shared<PdConfig>();
        const QFileInfo missing(m_dir.filePath(QStringLiteral("nothing.xml")));
        LogCapture capture;
        // A missing file fails but still records its absolute path in Path.
        QVERIFY(!PdConfigParser().ParseXmlFile(missing, config));
        QCOMPARE(config->Path(), missing.absoluteFilePath());
        // The single log line ends with the absolute path after the fixed prefix.
        QCOMPARE(capture.messages(),
                 QStringList{"Error occured:  Parsing error: File not readable: " + missing.absoluteFilePath()});
    }

    void values_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("number with blanks")
            << QByteArray("<TEV><threshold> 2.5 </threshold></TEV>") << QByteArray("TevThreshold") << QVariant(2.5);
        QTest::newRow("recalib with blanks") << QByteArray("<INFO><recalib> 2020-02-29 </recalib></INFO>")
                                             << QByteArray("Recalib") << QVariant(QDate(2020, 2, 29));
        // String properties keep their text exactly as written, blanks included.
        QTest::newRow("text verbatim") << QByteArray("<SYSTEM><temperatureunit> F </temperatureunit></SYSTEM>")
                                       << QByteArray("TemperatureUnit") << QVariant(" F ");
        // A repeated element overwrites the earlier value.
        QTest::newRow("later occurrence wins")
            << QByteArray("<PRPD><quantity>1</quantity><quantity>2</quantity></PRPD>") << QByteArray("PrpdQuantity")
            << QVariant(2.0);
        // ok counts only inside level; directly under TEV it leaves TevLevelOk at NotSet.
        QTest::newRow("ok outside level is passed over")
            << QByteArray("<TEV><ok>1</ok></TEV>") << QByteArray("TevLevelOk") << QVariant(PdConfig::NotSet);
        QTest::newRow("names of another section are passed over")
            << QByteArray("<SYSTEM><threshold>1</threshold></SYSTEM>") << QByteArray("TevThreshold")
            << QVariant(PdConfig::NotSet);
        // A value element that is the first child of its section is still read.
        QTest::newRow("value right after the section tag")
            << QByteArray("<TEV_LOC><default>9</default></TEV_LOC>") << QByteArray("TevLocDefault") << QVariant(9.0);
        // Sections are found at any depth, not only directly under the root.
        QTest::newRow("sections found in any wrapper")
            << QByteArray("<a><b><SERVICE><tof>3</tof></SERVICE></b></a>") << QByteArray("ServiceTof") << QVariant(3.0);
        // version sets nothing here and does not end the INFO section, so the sn after it is still
        // read.
        QTest::newRow("version is passed over")
            << QByteArray("<INFO><version>x</version><sn>s</sn></INFO>") << QByteArray("Sn") << QVariant("s");
    }

    void values()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, property);
        QFETCH(QVariant, expected);
        auto config = std::make_shared<PdConfig>();
        QStringList log;
        // The result is ignored because none of these bodies has a hash, so only the log and the
        // property are checked.
        parse(configuration(body), config, &log);
        QCOMPARE(log, QStringList());
        QCOMPARE(config->property(property.constData()), expected);
    }

    // A step is placed by the last character of its name.
    void stepOrder_data()
    {
        QTest::addColumn<QByteArray>("steps");
        QTest::addColumn<QVariantList>("expected");
        // Each step value is inserted at the index given by the last character of its name. An
        // index past the end, as for step2 into an empty list, puts the value at the end, so step2
        // then step1 gives [2, 1].
        QTest::newRow("in order") << QByteArray("<step1>1</step1><step2>2</step2><step3>3</step3>") << list({1, 2, 3});
        QTest::newRow("reversed pair") << QByteArray("<step2>2</step2><step1>1</step1>") << list({2, 1});
        QTest::newRow("step0 goes first")
            << QByteArray("<step1>1</step1><step2>2</step2><step0>0</step0>") << list({0, 1, 2});
        // Trace: step1 gives [1], step3 gives [1, 3], step4 gives [1, 3, 4], then step12 inserts
        // at index 2, giving [1, 3, 12, 4].
        QTest::newRow("step12 by its last digit")
            << QByteArray("<step1>1</step1><step3>3</step3><step4>4</step4><step12>12</step12>") << list({1, 3, 12, 4});
        // steps is taken as the count and adds no value to the list.
        QTest::newRow("steps is the count") << QByteArray("<steps>7</steps>") << list({});
    }

    void stepOrder()
    {
        QFETCH(QByteArray, steps);
        QFETCH(QVariantList, expected);
        auto config = std::make_shared<PdConfig>();
        // The result is not checked, since the body lacks hash and sn; only the resulting list
        // matters.
        parse(configuration("<TEV_SEQ>" + steps + "</TEV_SEQ>"), config);
        QCOMPARE(list(config->TevSecStepValues()), expected);
    }

    void brokenDocuments_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("result");
        // An empty or non-XML file holds no identification and fails without a log line.
        QTest::newRow("empty") << QByteArray() << false;
        QTest::newRow("binary") << QByteArray("\xff\xfe\x00\x01", 4) << false;
        // Cut off after the hash and the sn, the document still succeeds: reading stops at the cut
        // and what was found counts.
        QTest::newRow("cut inside a section") << QByteArray("<C><hash>h</hash><INFO><sn>s</sn><TEV><thr") << true;
        QTest::newRow("cut inside level")
            << QByteArray("<C><hash>h</hash><INFO><sn>s</sn></INFO><TEV><level><ok>1") << true;
        QTest::newRow("cut inside TEV_SEQ")
            << QByteArray("<C><hash>h</hash><INFO><sn>s</sn></INFO><TEV_SEQ><step1>1</step1>") << true;
        // The end tag </C> does not match INFO, so reading stops before sn is seen and the result
        // is false.
        QTest::newRow("not well formed before sn") << QByteArray("<C><hash>h</hash><INFO></C><sn>s</sn>") << false;
    }

    // A broken document is no error: reading stops where the XML stops.
    void brokenDocuments()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, result);
        auto config = std::make_shared<PdConfig>();
        QStringList log;
        // Malformed or truncated XML never logs, whatever the result.
        QCOMPARE(parse(bytes, config, &log), result);
        QCOMPARE(log, QStringList());
    }
};

QTEST_GUILESS_MAIN(TestPdConfigParser)
#include "tst_PdConfigParser.moc"
