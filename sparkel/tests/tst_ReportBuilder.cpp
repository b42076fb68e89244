// The report builder: first page, background-noise rows, measure pages, image
// pages, the hand-over to the form engine and the PDF it renders.
#include "QZV/Platform.h"
#include "data/entities/DiagramData.h"
#include "data/entities/IBasicData.h"
#include "data/entities/MeasureSet.h"
#include "data/entities/SparkelMeasure.h"
#include "data/manager/MeasureManager.h"
#include "decorator/attributes/FontAttribute.h"
#include "decorator/attributes/PositionAttribute.h"
#include "decorator/construction/LayoutReader.h"
#include "decorator/entities/ControlItem.h"
#include "decorator/entities/DetailNode.h"
#include "decorator/entities/LayoutNode.h"
#include "decorator/entities/OptionNode.h"
#include "decorator/entities/PageHeaderFooterNode.h"
#include "formular/facade/DecoratorFacade.h"
#include "formular/facade/QuillmarkFacade.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/LayoutManager.h"
#include "formular/renderer/FormularRenderer.h"
#include "presentation/reports/ReportBuilder.h"

#include <QApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QProcess>
#include <QQmlEngine>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <utility>

using Report::Decorator::Entities::ControlItem;
using Report::Decorator::Entities::DetailNode;
using Report::Decorator::Entities::LayoutNode;
using Report::Decorator::Entities::PositionAttribute;
using Report::Decorator::Entities::Enumerations::AttributeType;
using Report::Formular::Manager::FEManager;
using Sparkel::Entities::Enumerations::MeasureType;
using Sparkel::Entities::Measures::DiagramData;
using Sparkel::Entities::Measures::MeasureSet;
using Sparkel::Entities::Measures::PrpdPoint;
using Sparkel::Entities::Measures::SparkelMeasure;
using Sparkel::Manager::MeasureManager;
using Sparkel::Reports::ReportBuilder;

namespace {

// The marker a measure carries for a value that was not measured. The rows below expect it to
// print as "-" and, for the criticality, to leave the face empty.
constexpr double NotSet = SparkelMeasure::NotSet;
// Resource prefix of the sensor icons and the criticality faces. Tests load a file from here
// through fe->loadImageFromUrl at 64 x 64 to get the exact value the builder should have put into
// an icon or smiley control.
const QString iconFolder = QStringLiteral(":/2e4f2a76-6951-4d64-b0ee-42e59c9b9075/Icons/");

// In-memory IBasicData whose fields are public, so a test can change one value before it builds.
// Each getter returns a reference into the object, so the manager may only use it while it is
// registered: init() registers &basic and cleanup() unregisters it.
struct BasicData : Sparkel::Entities::Interfaces::IBasicData
{
    QString name = QStringLiteral("Substation North");
    QString location = QStringLiteral("Harbour Road");
    QString number = QStringLiteral("A-17");
    QString switchgear = QStringLiteral("GIS");
    QString manufacturer = QStringLiteral("Acme");
    // Rounded to two decimals on the first page, so this default prints as "11.46", as the
    // "rounded voltage" row of numbersOnFirstPage_data expects.
    double voltage = 11.456;
    // Only the year reaches the report: "2004" in firstPageFromBasicData.
    QDate year{2004, 6, 1};
    QString inspector = QStringLiteral("J. Smith");
    QString customer = QStringLiteral("City Grid");
    QString comment = QStringLiteral("Repeat in six months.");

    QString const &Name() const override { return name; }
    QString const &Location() const override { return location; }
    QString const &Number() const override { return number; }
    QString const &SwitchgearType() const override { return switchgear; }
    QString const &Manufacturer() const override { return manufacturer; }
    double Voltage() const override { return voltage; }
    QDate const &YearOfInstallation() const override { return year; }
    QString const &Inspector() const override { return inspector; }
    QString const &Customer() const override { return customer; }
    QString const &Comment() const override { return comment; }
};

// The per-measure numbers a test may vary. With the defaults, criticality 35 lies between criticOk
// 20 and criticBad 50, so the face is "neutral" and the bands read "<=20", "21-49" and ">=50".
struct Values
{
    double maxLevel = 40, avgLevel = 30, maxPulse = 7, avgPulse = 3;
    double criticality = 35, criticOk = 20, criticBad = 50;
};

// Builds a measure of one sensor type with every report value filled. The serial, software version
// and day of the measure date are taken from the type's number, so rows can be told apart. TEV
// gives "SN-6", "2.6" and 6 March, and Flex gives "SN-1". The type's number must therefore be a
// valid day in March.
std::shared_ptr<SparkelMeasure> measure(MeasureType type, const Values &v = {})
{
    auto m = std::make_shared<SparkelMeasure>();
    m->SetType(type);
    // As the measure-file reader does: entries named after the sensor, the
    // histogram selected for the report.
    m->SetHistogramData(std::make_unique<DiagramData>());
    // The pattern data is left unselected here, so it gives no image row until a test calls
    // SetSelected(true) on it. histogramsAndPictureInListOrder counts only the histograms of its
    // two sensors.
    m->SetPrpdData(std::make_unique<DiagramData>());
    m->SetMaxLevel(v.maxLevel);
    m->SetAvgLevel(v.avgLevel);
    m->SetMaxPulse(v.maxPulse);
    m->SetAvgPulse(v.avgPulse);
    m->SetCriticality(v.criticality);
    m->SetCriticOk(v.criticOk);
    m->SetCriticBad(v.criticBad);
    // Fixed level limits, the same for every sensor and not taken from Values.
    m->SetLevelOk(20);
    m->SetLevelBad(50);
    // Three histogram bins with their level and pulse values; the plot on the image page is drawn
    // from these.
    m->SetHistLevel({10, 30, 60});
    m->SetHistPpC({1, 2, 3});
    // Grid size and ranges of the phase-resolved pattern; SetPrpdPoints below fills it with two
    // points.
    m->setPrpdWidth(10);
    m->setPrpdHeight(10);
    m->setPrpdXrange(20);
    m->setPrpdYrange(100);
    m->SetPrpdPoints({{1, 1, 5}, {5, 5, 80}});
    m->SetSn(QStringLiteral("SN-%1").arg(int(type)));
    m->SetSwVersion(QStringLiteral("2.%1").arg(int(type)));
    // Depends on the type, so each sensor gets its own measure date. The first page shows the date
    // of the measure the builder picks for the device rows.
    m->SetDate(QDate(2026, 3, int(type)));
    // The calibration date is the same for every type, so the first page shows it whichever
    // measure is chosen.
    m->SetRecalib(QDate(2027, 1, 15));
    m->SetTemperature(21.5);
    m->SetHumidity(45);
    return m;
}

// Stores a measure in the slot of its own type. A type outside these seven cases leaves the set
// unchanged.
void put(MeasureSet &set, const std::shared_ptr<SparkelMeasure> &m)
{
    switch (m->Type()) {
    case MeasureType::Flex:
        set.SetFlex(m);
        break;
    case MeasureType::Internal:
        set.SetInternal(m);
        break;
    case MeasureType::Parabolic:
        set.SetParabolic(m);
        break;
    case MeasureType::ContactProbe:
        set.SetContactProbe(m);
        break;
    case MeasureType::HFCT:
        set.SetHFCT(m);
        break;
    case MeasureType::TEV:
        set.SetTEV(m);
        break;
    case MeasureType::LRHR:
        set.SetLRHR(m);
        break;
    }
}

// The order of the list decides nothing in the report. backgroundNoiseRowsInKeyOrder passes TEV
// before Internal, and the rows still come out Internal first.
std::shared_ptr<MeasureSet> set(const QList<std::shared_ptr<SparkelMeasure>> &measures)
{
    auto s = std::make_shared<MeasureSet>();
    for (const auto &m : measures)
        put(*s, m);
    return s;
}

// Null for children that are not ControlItems. withKey checks for that; the loops that walk all
// children of a page do not.
std::shared_ptr<ControlItem> control(const std::shared_ptr<Report::Decorator::Entities::Interfaces::IItem> &item)
{
    return std::dynamic_pointer_cast<ControlItem>(item);
}

// The control's POS attribute as a PositionAttribute. It is null if the control has none, or if
// the attribute is of another class.
std::shared_ptr<PositionAttribute> position(const std::shared_ptr<ControlItem> &c)
{
    return std::dynamic_pointer_cast<PositionAttribute>(c->handBack(AttributeType::POS));
}

// Every control of a page with that key, in page order.
QList<std::shared_ptr<ControlItem>> withKey(const std::shared_ptr<DetailNode> &page, const QString &key)
{
    QList<std::shared_ptr<ControlItem>> found;
    for (const auto &item : page->childs()) {
        const auto c = control(item);
        // The null test skips children that are not controls, so any page can be searched.
        if (c && c->key() == key)
            found << c;
    }
    return found;
}

// Gives the first control with that key. When there is none it gives "<missing>", so a test that
// expects an empty value (withoutBasicDataKeepsTemplateTexts) fails if the control is absent
// rather than passing.
QString valueOf(const std::shared_ptr<DetailNode> &page, const QString &key)
{
    const auto found = withKey(page, key);
    return found.isEmpty() ? QStringLiteral("<missing>") : found.first()->value();
}

// Runs a program and waits up to 30 s, then returns its standard output as UTF-8. Standard error
// and the exit code are ignored. If the program cannot start or does not finish in time, the
// result is what was read so far, possibly nothing, and the caller's check on the text fails.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Both poppler tools must be found on the search path. Tests that read the rendered PDF skip
// themselves otherwise.
bool hasPopplerTools()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
           && !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty();
}

// The same first and last page with "-" makes pdftotext write the text of that one page to
// standard output.
QString pageText(const QString &file, int page)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                             QString::number(page), file, QStringLiteral("-")});
}

// Reads the "Pages: N" line of pdfinfo's output. The result is -1 when the line is absent, so a
// comparison with the expected count fails instead of matching zero pages.
int pdfPageCount(const QString &file)
{
    const auto match =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(run(QStringLiteral("pdfinfo"), {file}));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// Words of a rendered PDF that are printed over each other, as "page: a / b".
// Boxes are the word boxes pdftotext finds; touching boxes (within half a point)
// do not count.
QStringList overprintedWords(const QString &file)
{
    // One word of the PDF: its box in PDF points, top-left to bottom-right, and its text.
    struct Word
    {
        QRectF box;
        QString text;
    };
    // With -bbox, pdftotext writes an XHTML document whose <page> elements hold one <word> element
    // per word, each with its box in attributes.
    const QString xhtml = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    const QRegularExpression wordPattern(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)<"));
    QStringList found;
    // Splitting at "<page " leaves the document head in element 0, so the loop starts at 1 and p
    // is the page number counting from one.
    const QStringList pages = xhtml.split(QStringLiteral("<page "));
    for (int p = 1; p < pages.size(); ++p) {
        QList<Word> words;
        auto it = wordPattern.globalMatch(pages.at(p));
        while (it.hasNext()) {
            const auto m = it.next();
            words.append({QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                 QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                          m.captured(5)});
        }
        // Every pair of words on a page is compared once (j > i), so each clash is listed once,
        // with the earlier word first.
        for (int i = 0; i < words.size(); ++i) {
            for (int j = i + 1; j < words.size(); ++j) {
                const QRectF both = words.at(i).box.intersected(words.at(j).box);
                // Both sides of the overlap must exceed 0.5 pt. Boxes that share an edge, or
                // overlap by 0.3 pt in width, are not listed; an overlap of 2 x 3 pt is.
                if (both.width() > 0.5 && both.height() > 0.5)
                    found << QStringLiteral("page %1: %2 / %3").arg(p).arg(words.at(i).text, words.at(j).text);
            }
        }
    }
    return found;
}

// The vertical extent of a control in page millimetres (a line: its two ends).
std::pair<double, double> verticalSpan(const std::shared_ptr<ControlItem> &c)
{
    // Gives the span as (top, bottom). A line may run upwards, so its two ends are ordered with
    // min and max.
    const auto pos = position(c);
    if (pos->isLine())
        return {std::min(pos->fromY(), pos->toY()), std::max(pos->fromY(), pos->toY())};
    return {pos->posY(), pos->posY() + pos->height()};
}

// How far down a page's controls may reach: the top of the page footer, in the
// page's own millimetres.
double footerTopOnPage(const std::shared_ptr<LayoutNode> &layout)
{
    // Page height less the footer, top margin and header heights. This is the same frame as the
    // detail controls' posY, so it can be compared directly with the bottom that verticalSpan
    // gives. measurePageBlocksStayClear expects 227 mm from the default template.
    const auto options = layout->optionen();
    return options->pageHeight() - layout->pagefooter()->height() - options->topMargin()
           - layout->pageheader()->height();
}

// The data source a detail page built from the measure-page template carries. It is used to count
// the measure pages and to check that the page after them is not one.
const QString measurePageSource = QStringLiteral("{922f0049-117b-4b3b-8dff-c7e92cc77d6e}");

// Installs the program's English catalogue from the languages folder beside the
// program, as its language loader does, for the lifetime of the object.
class EnglishCatalogue
{
public:
    // Loads only when PAPERLINE_LANGUAGES_DIR was defined for the build. Otherwise loaded() stays
    // false and the tests that need the catalogue fail with their message. Because of &&, the
    // translator is installed only after a successful load, and m_loaded is true only if both
    // steps succeed.
    EnglishCatalogue()
    {
#ifdef PAPERLINE_LANGUAGES_DIR
        m_loaded = m_translator.load(QStringLiteral("English"), QStringLiteral(PAPERLINE_LANGUAGES_DIR))
                   && QCoreApplication::installTranslator(&m_translator);
#endif
    }
    // Runs even if nothing was installed; removeTranslator then does nothing. Once removed, labels
    // are again looked up without the catalogue for the following tests.
    ~EnglishCatalogue()
    {
        QCoreApplication::removeTranslator(&m_translator);
    }
    // The application holds the translator by its address while it is installed, so the object
    // must not be copied or moved.
    EnglishCatalogue(const EnglishCatalogue &) = delete;
    EnglishCatalogue &operator=(const EnglishCatalogue &) = delete;
    bool loaded() const
    {
        return m_loaded;
    }

private:
    QTranslator m_translator;
    bool m_loaded = false;
};

} // namespace

// QtTest runs initTestCase first, and init and cleanup around every function, whatever their place
// in the list. Each *_data slot supplies the rows of the slot of the same name without it.
class tst_ReportBuilder : public QObject
{
    Q_OBJECT

private slots:
    void facePictures_data();
    void facePictures();
    void initTestCase();
    void init();
    void cleanup();

    void firstPageFromBasicData();
    void numbersOnFirstPage_data();
    void numbersOnFirstPage();
    void withoutBasicDataKeepsTemplateTexts();
    void deviceRowsPreferBackgroundNoise();
    void noSetsKeepDeviceTexts();
    void backgroundNoiseRowsInKeyOrder();
    void measurePageStructure();
    void criteriaAndFaces_data();
    void criteriaAndFaces();
    void unsetValuesPrintDash();
    void imagePagesHoldFourRows();
    void pictureRowHasNoIconAndName();
    void histogramsAndPictureInListOrder();
    void unselectedSetGivesNoPage();
    void logoAndAddressInHeader();
    void busyFlagAndReentry();
    void managerDataChangeRebuilds();
    void damagedTemplateKeepsCurrentForm_data();
    void damagedTemplateKeepsCurrentForm();
    void renderedPdfNumbersPages();
    void measurePageBlocksStayClear_data();
    void measurePageBlocksStayClear();
    void englishTextsOnReport_data();
    void englishTextsOnReport();
    void noLabelShowsItsKey();
    void englishTextsFitTheirFields();

private:
    // Builds the report from the manager's present data with a fresh builder. It returns the form
    // the engine then holds, or null after reportFailed.
    std::shared_ptr<LayoutNode> build();
    // Loads data that uses every row template and builds from it; used by the checks on the
    // English texts.
    std::shared_ptr<LayoutNode> buildEveryKindOfRow();

    // Passed to Platform::Initialize. As a member it lives for the whole run, as long as the
    // platform made from it.
    QQmlEngine engine;
    std::shared_ptr<QZV::Platform::Platform> platform;
    std::shared_ptr<MeasureManager> manager;
    // The form-engine manager of the platform's report facade. The builder hands its form to this
    // manager's layout manager; tests read the form back and render PDFs through it.
    FEManager *fe = nullptr;
    // Holds the images and PDFs the tests write; it is removed with the test object.
    QTemporaryDir scratch;
    // Reset and registered anew before each test, so changes such as voltage do not carry over.
    BasicData basic;
    // The pages' text of the report rendered with the English catalogue.
    QStringList englishPages;
};

// If any check here fails, QtTest runs none of the test functions, so the later code may use
// platform, fe and manager without checks.
void tst_ReportBuilder::initTestCase()
{
    QVERIFY(scratch.isValid());
    platform = QZV::Platform::Platform::Initialize(engine);
    QVERIFY(platform);
    QVERIFY(platform->ReportFacade());
    fe = platform->ReportFacade()->manager();
    QVERIFY(fe);
    // The shared manager instance. Tests fill it and the builder reads from it, so init() and
    // cleanup() must clear it between tests.
    manager = MeasureManager::Instance();
}

void tst_ReportBuilder::init()
{
    // Drops all sets and the background-noise set left by the previous test.
    manager->Clear();
    // Assigning a default BasicData restores every field, while the address registered below stays
    // that of the member.
    basic = BasicData();
    manager->SetBasicData(&basic);
    // Removes the logo and address that logoAndAddressInHeader and renderedPdfNumbersPages store
    // under "Platform". Without this, a later report would carry them in its header.
    QSettings().remove(QStringLiteral("Platform"));
}

void tst_ReportBuilder::cleanup()
{
    manager->Clear();
    // The manager keeps no pointer to basic between tests, and withoutBasicDataKeepsTemplateTexts
    // starts from the same state a test with data would.
    manager->SetBasicData(nullptr);
}

std::shared_ptr<LayoutNode> tst_ReportBuilder::build()
{
    ReportBuilder builder;
    // The spy is attached before the call; tests read the result right after createReport returns,
    // so the build finishes within that call.
    QSignalSpy failed(&builder, &ReportBuilder::reportFailed);
    builder.createReport();
    if (!failed.isEmpty())
        qWarning() << failed.first().first().toString();
    // The builder is destroyed on return, but the form stays with the form engine's layout
    // manager.
    return failed.isEmpty() ? fe->layoutManager()->layout() : nullptr;
}

void tst_ReportBuilder::firstPageFromBasicData()
{
    // A single TEV measure, so the device rows show "SN-6", "2.6" and 6 March.
    manager->AddMeasureSet(set({measure(MeasureType::TEV)}));
    const auto layout = build();
    QVERIFY(layout);
    const auto first = layout->details().front();
    QCOMPARE(valueOf(first, QStringLiteral("name")), basic.name);
    QCOMPARE(valueOf(first, QStringLiteral("number")), basic.number);
    QCOMPARE(valueOf(first, QStringLiteral("location")), basic.location);
    QCOMPARE(valueOf(first, QStringLiteral("inspector")), basic.inspector);
    QCOMPARE(valueOf(first, QStringLiteral("comment")), basic.comment);
    QCOMPARE(valueOf(first, QStringLiteral("type")), basic.switchgear);
    QCOMPARE(valueOf(first, QStringLiteral("manufacturer")), basic.manufacturer);
    QCOMPARE(valueOf(first, QStringLiteral("costumer")), basic.customer);
    // Only the year of the installation date is printed.
    QCOMPARE(valueOf(first, QStringLiteral("installationYear")), QStringLiteral("2004"));
    QCOMPARE(valueOf(first, QStringLiteral("tempUnit")), QStringLiteral("°C"));
    QCOMPARE(valueOf(first, QStringLiteral("serialNumber")), QStringLiteral("SN-6"));
    QCOMPARE(valueOf(first, QStringLiteral("software")), QStringLiteral("2.6"));
    // Dates follow the system locale's short format, so the expected text is made the same way and
    // the test holds under any locale.
    QCOMPARE(valueOf(first, QStringLiteral("measureDate")),
             QLocale::system().toString(QDate(2026, 3, 6), QLocale::ShortFormat));
    QCOMPARE(valueOf(first, QStringLiteral("calibrationDate")),
             QLocale::system().toString(QDate(2027, 1, 15), QLocale::ShortFormat));
    // Labels pass the catalogue; without a translation they show their keys.
    bool found = false;
    // Looks for a label whose value is its catalogue key. No catalogue is installed in this test,
    // so "GeneralInformation" stays as written.
    for (const auto &item : first->childs())
        found = found || control(item)->value() == QLatin1String("GeneralInformation");
    QVERIFY(found);
}

// Rows for the number formats of the first page. Values print with two decimals. A negative or
// unset voltage prints "-", while zero prints "0.00". A temperature of 9990 still prints, but
// 9990.5 gives "-", as does a humidity of 9999. A negative temperature and a humidity of 0 print
// as numbers.
void tst_ReportBuilder::numbersOnFirstPage_data()
{
    QTest::addColumn<double>("voltage");
    QTest::addColumn<double>("temperature");
    QTest::addColumn<double>("humidity");
    QTest::addColumn<QString>("voltageText");
    QTest::addColumn<QString>("temperatureText");
    QTest::addColumn<QString>("humidityText");
    QTest::newRow("negative voltage") << -0.5 << 20.0 << 40.0 << "-"
                                      << "20.00"
                                      << "40.00";
    QTest::newRow("zero voltage") << 0.0 << 20.0 << 40.0 << "0.00"
                                  << "20.00"
                                  << "40.00";
    QTest::newRow("rounded voltage") << 11.456 << 20.0 << 40.0 << "11.46"
                                     << "20.00"
                                     << "40.00";
    QTest::newRow("unset voltage") << NotSet << 20.0 << 40.0 << "-"
                                   << "20.00"
                                   << "40.00";
    QTest::newRow("temperature at limit")
        << 1.0 << 9990.0 << 40.0 << "1.00" << QLocale().toString(9990.0, 'f', 2) << "40.00";
    QTest::newRow("temperature above limit") << 1.0 << 9990.5 << 9999.0 << "1.00"
                                             << "-"
                                             << "-";
    QTest::newRow("negative temperature") << 1.0 << -4.2 << 0.0 << "1.00"
                                          << "-4.20"
                                          << "0.00";
    QTest::newRow("unset ambient values") << 1.0 << NotSet << NotSet << "1.00"
                                          << "-"
                                          << "-";
}

// The voltage comes from the basic data, and temperature and humidity from the one Internal
// measure that the first page takes its ambient values from.
void tst_ReportBuilder::numbersOnFirstPage()
{
    QFETCH(double, voltage);
    QFETCH(double, temperature);
    QFETCH(double, humidity);
    QFETCH(QString, voltageText);
    QFETCH(QString, temperatureText);
    QFETCH(QString, humidityText);
    basic.voltage = voltage;
    auto m = measure(MeasureType::Internal);
    m->SetTemperature(temperature);
    m->SetHumidity(humidity);
    manager->AddMeasureSet(set({m}));
    const auto layout = build();
    QVERIFY(layout);
    const auto first = layout->details().front();
    QCOMPARE(valueOf(first, QStringLiteral("voltage")), voltageText);
    QCOMPARE(valueOf(first, QStringLiteral("temperature")), temperatureText);
    QCOMPARE(valueOf(first, QStringLiteral("humidity")), humidityText);
}

void tst_ReportBuilder::withoutBasicDataKeepsTemplateTexts()
{
    // Without basic data, the first page's information fields keep the template's empty texts.
    manager->SetBasicData(nullptr);
    manager->AddMeasureSet(set({measure(MeasureType::Flex)}));
    const auto layout = build();
    QVERIFY(layout);
    const auto first = layout->details().front();
    for (const char *key : {"name", "number", "location", "inspector", "comment", "type", "manufacturer",
                            "installationYear", "voltage", "tempUnit", "costumer"})
        QVERIFY2(valueOf(first, QLatin1String(key)).isEmpty(), key);
    // The device rows still come from the measure: the Flex measure's serial "SN-1".
    QCOMPARE(valueOf(first, QStringLiteral("serialNumber")), QStringLiteral("SN-1"));
}

void tst_ReportBuilder::deviceRowsPreferBackgroundNoise()
{
    manager->AddMeasureSet(set({measure(MeasureType::Internal)}));
    // The tested set holds only Internal, and the noise set holds HFCT and TEV.
    manager->SetBackgroundNoiseLevel(set({measure(MeasureType::HFCT), measure(MeasureType::TEV)}));
    const auto layout = build();
    QVERIFY(layout);
    // TEV comes before HFCT in the device order.
    QCOMPARE(valueOf(layout->details().front(), QStringLiteral("serialNumber")), QStringLiteral("SN-6"));
}

// With no data at all, only the first page is built.
void tst_ReportBuilder::noSetsKeepDeviceTexts()
{
    const auto layout = build();
    QVERIFY(layout);
    QCOMPARE(int(layout->details().size()), 1);
    const auto first = layout->details().front();
    // Device and ambient fields stay empty when there is no measure to fill them.
    for (const char *key : {"measureDate", "serialNumber", "calibrationDate", "software", "temperature", "humidity"})
        QVERIFY2(valueOf(first, QLatin1String(key)).isEmpty(), key);
    // 49 is the number of controls of the first-page template; the other tests count added rows
    // from this base.
    QCOMPARE(int(first->childs().size()), 49);
}

void tst_ReportBuilder::backgroundNoiseRowsInKeyOrder()
{
    // 12.4 and 3.6 show that noise-row values print as whole numbers, rounded: "12" and "4".
    Values internal;
    internal.maxLevel = 12.4;
    internal.maxPulse = 3.6;
    manager->SetBackgroundNoiseLevel(set({measure(MeasureType::TEV), measure(MeasureType::Internal, internal)}));
    const auto layout = build();
    QVERIFY(layout);
    const auto first = layout->details().front();
    // Each background-noise row adds seven controls, so two rows give 49 + 14 = 63.
    QCOMPARE(int(first->childs().size()), 49 + 2 * 7);
    const auto types = withKey(first, QStringLiteral("type"));
    QCOMPARE(types.size(), 3); // the switchgear type field, then one per row
    QCOMPARE(types.at(1)->value(), QStringLiteral("Internal"));
    QCOMPARE(types.at(2)->value(), QStringLiteral("TEV"));
    // The rows start at 126 mm and follow each other at 10 mm, Internal first although it was
    // added second.
    QCOMPARE(position(types.at(1))->posY(), 126.0);
    QCOMPARE(position(types.at(2))->posY(), 136.0);
    const auto levels = withKey(first, QStringLiteral("level"));
    QCOMPARE(levels.at(0)->value(), QStringLiteral("12"));
    QCOMPARE(withKey(first, QStringLiteral("ppc")).at(0)->value(), QStringLiteral("4"));
    // The unit depends on the sensor: dBµV for Internal and dB for TEV.
    QCOMPARE(withKey(first, QStringLiteral("lvlunit")).at(0)->value(), QStringLiteral("dBµV"));
    QCOMPARE(withKey(first, QStringLiteral("lvlunit")).at(1)->value(), QStringLiteral("dB"));
    QCOMPARE(withKey(first, QStringLiteral("ppcunit")).at(1)->value(), QStringLiteral("ppc"));
    // The TEV row's icon must be the same encoded image the form engine makes from the resource at
    // 64 x 64.
    const QString tevIcon = fe->loadImageFromUrl(iconFolder + QStringLiteral("TEV.png"), 64, 64, QUuid());
    QVERIFY(!tevIcon.isEmpty());
    // Index 1 is the TEV row, so icon controls come only from the rows.
    QCOMPARE(withKey(first, QStringLiteral("icon")).at(1)->value(), tevIcon);
    // The row line moves with its row.
    const auto lastLine = position(control(first->childs().back()));
    QVERIFY(lastLine->isLine());
    // The last child is the TEV row's line, 5 mm below its row's top of 136 mm. Rows are appended
    // after the template's controls.
    QCOMPARE(lastLine->fromY(), 141.0);
    QCOMPARE(lastLine->toY(), 141.0);
    // Each cloned control has an identity of its own.
    QVERIFY(types.at(1)->uuid() != types.at(2)->uuid());
    QCOMPARE(types.at(1)->idN(), types.at(1)->uuid().toString());
}

void tst_ReportBuilder::measurePageStructure()
{
    // Noise values that differ from the tested defaults, so the noise columns can be told apart
    // from the measure columns.
    Values noise;
    noise.maxLevel = 5;
    noise.avgLevel = 4;
    noise.maxPulse = 2;
    noise.avgPulse = 1;
    manager->SetBackgroundNoiseLevel(set({measure(MeasureType::TEV, noise)}));
    auto tested = set({measure(MeasureType::ContactProbe), measure(MeasureType::HFCT), measure(MeasureType::TEV)});
    tested->SetObjectType(QStringLiteral("Cable end"));
    tested->SetDescription(QStringLiteral("Phase L1"));
    tested->SetTermination(QStringLiteral("Outdoor"));
    tested->SetCable(QStringLiteral("XLPE"));
    tested->SetRecommendation(QStringLiteral("Clean the termination."));
    manager->AddMeasureSet(tested);

    const auto layout = build();
    QVERIFY(layout);
    // First page, measure page, one image page with the three histograms.
    QCOMPARE(int(layout->details().size()), 3);
    // One noise row (TEV) on the first page: 49 + 7.
    QCOMPARE(int(layout->details().at(0)->childs().size()), 49 + 7);
    const auto page = layout->details().at(1);
    // 27 template controls, plus 22 for the measure row and 8 for the criticality row of each of
    // the three sensors: 27 + 90 = 117.
    QCOMPARE(int(page->childs().size()), 27 + 3 * (22 + 8));
    QCOMPARE(valueOf(page, QStringLiteral("testObject")), QStringLiteral("Cable end"));
    QCOMPARE(valueOf(page, QStringLiteral("description")), QStringLiteral("Phase L1"));
    QCOMPARE(valueOf(page, QStringLiteral("termination")), QStringLiteral("Outdoor"));
    QCOMPARE(valueOf(page, QStringLiteral("cable")), QStringLiteral("XLPE"));
    QCOMPARE(valueOf(page, QStringLiteral("comment")), QStringLiteral("Clean the termination."));

    const auto types = withKey(page, QStringLiteral("type"));
    // Every sensor has two type fields, its measure row and then its criticality row, in the order
    // ContactProbe, HFCT, TEV.
    QCOMPARE(types.size(), 6); // measure row and criticality row of each sensor
    const QStringList order{QStringLiteral("ContactProbe"), QStringLiteral("HFCT"), QStringLiteral("TEV")};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(types.at(2 * i)->value(), order.at(i));
        QCOMPARE(types.at(2 * i + 1)->value(), order.at(i));
        // Measure rows start at 27 mm with a 15 mm pitch, and criticality rows at 125 mm with a 10
        // mm pitch. For example, the TEV rows (i = 2) are at 57 and 145 mm.
        QCOMPARE(position(types.at(2 * i))->posY(), 27.0 + 15 * i);
        QCOMPARE(position(types.at(2 * i + 1))->posY(), 125.0 + 10 * i);
    }
    // Four level-unit fields per measure row.
    const auto units = withKey(page, QStringLiteral("lvlunit"));
    QCOMPARE(units.size(), 12);
    // With four units per row, indexes 0, 4 and 8 are the first unit of ContactProbe, HFCT and
    // TEV: dBµV, µV and dB.
    QCOMPARE(units.at(0)->value(), QStringLiteral("dBµV"));
    QCOMPARE(units.at(4)->value(), QStringLiteral("µV"));
    QCOMPARE(units.at(8)->value(), QStringLiteral("dB"));
    QCOMPARE(withKey(page, QStringLiteral("maxLevel")).at(0)->value(), QStringLiteral("40"));
    // Index 1 is HFCT, whose average pulse is the default 3.
    QCOMPARE(withKey(page, QStringLiteral("avgPpc")).at(1)->value(), QStringLiteral("3"));
    QCOMPARE(withKey(page, QStringLiteral("ppcunit")).at(0)->value(), QStringLiteral("ppc"));
    // Background noise only where the noise set has the same sensor.
    const auto noiseMax = withKey(page, QStringLiteral("bnlmaxLevel"));
    // ContactProbe and HFCT have no noise measure, so their noise fields print "-".
    QCOMPARE(noiseMax.at(0)->value(), QStringLiteral("-"));
    QCOMPARE(noiseMax.at(1)->value(), QStringLiteral("-"));
    // TEV's noise values come from the noise set's TEV measure: maximum level 5 and average pulses
    // 1.
    QCOMPARE(noiseMax.at(2)->value(), QStringLiteral("5"));
    QCOMPARE(withKey(page, QStringLiteral("bnlavgPpc")).at(2)->value(), QStringLiteral("1"));
    // The template's own labels stay.
    QCOMPARE(withKey(page, QStringLiteral("maxLabel")).at(2)->value(), QStringLiteral("MAX"));
}

// The face follows the criticality against criticOk 20 and criticBad 50. At or below 20 it is
// "happy", and at or above 50 it is "sad". Values in between give "neutral", and the text is
// rounded, so 30.6 prints "31". An unset criticality prints "-" and shows no face.
void tst_ReportBuilder::criteriaAndFaces_data()
{
    QTest::addColumn<double>("criticality");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QString>("text");
    QTest::newRow("at good limit") << 20.0 << "happy"
                                   << "20";
    QTest::newRow("between") << 35.0 << "neutral"
                             << "35";
    QTest::newRow("rounded") << 30.6 << "neutral"
                             << "31";
    QTest::newRow("at bad limit") << 50.0 << "sad"
                                  << "50";
    QTest::newRow("not measured") << NotSet << ""
                                  << "-";
}

void tst_ReportBuilder::criteriaAndFaces()
{
    QFETCH(double, criticality);
    QFETCH(QString, face);
    QFETCH(QString, text);
    Values v;
    v.criticality = criticality;
    manager->AddMeasureSet(set({measure(MeasureType::Flex, v)}));
    const auto layout = build();
    QVERIFY(layout);
    // Details 0 and 1 are the first page and the measure page of the only set.
    const auto page = layout->details().at(1);
    QCOMPARE(valueOf(page, QStringLiteral("good")), QStringLiteral("<=20"));
    // The bands come from the limits: "<=" criticOk, then criticOk + 1 to criticBad - 1, then ">="
    // criticBad. With 20 and 50 this gives "<=20", "21-49" and ">=50".
    QCOMPARE(valueOf(page, QStringLiteral("moderate")), QStringLiteral("21-49"));
    QCOMPARE(valueOf(page, QStringLiteral("bad")), QStringLiteral(">=50"));
    QCOMPARE(valueOf(page, QStringLiteral("critically")), text);
    // The expected face is loaded as the builder does; an empty face stands for no picture.
    const QString expected =
        face.isEmpty() ? QString() : fe->loadImageFromUrl(iconFolder + face + QStringLiteral(".png"), 64, 64, QUuid());
    QCOMPARE(valueOf(page, QStringLiteral("smiley")), expected);
}

void tst_ReportBuilder::unsetValuesPrintDash()
{
    Values v;
    v.maxLevel = NotSet;
    v.avgPulse = NotSet;
    // Without the lower limit, both the good band and the moderate band that needs it print "-".
    // The bad band keeps ">=50".
    v.criticOk = NotSet;
    manager->AddMeasureSet(set({measure(MeasureType::Flex, v)}));
    const auto layout = build();
    QVERIFY(layout);
    const auto page = layout->details().at(1);
    QCOMPARE(valueOf(page, QStringLiteral("maxLevel")), QStringLiteral("-"));
    QCOMPARE(valueOf(page, QStringLiteral("avgPpc")), QStringLiteral("-"));
    QCOMPARE(valueOf(page, QStringLiteral("good")), QStringLiteral("-"));
    QCOMPARE(valueOf(page, QStringLiteral("moderate")), QStringLiteral("-"));
    QCOMPARE(valueOf(page, QStringLiteral("bad")), QStringLiteral(">=50"));
    // No face is chosen although the criticality of 35 is set, because its lower limit is unset.
    QCOMPARE(valueOf(page, QStringLiteral("smiley")), QString());
}

void tst_ReportBuilder::imagePagesHoldFourRows()
{
    // Four sensors with both diagrams selected plus one picture: nine rows.
    QList<std::shared_ptr<SparkelMeasure>> measures{measure(MeasureType::Flex), measure(MeasureType::HFCT),
                                                    measure(MeasureType::LRHR), measure(MeasureType::TEV)};
    // The histogram and the pattern of each of the four sensors give eight plot rows.
    for (const auto &m : measures)
        m->PrpdData()->SetSelected(true);
    auto tested = set(measures);
    QImage photo(200, 100, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    const QString photoFile = scratch.filePath(QStringLiteral("photo.png"));
    QVERIFY(photo.save(photoFile));
    // The picture is made with the set and handed to it with AddPicture; the test does not delete
    // it.
    auto *picture = new DiagramData(tested.get());
    picture->SetCategory(QStringLiteral("Pictures"));
    // The picture path is given as a file URL; histogramsAndPictureInListOrder and
    // renderedPdfNumbersPages use plain paths.
    picture->SetImage(QUrl::fromLocalFile(photoFile).toString());
    picture->SetSelected(true);
    tested->AddPicture(picture);
    manager->AddMeasureSet(tested);

    const auto layout = build();
    QVERIFY(layout);
    const auto pages = layout->details();
    // The first page, one measure page and three image pages: nine rows at four per page give 4, 4
    // and 1.
    QCOMPARE(int(pages.size()), 2 + 3);
    const QList<int> rowsPerPage{4, 4, 1};
    for (int p = 0; p < 3; ++p) {
        const auto page = pages.at(size_t(2 + p));
        QCOMPARE(valueOf(page, QStringLiteral("headline")), QStringLiteral("GraphsAndPictures"));
        const auto images = withKey(page, QStringLiteral("image"));
        QCOMPARE(images.size(), rowsPerPage.at(p));
        // Each image page has one headline control and six controls per row.
        QCOMPARE(int(page->childs().size()), 1 + 6 * rowsPerPage.at(p));
        for (int r = 0; r < images.size(); ++r) {
            const auto pos = position(images.at(r));
            // Rows start at 10 mm with a 57 mm pitch: 10, 67, 124 and 181 mm.
            QCOMPARE(pos->posY(), 10.0 + 57 * r);
            // Plots are 2:1 and the photo is 2:1: 80 mm wide at 40 mm.
            QCOMPARE(pos->width(), 80.0);
            QVERIFY(!images.at(r)->value().isEmpty());
        }
    }
    // Key order, histogram before pattern: Flex, HFCT, LRHR, TEV.
    const auto firstNames = withKey(pages.at(2), QStringLiteral("name"));
    QCOMPARE(firstNames.at(0)->value(), QStringLiteral("Flex"));
    QCOMPARE(withKey(pages.at(2), QStringLiteral("category")).at(1)->value(), QStringLiteral("PRPD"));
    QCOMPARE(firstNames.at(2)->value(), QStringLiteral("HFCT"));
    // The plot pictures are drawn fine enough for print: 480 x 240 pixels on
    // 80 x 40 mm is about 150 dpi.
    const QImage plot = QImage::fromData(
        QByteArray::fromBase64(withKey(pages.at(2), QStringLiteral("image")).at(0)->value().toLatin1()));
    QCOMPARE(plot.size(), QSize(480, 240));
    const QString hfctIcon = fe->loadImageFromUrl(iconFolder + QStringLiteral("HFCT.png"), 64, 64, QUuid());
    // Index 2 is HFCT's histogram row.
    QCOMPARE(withKey(pages.at(2), QStringLiteral("icon")).at(2)->value(), hfctIcon);
}

void tst_ReportBuilder::pictureRowHasNoIconAndName()
{
    auto m = measure(MeasureType::TEV);
    // A lower-case name still gets the TEV icon, and the name field keeps "tev" as written.
    m->HistogramData()->SetName(QStringLiteral("tev")); // lower case still gets the TEV icon
    m->HistogramData()->SetComment(QStringLiteral("Level over time"));
    auto tested = set({m});
    // A 3:1 photo, so its width shows that pictures keep their aspect ratio.
    QImage photo(300, 100, QImage::Format_RGB32);
    photo.fill(Qt::darkYellow);
    const QString photoFile = scratch.filePath(QStringLiteral("wide.png"));
    QVERIFY(photo.save(photoFile));
    auto *picture = new DiagramData(tested.get());
    picture->SetName(QStringLiteral("Front view"));
    picture->SetCategory(QStringLiteral("Pictures"));
    picture->SetComment(QStringLiteral("Cable box, open"));
    picture->SetImage(QUrl::fromLocalFile(photoFile).toString());
    picture->SetSelected(true);
    tested->AddPicture(picture);
    manager->AddMeasureSet(tested);

    const auto layout = build();
    QVERIFY(layout);
    const auto page = layout->details().at(2);
    const auto icons = withKey(page, QStringLiteral("icon"));
    const auto names = withKey(page, QStringLiteral("name"));
    const auto images = withKey(page, QStringLiteral("image"));
    QCOMPARE(images.size(), 2);
    QCOMPARE(icons.at(0)->value(), fe->loadImageFromUrl(iconFolder + QStringLiteral("TEV.png"), 64, 64, QUuid()));
    QCOMPARE(names.at(0)->value(), QStringLiteral("tev"));
    QCOMPARE(withKey(page, QStringLiteral("comment")).at(0)->value(), QStringLiteral("Level over time"));
    // A picture row has no sensor, so its icon and name stay empty while its comment and category
    // are filled.
    QVERIFY(icons.at(1)->value().isEmpty());
    QVERIFY(names.at(1)->value().isEmpty());
    QCOMPARE(withKey(page, QStringLiteral("comment")).at(1)->value(), QStringLiteral("Cable box, open"));
    QCOMPARE(withKey(page, QStringLiteral("category")).at(1)->value(), QStringLiteral("Pictures"));
    // Rows are 40 mm high, so a 3:1 photo is 120 mm wide, where 2:1 plots are 80 mm.
    QCOMPARE(position(images.at(1))->width(), 120.0);
    const QImage shown = QImage::fromData(QByteArray::fromBase64(images.at(1)->value().toLatin1()));
    // A photo is embedded at its own 300 x 100 pixels, while plots are drawn at 480 x 240.
    QCOMPARE(shown.size(), QSize(300, 100));
}

void tst_ReportBuilder::histogramsAndPictureInListOrder()
{
    // Listed TEV first, yet the histogram rows come out Internal then TEV; the picture comes after
    // all histograms.
    auto tested = set({measure(MeasureType::TEV), measure(MeasureType::Internal)});
    auto *picture = new DiagramData(tested.get());
    picture->SetCategory(QStringLiteral("Pictures"));
    // The file was never written, so the picture cannot be loaded.
    picture->SetImage(scratch.filePath(QStringLiteral("missing.png"))); // cannot be loaded
    picture->SetSelected(true);
    tested->AddPicture(picture);
    manager->AddMeasureSet(tested);
    const auto layout = build();
    QVERIFY(layout);
    QCOMPARE(int(layout->details().size()), 3);
    const auto page = layout->details().at(2);
    const auto categories = withKey(page, QStringLiteral("category"));
    QCOMPARE(categories.size(), 3);
    QCOMPARE(withKey(page, QStringLiteral("name")).at(0)->value(), QStringLiteral("Internal"));
    QCOMPARE(withKey(page, QStringLiteral("name")).at(1)->value(), QStringLiteral("TEV"));
    QCOMPARE(categories.at(2)->value(), QStringLiteral("Pictures"));
    // A picture that cannot be loaded leaves the picture empty and its width as it was.
    const auto images = withKey(page, QStringLiteral("image"));
    QVERIFY(images.at(2)->value().isEmpty());
    // 52 mm is the width the image-row template gives the image control.
    QCOMPARE(position(images.at(2))->width(), 52.0);
}

void tst_ReportBuilder::unselectedSetGivesNoPage()
{
    auto hidden = set({measure(MeasureType::Flex)});
    // An unselected set gets no page at all.
    hidden->SetSelected(false);
    auto shown = set({measure(MeasureType::Flex)});
    // A selected set whose only diagram is unselected still gets its measure page but no image
    // page.
    shown->Flex()->HistogramData()->SetSelected(false);
    manager->AddMeasureSet(hidden);
    manager->AddMeasureSet(shown);
    const auto layout = build();
    QVERIFY(layout);
    // The first page and one measure page without image page.
    QCOMPARE(int(layout->details().size()), 2);
}

void tst_ReportBuilder::logoAndAddressInHeader()
{
    QImage logo(300, 100, QImage::Format_ARGB32);
    logo.fill(Qt::darkRed);
    const QString logoFile = scratch.filePath(QStringLiteral("logo.png"));
    QVERIFY(logo.save(logoFile));
    QSettings settings;
    // init() removes the Platform group again before the next test.
    settings.setValue(QStringLiteral("Platform/logo"), QUrl::fromLocalFile(logoFile).toString());
    settings.setValue(QStringLiteral("Platform/address"), QStringLiteral("Norvane Test Services\nDock 4"));
    // The values are written out before the builder reads them through its own QSettings.
    settings.sync();
    const auto layout = build();
    QVERIFY(layout);
    const auto header = layout->pageheader()->childs();
    // In the header's children, index 0 is the address text and index 1 the logo.
    const auto image = control(header.at(1));
    QCOMPARE(QImage::fromData(QByteArray::fromBase64(image->value().toLatin1())).size(), QSize(300, 100));
    // The logo is scaled to the template's 10 mm height and keeps its 3:1 ratio, so it is 30 mm
    // wide.
    QCOMPARE(position(image)->width(), 30.0); // 3:1 at the template's 10 mm
    QCOMPARE(control(header.at(0))->value(), QStringLiteral("Norvane Test Services\nDock 4"));
    // The footer is not filled.
    const auto footer = layout->pagefooter()->childs();
    // The footer's second control keeps its template text.
    QCOMPARE(control(footer.at(1))->value(), QStringLiteral("Plugin Version 1.0"));
}

void tst_ReportBuilder::busyFlagAndReentry()
{
    ReportBuilder builder;
    QVERIFY(!builder.property("isBusy").toBool());
    QSignalSpy busy(&builder, &ReportBuilder::isBusyChanged);
    // -1 means the nested call never ran, so a result of 0 proves it ran and caused no signal.
    int nestedSignals = -1;
    connect(&builder, &ReportBuilder::isBusyChanged, this, [&](bool isBusy) {
        // Tries the nested call once, on the first change to busy, while the outer build is still
        // running.
        if (!isBusy || nestedSignals >= 0)
            return;
        QVERIFY(builder.property("isBusy").toBool());
        const int before = busy.count();
        // The report is built from the manager's empty state, which is enough to test the busy
        // flag.
        builder.createReport(); // turned away while the first build runs
        nestedSignals = busy.count() - before;
    });
    builder.createReport();
    QCOMPARE(nestedSignals, 0);
    // Exactly two changes, true then false: the rejected nested call neither set nor cleared the
    // flag.
    QCOMPARE(busy.count(), 2);
    QCOMPARE(busy.at(0).first().toBool(), true);
    QCOMPARE(busy.at(1).first().toBool(), false);
    QVERIFY(!builder.property("isBusy").toBool());
}

void tst_ReportBuilder::managerDataChangeRebuilds()
{
    ReportBuilder builder;
    // The form built by a separate builder, for comparison with what the listening builder makes.
    const auto before = build();
    QSignalSpy busy(&builder, &ReportBuilder::isBusyChanged);
    manager->AddMeasureSet(set({measure(MeasureType::LRHR)}));
    // The builder reacts to the manager's dataChanged and builds again within this emit, as the
    // busy count of two shows.
    emit manager->dataChanged();
    QCOMPARE(busy.count(), 2);
    const auto after = fe->layoutManager()->layout();
    QVERIFY(after != before);
    // The first page, the LRHR measure page and its image page.
    QCOMPARE(int(after->details().size()), 3);
}

// Four ways a template can be unusable: cut-off XML, bytes that are no XML, a missing file, and
// well-formed XML with no page. Each row damages a different template.
void tst_ReportBuilder::damagedTemplateKeepsCurrentForm_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("default layout cut short")
        << "sparkel_default_layout.xml" << QByteArray("<Quenlo version=\"1.0.0\"><pages><page");
    QTest::newRow("measure row not XML") << "sparkel_measure_line.xml" << QByteArray("\x01\x02 not a layout");
    QTest::newRow("image row missing") << "sparkel_imageLine.xml" << QByteArray();
    QTest::newRow("noise row without page") << "sparkel_bnl_line.xml" << QByteArray("<pages></pages>");
}

void tst_ReportBuilder::damagedTemplateKeepsCurrentForm()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir resources(QStringLiteral(":/2e4f2a76-6951-4d64-b0ee-42e59c9b9075/XML"));
    // Copies every template from the resources into a folder of its own, so only this row's file
    // is damaged.
    for (const QString &name : resources.entryList(QDir::Files))
        QVERIFY(QFile::copy(resources.filePath(name), folder.filePath(name)));
    // The copy may keep the resource's read-only permission; making it writable lets it be removed
    // and rewritten.
    QFile::setPermissions(folder.filePath(file), QFile::ReadOwner | QFile::WriteOwner);
    QVERIFY(QFile::remove(folder.filePath(file)));
    // An empty content leaves the file removed, which gives the missing-file row.
    if (!content.isEmpty()) {
        QFile damaged(folder.filePath(file));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        damaged.write(content);
    }

    // The noise set, the measure set and the selected Flex histogram use the noise, measure and
    // image row templates, so each damaged file is read during the build.
    manager->SetBackgroundNoiseLevel(set({measure(MeasureType::TEV)}));
    manager->AddMeasureSet(set({measure(MeasureType::Flex)}));
    // The form the user sees before the build.
    const auto before = build();
    QVERIFY(before);

    ReportBuilder builder;
    // Only this builder reads the damaged copies; build() above used the default templates.
    builder.setTemplateFolder(folder.path());
    QSignalSpy failed(&builder, &ReportBuilder::reportFailed);
    QSignalSpy busy(&builder, &ReportBuilder::isBusyChanged);
    QSignalSpy layoutChanged(fe->layoutManager(), &Report::Formular::Manager::LayoutManager::layoutChanged);
    builder.createReport();
    QCOMPARE(failed.count(), 1);
    // The message names the damaged file, and is printed if it does not.
    QVERIFY2(failed.first().first().toString().contains(file), qPrintable(failed.first().first().toString()));
    QCOMPARE(layoutChanged.count(), 0);
    // The form built before stays in place and no layoutChanged is sent, so a failed build never
    // replaces what the user sees.
    QCOMPARE(fe->layoutManager()->layout(), before);
    // The busy flag is still set and then cleared when the build fails.
    QCOMPARE(busy.count(), 2);
    QVERIFY(!builder.property("isBusy").toBool());
}

void tst_ReportBuilder::renderedPdfNumbersPages()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are needed");
    QImage logo(400, 100, QImage::Format_ARGB32);
    logo.fill(QColor(QStringLiteral("#1D5B65")));
    const QString logoFile = scratch.filePath(QStringLiteral("pdf-logo.png"));
    QVERIFY(logo.save(logoFile));
    QSettings settings;
    // The logo is set as a plain path here, and as a file URL in logoAndAddressInHeader.
    settings.setValue(QStringLiteral("Platform/logo"), logoFile); // a plain path works too
    settings.setValue(QStringLiteral("Platform/address"), QStringLiteral("Norvane Test Services, Dock 4"));
    settings.sync();
    manager->SetBackgroundNoiseLevel(set({measure(MeasureType::Internal), measure(MeasureType::TEV)}));
    auto tested = set({measure(MeasureType::ContactProbe), measure(MeasureType::HFCT), measure(MeasureType::TEV)});
    // Three histograms and the TEV pattern make four image rows, which fit one image page, so the
    // report has three pages.
    tested->TEV()->PrpdData()->SetSelected(true);
    tested->SetObjectType(QStringLiteral("Cable end"));
    tested->SetRecommendation(QStringLiteral("Clean the termination and measure again in six months."));
    manager->AddMeasureSet(tested);
    const auto layout = build();
    QVERIFY(layout);
    QCOMPARE(int(layout->details().size()), 3);

    const QString file = scratch.filePath(QStringLiteral("report.pdf"));
    // The form engine writes the form the builder handed over.
    QVERIFY2(fe->pdf(QUrl::fromLocalFile(file)), qPrintable(platform->ReportFacade()->renderer()->errorString()));
    const QString info = run(QStringLiteral("pdfinfo"), {file});
    // The pattern includes the newline, so "Pages: 30" would not match.
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\n"))), qPrintable(info));
    const QStringList expected{QStringLiteral("GeneralInformation"), QStringLiteral("MeasurementData"),
                               QStringLiteral("GraphsAndPictures")};
    for (int page = 1; page <= 3; ++page) {
        const QString text = run(QStringLiteral("pdftotext"),
                                 {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                  QString::number(page), QStringLiteral("-layout"), file, QStringLiteral("-")});
        // Each page carries its number over the total, such as "2/3", and no literal "{SPT}" is
        // left in the text.
        QVERIFY2(text.contains(QStringLiteral("%1/3").arg(page)), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("{SPT}")), qPrintable(text));
        // No catalogue is installed here, so headlines print as their keys.
        QVERIFY2(text.contains(expected.at(page - 1)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Plugin Version 1.0")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Norvane Test Services, Dock 4")), qPrintable(text));
    }
    const QString measurePage =
        run(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"),
                                          QStringLiteral("2"), file, QStringLiteral("-")});
    QVERIFY2(measurePage.contains(QStringLiteral("ContactProbe")), qPrintable(measurePage));
    // "µV" is the HFCT unit, and "21-49" is the moderate band from the default limits.
    QVERIFY2(measurePage.contains(QStringLiteral("µV")), qPrintable(measurePage));
    QVERIFY2(measurePage.contains(QStringLiteral("21-49")), qPrintable(measurePage));
    // To look at the report: SPARKEL_REPORT_SAMPLE=<file.pdf>.
    if (qEnvironmentVariableIsSet("SPARKEL_REPORT_SAMPLE")) {
        QFile::remove(qEnvironmentVariable("SPARKEL_REPORT_SAMPLE"));
        QFile::copy(file, qEnvironmentVariable("SPARKEL_REPORT_SAMPLE"));
    }
}

void tst_ReportBuilder::measurePageBlocksStayClear_data()
{
    // The sensor types are stored as int and cast back to MeasureType in the test.
    QTest::addColumn<QList<int>>("sensors");
    QTest::addColumn<int>("measurePages");
    QTest::addColumn<bool>("templatePlaces");
    const auto all = [](std::initializer_list<MeasureType> types) {
        QList<int> list;
        for (const auto type : types)
            list << int(type);
        return list;
    };
    // Up to six sensors fit one measure page with every control at its template place. Seven need
    // a second measure page, and the places change.
    QTest::newRow("one sensor") << all({MeasureType::Internal}) << 1 << true;
    QTest::newRow("three sensors") << all({MeasureType::ContactProbe, MeasureType::HFCT, MeasureType::TEV}) << 1
                                   << true;
    QTest::newRow("four sensors") << all({MeasureType::Flex, MeasureType::HFCT, MeasureType::LRHR, MeasureType::TEV})
                                  << 1 << true;
    QTest::newRow("six sensors, the most that fit")
        << all({MeasureType::ContactProbe, MeasureType::Flex, MeasureType::HFCT, MeasureType::Internal,
                MeasureType::LRHR, MeasureType::TEV})
        << 1 << true;
    QTest::newRow("all seven sensors") << all({MeasureType::ContactProbe, MeasureType::Flex, MeasureType::HFCT,
                                               MeasureType::Internal, MeasureType::LRHR, MeasureType::Parabolic,
                                               MeasureType::TEV})
                                       << 2 << false;
}

void tst_ReportBuilder::measurePageBlocksStayClear()
{
    QFETCH(QList<int>, sensors);
    QFETCH(int, measurePages);
    QFETCH(bool, templatePlaces);
    QList<std::shared_ptr<SparkelMeasure>> measures;
    QList<std::shared_ptr<SparkelMeasure>> noise;
    // The noise set gets the same sensors, so every measure row has noise values.
    for (const int type : sensors) {
        measures << measure(MeasureType(type));
        noise << measure(MeasureType(type));
    }
    manager->SetBackgroundNoiseLevel(set(noise));
    auto tested = set(measures);
    tested->SetRecommendation(QStringLiteral("Replace the cable end at the next outage."));
    manager->AddMeasureSet(tested);
    const auto layout = build();
    QVERIFY(layout);

    // First page, the measure pages, then the histograms four to an image page.
    const auto pages = layout->details();
    // Only histograms are selected, so there is one image row per sensor, four to a page, rounded
    // up. Seven sensors give (7 + 3) / 4 = 2 pages, one sensor gives 1.
    const int imagePages = (sensors.size() + 3) / 4;
    QCOMPARE(int(pages.size()), 1 + measurePages + imagePages);
    for (int p = 1; p <= measurePages; ++p)
        QCOMPARE(pages.at(size_t(p))->dataSource(), measurePageSource);
    QVERIFY(pages.at(size_t(measurePages + 1))->dataSource() != measurePageSource);

    // Nothing reaches into the page footer, on any page.
    const double footerTop = footerTopOnPage(layout);
    QCOMPARE(footerTop, 227.0);
    for (size_t p = 0; p < pages.size(); ++p) {
        for (const auto &item : pages.at(p)->childs()) {
            const auto c = control(item);
            // The message names the page, the key, the first 20 characters of the value and where
            // the control ends.
            QVERIFY2(verticalSpan(c).second <= footerTop, qPrintable(QStringLiteral("page %1, %2 \"%3\" ends at %4 mm")
                                                                         .arg(p + 1)
                                                                         .arg(c->key(), c->value().left(20))
                                                                         .arg(verticalSpan(c).second)));
        }
    }

    const auto page = pages.at(1);
    // Reads the raw templates with the platform's own reader to know where each control was meant
    // to be.
    const auto reader = platform->ReportFacade()->decorator()->reader();
    const QString xml = QStringLiteral(":/2e4f2a76-6951-4d64-b0ee-42e59c9b9075/XML/");
    const auto pageTemplate = reader->readDetailsString(xml + QStringLiteral("sparkel_measure.xml")).front()->childs();
    const auto measureRow =
        reader->readDetailsString(xml + QStringLiteral("sparkel_measure_line.xml")).front()->childs();
    const auto criticalityRow =
        reader->readDetailsString(xml + QStringLiteral("sparkel_criticality_line.xml")).front()->childs();
    // The builder appends, for each sensor, its measure row and then its criticality row after the
    // page's controls. So the expected list is built in the same order. For example, a measure-row
    // control at 27 mm lands at 27 + 15 * 2 = 57 mm for the third sensor.
    if (templatePlaces) {
        // Where the rows fit, every control sits where the templates put it:
        // the page's own at their places, the rows moved by their pitches.
        std::vector<std::pair<double, double>> expected;
        for (const auto &item : pageTemplate)
            expected.push_back(verticalSpan(control(item)));
        for (int n = 0; n < sensors.size(); ++n) {
            for (const auto &item : measureRow) {
                const auto span = verticalSpan(control(item));
                expected.emplace_back(span.first + 15 * n, span.second + 15 * n);
            }
            for (const auto &item : criticalityRow) {
                const auto span = verticalSpan(control(item));
                expected.emplace_back(span.first + 10 * n, span.second + 10 * n);
            }
        }
        const auto items = page->childs();
        // The counts must match as well, or the index-by-index comparison would pair the wrong
        // controls.
        QCOMPARE(items.size(), expected.size());
        for (size_t i = 0; i < items.size(); ++i)
            QCOMPARE(verticalSpan(control(items.at(i))), expected.at(i));
    } else {
        // The evaluation block moves down below the last measure row, and the
        // recommendation continues at the top of a page of its own.
        double lastMeasureRow = 0;
        for (const auto &c : withKey(page, QStringLiteral("avgLevel")))
            lastMeasureRow = std::max(lastMeasureRow, verticalSpan(c).second);
        // The seventh measure row (n = 6) starts at 27 + 90 = 117 mm, and its level field ends 5
        // mm lower, at 122 mm.
        QCOMPARE(lastMeasureRow, 27.0 + 15 * 6 + 5);
        double evaluationTop = 1e9;
        double evaluationBottom = 0;
        bool recommendationOnPage = false;
        for (const auto &item : page->childs()) {
            const auto c = control(item);
            const auto span = verticalSpan(c);
            // The evaluation block starts at its "Evaluation" label or at the first criticality
            // field, whichever is higher.
            if (c->value() == QLatin1String("Evaluation") || c->key() == QLatin1String("critically"))
                evaluationTop = std::min(evaluationTop, span.first);
            if (c->key() == QLatin1String("critically") || c->key() == QLatin1String("bad"))
                evaluationBottom = std::max(evaluationBottom, span.second);
            recommendationOnPage = recommendationOnPage || c->value() == QLatin1String("Recommendation")
                                   || c->key() == QLatin1String("comment");
        }
        QVERIFY(evaluationTop > lastMeasureRow);
        // Every sensor's criticality row stays on the first measure page.
        QCOMPARE(withKey(page, QStringLiteral("critically")).size(), sensors.size());
        QVERIFY(!recommendationOnPage);
        const auto continued = pages.at(2)->childs();
        // The continuation page holds only the recommendation heading and its text.
        QCOMPARE(int(continued.size()), 2); // heading and text; the header's line stands above them
        QCOMPARE(control(continued.at(0))->value(), QStringLiteral("Recommendation"));
        // The heading moves to -20 mm in detail coordinates, which is the top of the page's area.
        QCOMPARE(position(control(continued.at(0)))->posY(), -20.0);
        QCOMPARE(control(continued.at(1))->value(), QStringLiteral("Replace the cable end at the next outage."));
        // The moved evaluation block still ends above the footer.
        QVERIFY(evaluationBottom <= footerTop);
    }

    // On paper: every page numbered of the right count, no word printed over another.
    if (!hasPopplerTools())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are needed");
    const QString file = scratch.filePath(QStringLiteral("sensors-%1.pdf").arg(sensors.size()));
    QVERIFY2(fe->pdf(QUrl::fromLocalFile(file)), qPrintable(platform->ReportFacade()->renderer()->errorString()));
    const int count = int(pages.size());
    // The rendered PDF has as many pages as the form has details.
    QCOMPARE(pdfPageCount(file), count);
    for (int p = 1; p <= count; ++p) {
        const QString text = pageText(file, p);
        // Each page shows its number over this report's own page count, so seven sensors give
        // "1/5" to "5/5".
        QVERIFY2(text.contains(QStringLiteral("%1/%2").arg(p).arg(count)), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("Plugin Version 1.0")), qPrintable(text));
    }
    const QStringList clashes = overprintedWords(file);
    QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
    // To look at the report: SPARKEL_REPORT_SENSORS_SAMPLE=<folder>.
    if (qEnvironmentVariableIsSet("SPARKEL_REPORT_SENSORS_SAMPLE")) {
        // Keeps the file name, such as "sensors-7.pdf", so the samples of all rows can lie side by
        // side in the folder.
        const QString copy =
            QDir(qEnvironmentVariable("SPARKEL_REPORT_SENSORS_SAMPLE")).filePath(QFileInfo(file).fileName());
        QFile::remove(copy);
        QFile::copy(file, copy);
    }
}

// Rows pair a catalogue key with its English text and the page where it appears. The same key can
// appear on two pages, as "GroundNoise" does.
void tst_ReportBuilder::englishTextsOnReport_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("english");
    QTest::newRow("general") << 1 << "GeneralInformation"
                             << "General information";
    QTest::newRow("switchgear") << 1 << "SwitchGearType"
                                << "Switchgear type";
    QTest::newRow("installation") << 1 << "InstallationYear"
                                  << "Installation year";
    QTest::newRow("measure date") << 1 << "MeasureDate"
                                  << "Measured on";
    QTest::newRow("device") << 1 << "DeviceInformation"
                            << "Device information";
    QTest::newRow("calibration") << 1 << "CalibrationDate"
                                 << "Calibration date";
    QTest::newRow("ambient") << 1 << "AmbientInformation"
                             << "Ambient conditions";
    QTest::newRow("noise") << 1 << "GroundNoise"
                           << "Background noise";
    QTest::newRow("pulses") << 1 << "PulsePerCycle"
                            << "Pulses per cycle";
    QTest::newRow("measurement data") << 2 << "MeasurementData"
                                      << "Measurement data";
    QTest::newRow("test object") << 2 << "TestObject"
                                 << "Test object";
    QTest::newRow("noise column") << 2 << "GroundNoise"
                                  << "Background noise";
    QTest::newRow("pulses column") << 2 << "PulsePerCycle"
                                   << "Pulses per cycle";
    QTest::newRow("maximum") << 2 << "MAX"
                             << "Max";
    QTest::newRow("sensor name") << 2 << "ContactProbe"
                                 << "Probe";
    QTest::newRow("graphs") << 3 << "GraphsAndPictures"
                            << "Graphs and pictures";
}

void tst_ReportBuilder::englishTextsOnReport()
{
    QFETCH(int, page);
    QFETCH(QString, key);
    QFETCH(QString, english);
    if (!hasPopplerTools())
        QSKIP("pdfinfo and pdftotext (poppler-utils) are needed");
    // One report for all rows, built and rendered with the catalogue installed.
    if (englishPages.isEmpty()) {
        // The catalogue is removed at the end of this block, after rendering, so only this report
        // uses it.
        EnglishCatalogue catalogue;
        QVERIFY2(catalogue.loaded(), "the English catalogue is missing from the languages folder");
        manager->SetBackgroundNoiseLevel(set({measure(MeasureType::Internal), measure(MeasureType::TEV)}));
        manager->AddMeasureSet(
            set({measure(MeasureType::ContactProbe), measure(MeasureType::HFCT), measure(MeasureType::TEV)}));
        const auto layout = build();
        QVERIFY(layout);
        const QString file = scratch.filePath(QStringLiteral("english.pdf"));
        QVERIFY(fe->pdf(QUrl::fromLocalFile(file)));
        QCOMPARE(pdfPageCount(file), 3);
        for (int p = 1; p <= 3; ++p)
            englishPages << pageText(file, p);
        // The English texts fit their fields: none runs into its neighbour.
        const QStringList clashes = overprintedWords(file);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join(QLatin1Char('\n'))));
        if (qEnvironmentVariableIsSet("SPARKEL_REPORT_ENGLISH_SAMPLE")) {
            QFile::remove(qEnvironmentVariable("SPARKEL_REPORT_ENGLISH_SAMPLE"));
            QFile::copy(file, qEnvironmentVariable("SPARKEL_REPORT_ENGLISH_SAMPLE"));
        }
    }
    const QString text = englishPages.at(page - 1);
    QVERIFY2(text.contains(english), qPrintable(text));
    // The whole-word match keeps a key from being found inside a longer word. The match is
    // case-sensitive, so the key "MAX" and its English "Max" stay apart.
    const QRegularExpression bareKey(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(key)));
    QVERIFY2(!text.contains(bareKey), qPrintable(text));
}

std::shared_ptr<LayoutNode> tst_ReportBuilder::buildEveryKindOfRow()
{
    // Every template and every kind of row in one report: all seven sensors in
    // both sets, the phase-resolved patterns and a picture.
    QList<std::shared_ptr<SparkelMeasure>> measures;
    QList<std::shared_ptr<SparkelMeasure>> noise;
    for (const auto type : {MeasureType::ContactProbe, MeasureType::Flex, MeasureType::HFCT, MeasureType::Internal,
                            MeasureType::LRHR, MeasureType::Parabolic, MeasureType::TEV}) {
        measures << measure(type);
        noise << measure(type);
        // Every tested sensor also has its pattern selected, so there are 14 plot rows plus the
        // picture row.
        measures.back()->PrpdData()->SetSelected(true);
    }
    manager->SetBackgroundNoiseLevel(set(noise));
    auto tested = set(measures);
    auto *picture = new DiagramData(tested.get());
    picture->SetCategory(QStringLiteral("Pictures"));
    // The file is never written, so the picture row is built with an empty image.
    picture->SetImage(scratch.filePath(QStringLiteral("none.png")));
    picture->SetSelected(true);
    tested->AddPicture(picture);
    manager->AddMeasureSet(tested);
    return build();
}

void tst_ReportBuilder::noLabelShowsItsKey()
{
    EnglishCatalogue catalogue;
    QVERIFY2(catalogue.loaded(), "the English catalogue is missing from the languages folder");
    const auto layout = buildEveryKindOfRow();
    QVERIFY(layout);
    // A catalogue key is a word with a capital inside ("GeneralInformation");
    // units are written so on purpose.
    const QRegularExpression keyLike(QStringLiteral("\\b[A-Za-z]*[a-z][A-Z][A-Za-z]*\\b"));
    const QStringList units{QStringLiteral("dBµV"), QStringLiteral("dB"), QStringLiteral("kV")};
    QStringList bare;
    for (const auto &page : layout->details()) {
        for (const auto &item : page->childs()) {
            const auto c = control(item);
            // Image values are encoded data, not text, and could match the pattern by chance.
            if (c->itemType() == ItemType::IMAGE)
                continue;
            auto it = keyLike.globalMatch(c->value());
            while (it.hasNext()) {
                const QString word = it.next().captured(0);
                if (!units.contains(word))
                    bare << c->value();
            }
        }
    }
    bare.removeDuplicates();
    QVERIFY2(bare.isEmpty(), qPrintable(bare.join(QStringLiteral(", "))));
}

void tst_ReportBuilder::englishTextsFitTheirFields()
{
    EnglishCatalogue catalogue;
    QVERIFY2(catalogue.loaded(), "the English catalogue is missing from the languages folder");
    const auto layout = buildEveryKindOfRow();
    QVERIFY(layout);
    // A one-line field cuts off what does not fit its width on paper. Measured
    // as the form engine prints: the control's font at the printer's 600 dpi.
    QImage paper(1, 1, QImage::Format_RGB32);
    // A 1 x 1 image with 600 dpi set on both axes gives font metrics at printer resolution: 600 /
    // 0.0254 rounds to 23622 dots per metre.
    paper.setDotsPerMeterX(qRound(600 / 0.0254));
    paper.setDotsPerMeterY(qRound(600 / 0.0254));
    // About 23.62 pixels per millimetre, so a text 2362 pixels wide needs about 100 mm.
    const double pixelsPerMillimetre = 600 / 25.4;
    QStringList cut;
    for (const auto &page : layout->details()) {
        for (const auto &item : page->childs()) {
            const auto c = control(item);
            // Only non-empty fields are measured; labels and images are not cut off this way.
            if (c->itemType() != ItemType::FIELD || c->value().isEmpty())
                continue;
            const auto font =
                std::dynamic_pointer_cast<Report::Decorator::Entities::FontAttribute>(c->handBack(AttributeType::FONT));
            QVERIFY(font);
            const double needed =
                QFontMetricsF(font->font(), &paper).horizontalAdvance(c->value()) / pixelsPerMillimetre;
            // The needed width in millimetres is compared with the control's width from its
            // position.
            if (needed > position(c)->width())
                cut << QStringLiteral("\"%1\" needs %2 mm of %3 mm")
                           .arg(c->value())
                           .arg(needed, 0, 'f', 1)
                           .arg(position(c)->width());
        }
    }
    cut.removeDuplicates();
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

// The three criticality faces, as the pages and the report show them: the outline
// of a round face in its class colour on a transparent ground, the mouth telling
// the class (sampled on the face's middle column).
void tst_ReportBuilder::facePictures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<int>("mouthRow");
    QTest::addColumn<QList<int>>("clearRows");
    QTest::newRow("good") << "happy"
                          << "#27ae60" << 45 << QList<int>{39, 49};
    QTest::newRow("moderate") << "neutral"
                              << "#f39c12" << 43 << QList<int>{38, 49};
    QTest::newRow("bad") << "sad"
                         << "#c0392b" << 41 << QList<int>{36, 47};
}

void tst_ReportBuilder::facePictures()
{
    QFETCH(QString, name);
    QFETCH(QString, colour);
    QFETCH(int, mouthRow);
    QFETCH(QList<int>, clearRows);
    // The faces are read from the same icon resources the builder uses.
    QImage face(QStringLiteral(":/2e4f2a76-6951-4d64-b0ee-42e59c9b9075/Icons/%1.png").arg(name));
    QVERIFY(!face.isNull());
    QCOMPARE(face.size(), QSize(64, 64));
    // In ARGB32, qAlpha gives each pixel's own transparency.
    face = face.convertToFormat(QImage::Format_ARGB32);
    // Transparent ground: corners and the inside of the outline between the features.
    for (const QPoint &p :
         {QPoint(0, 0), QPoint(63, 0), QPoint(0, 63), QPoint(63, 63), QPoint(32, 16), QPoint(14, 32), QPoint(50, 32)})
        QVERIFY2(qAlpha(face.pixel(p)) == 0,
                 qPrintable(QStringLiteral("not transparent at %1,%2").arg(p.x()).arg(p.y())));
    // The ring, the eyes and the mouth in the class colour.
    for (const QPoint &p : {QPoint(32, 4), QPoint(4, 32), QPoint(59, 32), QPoint(32, 59), QPoint(23, 26),
                            QPoint(41, 26), QPoint(32, mouthRow)}) {
        const QColor c = QColor::fromRgba(face.pixel(p));
        // Colour pixels must be fully opaque and match the class colour exactly in QColor's
        // lower-case #rrggbb form.
        QVERIFY2(c.alpha() == 255 && c.name() == colour,
                 qPrintable(QStringLiteral("%1 at %2,%3").arg(c.name(QColor::HexArgb)).arg(p.x()).arg(p.y())));
    }
    // Transparency at these rows on column 32 shows the mouth's position and that it is not drawn
    // too thick.
    for (int row : clearRows)
        QVERIFY2(qAlpha(face.pixel(32, row)) == 0, qPrintable(QStringLiteral("mouth reaches row %1").arg(row)));
}

int main(int argc, char *argv[])
{
    // Qwt's widgets need a QApplication.
    QApplication app(argc, argv);
    tst_ReportBuilder test;
    // Passing argc and argv lets QtTest take its own command-line options, such as a choice of
    // test functions.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ReportBuilder.moc"
