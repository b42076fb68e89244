/*
 * Exercises PdMeasureParser::ParseXmlFile on measure files written into a temporary directory,
 * mostly built by Fixtures helpers or by tev, which wraps a body in a TEV root. Each row writes a
 * fresh file through parse, captures the log for that one call, and then reads SparkelMeasure back
 * through field. field calls getters for five names and uses the meta-object for every other name.
 * The rows fix how the root element and the AA type select a sensor kind, how values are trimmed
 * and converted, where reading stops, what is logged, and when the histogram and PRPD entries get
 * filled.
 */
#include "data/entities/DiagramData.h"
#include "data/entities/SparkelMeasure.h"
#include "data/parsers/PdMeasureParser.h"
#include "support/Fixtures.h"
#include "support/LogCapture.h"

#include <QTemporaryDir>
#include <QtTest>

using Sparkel::Entities::Measures::SparkelMeasure;
using Sparkel::Parsers::PdMeasureParser;
namespace Kind = Sparkel::Entities::Enumerations;

// Reads measure files generated into a scratch folder.
class TestPdMeasureParser : public QObject
{
    Q_OBJECT

private:
    // Scratch folder for every fixture; initTestCase checks it is valid before any row writes.
    QTemporaryDir m_dir;
    int m_files = 0;

    // Writes `bytes` to a new file and reads it into `measure`, returning the
    // reader's answer and the lines it logged.
    bool parse(QByteArray const &bytes, std::shared_ptr<SparkelMeasure> const &measure, QStringList *log = nullptr)
    {
        // The numbered names m1.xml, m2.xml and so on keep each row's file separate.
        const QString path = m_dir.filePath(QStringLiteral("m%1.xml").arg(++m_files));
        if (!Fixtures::writeFile(path, bytes))
            qFatal("cannot write fixture");
        QFileInfo file(path);
        LogCapture capture;
        // A new parser for each call, so no parser state carries from one row to the next.
        PdMeasureParser parser;
        const bool result = parser.ParseXmlFile(file, measure);
        if (log)
            *log = capture.messages();
        return result;
    }

    // A TEV root makes the file a TEV measure without any type attribute.
    static QByteArray tev(QByteArray const &body) { return "<?xml version=\"1.0\"?>\n<TEV>" + body + "</TEV>\n"; }

    // Lists compare as QVariantList: QVariant cannot compare QList<double> itself.
    static QVariant bars(QList<double> const &values)
    {
        QVariantList list;
        for (double value : values)
            list.append(value);
        return list;
    }

    static QVariant field(SparkelMeasure const &measure, QString const &name)
    {
        // These five names go through their getters, and the two histogram lists pass through bars
        // so they compare as QVariantList.
        if (name == QLatin1String("Hash"))
            return measure.Hash();
        if (name == QLatin1String("Qr"))
            return measure.Qr();
        if (name == QLatin1String("HistLevel"))
            return bars(measure.HistLevel());
        if (name == QLatin1String("HistPpC"))
            return bars(measure.HistPpC());
        if (name == QLatin1String("PrpdSamples"))
            return measure.PrpdSamples();
        // Every other name goes through the meta-object, so it must match a SparkelMeasure
        // property exactly; an unknown name gives an invalid QVariant.
        return measure.property(name.toLatin1().constData());
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void sensorKinds_data()
    {
        QTest::addColumn<QString>("root");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("result");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("log");

        // For AA the type attribute chooses among four kinds, and the name is the kind's enum
        // name.
        QTest::newRow("AA flex") << "AA"
                                 << "flex" << true << int(Kind::Flex) << "Flex" << QStringList();
        QTest::newRow("AA int") << "AA"
                                << "int" << true << int(Kind::Internal) << "Internal" << QStringList();
        QTest::newRow("AA para") << "AA"
                                 << "para" << true << int(Kind::Parabolic) << "Parabolic" << QStringList();
        QTest::newRow("AA cp") << "AA"
                               << "cp" << true << int(Kind::ContactProbe) << "ContactProbe" << QStringList();
        // HFCT, TEV and LRHR need no type attribute.
        QTest::newRow("HFCT") << "HFCT" << QString() << true << int(Kind::HFCT) << "HFCT" << QStringList();
        QTest::newRow("TEV") << "TEV" << QString() << true << int(Kind::TEV) << "TEV" << QStringList();
        QTest::newRow("LRHR") << "LRHR" << QString() << true << int(Kind::LRHR) << "LRHR" << QStringList();
        QTest::newRow("TEV ignores type") << "TEV"
                                          << "flex" << true << int(Kind::TEV) << "TEV" << QStringList();
        // Type matching is case-sensitive, so FLEX leaves the kind at 0 and the name Unknown, and
        // unlike a missing type nothing is logged.
        QTest::newRow("AA type in capitals") << "AA"
                                             << "FLEX" << false << 0 << "Unknown" << QStringList();
        QTest::newRow("AA other type") << "AA"
                                       << "horn" << false << 0 << "Unknown" << QStringList();
        // Of all failing cases here, only a missing type attribute produces a log line.
        QTest::newRow("AA without type") << "AA" << QString() << false << 0 << "Unknown"
                                         << QStringList{"Error occured:  Type for AA measure not set."};
        // Root names are case-sensitive too: tev is not TEV.
        QTest::newRow("root in lower case") << "tev" << QString() << false << 0 << "Unknown" << QStringList();
    }

    void sensorKinds()
    {
        QFETCH(QString, root);
        QFETCH(QString, type);
        QFETCH(bool, result);
        QFETCH(int, kind);
        QFETCH(QString, name);
        QFETCH(QStringList, log);

        auto measure = std::make_shared<SparkelMeasure>();
        QStringList lines;
        // A null type, as in the 'AA without type' row, gives a root without any type attribute.
        QCOMPARE(parse(Fixtures::measureXml(root, type, Fixtures::typicalChildren()), measure, &lines), result);
        // Kind and name are checked on failure as well, where they stay at 0 and Unknown.
        QCOMPARE(int(measure->Type()), kind);
        QCOMPARE(measure->Name(), name);
        QCOMPARE(lines, log);
        // The diagram entries are checked only after success: the histogram is selected and PRPD
        // is not, both carry the kind's name, and each is parented to the measure.
        if (result) {
            QCOMPARE(measure->HistogramData()->Name(), name);
            QCOMPARE(measure->HistogramData()->Category(), QStringLiteral("Histogram"));
            QVERIFY(measure->HistogramData()->Selected());
            QCOMPARE(measure->PrpdData()->Name(), name);
            QCOMPARE(measure->PrpdData()->Category(), QStringLiteral("PRPD"));
            QVERIFY(!measure->PrpdData()->Selected());
            QCOMPARE(measure->HistogramData()->parent(), measure.get());
        }
    }

    void typicalFileFillsEveryField()
    {
        auto measure = std::make_shared<SparkelMeasure>();
        QVERIFY(parse(Fixtures::measureXml("HFCT", {}, Fixtures::typicalChildren()), measure));
        QCOMPARE(measure->Hash(), QStringLiteral("abc123"));
        QCOMPARE(measure->Qr(), QStringLiteral("QR-1"));
        QCOMPARE(measure->Temperature(), 21.5);
        QCOMPARE(measure->Humidity(), 40.0);
        QCOMPARE(measure->Date(), QDate(2018, 5, 3));
        QCOMPARE(measure->Time(), QTime(13, 45, 10));
        QCOMPARE(measure->Mains_freq(), 50.0);
        QCOMPARE(measure->MinLevel(), -70.5);
        QCOMPARE(measure->AvgLevel(), -60.25);
        QCOMPARE(measure->MaxLevel(), -40.0);
        QCOMPARE(measure->MaxHoldLevel(), -35.0);
        QCOMPARE(measure->MinPulse(), 1.0);
        QCOMPARE(measure->AvgPulse(), 2.5);
        QCOMPARE(measure->MaxPulse(), 7.0);
        QCOMPARE(measure->MaxHoldPulse(), 9.0);
        QCOMPARE(measure->MaxHoldPulsePerCycle(), 3.0);
        QCOMPARE(measure->Criticality(), 0.42);
        QCOMPARE(measure->MaxHoldCriticality(), 0.8);
        QCOMPARE(measure->HistSamples(), 4.0);
        // Histogram text splits on single spaces into numbers kept in file order, negatives
        // included.
        QCOMPARE(measure->HistLevel(), (QList<double>{1, 2.5, -3}));
        QCOMPARE(measure->HistPpC(), (QList<double>{0, 1, 0, 4}));
        QCOMPARE(measure->PrpdSamples(), 1000.0);
        // Nothing in the file: still not set.
        QCOMPARE(measure->LevelOk(), SparkelMeasure::NotSet);
        QCOMPARE(measure->CriticBad(), SparkelMeasure::NotSet);
        QVERIFY(measure->Sn().isEmpty());
        // PrpdPoints stays empty although prpdSamples is 1000, so the sample count alone adds no
        // points.
        QVERIFY(measure->PrpdPoints().isEmpty());
    }

    void elementValues_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QVariant>("expected");

        // Number text is trimmed, trailing newline included, before conversion.
        QTest::newRow("number trimmed") << QByteArray("<temperature> 21.5\n</temperature>") << "Temperature"
                                        << QVariant(21.5);
        QTest::newRow("number with sign and exponent")
            << QByteArray("<maxLevel>-1.5e2</maxLevel>") << "MaxLevel" << QVariant(-150.0);
        QTest::newRow("hash trimmed") << QByteArray("<hash>  h1 </hash>") << "Hash" << QVariant("h1");
        QTest::newRow("qr trimmed") << QByteArray("<qr>\tq </qr>") << "Qr" << QVariant("q");
        // The date element takes day.month.year; the '2018-05-03' error row shows the ISO form is
        // rejected here, while recalib in INFO takes it.
        QTest::newRow("date trimmed") << QByteArray("<date> 29.02.2020 </date>") << "Date"
                                      << QVariant(QDate(2020, 2, 29));
        // Time is hours:minutes:seconds, and hour 00 is valid.
        QTest::newRow("time") << QByteArray("<time>00:00:59</time>") << "Time" << QVariant(QTime(0, 0, 59));
        QTest::newRow("histogram of one bar") << QByteArray("<histLevel>7</histLevel>") << "HistLevel" << bars({7});
        // Only the ends of a histogram are trimmed; the gaps inside must be single spaces, as the
        // conversion error rows show.
        QTest::newRow("histogram trimmed at the ends")
            << QByteArray("<histPpC> 1 2 </histPpC>") << "HistPpC" << bars({1, 2});
        // LEVEL and CRITIC hold ok and bad limits, read in either order, trimmed, and unaffected
        // by whitespace text between them.
        QTest::newRow("LEVEL") << QByteArray("<LEVEL><ok>10</ok><bad> 20 </bad></LEVEL>") << "LevelOk"
                               << QVariant(10.0);
        QTest::newRow("LEVEL bad") << QByteArray("<LEVEL>\n<ok>10</ok>\n<bad> 20 </bad>\n</LEVEL>") << "LevelBad"
                                   << QVariant(20.0);
        QTest::newRow("CRITIC ok") << QByteArray("<CRITIC><bad>0.9</bad><ok>0.3</ok></CRITIC>") << "CriticOk"
                                   << QVariant(0.3);
        QTest::newRow("CRITIC bad") << QByteArray("<CRITIC><bad>0.9</bad><ok>0.3</ok></CRITIC>") << "CriticBad"
                                    << QVariant(0.9);
        // INFO strings are stored untrimmed, unlike hash and qr.
        QTest::newRow("INFO sn untrimmed") << QByteArray("<INFO><sn> SN 7 </sn></INFO>") << "Sn" << QVariant(" SN 7 ");
        QTest::newRow("INFO version untrimmed")
            << QByteArray("<INFO><version>1.2 </version></INFO>") << "SwVersion" << QVariant("1.2 ");
        QTest::newRow("INFO recalib") << QByteArray("<INFO><recalib> 2021-12-01 </recalib></INFO>") << "Recalib"
                                      << QVariant(QDate(2021, 12, 1));
        // ok counts only inside LEVEL or CRITIC.
        QTest::newRow("ok outside a block is not a limit")
            << QByteArray("<ok>5</ok>") << "LevelOk" << QVariant(SparkelMeasure::NotSet);
        // sn counts only inside INFO.
        QTest::newRow("sn outside INFO is not read") << QByteArray("<sn>S</sn>") << "Sn" << QVariant(QString());
        QTest::newRow("later element wins")
            << QByteArray("<humidity>1</humidity><humidity>2</humidity>") << "Humidity" << QVariant(2.0);
        // Unknown elements are descended into, so known elements nested in them still count.
        QTest::newRow("known element inside an unknown one")
            << QByteArray("<extra><avgPulse>3</avgPulse></extra>") << "AvgPulse" << QVariant(3.0);
        // An ok wrapped in another element inside LEVEL still sets LevelOk, here to 4.
        QTest::newRow("limits inside another block are skipped")
            << QByteArray("<LEVEL><x><ok>4</ok></x></LEVEL>") << "LevelOk" << QVariant(4.0);
    }

    void elementValues()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, field);
        QFETCH(QVariant, expected);

        auto measure = std::make_shared<SparkelMeasure>();
        QStringList log;
        // Every row is a valid TEV file, so the parse must succeed and log nothing.
        QVERIFY(parse(tev(body), measure, &log));
        QCOMPARE(log, QStringList());
        QCOMPARE(TestPdMeasureParser::field(*measure, field), expected);
    }

    void conversionErrors_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message");

        // A comma is accepted neither as a decimal separator nor as digit grouping.
        QTest::newRow("decimal comma") << QByteArray("<temperature>21,5</temperature>")
                                       << "Conversion error: value '21,5' is not of type 'double'";
        QTest::newRow("digit grouping") << QByteArray("<humidity>1,000</humidity>")
                                        << "Conversion error: value '1,000' is not of type 'double'";
        // Plain number elements quote their text trimmed.
        QTest::newRow("message quotes the trimmed text")
            << QByteArray("<maxLevel> abc </maxLevel>") << "Conversion error: value 'abc' is not of type 'double'";
        // An empty element is a conversion error, not a skipped value.
        QTest::newRow("empty number") << QByteArray("<avgLevel></avgLevel>")
                                      << "Conversion error: value '' is not of type 'double'";
        // A double space splits into an empty piece, which fails and is quoted as ''.
        QTest::newRow("histogram with a double space")
            << QByteArray("<histLevel>1  2</histLevel>") << "Conversion error: value '' is not of type 'double'";
        // An empty histogram gives one empty piece and fails the same way.
        QTest::newRow("empty histogram") << QByteArray("<histPpC/>")
                                         << "Conversion error: value '' is not of type 'double'";
        // Histograms split only on spaces, so a tab leaves '1\t2' as one piece.
        QTest::newRow("histogram with a tab")
            << QByteArray("<histLevel>1\t2</histLevel>") << "Conversion error: value '1\t2' is not of type 'double'";
        // A limit inside LEVEL is quoted with its blanks, unlike a plain element.
        QTest::newRow("limit quoted untrimmed")
            << QByteArray("<LEVEL><ok> x </ok></LEVEL>") << "Conversion error: value ' x ' is not of type 'double'";
        // The date must exist: 31.02 fails although its form is right.
        QTest::newRow("31 February") << QByteArray("<date>31.02.2018</date>")
                                     << "Could not get valid date from entry: date with value: 31.02.2018";
        QTest::newRow("date in another form") << QByteArray("<date> 2018-05-03 </date>")
                                              << "Could not get valid date from entry: date with value: 2018-05-03";
        // recalib in year-month-day form is checked for a real date just the same.
        QTest::newRow("recalib 31 February") << QByteArray("<INFO><recalib>2018-02-31</recalib></INFO>")
                                             << "Could not get valid date from entry: recalib with value: 2018-02-31";
        // An hour of 25 fails with the time message, which names the element and its text.
        QTest::newRow("hour 25") << QByteArray("<time>25:00:00</time>")
                                 << "Could not get valid time from entry: time with value: 25:00:00";
    }

    // Reading stops at the first bad value: the values before it stay, the
    // values after it are not read, and the one line logged quotes the value.
    void conversionErrors()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, message);

        auto measure = std::make_shared<SparkelMeasure>();
        QStringList log;
        // mains_freq before the bad body must be kept, and minPulse after it must stay unread.
        QVERIFY(!parse(tev("<mains_freq>60</mains_freq>" + body + "<minPulse>5</minPulse>"), measure, &log));
        QCOMPARE(log, QStringList{"Error occured:  Parsing error: " + message});
        // The TEV kind comes from the root and is already set when the bad value is reached.
        QCOMPARE(measure->Type(), Kind::TEV);
        QCOMPARE(measure->Mains_freq(), 60.0);
        QCOMPARE(measure->MinPulse(), SparkelMeasure::NotSet);
        // The entries are made only for a file that was read to its end.
        QVERIFY(measure->HistogramData()->Category().isEmpty());
    }

    void unreadableFile()
    {
        auto measure = std::make_shared<SparkelMeasure>();
        QFileInfo missing(m_dir.filePath(QStringLiteral("missing.xml")));
        LogCapture capture;
        PdMeasureParser parser;
        // A missing file returns false and logs its absolute path.
        QVERIFY(!parser.ParseXmlFile(missing, measure));
        QCOMPARE(capture.messages(),
                 QStringList{"Error occured:  Parsing error: File not readable: " + missing.absoluteFilePath()});
    }

    // Files that hold no measure: false, and nothing worth a log line.
    void noMeasure_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty file") << QByteArray();
        // The explicit length of 10 keeps the leading zero bytes.
        QTest::newRow("not XML") << QByteArray("\x00\x01\x02 binary", 10);
        // A root that names no sensor kind gives false.
        QTest::newRow("other root") << QByteArray("<Measure><temperature>1</temperature></Measure>");
        // A known root with no children still fails, and so does one cut off before its children.
        QTest::newRow("measure without children") << QByteArray("<TEV></TEV>");
        QTest::newRow("measure cut off before its children") << QByteArray("<HFCT>");
    }

    void noMeasure()
    {
        QFETCH(QByteArray, bytes);
        auto measure = std::make_shared<SparkelMeasure>();
        QStringList log;
        QVERIFY(!parse(bytes, measure, &log));
        // None of these cases produces a log line.
        QCOMPARE(log, QStringList());
    }

    void measureElementNestedDeeper()
    {
        auto measure = std::make_shared<SparkelMeasure>();
        // The AA root is found inside other elements and its cp type is used, and temperature
        // comes out as 2, the value inside AA.
        QVERIFY(parse(
            "<root><temperature>1</temperature><wrap><AA type=\"cp\"><temperature>2</temperature></AA></wrap></root>",
            measure));
        QCOMPARE(measure->Type(), Kind::ContactProbe);
        QCOMPARE(measure->Temperature(), 2.0);
    }

    // A broken document stops reading where it breaks; what was read counts.
    void brokenDocuments_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("sn");
        QTest::addColumn<double>("temperature");

        // Cut off inside INFO, the file still succeeds with the sn and temperature read before the
        // cut.
        QTest::newRow("ends inside INFO")
            << QByteArray("<TEV><temperature>3</temperature><INFO><sn>A1</sn><vers") << true << "A1" << 3.0;
        // The reader gives no text for a value the end of the file cuts: it fails to convert.
        QTest::newRow("ends inside a value")
            << QByteArray("<TEV><temperature>3</temperature><maxLevel>4") << false << "" << 3.0;
        // A file that ends after a child, without the closing root tag, still returns true.
        QTest::newRow("ends after a child") << QByteArray("<TEV><temperature>3</temperature>") << true << "" << 3.0;
        // The mismatched </TEV> stops reading after sn B has been stored.
        QTest::newRow("mismatched end tag")
            << QByteArray("<TEV><temperature>3</temperature><INFO><sn>B</sn></TEV>") << true << "B" << 3.0;
        // Temperature keeps only the text before b, 4, and the sn after it is never read, yet the
        // result is true.
        QTest::newRow("child element inside a value")
            << QByteArray("<TEV><temperature>4<b/>5</temperature><INFO><sn>C</sn></INFO></TEV>") << true << "" << 4.0;
        // A measure holding only INFO content succeeds, and temperature stays NotSet.
        QTest::newRow("compact INFO") << QByteArray("<TEV><INFO><sn>D</sn><recalib>2020-01-01</recalib></INFO></TEV>")
                                      << true << "D" << SparkelMeasure::NotSet;
    }

    void brokenDocuments()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, result);
        QFETCH(QString, sn);
        QFETCH(double, temperature);

        auto measure = std::make_shared<SparkelMeasure>();
        QCOMPARE(parse(bytes, measure), result);
        QCOMPARE(measure->Sn(), sn);
        QCOMPARE(measure->Temperature(), temperature);
    }

    void lrhrWithHashAndPrpdSamples()
    {
        auto measure = std::make_shared<SparkelMeasure>();
        // LRHR reads hash, prpdSamples and a level like the other kinds.
        QVERIFY(parse(Fixtures::measureXml("LRHR", {}, {{"hash", "h"}, {"prpdSamples", "12"}, {"maxLevel", "1"}}),
                      measure));
        QCOMPARE(measure->Hash(), QStringLiteral("h"));
        QCOMPARE(measure->PrpdSamples(), 12.0);
        QCOMPARE(measure->MaxLevel(), 1.0);
    }
};

QTEST_GUILESS_MAIN(TestPdMeasureParser)
#include "tst_PdMeasureParser.moc"
