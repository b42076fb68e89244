/*
 * Owns the form being edited: the layout read from a file or the built-in form, a separate copy
 * for filling in, the current page, detail and band, and a registry of live controls drawn by QML.
 * A canvas click goes through searchControlItemHandler, which maps pixels to millimetres with
 * BandGeometry, asks the layout factory for the control at that point and hands it to the selector
 * or line manager, taking it out of the factory's registered items. A live control that registers
 * or syncs is put into the factory in place of the layout's item. Page and document changes reset
 * both selection managers and ask FEManager to repaint.
 */
#include "formular/manager/LayoutManager.h"

#include "PropertyChange.h"
#include "QuillmarkLog.h"
#include "decorator/attributes/AlignmentAttribute.h"
#include "decorator/attributes/FontAttribute.h"
#include "decorator/attributes/ImageAttribute.h"
#include "decorator/attributes/LineAttribute.h"
#include "decorator/attributes/PositionAttribute.h"
#include "decorator/construction/LayoutFactory.h"
#include "decorator/construction/LayoutReader.h"
#include "decorator/construction/LayoutWriter.h"
#include "decorator/controls/interfaces/IFieldControl.h"
#include "decorator/controls/interfaces/IImageControl.h"
#include "decorator/controls/interfaces/ILineControl.h"
#include "decorator/controls/interfaces/ITextControl.h"
#include "decorator/entities/BandGeometry.h"
#include "decorator/entities/ControlItem.h"
#include "decorator/entities/LayoutNode.h"
#include "decorator/entities/OptionNode.h"
#include "decorator/entities/PageHeaderFooterNode.h"
#include "formular/facade/DecoratorFacade.h"
#include "formular/facade/QuillmarkFacade.h"
#include "formular/manager/AlignManager.h"
#include "formular/manager/ControlManager.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/FontManager.h"
#include "formular/manager/LineManager.h"
#include "formular/manager/SelectorManager.h"
#include "formular/manager/SingleInstance.h"

#include <QMutex>
#include <QMutexLocker>
#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Report::Formular::Manager {

using Decorator::Construction::LayoutFactory;
using Decorator::Construction::LayoutReader;
using Decorator::Construction::LayoutWriter;
using Decorator::Entities::BandGeometry;
using Decorator::Entities::ControlItem;
using Decorator::Entities::Enumerations::AttributeType;
using Decorator::Entities::Interfaces::IControlItem;

namespace {

// Qt resource that is read whenever no layout is loaded or a file yields none.
const QString builtInForm = QStringLiteral(":/new_layout.xml");

QUuid uuidOf(const IControlItem *item)
{
    const auto *control = dynamic_cast<const ControlItem *>(item);
    // Items that are not ControlItem have no uuid of their own and all give the null QUuid.
    return control ? control->uuid() : QUuid();
}

bool samePoint(const QPointF &a, const QPointF &b)
{
    // Absolute tolerance on each axis: (10, 20) and (10 + 1e-13, 20) count as the same point,
    // (10.001, 20) does not.
    return std::abs(a.x() - b.x()) <= 1e-12 && std::abs(a.y() - b.y()) <= 1e-12;
}

// The editing mode in which a control of that type is picked; UNKOWN keeps the current one.
ModeState::ModeStat pickingMode(ItemType::ItemTyp type)
{
    switch (type) {
    case ItemType::FIELD:
        return ModeState::TEXTFIELD;
    case ItemType::TEXT:
        return ModeState::TEXTAREA;
    case ItemType::LINE:
        return ModeState::PAINT;
    case ItemType::IMAGE:
        return ModeState::IMAGEFIELD;
    default:
        return ModeState::UNKOWN;
    }
}
// A live control that stands for a control taken from the layout (the one the
// selection or the line manager holds under the same uuid) takes over what no
// editor body binds: key, placeholder, border width, the font's underline and
// italic, the picture's scaling and format, the line's colour and style.
// Without this, selecting a control would rewrite these in the layout.
void adoptUnboundValues(IControlItem *live)
{
    auto *control = dynamic_cast<ControlItem *>(live);
    if (!control)
        return;
    std::shared_ptr<ControlItem> held;
    // Looks for a different object with the same uuid in both holders; when both match, the line
    // manager's item, checked last, is the one used.
    for (const auto &candidate : {SelectorManager::getInstance()->item(), LineManager::getInstance()->item()}) {
        if (candidate && candidate.get() != control && candidate->uuid() == control->uuid())
            held = candidate;
    }
    // A held item of another type carries other attributes, so nothing is copied.
    if (!held || held->itemType() != control->itemType())
        return;

    control->setKey(held->key());
    control->setPlaceholder(held->placeholder());
    control->setPlaceholderValue(held->placeholderValue());
    control->setBorderWidth(held->borderWidth());

    using Decorator::Entities::FontAttribute;
    using Decorator::Entities::ImageAttribute;
    using Decorator::Entities::LineAttribute;
    // The live control's attributes are its own objects (set from QML), not a chain.
    using namespace Decorator::Controls::Interfaces;
    FontAttribute *font = nullptr;
    if (auto *text = dynamic_cast<ITextControl *>(live))
        font = text->fontAttribute();
    else if (auto *field = dynamic_cast<IFieldControl *>(live))
        font = field->fontAttribute();
    auto *image = dynamic_cast<IImageControl *>(live) ? dynamic_cast<IImageControl *>(live)->imageAttribute() : nullptr;
    auto *line = dynamic_cast<ILineControl *>(live) ? dynamic_cast<ILineControl *>(live)->lineAttribute() : nullptr;

    // Each attribute group is copied only when the live control has it and the held control hands
    // one back; a text control has no image attribute, so the image step is skipped for it.
    if (const auto heldFont = std::dynamic_pointer_cast<FontAttribute>(held->handBack(AttributeType::FONT));
        font && heldFont) {
        font->setFontUnderline(heldFont->fontUnderline());
        font->setFontItalic(heldFont->fontItalic());
    }
    if (const auto heldImage = std::dynamic_pointer_cast<ImageAttribute>(held->handBack(AttributeType::IMAGEEXT));
        image && heldImage) {
        image->setAspectRatio(heldImage->aspectRatio());
        image->setTransformMode(heldImage->transformMode());
        image->setScaling(heldImage->scaling());
        image->setFormat(heldImage->format());
    }
    if (const auto heldLine = std::dynamic_pointer_cast<LineAttribute>(held->handBack(AttributeType::LINEEXT));
        line && heldLine) {
        line->setLineColor(heldLine->lineColor());
        line->setLineStyle(heldLine->lineStyle());
    }
}
} // namespace

struct LayoutManager::Private
{
    Facade::QuillmarkFacade *facade = nullptr;
    Decorator::Entities::LayoutNode *layoutNodeHandler = nullptr;
    // Design document; null until layout() or a read fills it.
    LayoutPtr layout;
    // Copy for filling in, built by formularLayout() and dropped by resetFormularLayout().
    LayoutPtr formularLayout;
    // Live controls by pointer, not owned; registerControlItemHandler replaces an entry with a
    // matching uuid, so each uuid is listed at most once.
    std::vector<IControlItem *> registry;
    bool reading = false;
    bool search = false;
    // Starts true; cleared when a click hits no control and set again when a control is picked.
    bool isLoaded = true;
    // One-based page index; removePage never lowers it below 1.
    int currentIndex = 1;
    int pageIndex = 1;
    // Detail key passed to every factory lookup, add and remove.
    QString currentDetail;
    AreaState::AreaStat area = AreaState::PAGE;
    // Mutable so the const count and lookup methods can lock it.
    mutable QMutex registryLock;

    // Used only while no facade is set (tools and tests without QML); made on
    // first use, never in the constructor, which runs under the manager mutex.
    mutable std::shared_ptr<LayoutFactory> ownFactory;
    mutable std::shared_ptr<LayoutReader> ownReader;
    mutable std::shared_ptr<LayoutWriter> ownWriter;
};

LayoutManager *LayoutManager::getInstance(QObject *parent)
{
    return SingleInstance<LayoutManager>::get([parent] { return new LayoutManager(parent); });
}

LayoutManager::LayoutManager(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
}

LayoutManager::~LayoutManager()
{
    SingleInstance<LayoutManager>::forget();
}

void LayoutManager::setFacade(Facade::QuillmarkFacade *facade)
{
    d->facade = facade;
}

Facade::QuillmarkFacade *LayoutManager::facade() const
{
    return d->facade;
}

std::shared_ptr<LayoutFactory> LayoutManager::factory() const
{
    // The facade's decorator objects are used whenever present; the own ones serve only while
    // there is none, and stay allocated if a facade is set later.
    if (d->facade && d->facade->decorator())
        return d->facade->decorator()->factory();
    if (!d->ownFactory)
        d->ownFactory = std::make_shared<LayoutFactory>();
    return d->ownFactory;
}

std::shared_ptr<LayoutReader> LayoutManager::reader() const
{
    if (d->facade && d->facade->decorator())
        return d->facade->decorator()->reader();
    if (!d->ownReader)
        d->ownReader = std::make_shared<LayoutReader>();
    return d->ownReader;
}

std::shared_ptr<LayoutWriter> LayoutManager::writer() const
{
    if (d->facade && d->facade->decorator())
        return d->facade->decorator()->writer();
    if (!d->ownWriter)
        d->ownWriter = std::make_shared<LayoutWriter>();
    return d->ownWriter;
}

int LayoutManager::pageCount() const
{
    // Counts details without loading anything: 0 before layout() or a read has run.
    return d->layout ? int(d->layout->details().size()) : 0;
}

bool LayoutManager::reading() const
{
    return d->reading;
}

void LayoutManager::setReading(bool reading)
{
    Utils::assignAndNotify(this, &LayoutManager::readingChanged, d->reading, reading);
}

bool LayoutManager::search() const
{
    return d->search;
}

void LayoutManager::setSearch(bool search)
{
    Utils::assignAndNotify(this, &LayoutManager::searchChanged, d->search, search);
}

bool LayoutManager::isLoaded() const
{
    return d->isLoaded;
}

void LayoutManager::setIsLoaded(bool isLoaded)
{
    Utils::assignAndNotify(this, &LayoutManager::isLoadedChanged, d->isLoaded, isLoaded);
}

AreaState::AreaStat LayoutManager::area() const
{
    return d->area;
}

void LayoutManager::setArea(AreaState::AreaStat area)
{
    if (d->area == area)
        return;
    d->area = area;
    auto *controls = ControlManager::getInstance();
    // The flag being cleared is set first, so header and footer are never both true, even between
    // the two calls; PAGE and any other area clear both.
    if (area == AreaState::FOOTER) {
        controls->setIsHeader(false);
        controls->setIsFooter(true);
    } else {
        controls->setIsFooter(false);
        controls->setIsHeader(area == AreaState::HEADER);
    }
    FEManager::getInstance()->update();
    emit areaChanged();
}

int LayoutManager::currentIndex() const
{
    return d->currentIndex;
}

void LayoutManager::setCurrentIndex(int index)
{
    if (d->currentIndex == index)
        return;
    d->currentIndex = index;
    // A control picked on the old page is dropped before the page switch is announced.
    SelectorManager::getInstance()->defaultReset();
    LineManager::getInstance()->defaultReset();
    emit currentIndexChanged();
    FEManager::getInstance()->update();
}

int LayoutManager::pageIndex() const
{
    return d->pageIndex;
}

void LayoutManager::setPageIndex(int index)
{
    Utils::assignAndNotify(this, &LayoutManager::pageIndexChanged, d->pageIndex, index);
}

QString LayoutManager::currentDetail() const
{
    return d->currentDetail;
}

void LayoutManager::setCurrentDetail(const QString &detail)
{
    Utils::assignAndNotify(this, &LayoutManager::currentDetailChanged, d->currentDetail, detail);
}

Decorator::Entities::LayoutNode *LayoutManager::layoutNodeHandler() const
{
    return d->layoutNodeHandler;
}

void LayoutManager::setLayoutNodeHandler(Decorator::Entities::LayoutNode *handler)
{
    d->layoutNodeHandler = handler;
}

void LayoutManager::registerLayoutNodeHandler(Decorator::Entities::LayoutNode *layoutNodeHandler)
{
    // Null is ignored; the same handler registered again still reloads its layout.
    if (!layoutNodeHandler)
        return;
    if (d->layoutNodeHandler != layoutNodeHandler)
        d->layoutNodeHandler = layoutNodeHandler;
    layoutNodeHandler->loadLayout();
}

void LayoutManager::unRegisterLayoutNodeHandler(Decorator::Entities::LayoutNode *layoutNodeHandler)
{
    // Clears the current handler whichever node asks, even one that was never registered.
    Q_UNUSED(layoutNodeHandler)
    d->layoutNodeHandler = nullptr;
}

LayoutManager::LayoutPtr LayoutManager::readFile(const QString &path)
{
    auto layoutReader = reader();
    // The reader may be the facade's shared one, so the path and custom mode are set before every
    // read.
    layoutReader->setInputFilePath(path);
    layoutReader->setForCustom(true);
    setReading(true);
    LayoutPtr result = layoutReader->read();
    setReading(false);
    return result;
}

LayoutManager::LayoutPtr LayoutManager::layout()
{
    // Lazy: the first call reads the built-in form. If that read fails, the layout stays null, the
    // signals still go out, and the next call tries again.
    if (!d->layout) {
        d->layout = readFile(builtInForm);
        if (!d->layout)
            qCWarning(lcQuillmark) << "The built-in form" << builtInForm << "could not be read";
        emit layoutChanged();
        emit pageCountChanged();
    }
    return d->layout;
}

void LayoutManager::setLayout(const LayoutPtr &layout)
{
    // Unlike adoptLayout, this leaves the page index, the selection and the mode as they are;
    // pageCountChanged follows only when assignAndNotify reports a change.
    if (Utils::assignAndNotify(this, &LayoutManager::layoutChanged, d->layout, layout))
        emit pageCountChanged();
}

LayoutManager::LayoutPtr LayoutManager::formularLayout()
{
    // Built once per FORMULAR session: it needs a design layout, no copy yet and the FORMULAR
    // state. Writing to a string and reading it back gives a separate document, so filling it in
    // leaves the design unchanged.
    if (d->layout && !d->formularLayout && FEManager::getInstance()->formularState() == FormularState::FORMULAR) {
        d->formularLayout = reader()->readString(writer()->writeToString(d->layout));
        emit formularLayoutChanged();
        emit pageCountChanged();
    }
    return d->formularLayout;
}

void LayoutManager::resetFormularLayout()
{
    // Sends no signal; the next formularLayout() call in FORMULAR state builds a fresh copy from
    // the current design.
    d->formularLayout.reset();
}

void LayoutManager::readLayout(QString layout)
{
    LayoutPtr result = readFile(layout);
    // A missing, unreadable or foreign file has no layout root: the editor gets
    // the built-in empty form instead of a document without options or pages.
    // A damaged layout keeps what was read of it.
    if (!result || result->type() != Decorator::Entities::Enumerations::NodeType::QUENLO) {
        qCWarning(lcQuillmark) << "No layout could be read from" << layout << "- using the built-in form";
        result = readFile(builtInForm);
    }
    adoptLayout(result);
}

void LayoutManager::newLayout()
{
    // A failed read is logged but still adopted, which leaves no layout until layout() reads the
    // built-in form again.
    LayoutPtr builtIn = readFile(builtInForm);
    if (!builtIn)
        qCWarning(lcQuillmark) << "The built-in form" << builtInForm << "could not be read";
    adoptLayout(builtIn);
}

// An opened or new document starts like a fresh form: first page, nothing
// selected, no tool, and the factory on the new document (it would otherwise
// keep editing the previous one).
void LayoutManager::adoptLayout(const LayoutPtr &layout)
{
    // Stored before any signal, so handlers that read layout() get the new document.
    d->layout = layout;
    // This block clears the old page's selection as setCurrentIndex does; currentIndexChanged
    // below is sent even when the index was already 1, because page 1 now shows other content.
    if (d->currentIndex != 1) {
        d->currentIndex = 1;
        SelectorManager::getInstance()->defaultReset();
        LineManager::getInstance()->defaultReset();
        emit currentIndexChanged();
        FEManager::getInstance()->update();
    }
    emit pageCountChanged();
    emit currentIndexChanged();
    emit layoutChanged();
    factory()->setLayout(nullptr);
    LineManager::getInstance()->defaultReset();
    SelectorManager::getInstance()->defaultReset();
    // UNKOWN leaves no editing tool active.
    FEManager::getInstance()->setMode(ModeState::UNKOWN);
    FEManager::getInstance()->update();
}

bool LayoutManager::addPage()
{
    layout();
    const bool added = factory()->addDetail(d->currentIndex);
    SelectorManager::getInstance()->defaultReset();
    LineManager::getInstance()->defaultReset();
    // The index advances whatever addDetail returned, and that result only goes back to the
    // caller: adding from page 2 moves the index to 3.
    ++d->currentIndex;
    emit layoutChanged();
    emit pageCountChanged();
    emit currentIndexChanged();
    FEManager::getInstance()->update();
    return added;
}

bool LayoutManager::removePage()
{
    layout();
    // The page is removed by detail key, not by index; the index then drops by one but never below
    // 1, so removing page 1 stays on page 1.
    const bool removed = factory()->removeDetail(d->currentDetail);
    if (d->currentIndex > 1)
        --d->currentIndex;
    emit layoutChanged();
    emit pageCountChanged();
    emit currentIndexChanged();
    FEManager::getInstance()->update();
    return removed;
}

QPointF LayoutManager::calculatePosition(QPointF position)
{
    auto *fe = FEManager::getInstance();
    // Screen pixels per millimetre on the zoomed canvas: 4 dots per millimetre at zoom 1.5 make
    // one millimetre 6 pixels.
    const double scale = fe->dotsPerMilimeter() * fe->zoomFactor();
    // No focused window (density 0) or a zoom of 0: there is no millimetre to
    // map to, and dividing by it would give infinities.
    if (scale <= 0.0 || !std::isfinite(scale))
        return QPointF(0.0, 0.0);
    const BandGeometry geometry(layout().get());
    // Trace: pixel (120, 90) with scale 6, a left margin of 10 mm and a band top of 5 mm gives x =
    // 20 - 10 = 10 mm and y = 15 - 5 = 10 mm.
    const double x = position.x() / scale - geometry.leftMargin;
    switch (d->area) {
    case AreaState::PAGE:
    case AreaState::HEADER:
    case AreaState::FOOTER:
        return QPointF(x, position.y() / scale - geometry.bandTop(d->area));
    default:
        // Any other area has no band offset, so y is 0.
        return QPointF(x, 0.0);
    }
}

double LayoutManager::calulateDetailX(double x)
{
    // Maps millimetres back to paper pixels with dotsPerMilimeter alone; unlike calculatePosition,
    // the zoom is not applied.
    return BandGeometry(layout().get()).paperPixelX(x, FEManager::getInstance()->dotsPerMilimeter());
}

double LayoutManager::calulateDetailY(double y)
{
    return BandGeometry(layout().get()).paperPixelY(y, d->area, FEManager::getInstance()->dotsPerMilimeter());
}

std::shared_ptr<ControlItem> LayoutManager::searchControlItemHandler(QPointF position)
{
    auto *fe = FEManager::getInstance();
    // The position is in canvas pixels; the factory searches in millimetres within the current
    // detail.
    const auto item = factory()->findItemByPosition(calculatePosition(position), d->currentDetail);
    if (!item) {
        // A miss clears both selections and marks nothing as loaded.
        SelectorManager::getInstance()->defaultReset();
        LineManager::getInstance()->defaultReset();
        setIsLoaded(false);
        return nullptr;
    }

    // search stays true while the pick runs and is cleared on every return path below.
    setSearch(true);
    const auto control = std::dynamic_pointer_cast<ControlItem>(item);
    const auto state = fe->formularState();
    // DESIGN can pick any control, FORMULAR only controls marked as form fields, and other states
    // none. A control without a position attribute is not picked either.
    const bool pickable =
        control && (state == FormularState::DESIGN || (state == FormularState::FORMULAR && control->isFormularField()));
    const auto attribute =
        control
            ? std::dynamic_pointer_cast<Decorator::Entities::PositionAttribute>(control->handBack(AttributeType::POS))
            : nullptr;
    if (!pickable || !attribute) {
        setSearch(false);
        return nullptr;
    }

    // The control's type selects the editing tool before the branch below reads the mode.
    const ModeState::ModeStat mode = pickingMode(control->itemType());
    if (mode != ModeState::UNKOWN)
        fe->setMode(mode);
    const bool isLine = attribute->isLine();
    const bool painting = fe->mode() == ModeState::PAINT;
    // A framed control outside paint mode goes to pickFrame. Everything else goes to pickLine,
    // which takes up the control only for a line in paint mode; a framed control in paint mode, or
    // a line in another mode, only moves the handles and yields null.
    const bool picked = !isLine && !painting ? pickFrame(control, attribute->rect())
                                             : pickLine(control, attribute->line(), isLine && painting);
    setSearch(false);
    return picked ? control : nullptr;
}

bool LayoutManager::pickFrame(const std::shared_ptr<ControlItem> &control, const QRectF &rect)
{
    auto *selector = SelectorManager::getInstance();
    const double dpm = FEManager::getInstance()->dotsPerMilimeter();
    // The millimetre rectangle becomes paper pixels for the current band before it is shown.
    const QRectF frame = BandGeometry(layout().get()).toPaperPixels(rect, d->area, dpm);
    selector->setPosition(frame);
    selector->setSelectorState(SelectorState::CONTROL);
    if (auto font =
            std::dynamic_pointer_cast<Decorator::Entities::FontAttribute>(control->handBack(AttributeType::FONT))) {
        FontManager::getInstance()->setFont(font->font());
        // refresh re-announces the font even when setFont found it equal, so the toolbar shows the
        // picked control's values.
        FontManager::getInstance()->refresh();
    }
    if (auto alignment = std::dynamic_pointer_cast<Decorator::Entities::AlignmentAttribute>(
            control->handBack(AttributeType::ALIGMENT))) {
        AlignManager::getInstance()->setAlignment(alignment->alignmentFlag());
        AlignManager::getInstance()->refresh();
    }
    auto *controls = ControlManager::getInstance();
    controls->setFormularControl(control->isFormularField());
    controls->setBorderWidth(control->borderWidth());
    controls->refresh();

    // While the selector holds the control it is out of the factory's registered items;
    // registerControlItemHandler or syncControlItemHandler can put a live control back.
    factory()->removeRegisteredItem(control, d->currentDetail);
    selector->setItem(control);
    // Set again after setItem, so the frame ends on the control's rectangle.
    selector->setPosition(frame);
    setIsLoaded(true);
    if (selector->selectorState() != SelectorState::UNKOWN)
        selector->setVisible(true);
    return true;
}

bool LayoutManager::pickLine(const std::shared_ptr<ControlItem> &control, const QLineF &line, bool takeUp)
{
    auto *lines = LineManager::getInstance();
    const double dpm = FEManager::getInstance()->dotsPerMilimeter();
    const QLineF pixelLine = BandGeometry(layout().get()).toPaperPixels(line, d->area, dpm);
    // The selection is dropped only when both endpoints differ: with handles at (10,10)-(50,10), a
    // pick of (10,10)-(80,10) keeps it because p1 matches.
    if (!samePoint(lines->p1(), pixelLine.p1()) && !samePoint(lines->p2(), pixelLine.p2()))
        lines->setSelected(false);
    lines->setPosition(pixelLine);
    SelectorManager::getInstance()->setSelectorState(SelectorState::LINE);
    if (auto pen =
            std::dynamic_pointer_cast<Decorator::Entities::LineAttribute>(control->handBack(AttributeType::LINEEXT))) {
        lines->setPen(pen->pen());
        lines->refresh();
    }
    // Outside paint mode, or for a framed control in paint mode, only the handles move.
    if (!takeUp)
        return false;
    // A line that is already selected is not taken up again, but the pick still counts as a
    // success.
    if (!lines->selected()) {
        factory()->removeRegisteredItem(control, d->currentDetail);
        lines->setItem(control);
        lines->setPosition(pixelLine);
        setIsLoaded(true);
        lines->setVisible(true);
    }
    return true;
}

int LayoutManager::registeredControlCount() const
{
    QMutexLocker lock(&d->registryLock);
    return int(d->registry.size());
}

bool LayoutManager::isRegistered(const IControlItem *item) const
{
    QMutexLocker lock(&d->registryLock);
    return std::find(d->registry.begin(), d->registry.end(), item) != d->registry.end();
}

void LayoutManager::registerControlItemHandler(IControlItem *controlItemhandler)
{
    // Before the lock, and without a copy of their own: the copy below (or the
    // next one) carries the taken-over values.
    {
        // search is raised while the values are copied and then returns to its former value; the
        // member is set directly, so searchChanged is not sent.
        const QScopedValueRollback<bool> searching(d->search, true);
        adoptUnboundValues(controlItemhandler);
    }
    QMutexLocker lock(&d->registryLock);
    if (controlItemhandler) {
        const QUuid uuid = uuidOf(controlItemhandler);
        auto found = std::find_if(d->registry.begin(), d->registry.end(),
                                  [&uuid](const IControlItem *item) { return uuidOf(item) == uuid; });
        // A new uuid is listed and added to the factory on the current detail; a known uuid only
        // swaps the pointer and leaves the factory's entry as it was.
        if (found == d->registry.end()) {
            d->registry.push_back(controlItemhandler);
            factory()->addRegisteredItem(controlItemhandler, d->currentDetail);
        } else {
            *found = controlItemhandler;
        }
    }
    // A repaint is requested even for a null handler.
    FEManager::getInstance()->update();
}

void LayoutManager::unRegisterControlItemHandler(ControlItem *controlItemhandler)
{
    QMutexLocker lock(&d->registryLock);
    const IControlItem *item = controlItemhandler;
    // Matching is by pointer, not by uuid, so an object already replaced by a newer one with the
    // same uuid is not found; the factory's entry stays either way.
    auto found = std::find(d->registry.begin(), d->registry.end(), item);
    if (found != d->registry.end())
        d->registry.erase(found);
}

void LayoutManager::syncControlItemHandler(QUuid uuid, Decorator::Entities::Enumerations::NodeType::NodeTyp nodeTyp)
{
    Q_UNUSED(nodeTyp)
    QMutexLocker lock(&d->registryLock);
    auto layoutFactory = factory();
    // The layout's item with this uuid in the current detail is swapped in the factory for the
    // registered live control with the same uuid; without a live control nothing changes.
    const auto item = layoutFactory->findItemByUuid(uuid, d->currentDetail);
    if (item) {
        const QUuid itemUuid = item->uuid();
        auto found = std::find_if(d->registry.begin(), d->registry.end(),
                                  [&itemUuid](const IControlItem *live) { return uuidOf(live) == itemUuid; });
        if (found != d->registry.end()) {
            layoutFactory->removeRegisteredItem(item, d->currentDetail);
            layoutFactory->addRegisteredItem(*found, d->currentDetail);
        }
    }
    // A repaint is requested whether or not a swap happened.
    FEManager::getInstance()->update();
}

} // namespace Report::Formular::Manager
