/*
 * Builds the report document for the form engine from the measure manager's data, and builds it
 * again on every dataChanged signal. createReport reads the default layout and fills the cover
 * page from the basic data and device details. It then adds a background-noise row per sensor, and
 * for each selected measure set a measure page, any continuation pages and image pages of plots
 * and photos. Last, it translates texts and fills the header's logo and address. Fragment
 * templates are read anew for every row or page and filled from key-to-text tables. A build for
 * which fail() was called is discarded and reported by reportFailed.
 */
#include "ReportBuilder.h"

#include "QZV/Platform.h"
#include "data/entities/DiagramData.h"
#include "data/entities/IBasicData.h"
#include "data/entities/MeasureType.h"
#include "data/entities/Sensors.h"
#include "data/entities/SparkelMeasure.h"
#include "data/manager/IMeasureSet.h"
#include "data/manager/MeasureManager.h"
#include "decorator/attributes/PositionAttribute.h"
#include "decorator/construction/HandleError.h"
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
#include "presentation/plot/PdHistoryPlot.h"
#include "presentation/plot/PrpdPlot.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>
#include <QLocale>
#include <QLoggingCategory>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <cmath>
#include <exception>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// The report templates and pictures are resources of the plug-in's code library;
// a static library's resources must be initialised by name, outside any namespace.
static void initReportResources()
{
    Q_INIT_RESOURCE(sparkel_main);
    Q_INIT_RESOURCE(sparkel_pictures);
}

namespace Sparkel::Reports {

// Every fail() message is logged as a warning in this category.
Q_LOGGING_CATEGORY(lcReports, "sparkel.reports")

using Report::Decorator::Construction::LayoutReader;
using Report::Decorator::Entities::ControlItem;
using Report::Decorator::Entities::DetailNode;
using Report::Decorator::Entities::LayoutNode;
using Report::Decorator::Entities::PositionAttribute;
using Report::Decorator::Entities::Enumerations::AttributeType;
using Report::Decorator::Entities::Interfaces::IItem;
using Report::Formular::Manager::FEManager;
using Report::Formular::Manager::LayoutManager;
using Sparkel::Entities::Enumerations::MeasureType;
using Sparkel::Entities::Measures::DiagramData;
using Sparkel::Entities::Measures::SparkelMeasure;
using Sparkel::Manager::MeasureManager;
using Sparkel::Manager::Interfaces::IMeasureSet;

namespace {

// Prefix of every built-in template and icon; setTemplateFolder moves only the templates, so icons
// and faces always load from here.
const QString resourceRoot = QStringLiteral(":/2e4f2a76-6951-4d64-b0ee-42e59c9b9075/");

using ValueTable = std::map<QString, QString>;
// Sensor key to the set's measure, ordered by key text.
using SensorTable = std::map<QString, std::shared_ptr<SparkelMeasure>>;

// Plots are drawn at 300 x 150 item units and rendered 1.6 times as fine: at
// the image row's 40 mm height that is about 150 dpi on paper, sharp in print,
// while the PDF of a long day (280 plots) stays well below 15 MB.
constexpr int plotWidth = 300;
constexpr int plotHeight = 150;
// So each plot picture is 480 x 240 pixels.
constexpr qreal plotPixelRatio = 1.6;
// Pictures taller than this are scaled down before they go into the report:
// about 300 dpi at the image row's height.
constexpr int pictureMaxHeight = 480;

// Every known sensor gets an entry, with a null measure when the set has none of that type, and
// callers skip those; ordering by key text fixes the order of report rows.
SensorTable sensorsOf(const IMeasureSet &set)
{
    SensorTable table;
    for (const auto &sensor : Sparkel::Entities::sensors)
        table[sensor.key.toString()] = set.MeasureByType(sensor.type);
    return table;
}

bool isSet(double value)
{
    return SparkelMeasure::isSet(value);
}

// The unit shown beside levels; a type with no sensor entry falls back to dBµV.
QString levelUnit(MeasureType type)
{
    const auto *sensor = Sparkel::Entities::sensorOf(type);
    return sensor ? sensor->levelUnit.toString() : QStringLiteral("dBµV");
}

std::shared_ptr<ControlItem> asControl(const std::shared_ptr<IItem> &item)
{
    // Null for items that are not controls; callers skip them.
    return std::dynamic_pointer_cast<ControlItem>(item);
}

std::shared_ptr<PositionAttribute> positionOf(const std::shared_ptr<ControlItem> &control)
{
    // Null when the control carries no position; the control itself must not be null.
    return std::dynamic_pointer_cast<PositionAttribute>(control->handBack(AttributeType::POS));
}

QString valueFor(const ValueTable &table, const std::shared_ptr<ControlItem> &control)
{
    const auto found = table.find(control->key());
    // A key not in the table keeps the template's own text, such as a fixed caption.
    return found != table.end() ? found->second : control->value();
}

// A control of a cloned row or page gets an identity of its own.
void renew(const std::shared_ptr<ControlItem> &control)
{
    control->setUuid(QUuid::createUuid());
    // The text id is taken from the new UUID so both identities stay in step.
    control->setIdN(control->uuid().toString());
}

// Moves a control down by distance mm; a line moves both its ends.
void moveDown(const std::shared_ptr<ControlItem> &control, double distance)
{
    const auto position = positionOf(control);
    // A control without a position cannot move and is left alone.
    if (!position || distance == 0.0)
        return;
    if (position->isLine()) {
        position->setFromY(position->fromY() + distance);
        position->setToY(position->toY() + distance);
    } else {
        position->setPosY(position->posY() + distance);
    }
}

// The vertical span a control takes on its page, in mm.
struct Span
{
    double top = 0.0;
    double bottom = 0.0;
};

std::optional<Span> spanOf(const std::shared_ptr<ControlItem> &control)
{
    const auto position = positionOf(control);
    if (!position)
        return std::nullopt;
    if (position->isLine())
        return Span{std::min(position->fromY(), position->toY()), std::max(position->fromY(), position->toY())};
    // A box spans from its top down by its height: posY 50 and height 10 give 50 to 60.
    return Span{position->posY(), position->posY() + position->height()};
}

// The vertical span of a group of controls; none when no control has a place.
template<typename Controls>
std::optional<Span> extentOf(const Controls &controls)
{
    std::optional<Span> extent;
    for (const auto &control : controls) {
        // Spans merge: 110 to 120 and 115 to 130 give 110 to 130; controls without a position are
        // ignored.
        if (const auto span = spanOf(control))
            extent = extent ? Span{std::min(extent->top, span->top), std::max(extent->bottom, span->bottom)} : *span;
    }
    return extent;
}

bool isHorizontalLine(const std::shared_ptr<ControlItem> &control)
{
    const auto position = positionOf(control);
    // Used by flowMeasurePage to drop a block's leading separator line.
    return position && position->isLine() && position->fromY() == position->toY();
}

// The measure page template is stacked in blocks: test object and measure rows
// above its line at 110 mm, the evaluation with the criticality rows between
// the lines at 110 and 183 mm, the recommendation below 183 mm.
constexpr double evaluationBlockTop = 110.0;
constexpr double recommendationBlockTop = 183.0;
// Space kept between the last row of a block and the line of the next block
// when the next block has to move down (the template's own spacing).
constexpr double blockSpacing = 3.0;

// A picture named by a file URL or a plain path (or resource path).
QImage loadPicture(const QString &text)
{
    // A file URL yields its local path; text that is not a file URL yields an empty path.
    const QString localFile = QUrl(text).toLocalFile();
    QImage picture;
    if (!localFile.isEmpty())
        picture.load(localFile);
    // A failed or skipped file load falls back to the raw text, which covers plain and resource
    // paths; an empty text gives a null picture.
    if (picture.isNull() && !text.isEmpty())
        picture.load(text);
    return picture;
}

// Widens an image control to the picture's aspect ratio at the control's height.
void fitWidth(const std::shared_ptr<ControlItem> &control, const QImage &picture)
{
    const auto position = positionOf(control);
    // An 800 x 400 picture in a 40 mm high control gives 80 mm; a null picture leaves the width
    // alone.
    if (position && picture.height() > 0)
        position->setWidth(double(picture.width()) / picture.height() * position->height());
}

// Controls of a page that move together, such as a heading with its rows.
using Block = std::vector<std::shared_ptr<ControlItem>>;

} // namespace

// State of one builder: the form engine parts found at construction, the template and icon paths,
// the layout being built and its failure state.
struct ReportBuilder::Private
{
    // Null when the platform offers no form engine; createReport then fails at once.
    std::shared_ptr<LayoutReader> reader;
    std::shared_ptr<MeasureManager> measureManager;
    std::shared_ptr<LayoutNode> reportLayout;
    LayoutManager *layoutManager = nullptr;
    FEManager *feManager = nullptr;

    QString defaultTemplate = resourceRoot + QStringLiteral("XML/sparkel_default_layout.xml");
    QString measureTemplate = resourceRoot + QStringLiteral("XML/sparkel_measure.xml");
    QString bnlLineTemplate = resourceRoot + QStringLiteral("XML/sparkel_bnl_line.xml");
    QString measureLineTemplate = resourceRoot + QStringLiteral("XML/sparkel_measure_line.xml");
    QString criticalityLineTemplate = resourceRoot + QStringLiteral("XML/sparkel_criticality_line.xml");
    QString imagePageTemplate = resourceRoot + QStringLiteral("XML/sparkel_imagePage.xml");
    QString imageLineTemplate = resourceRoot + QStringLiteral("XML/sparkel_imageLine.xml");

    QString happyPath = resourceRoot + QStringLiteral("Icons/happy.png");
    QString neutralPath = resourceRoot + QStringLiteral("Icons/neutral.png");
    QString sadPath = resourceRoot + QStringLiteral("Icons/sad.png");

    // Identifies the logo control in the template's page header.
    QUuid logoUuid{QStringLiteral("{e48dd7fd-0776-4c03-84e1-6cec19445436}")};

    // Each sensor icon loaded once, by its base name.
    std::map<QString, QString> sensorIcons;

    // Numbers use this default locale; device dates use the system locale instead.
    QLocale locale;
    // Cover page of the current layout, set by createFirstPage; the noise rows are cloned onto it.
    std::shared_ptr<DetailNode> firstPage;
    std::shared_ptr<QZV::Platform::Platform> platform;

    // Face icons load on first use in criticalityIcon; an empty value means not yet loaded.
    QString happyIcon;
    QString neutralIcon;
    QString sadIcon;
    // Returned when no face applies; always empty.
    const QString noIcon;

    // Set during createReport so that a rebuild requested meanwhile is ignored.
    bool busy = false;
    // Why the running build cannot be handed over; empty while all is well.
    QString failure;

    QString numberText(double value) const
    {
        // Whole numbers only: 42.6 reads 43, and an unset value reads -.
        return isSet(value) ? locale.toString(value, 'f', 0) : QStringLiteral("-");
    }

    QString iconNamed(QStringView name) const
    {
        const auto found = sensorIcons.find(name.toString());
        // Empty when the icon was never loaded, as when no form engine was present at
        // construction.
        return found != sensorIcons.end() ? found->second : QString();
    }

    // An unknown kind is drawn as an acoustic sensor.
    QString sensorIcon(MeasureType type) const
    {
        const auto *sensor = Sparkel::Entities::sensorOf(type);
        return iconNamed(sensor ? sensor->icon : u"Acoustic");
    }

    void loadSensorIcons()
    {
        for (const auto &sensor : Sparkel::Entities::sensors) {
            const QString name = sensor.icon.toString();
            // Sensors that share an icon load it only once.
            if (sensorIcons.find(name) == sensorIcons.end())
                sensorIcons[name] = loadIcon(resourceRoot + QStringLiteral("Icons/%1.png").arg(name));
        }
    }

    QString loadIcon(const QString &path) const
    {
        // Icons go through the form engine at 64 x 64 pixels; without it the value is empty.
        return feManager ? feManager->loadImageFromUrl(path, 64, 64, QUuid()) : QString();
    }

    void fail(const QString &message)
    {
        qCWarning(lcReports).noquote() << message;
        // Every message is logged, but only the first is kept, so reportFailed names the earliest
        // cause.
        if (failure.isEmpty())
            failure = message;
    }

    // The pages of a fragment template; a template that cannot be read or holds
    // no page marks the build as failed.
    std::vector<std::shared_ptr<DetailNode>> readPages(const QString &path)
    {
        if (!reader)
            return {};
        reader->readerError()->errorStream(); // forget messages of earlier reads
        auto pages = reader->readDetailsString(path);
        // Only messages from this read remain.
        const QString errors = reader->readerError()->errorStream();
        // A read with errors fails the build, but its pages are still returned and used;
        // createReport discards the whole result later.
        if (!errors.isEmpty())
            fail(QStringLiteral("Report template %1 could not be read: %2").arg(path, errors.trimmed()));
        else if (pages.empty())
            fail(QStringLiteral("Report template %1 holds no page.").arg(path));
        return pages;
    }

    std::shared_ptr<DetailNode> readFirstPage(const QString &path)
    {
        auto pages = readPages(path);
        // Pages after the first are ignored.
        return pages.empty() ? nullptr : pages.front();
    }

    // Copies the controls of a row template into target, moved down by pitch mm;
    // returns the controls it added.
    std::vector<std::shared_ptr<ControlItem>> cloneRow(const std::shared_ptr<DetailNode> &row, double pitch,
                                                       const ValueTable &table,
                                                       const std::shared_ptr<DetailNode> &target) const
    {
        std::vector<std::shared_ptr<ControlItem>> added;
        // Nothing is added without a row or a target, such as when the cover page is missing.
        if (!row || !target)
            return added;
        // The row's own controls go into target rather than copies, so a row template must be read
        // anew for each clone, as every caller does.
        for (const auto &item : row->childs()) {
            const auto control = asControl(item);
            // Items that are not controls stay behind.
            if (!control)
                continue;
            renew(control);
            moveDown(control, pitch);
            control->setValue(valueFor(table, control));
            target->addItem(control);
            added.push_back(control);
        }
        return added;
    }

    ValueTable deviceRows() const;
    double pageBodyBottom(const std::shared_ptr<DetailNode> &page) const;
    std::vector<std::shared_ptr<DetailNode>> flowMeasurePage(const std::shared_ptr<DetailNode> &page,
                                                             const std::vector<Block> &blocks, double lowestBlockTop,
                                                             double contentTop);
    void imagePages(const std::vector<DiagramData *> &selected);
    QString pictureValue(DiagramData &entry, QImage *picture);
};

ReportBuilder::ReportBuilder(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    // Registers the template and picture resources before any path under resourceRoot is read.
    initReportResources();
    d->platform = QZV::Platform::Platform::Instance();
    d->measureManager = MeasureManager::Instance();

    // Each link of this chain may be missing; reader and feManager then stay null.
    if (d->platform) {
        if (const auto facade = d->platform->ReportFacade()) {
            if (const auto decorator = facade->decorator()) {
                d->reader = decorator->reader();
                d->feManager = facade->manager();
            }
        }
    }
    // The layout manager and the sensor icons need the form engine.
    if (d->feManager) {
        d->layoutManager = d->feManager->layoutManager();
        d->loadSensorIcons();
    }
    // Every data change rebuilds the report; one arriving during a build is dropped by the busy
    // check in createReport.
    connect(d->measureManager.get(), &MeasureManager::dataChanged, this, &ReportBuilder::createReport);
}

ReportBuilder::~ReportBuilder() = default;

void ReportBuilder::setTemplateFolder(const QString &folder)
{
    // A folder of /tmp/forms becomes /tmp/forms/, so the file names join correctly.
    const QString root = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    d->defaultTemplate = root + QStringLiteral("sparkel_default_layout.xml");
    d->measureTemplate = root + QStringLiteral("sparkel_measure.xml");
    d->bnlLineTemplate = root + QStringLiteral("sparkel_bnl_line.xml");
    d->measureLineTemplate = root + QStringLiteral("sparkel_measure_line.xml");
    d->criticalityLineTemplate = root + QStringLiteral("sparkel_criticality_line.xml");
    d->imagePageTemplate = root + QStringLiteral("sparkel_imagePage.xml");
    d->imageLineTemplate = root + QStringLiteral("sparkel_imageLine.xml");
}

bool ReportBuilder::IsBusy()
{
    return d->busy;
}

void ReportBuilder::setBusy(bool busy)
{
    d->busy = busy;
    // Emits even when the state does not change.
    emit isBusyChanged(busy);
}

void ReportBuilder::createReport()
{
    if (d->busy)
        return;
    setBusy(true);
    // A failure from an earlier build must not block this one.
    d->failure.clear();
    try {
        if (!d->reader) {
            d->fail(QStringLiteral("No report form engine is available."));
        } else {
            loadLayout();
            if (d->reportLayout) {
                // The cover page must exist before the noise rows are cloned onto it, and
                // translation follows all pages so it reaches the measure and image pages too.
                createFirstPage();
                createBNLEntries();
                createMeasurePages();
                translate();
                setLogo();
                setAddress();
            }
        }
    } catch (const std::exception &e) {
        // Any exception during the build becomes a failure, with its message kept.
        d->fail(QStringLiteral("The report could not be built: %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        d->fail(QStringLiteral("The report could not be built."));
    }

    if (d->failure.isEmpty()) {
        // Only a build without failure is handed to the layout manager, and the form engine is
        // asked to update.
        setLayout();
        if (d->feManager)
            d->feManager->update();
    } else {
        // A half-built document is never shown: the form engine keeps its form.
        d->reportLayout.reset();
        d->firstPage.reset();
        emit reportFailed(d->failure);
    }
    // Cleared on both paths, so the next data change can build again.
    setBusy(false);
}

void ReportBuilder::loadLayout()
{
    if (!d->reader)
        return;
    d->reader->readerError()->errorStream();
    d->reader->setInputFilePath(d->defaultTemplate);
    d->reader->setForCustom(true);
    d->reportLayout = d->reader->read();
    const QString errors = d->reader->readerError()->errorStream();
    // No layout means the template could not be read, and a layout with messages means it is
    // damaged; either fails the build.
    if (!d->reportLayout)
        d->fail(QStringLiteral("Report template %1 could not be read: %2").arg(d->defaultTemplate, errors.trimmed()));
    else if (!errors.isEmpty())
        d->fail(QStringLiteral("Report template %1 is damaged: %2").arg(d->defaultTemplate, errors.trimmed()));
}

void ReportBuilder::setLayout()
{
    if (d->layoutManager && d->reportLayout)
        d->layoutManager->setLayout(d->reportLayout);
}

void ReportBuilder::setLogo()
{
    if (!d->reportLayout || !d->reportLayout->pageheader())
        return;
    std::shared_ptr<ControlItem> control;
    for (const auto &item : d->reportLayout->pageheader()->childs()) {
        // The first header item with the logo UUID is the logo's place.
        if (item && item->uuid() == d->logoUuid) {
            control = asControl(item);
            break;
        }
    }
    if (!control || !d->platform)
        return;
    const QString logo = d->platform->Logo();
    if (logo.isEmpty())
        return; // no logo chosen: the header keeps its empty picture
    const QImage picture = loadPicture(logo);
    // The control is widened to the logo's aspect ratio, then filled at the picture's own pixel
    // size.
    fitWidth(control, picture);
    if (d->feManager)
        control->setValue(d->feManager->loadImageFromUrl(logo, picture.width(), picture.height(), control->uuid()));
}

void ReportBuilder::setAddress()
{
    if (!d->reportLayout || !d->reportLayout->pageheader() || !d->platform)
        return;
    for (const auto &item : d->reportLayout->pageheader()->childs()) {
        const auto control = asControl(item);
        // Only the first control keyed address is filled.
        if (control && control->key() == QLatin1String("address")) {
            control->setValue(d->platform->Address());
            return;
        }
    }
}

void ReportBuilder::translate()
{
    if (!d->reportLayout)
        return;
    for (const auto &page : d->reportLayout->details()) {
        for (const auto &item : page->childs()) {
            const auto control = asControl(item);
            // A picture's value is its PNG data, never a catalogue key.
            if (!control || control->itemType() == ItemType::IMAGE)
                continue;
            const QByteArray source = control->value().toUtf8();
            // Each text is looked up as a source text in the SparkelPlugin context; Qt returns the
            // text unchanged when no translation matches, so data values pass through.
            control->setValue(QCoreApplication::translate("SparkelPlugin", source.constData()));
        }
    }
}

ValueTable ReportBuilder::Private::deviceRows() const
{
    ValueTable table;
    // Device details come from the background-noise set, or failing that from the first measure
    // set; with neither, the table stays empty.
    std::shared_ptr<IMeasureSet> set = measureManager->BackgroundNoiseLevel();
    if (!set) {
        const auto sets = measureManager->MeasureSets();
        if (!sets.empty())
            set = sets.front();
    }
    if (!set)
        return table;
    std::shared_ptr<SparkelMeasure> measure;
    // The first present measure in this fixed sensor order supplies them.
    for (const auto &candidate :
         {set->Internal(), set->Flex(), set->ContactProbe(), set->Parabolic(), set->TEV(), set->HFCT(), set->LRHR()}) {
        if (candidate) {
            measure = candidate;
            break;
        }
    }
    if (!measure)
        return table;
    const QLocale system = QLocale::system();
    // Unset values and values above 9990 read -, others get two decimals: 21.5 reads 21.50.
    const auto ambient = [this](double value) {
        return isSet(value) && value <= 9990 ? locale.toString(value, 'f', 2) : QStringLiteral("-");
    };
    table[QStringLiteral("measureDate")] = system.toString(measure->Date(), QLocale::ShortFormat);
    table[QStringLiteral("serialNumber")] = measure->Sn();
    table[QStringLiteral("calibrationDate")] = system.toString(measure->Recalib(), QLocale::ShortFormat);
    table[QStringLiteral("software")] = measure->SwVersion();
    table[QStringLiteral("temperature")] = ambient(measure->Temperature());
    table[QStringLiteral("humidity")] = ambient(measure->Humidity());
    return table;
}

void ReportBuilder::createFirstPage()
{
    if (!d->reportLayout)
        return;
    const auto pages = d->reportLayout->details();
    if (pages.empty())
        return;
    // The default layout's first detail page is the cover page.
    d->firstPage = pages.front();

    ValueTable table;
    if (const auto *basic = d->measureManager->BasicData()) {
        table[QStringLiteral("name")] = basic->Name();
        table[QStringLiteral("number")] = basic->Number();
        table[QStringLiteral("location")] = basic->Location();
        table[QStringLiteral("inspector")] = basic->Inspector();
        table[QStringLiteral("comment")] = basic->Comment();
        table[QStringLiteral("type")] = basic->SwitchgearType();
        table[QStringLiteral("manufacturer")] = basic->Manufacturer();
        // Only the year of installation is shown; an invalid date gives empty text.
        table[QStringLiteral("installationYear")] = basic->YearOfInstallation().isValid()
                                                        ? basic->YearOfInstallation().toString(QStringLiteral("yyyy"))
                                                        : QString();
        const double voltage = basic->Voltage();
        // A negative or non-finite voltage reads -, others get two decimals: 20 reads 20.00.
        table[QStringLiteral("voltage")] =
            voltage < 0 || !std::isfinite(voltage) ? QStringLiteral("-") : d->locale.toString(voltage, 'f', 2);
        table[QStringLiteral("tempUnit")] = d->platform ? d->platform->TemperatureUnit() : QString();
        table[QStringLiteral("costumer")] = basic->Customer();
    }
    // map::insert keeps existing keys, so basic data wins over a device entry of the same key.
    for (auto &row : d->deviceRows())
        table.insert(row);

    // Runs before the noise rows are added, so only the template's own controls are filled.
    for (const auto &item : d->firstPage->childs()) {
        if (const auto control = asControl(item))
            control->setValue(valueFor(table, control));
    }
}

void ReportBuilder::createBNLEntries()
{
    const auto bnl = d->measureManager->BackgroundNoiseLevel();
    if (!bnl)
        return;
    // n counts only rows actually added, so missing sensors leave no gap: the third row sits 20 mm
    // below the template's place.
    int n = 0;
    for (const auto &[key, measure] : sensorsOf(*bnl)) {
        // Read per sensor because cloneRow moves the row's controls away.
        const auto row = d->readFirstPage(d->bnlLineTemplate);
        if (!row || !measure)
            continue;
        const ValueTable table{{QStringLiteral("type"), key},
                               {QStringLiteral("level"), d->numberText(measure->MaxLevel())},
                               {QStringLiteral("ppc"), d->numberText(measure->MaxPulse())},
                               {QStringLiteral("ppcunit"), QStringLiteral("ppc")},
                               {QStringLiteral("lvlunit"), levelUnit(measure->Type())},
                               {QStringLiteral("icon"), d->sensorIcon(measure->Type())}};
        d->cloneRow(row, 10.0 * n, table, d->firstPage);
        ++n;
    }
}

void ReportBuilder::createMeasurePages()
{
    if (!d->reportLayout)
        return;
    const auto bnl = d->measureManager->BackgroundNoiseLevel();
    // Noise measures by sensor key, shown beside each sensor's own values.
    const SensorTable bnlMeasures = bnl ? sensorsOf(*bnl) : SensorTable{};

    for (const auto &set : d->measureManager->MeasureSets()) {
        if (!set || !set->Selected())
            continue;
        // A fresh measure page for each selected set.
        const auto page = d->readFirstPage(d->measureTemplate);
        if (!page)
            continue;
        const ValueTable pageTable{{QStringLiteral("testObject"), set->ObjectType()},
                                   {QStringLiteral("description"), set->Description()},
                                   {QStringLiteral("termination"), set->Termination()},
                                   {QStringLiteral("cable"), set->Cable()},
                                   {QStringLiteral("comment"), set->Recommendation()}};
        // The template's evaluation and recommendation blocks, told apart by
        // their place before any row is added.
        Block pageControls;
        Block evaluation;
        Block recommendation;
        for (const auto &item : page->childs()) {
            const auto control = asControl(item);
            if (!control)
                continue;
            // Page controls get new ids just as cloned rows do, so pages read from one template do
            // not share ids.
            renew(control);
            control->setValue(valueFor(pageTable, control));
            pageControls.push_back(control);
            // A control whose top is at 120 mm joins the evaluation block, one at 190 mm the
            // recommendation block; controls above 110 mm stay in place.
            if (const auto span = spanOf(control)) {
                if (span->top >= recommendationBlockTop)
                    recommendation.push_back(control);
                else if (span->top >= evaluationBlockTop)
                    evaluation.push_back(control);
            }
        }
        // Where the page's own content starts: a continuation page starts there too.
        const double contentTop = extentOf(pageControls).value_or(Span{}).top;

        std::vector<DiagramData *> diagrams;
        std::optional<double> rowsBottom;
        int n = 0;
        for (const auto &[key, measure] : sensorsOf(*set)) {
            // Both row templates are read per sensor, since cloneRow moves their controls.
            const auto measureRow = d->readFirstPage(d->measureLineTemplate);
            const auto criticalityRow = d->readFirstPage(d->criticalityLineTemplate);
            if (!measureRow || !criticalityRow || !measure)
                continue;
            // Each sensor offers its history plot and then its PRPD plot; only selected diagrams
            // reach the image pages.
            diagrams.push_back(measure->HistogramData());
            diagrams.push_back(measure->PrpdData());

            const double ok = measure->CriticOk();
            const double bad = measure->CriticBad();
            // With CriticOk 20 and CriticBad 40 the bands read <=20, 21-39 and >=40; an unset
            // bound makes its own band and the moderate band read -.
            ValueTable table{{QStringLiteral("type"), key},
                             {QStringLiteral("maxLevel"), d->numberText(measure->MaxLevel())},
                             {QStringLiteral("avgLevel"), d->numberText(measure->AvgLevel())},
                             {QStringLiteral("maxPpc"), d->numberText(measure->MaxPulse())},
                             {QStringLiteral("avgPpc"), d->numberText(measure->AvgPulse())},
                             {QStringLiteral("critically"), d->numberText(measure->Criticality())},
                             {QStringLiteral("good"),
                              isSet(ok) ? QStringLiteral("<=%1").arg(d->numberText(ok)) : QStringLiteral("-")},
                             {QStringLiteral("bad"),
                              isSet(bad) ? QStringLiteral(">=%1").arg(d->numberText(bad)) : QStringLiteral("-")},
                             {QStringLiteral("moderate"), isSet(ok) && isSet(bad) ? QStringLiteral("%1-%2").arg(
                                                              d->numberText(ok + 1), d->numberText(bad - 1))
                                                                                  : QStringLiteral("-")},
                             {QStringLiteral("smiley"), criticalityIcon(measure.get())},
                             {QStringLiteral("ppcunit"), QStringLiteral("ppc")},
                             {QStringLiteral("lvlunit"), levelUnit(measure->Type())},
                             {QStringLiteral("icon"), d->sensorIcon(measure->Type())}};
            // Noise columns are filled only when the noise set has the same sensor; otherwise the
            // template text stays.
            const auto bnlMeasure = bnlMeasures.find(key);
            if (bnlMeasure != bnlMeasures.end() && bnlMeasure->second) {
                const auto &noise = bnlMeasure->second;
                table[QStringLiteral("bnlmaxLevel")] = d->numberText(noise->MaxLevel());
                table[QStringLiteral("bnlavgLevel")] = d->numberText(noise->AvgLevel());
                table[QStringLiteral("bnlmaxPpc")] = d->numberText(noise->MaxPulse());
                table[QStringLiteral("bnlavgPpc")] = d->numberText(noise->AvgPulse());
            }
            // Measure rows sit 15 mm apart; rowsBottom tracks the lowest bottom of any of them.
            if (const auto row = extentOf(d->cloneRow(measureRow, 15.0 * n, table, page)))
                rowsBottom = std::max(rowsBottom.value_or(row->bottom), row->bottom);
            // Criticality rows sit 10 mm apart and join the evaluation block, so they move with
            // it.
            for (const auto &control : d->cloneRow(criticalityRow, 10.0 * n, table, page))
                evaluation.push_back(control);
            ++n;
        }
        // Blocks start below the last measure row plus spacing: a row bottom of 120 mm gives 123
        // mm, and with no rows they start at 110 mm.
        const double lowestBlockTop = rowsBottom ? *rowsBottom + blockSpacing : evaluationBlockTop;
        // The measure page comes first, then any continuation pages, in order.
        for (const auto &measurePage :
             d->flowMeasurePage(page, {evaluation, recommendation}, lowestBlockTop, contentTop))
            d->reportLayout->addDetail(measurePage);

        // The set's photos follow its plots.
        for (auto *picture : set->Pictures())
            diagrams.push_back(picture);
        std::vector<DiagramData *> selected;
        for (auto *entry : diagrams) {
            if (entry && entry->Selected())
                selected.push_back(entry);
        }
        // Image pages follow this set's measure pages, before the next set.
        if (!selected.empty())
            d->imagePages(selected);
    }
}

// How far down a page's controls may reach, in the page's own millimetres: to
// the top of the page footer and within the bottom margin.
double ReportBuilder::Private::pageBodyBottom(const std::shared_ptr<DetailNode> &page) const
{
    const auto options = reportLayout ? reportLayout->optionen() : nullptr;
    // Without page options or a page height, the page's own height is the limit.
    if (!options || options->pageHeight() <= 0)
        return page->height();
    const auto header = reportLayout->pageheader();
    const auto footer = reportLayout->pagefooter();
    const double pageTop = options->topMargin() + (header ? header->height() : 0.0);
    const double footerTop = options->pageHeight() - (footer ? footer->height() : 0.0);
    const double marginTop = options->pageHeight() - options->bottomMargin();
    // A 297 mm page with top margin 10, header 30, footer 15 and bottom margin 10 gives pageTop
    // 40, footerTop 282 and marginTop 287, so controls may reach 242 mm.
    return std::min(footerTop, marginTop) - pageTop;
}

// Stacks the blocks of a measure page below its measure rows. A block keeps its
// template place while it stays clear of what lies above it; otherwise it moves
// down just far enough. A block that would then reach the page footer goes to a
// continuation page (same header and footer), at the top where the page's own
// content starts; there its leading separator line is left out, since the
// header's line already stands above it.
std::vector<std::shared_ptr<DetailNode>>
ReportBuilder::Private::flowMeasurePage(const std::shared_ptr<DetailNode> &page, const std::vector<Block> &blocks,
                                        double lowestBlockTop, double contentTop)
{
    std::vector<std::shared_ptr<DetailNode>> pages{page};
    auto current = page;
    // Lowest place the next block may start, in mm on the current page.
    double cursor = lowestBlockTop;
    // Each block is a copy, so removing its lines leaves the caller's lists unchanged.
    for (Block block : blocks) {
        auto extent = extentOf(block);
        if (!extent)
            continue;
        // Blocks only move down: cursor 123 with block top 110 gives shift 13, and block top 130
        // gives 0.
        double shift = std::max(0.0, cursor - extent->top);
        if (extent->bottom + shift > pageBodyBottom(current)) {
            // If the template cannot be read, the block stays on this page with its shift.
            if (auto next = readFirstPage(measureTemplate)) {
                // Only the template page's frame is used; its own controls are dropped.
                next->setChilds({});
                for (const auto &control : block)
                    current->removeItem(control);
                const double top = extent->top;
                block.erase(std::remove_if(block.begin(), block.end(),
                                           [top](const std::shared_ptr<ControlItem> &control) {
                                               return isHorizontalLine(control) && spanOf(control)->top == top;
                                           }),
                            block.end());
                for (const auto &control : block)
                    next->addItem(control);
                extent = extentOf(block);
                // The shift moves the block up to contentTop: top 190 with contentTop 20 gives
                // shift -170.
                shift = extent ? contentTop - extent->top : 0.0;
                current = next;
                pages.push_back(next);
            }
        }
        // A block left empty once its lines are removed places nothing.
        if (!extent)
            continue;
        for (const auto &control : block)
            moveDown(control, shift);
        // The next block starts below this one plus spacing, on whichever page this one landed.
        cursor = extent->bottom + shift + blockSpacing;
    }
    return pages;
}

QString ReportBuilder::Private::pictureValue(DiagramData &entry, QImage *picture)
{
    const QString category = entry.Category();
    // Photos are loaded from their path; any other category is drawn as a plot.
    if (category == QLatin1String("Pictures")) {
        const QImage loaded = loadPicture(entry.Image());
        // A photo 3000 pixels high becomes 480 pixels high and goes in as PNG text; smaller ones
        // pass through the form engine at their own size.
        if (loaded.height() > pictureMaxHeight) {
            // A camera picture is far finer than print needs: scale it smoothly
            // to about 300 dpi at the row's height, which keeps the PDF small.
            *picture = loaded.scaledToHeight(pictureMaxHeight, Qt::SmoothTransformation);
            return pngBase64(*picture);
        }
        *picture = loaded;
        // Through the form engine, which reports a picture that cannot be loaded.
        return feManager ? feManager->loadImageFromUrl(entry.Image(), loaded.width(), loaded.height(), QUuid())
                         : QString();
    }
    // The plot items accept the entry itself and find the measure as its parent.
    QVariant value = QVariant::fromValue(&entry);
    // PRPD entries draw a PRPD plot; every other category draws the history plot.
    if (category == QLatin1String("PRPD")) {
        // Each plot is a temporary item that is never shown; its picture is the only result.
        Sparkel::Plot::PrpdPlot plot;
        plot.setWidth(plotWidth);
        plot.setHeight(plotHeight);
        plot.SetMeasure(value);
        *picture = plot.image(plotPixelRatio);
    } else {
        Sparkel::Plot::PdHistoryPlot plot;
        plot.setWidth(plotWidth);
        plot.setHeight(plotHeight);
        plot.SetMeasure(value);
        *picture = plot.image(plotPixelRatio);
    }
    return pngBase64(*picture);
}

void ReportBuilder::Private::imagePages(const std::vector<DiagramData *> &selected)
{
    auto first = readFirstPage(imagePageTemplate);
    if (!first)
        return;
    std::vector<std::shared_ptr<DetailNode>> pages{first};
    // r is the entry's row on the page, counted from 1; at 5 a new page starts, so each page holds
    // four rows at 0, 57, 114 and 171 mm.
    int r = 1;
    int n = 0;
    for (auto *entry : selected) {
        if (r % 5 == 0) {
            if (auto next = readFirstPage(imagePageTemplate))
                pages.push_back(next);
            r = 1;
            n = 0;
        }
        const auto target = pages.back();
        if (const auto row = readFirstPage(imageLineTemplate)) {
            // The sensor is found by the entry's name; an unknown name gets the acoustic icon.
            const auto *sensor = Sparkel::Entities::sensorNamed(entry->Name());
            const QString icon = iconNamed(sensor ? sensor->icon : u"Acoustic");
            ValueTable table{{QStringLiteral("icon"), icon},
                             {QStringLiteral("name"), entry->Name()},
                             {QStringLiteral("comment"), entry->Comment()},
                             {QStringLiteral("category"), entry->Category()}};
            QImage picture;
            // Also fills picture, whose size fits the image control below.
            table[QStringLiteral("image")] = pictureValue(*entry, &picture);
            if (entry->Category() == QLatin1String("Pictures")) {
                // A picture row shows no sensor icon and no name.
                table.erase(QStringLiteral("icon"));
                table.erase(QStringLiteral("name"));
            }
            for (const auto &item : row->childs()) {
                const auto control = asControl(item);
                if (control && control->key() == QLatin1String("image")) {
                    // The image control is widened before cloning, so the clone keeps the
                    // picture's aspect ratio.
                    fitWidth(control, picture);
                    break;
                }
            }
            cloneRow(row, 57.0 * n, table, target);
        }
        ++r;
        ++n;
    }
    // Pages join the layout only after all their rows are placed.
    for (const auto &page : pages)
        reportLayout->addDetail(page);
}

QString ReportBuilder::criticalityIcon(const SparkelMeasure *measure)
{
    if (!measure)
        return d->noIcon;
    const double c = measure->Criticality();
    if (!isSet(c) || !isSet(measure->CriticOk()) || !isSet(measure->CriticBad()))
        return d->noIcon; // nothing measured: no face rather than a happy one
    // With CriticOk 20 and CriticBad 40, criticality 15 gives the happy face, 30 the neutral one
    // and 40 the sad one.
    if (c <= measure->CriticOk()) {
        // Loaded on first use; a load that gave empty text is tried again next time.
        if (d->happyIcon.isEmpty())
            d->happyIcon = d->loadIcon(d->happyPath);
        return d->happyIcon;
    }
    if (c >= measure->CriticBad()) {
        if (d->sadIcon.isEmpty())
            d->sadIcon = d->loadIcon(d->sadPath);
        return d->sadIcon;
    }
    if (d->neutralIcon.isEmpty())
        d->neutralIcon = d->loadIcon(d->neutralPath);
    return d->neutralIcon;
}

QString ReportBuilder::pngBase64(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The base64 PNG text is the value an image control takes; an image that cannot be saved gives
    // empty text.
    image.save(&buffer, "PNG");
    return QString::fromLatin1(bytes.toBase64());
}

} // namespace Sparkel::Reports
