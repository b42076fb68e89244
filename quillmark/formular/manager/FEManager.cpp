/*
 * Central state of the form engine, a process-wide singleton that gathers the other manager
 * singletons, the facade, the placeholder catalogue and the editor's state, zoom and margin.
 * Screen geometry comes in from the focused window: the first focus change that finds a focused
 * window wires up its screen, and each screen change recomputes the A4 page and margin sizes in
 * device dots. pixelDensity uses the screen's physical DPI in the design, form and preview states
 * and the printer's DPI while rendering. print and pdf switch the state to RENDER during the job,
 * and update repaints every registered handler.
 */
#include "formular/manager/FEManager.h"

#include "PropertyChange.h"
#include "QuillmarkLog.h"
#include "decorator/construction/LayoutFactory.h"
#include "decorator/construction/LayoutWriter.h"
#include "decorator/entities/ControlItem.h"
#include "decorator/entities/FuzzyCompare.h"
#include "formular/facade/QuillmarkFacade.h"
#include "formular/handler/FormularHandler.h"
#include "formular/listmodel/PlaceholderListModel.h"
#include "formular/manager/AlignManager.h"
#include "formular/manager/ControlManager.h"
#include "formular/manager/FontManager.h"
#include "formular/manager/LayoutManager.h"
#include "formular/manager/LineManager.h"
#include "formular/manager/PrinterManager.h"
#include "formular/manager/SelectorManager.h"
#include "formular/manager/SingleInstance.h"
#include "formular/manager/color/FormularColor.h"
#include "formular/renderer/FormularRenderer.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QLoggingCategory>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <set>

Q_LOGGING_CATEGORY(lcFormularManager, "Report.Formular.Manager")

namespace Report::Formular::Manager {

using Decorator::Entities::fuzzyEqual;

namespace {

// A4 page size in millimetres; setScalings converts these to device dots.
constexpr double a4Width = 210.0;
constexpr double a4Height = 297.0;

// Sets the engine state for the duration of a print or PDF job without any
// signal, and restores it afterwards whatever happens in between.
class RenderState
{
public:
    explicit RenderState(FormularState::FormularStat *state)
        : m_state(state)
        , m_kept(*state)
    {
        *m_state = FormularState::RENDER;
    }
    ~RenderState() { *m_state = m_kept; }
    // Copying is deleted because a copy would restore the kept state a second time when it is
    // destroyed.
    RenderState(const RenderState &) = delete;
    RenderState &operator=(const RenderState &) = delete;

private:
    FormularState::FormularStat *m_state;
    FormularState::FormularStat m_kept;
};
} // namespace

struct FEManager::Private
{
    Facade::QuillmarkFacade *facade = nullptr;
    // A set, so a handler registered twice is stored once and removed by a single unregister call.
    std::set<Handler::FormularHandler *> handlers;
    SelectorManager *selectorManager = nullptr;
    LineManager *lineManager = nullptr;
    FontManager *fontManager = nullptr;
    AlignManager *alignManager = nullptr;
    ControlManager *controlManager = nullptr;
    LayoutManager *layoutManager = nullptr;
    PrinterManager *printerManager = nullptr;
    Color::FormularColor *formularColor = nullptr;
    QQmlContext *context = nullptr;
    // Category name to that category's name-to-token map; loadPlaceholder reads one entry into the
    // list model.
    Catalogue placeholders;
    // Replaced by each loadPlaceholder call; placeholderModel hands QML the raw pointer.
    std::shared_ptr<ListModel::PlaceholderListModel> placeholderModel;
    // Page width, height and margin in device dots, filled by setScalings; zero until a density is
    // known.
    double scalingWidth = 0.0;
    double scalingHeight = 0.0;
    double scalingMargin = 0.0;
    double recordedDpi = 300.0;
    // Millimetres per inch: dividing a DPI by it gives dots per millimetre, which is the grid
    // step.
    double inch = 25.4;
    // Page margin in millimetres.
    double margin = 20.0;
    // Set once initConnections has wired a focused window, so later focus changes do nothing.
    bool connectionsMade = false;
    FormularState::FormularStat formularState = FormularState::DESIGN;
    double zoomFactor = 1.0;
    ModeState::ModeStat mode = ModeState::UNKOWN;
    bool isPrinting = false;
};

FEManager *FEManager::getInstance(QObject *parent)
{
    return SingleInstance<FEManager>::get([parent] { return new FEManager(parent); });
}

FEManager::FEManager(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    // Guarded because a process without a QGuiApplication has no focus window signal to connect
    // to.
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &FEManager::initConnections);
    // The getters below return these pointers, and the matching set methods replace them.
    d->selectorManager = SelectorManager::getInstance();
    d->lineManager = LineManager::getInstance();
    d->fontManager = FontManager::getInstance();
    d->alignManager = AlignManager::getInstance();
    d->controlManager = ControlManager::getInstance();
    d->layoutManager = LayoutManager::getInstance();
    d->printerManager = PrinterManager::getInstance();
    d->formularColor = Color::FormularColor::getInstance();
}

FEManager::~FEManager()
{
    SingleInstance<FEManager>::forget();
}

SelectorManager *FEManager::selectorManager() const
{
    return d->selectorManager;
}
LineManager *FEManager::lineManager() const
{
    return d->lineManager;
}
FontManager *FEManager::fontManager() const
{
    return d->fontManager;
}
AlignManager *FEManager::alignManager() const
{
    return d->alignManager;
}
ControlManager *FEManager::controlManager() const
{
    return d->controlManager;
}
LayoutManager *FEManager::layoutManager() const
{
    return d->layoutManager;
}
PrinterManager *FEManager::printerManager() const
{
    return d->printerManager;
}
Color::FormularColor *FEManager::formularColor() const
{
    return d->formularColor;
}

void FEManager::setSelectorManager(SelectorManager *manager)
{
    d->selectorManager = manager;
}
void FEManager::setLineManager(LineManager *manager)
{
    d->lineManager = manager;
}
void FEManager::setFontManager(FontManager *manager)
{
    d->fontManager = manager;
}
void FEManager::setAlignManager(AlignManager *manager)
{
    d->alignManager = manager;
}
void FEManager::setControlManager(ControlManager *manager)
{
    d->controlManager = manager;
}
void FEManager::setLayoutManager(LayoutManager *manager)
{
    d->layoutManager = manager;
}
void FEManager::setPrinterManager(PrinterManager *manager)
{
    d->printerManager = manager;
}
void FEManager::setFormularColor(Color::FormularColor *color)
{
    d->formularColor = color;
}

QQmlContext *FEManager::context() const
{
    return d->context;
}
void FEManager::setContext(QQmlContext *context)
{
    d->context = context;
}
Facade::QuillmarkFacade *FEManager::facade() const
{
    return d->facade;
}
void FEManager::setFacade(Facade::QuillmarkFacade *facade)
{
    d->facade = facade;
}

FEManager::Catalogue FEManager::placeholders() const
{
    return d->placeholders;
}

void FEManager::setPlaceholders(const Catalogue &placeholders)
{
    // placeholderCategoryChanged comes from assignAndNotify, and placeholdersChanged follows only
    // when it reports that the catalogue changed.
    if (Utils::assignAndNotify(this, &FEManager::placeholderCategoryChanged, d->placeholders, placeholders))
        emit placeholdersChanged();
}

QStringList FEManager::placeholderCategory() const
{
    // Category names in the catalogue's own key order.
    return d->placeholders.keys();
}

QVariant FEManager::placeholderModel() const
{
    // Null until loadPlaceholder has run once.
    return QVariant::fromValue(d->placeholderModel.get());
}

void FEManager::loadPlaceholder(QString category)
{
    // A fresh model for each call rather than a reset of the old one; a category missing from the
    // catalogue gives an empty map and so an empty list.
    d->placeholderModel = std::make_shared<ListModel::PlaceholderListModel>();
    d->placeholderModel->setPlaceholderMap(d->placeholders.value(category));
    emit placeholderModelChanged();
}

double FEManager::scalingWidth() const
{
    return d->scalingWidth;
}
double FEManager::scalingHeight() const
{
    return d->scalingHeight;
}
double FEManager::scalingMargin() const
{
    return d->scalingMargin;
}

QUuid FEManager::createElementUuid() const
{
    return QUuid::createUuid();
}

FormularState::FormularStat FEManager::formularState() const
{
    return d->formularState;
}

void FEManager::setFormularState(FormularState::FormularStat state)
{
    Utils::assignAndNotify(this, &FEManager::formularStateChanged, d->formularState, state);
}

ModeState::ModeStat FEManager::mode() const
{
    return d->mode;
}

void FEManager::setMode(ModeState::ModeStat mode)
{
    Utils::assignAndNotify(this, &FEManager::modeChanged, d->mode, mode);
}

double FEManager::zoomFactor() const
{
    return d->zoomFactor;
}

void FEManager::setZoomFactor(double zoomFactor)
{
    // Zoom changes within fuzzyEqual tolerance count as no change and send no zoomFactorChanged.
    Utils::assignAndNotify(this, &FEManager::zoomFactorChanged, d->zoomFactor, zoomFactor, fuzzyEqual);
}

bool FEManager::isPrinting() const
{
    return d->isPrinting;
}

void FEManager::setIsPrinting(bool isPrinting)
{
    Utils::assignAndNotify(this, &FEManager::isPrintingChanged, d->isPrinting, isPrinting);
}

double FEManager::inch() const
{
    return d->inch;
}

double FEManager::margin() const
{
    return d->margin;
}

void FEManager::setMargin(double margin)
{
    Utils::assignAndNotify(this, &FEManager::marginChanged, d->margin, margin, fuzzyEqual);
}

double FEManager::pixelDensity() const
{
    // DESIGN, FORMULAR and PREVIEW read the focused window's screen; RENDER and NCREPORT read the
    // printer manager's DPI. Any other state, a missing focused window, a missing screen or a
    // missing printer manager gives 0, which snap in the grid handler treats as no grid.
    switch (d->formularState) {
    case FormularState::DESIGN:
    case FormularState::FORMULAR:
    case FormularState::PREVIEW: {
        const QWindow *window = QGuiApplication::focusWindow();
        if (!window || !window->screen())
            return 0.0;
        return window->screen()->physicalDotsPerInch();
    }
    case FormularState::RENDER:
    case FormularState::NCREPORT:
        return d->printerManager ? double(d->printerManager->dpi()) : 0.0;
    default:
        return 0.0;
    }
}

double FEManager::dotsPerMilimeter() const
{
    // At 96 dpi this is 96 / 25.4, about 3.78 dots per millimetre.
    return pixelDensity() / d->inch;
}

double FEManager::gridWidth() const
{
    return dotsPerMilimeter();
}

void FEManager::setScalings(double density)
{
    // Millimetres divided by 25.4 give inches, and inches times density give dots: at 96 dpi the
    // page is 210 / 25.4 * 96 = about 793.7 by 1122.5 dots, and the 20 mm margin is about 75.6.
    d->scalingWidth = a4Width / d->inch * density;
    d->scalingHeight = a4Height / d->inch * density;
    d->scalingMargin = d->margin / d->inch * density;
}

void FEManager::phisicalDpi(double dpi)
{
    d->recordedDpi = dpi;
}

void FEManager::phisicalScreen(QScreen *screen)
{
    // A null screen sets all three scalings to zero; the four signals are sent either way.
    setScalings(screen ? screen->physicalDotsPerInch() : 0.0);
    emit scalingWidthChanged();
    emit scalingHeightChanged();
    emit scalingMarginChanged();
    emit screenChanged(screen);
}

void FEManager::initConnections(QWindow *window)
{
    Q_UNUSED(window)
    if (d->connectionsMade)
        return;
    // Scalings are computed before the focus check, from the current state's density, which is
    // zero in the interactive states when no window has focus.
    setScalings(pixelDensity());
    QWindow *focus = QGuiApplication::focusWindow();
    // Without a focused window connectionsMade stays false, so the next focusWindowChanged tries
    // again.
    if (!focus)
        return;
    phisicalScreen(focus->screen());
    if (focus->screen())
        connect(focus->screen(), &QScreen::physicalDotsPerInchChanged, this, &FEManager::phisicalDpi);
    // Each screen change of the focused window re-runs phisicalScreen, which recomputes the
    // scalings and emits screenChanged.
    connect(focus, &QWindow::screenChanged, this, &FEManager::phisicalScreen);
    d->connectionsMade = true;
}

void FEManager::changeFormularState()
{
    // Visibility is read before the state changes; a missing manager counts as not visible.
    const bool frameVisible = d->selectorManager && d->selectorManager->visible();
    const bool lineVisible = d->lineManager && d->lineManager->visible();
    switch (d->formularState) {
    case FormularState::DESIGN:
        // Entering form mode hides the selection frame if it is shown, otherwise a visible line;
        // the state is written directly and the signal is sent after the hiding.
        d->formularState = FormularState::FORMULAR;
        if (frameVisible)
            d->selectorManager->setVisible(false);
        else if (lineVisible)
            d->lineManager->setVisible(false);
        emit formularStateChanged();
        break;
    case FormularState::FORMULAR:
        d->formularState = FormularState::DESIGN;
        // Back in design mode, a visible line is hidden only when no selection frame is shown.
        if (!frameVisible && lineVisible)
            d->lineManager->setVisible(false);
        emit formularStateChanged();
        break;
    // All other states are left as they are, with no signal.
    default:
        break;
    }
}

void FEManager::registerFormularHandler(Handler::FormularHandler *formularHandler)
{
    // Null pointers are ignored. A handler must be unregistered before it is destroyed, since
    // update calls every stored pointer.
    if (formularHandler)
        d->handlers.insert(formularHandler);
}

void FEManager::addFormularHandler(Handler::FormularHandler *formularHandler)
{
    registerFormularHandler(formularHandler);
}

void FEManager::unRegisterFormularHandler(Handler::FormularHandler *formularHandler)
{
    d->handlers.erase(formularHandler);
}

int FEManager::formularHandlerCount() const
{
    return int(d->handlers.size());
}

void FEManager::update()
{
    // The set is ordered by pointer value, so the repaint order among handlers follows no layout
    // order.
    for (auto *handler : d->handlers)
        handler->update();
}

bool FEManager::print()
{
    // Without a facade or a renderer nothing is printed: a warning is logged and outputFailed
    // carries a translated message.
    auto renderer = d->facade ? d->facade->renderer() : nullptr;
    if (!renderer) {
        qCWarning(lcQuillmark) << "Printing needs the form engine facade, none is set";
        emit outputFailed(tr("No printer output is available."));
        return false;
    }
    bool printed = false;
    {
        RenderState render(&d->formularState);
        printed = renderer->toPrinter(QStringLiteral("Formular_Test.doc"));
    }
    if (!printed)
        emit outputFailed(renderer->errorString());
    return printed;
}

bool FEManager::pdf(QUrl path)
{
    // An empty URL falls back to a fixed relative file name; any other URL is converted to a local
    // path.
    const QString fileName = path.isEmpty() ? QStringLiteral("Formular_Text.pdf") : path.toLocalFile();
    auto renderer = d->facade ? d->facade->renderer() : nullptr;
    if (!renderer) {
        qCWarning(lcQuillmark) << "PDF output needs the form engine facade, none is set";
        emit outputFailed(tr("No PDF output is available."));
        return false;
    }
    bool written = false;
    {
        // Same scoping as print: the state is restored before outputFailed is emitted.
        RenderState render(&d->formularState);
        written = renderer->toPDF(fileName);
    }
    if (!written)
        emit outputFailed(renderer->errorString());
    return written;
}

void FEManager::xml()
{
    // Serialises the current layout through the layout manager's writer; does nothing without a
    // layout manager.
    if (!d->layoutManager)
        return;
    d->layoutManager->writer()->writeToString(d->layoutManager->layout());
}

QString FEManager::loadImageFromUrl(QString path, int width, int height, QUuid uuid)
{
    // A resource or plain path names no local file: try it as it stands, without
    // asking Qt to open an empty file name (which it warns about).
    const QString localFile = QUrl(path).toLocalFile();
    QImage image;
    if (!localFile.isEmpty())
        image.load(localFile);
    // If the local path fails, or the path names no local file, the string is tried exactly as
    // given.
    if (image.isNull())
        image.load(path);
    // Failure logs a warning, emits imageLoadFailure and returns an empty string, leaving every
    // control untouched.
    if (image.isNull()) {
        qCWarning(lcFormularManager) << "Could not load Image" << path;
        emit imageLoadFailure();
        return QString();
    }

    // Two positive sizes fit the image inside the box and keep its aspect ratio: a 400 by 200
    // image given 100 and 100 becomes 100 by 50. One positive size with the other negative scales
    // to that size alone. A zero in either, or two negatives, keeps the original size.
    if (width > 0 && height > 0)
        image = image.scaled(width, height, Qt::KeepAspectRatio, Qt::FastTransformation);
    else if (width > 0 && height < 0)
        image = image.scaledToWidth(width, Qt::FastTransformation);
    else if (width < 0 && height > 0)
        image = image.scaledToHeight(height, Qt::FastTransformation);

    // The image is carried as Base64 of its PNG bytes; the same string is stored in the control
    // and returned.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    const QString value = QString::fromLatin1(bytes.toBase64());

    // The item is looked up by uuid only when a detail is current. If no item is found, or it is
    // not a ControlItem, the store is skipped, but the string is still returned.
    if (d->layoutManager && !d->layoutManager->currentDetail().isEmpty()) {
        const auto item = d->layoutManager->factory()->findItemByUuid(uuid, d->layoutManager->currentDetail());
        if (auto control = std::dynamic_pointer_cast<Decorator::Entities::ControlItem>(item))
            control->setValue(value);
    }
    return value;
}

} // namespace Report::Formular::Manager
