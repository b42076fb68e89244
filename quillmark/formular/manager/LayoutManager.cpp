#include "formular/manager/LayoutManager.h"

#include "QuillmarkLog.h"
#include "decorator/attributes/AlignmentAttribute.h"
#include "decorator/attributes/FontAttribute.h"
#include "decorator/attributes/LineAttribute.h"
#include "decorator/attributes/PositionAttribute.h"
#include "decorator/construction/LayoutFactory.h"
#include "decorator/construction/LayoutReader.h"
#include "decorator/construction/LayoutWriter.h"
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

#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

namespace Report::Formular::Manager {

using Decorator::Construction::LayoutFactory;
using Decorator::Construction::LayoutReader;
using Decorator::Construction::LayoutWriter;
using Decorator::Entities::ControlItem;
using Decorator::Entities::Interfaces::IControlItem;
using Decorator::Entities::Enumerations::AttributeType;

namespace {
std::mutex instanceMutex;
LayoutManager *instance = nullptr;

const QString builtInForm = QStringLiteral(":/new_layout.xml");

QUuid uuidOf(const IControlItem *item)
{
    const auto *control = dynamic_cast<const ControlItem *>(item);
    return control ? control->uuid() : QUuid();
}

bool samePoint(const QPointF &a, const QPointF &b)
{
    return std::abs(a.x() - b.x()) <= 1e-12 && std::abs(a.y() - b.y()) <= 1e-12;
}

// Options and band heights of a document; a damaged one gives 0 instead of a crash.
struct Geometry
{
    double leftMargin = 0.0;
    double topMargin = 0.0;
    double pageHeight = 0.0;
    double headerHeight = 0.0;
    double footerHeight = 0.0;

    explicit Geometry(const LayoutManager::LayoutPtr &layout)
    {
        const auto options = layout ? layout->optionen() : nullptr;
        if (options) {
            leftMargin = options->leftMargin();
            topMargin = options->topMargin();
            pageHeight = options->pageHeight();
        }
        const auto header = layout ? layout->pageheader() : nullptr;
        const auto footer = layout ? layout->pagefooter() : nullptr;
        headerHeight = header ? header->height() : 0.0;
        footerHeight = footer ? footer->height() : 0.0;
    }

    // Millimetres from the paper's top edge to the top of a band.
    double bandTop(AreaState::AreaStat area) const
    {
        switch (area) {
        case AreaState::PAGE:
            return topMargin + headerHeight;
        case AreaState::HEADER:
            return topMargin;
        case AreaState::FOOTER:
            return pageHeight - footerHeight;
        default:
            return 0.0;
        }
    }
};
} // namespace

struct LayoutManager::Private
{
    Facade::QuillmarkFacade *facade = nullptr;
    Decorator::Entities::LayoutNode *layoutNodeHandler = nullptr;
    LayoutPtr layout;
    LayoutPtr formularLayout;
    std::vector<IControlItem *> registry;
    bool reading = false;
    bool search = false;
    bool isLoaded = true;
    int currentIndex = 1;
    int pageIndex = 1;
    QString currentDetail;
    AreaState::AreaStat area = AreaState::PAGE;
    mutable QMutex registryLock;

    // Used only while no facade is set (tools and tests without QML); made on
    // first use, never in the constructor, which runs under the manager mutex.
    mutable std::shared_ptr<LayoutFactory> ownFactory;
    mutable std::shared_ptr<LayoutReader> ownReader;
    mutable std::shared_ptr<LayoutWriter> ownWriter;
};

LayoutManager *LayoutManager::getInstance(QObject *parent)
{
    std::lock_guard<std::mutex> lock(instanceMutex);
    if (!instance)
        instance = new LayoutManager(parent);
    return instance;
}

LayoutManager::LayoutManager(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
}

LayoutManager::~LayoutManager()
{
    instance = nullptr;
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
    return d->layout ? int(d->layout->details().size()) : 0;
}

bool LayoutManager::reading() const
{
    return d->reading;
}

void LayoutManager::setReading(bool reading)
{
    if (d->reading == reading)
        return;
    d->reading = reading;
    emit readingChanged();
}

bool LayoutManager::search() const
{
    return d->search;
}

void LayoutManager::setSearch(bool search)
{
    if (d->search == search)
        return;
    d->search = search;
    emit searchChanged();
}

bool LayoutManager::isLoaded() const
{
    return d->isLoaded;
}

void LayoutManager::setIsLoaded(bool isLoaded)
{
    if (d->isLoaded == isLoaded)
        return;
    d->isLoaded = isLoaded;
    emit isLoadedChanged();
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
    if (d->pageIndex == index)
        return;
    d->pageIndex = index;
    emit pageIndexChanged();
}

QString LayoutManager::currentDetail() const
{
    return d->currentDetail;
}

void LayoutManager::setCurrentDetail(const QString &detail)
{
    if (d->currentDetail == detail)
        return;
    d->currentDetail = detail;
    emit currentDetailChanged();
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
    if (!layoutNodeHandler)
        return;
    if (d->layoutNodeHandler != layoutNodeHandler)
        d->layoutNodeHandler = layoutNodeHandler;
    layoutNodeHandler->loadLayout();
}

void LayoutManager::unRegisterLayoutNodeHandler(Decorator::Entities::LayoutNode *layoutNodeHandler)
{
    Q_UNUSED(layoutNodeHandler)
    d->layoutNodeHandler = nullptr;
}

LayoutManager::LayoutPtr LayoutManager::readFile(const QString &path)
{
    auto layoutReader = reader();
    layoutReader->setInputFilePath(path);
    layoutReader->setForCustom(true);
    setReading(true);
    LayoutPtr result = layoutReader->read();
    setReading(false);
    return result;
}

LayoutManager::LayoutPtr LayoutManager::layout()
{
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
    if (d->layout == layout)
        return;
    d->layout = layout;
    emit layoutChanged();
    emit pageCountChanged();
}

LayoutManager::LayoutPtr LayoutManager::formularLayout()
{
    if (d->layout && !d->formularLayout && FEManager::getInstance()->formularState() == FormularState::FORMULAR) {
        const QString text = QString::fromUtf8(LayoutWriter::toBytes(d->layout));
        setReading(true);
        d->formularLayout = reader()->readString(text);
        setReading(false);
        emit formularLayoutChanged();
        emit pageCountChanged();
    }
    return d->formularLayout;
}

void LayoutManager::resetFormularLayout()
{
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
    d->layout = result;
}

void LayoutManager::newLayout()
{
    d->layout = readFile(builtInForm);
    if (!d->layout)
        qCWarning(lcQuillmark) << "The built-in form" << builtInForm << "could not be read";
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
    FEManager::getInstance()->setMode(ModeState::UNKOWN);
    FEManager::getInstance()->update();
}

bool LayoutManager::addPage()
{
    layout();
    const bool added = factory()->addDetail(d->currentIndex);
    SelectorManager::getInstance()->defaultReset();
    LineManager::getInstance()->defaultReset();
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
    const double scale = fe->dotsPerMilimeter() * fe->zoomFactor();
    // No focused window (density 0) or a zoom of 0: there is no millimetre to
    // map to, and dividing by it would give infinities.
    if (scale <= 0.0 || !std::isfinite(scale))
        return QPointF(0.0, 0.0);
    const Geometry geometry(layout());
    const double x = position.x() / scale - geometry.leftMargin;
    switch (d->area) {
    case AreaState::PAGE:
    case AreaState::HEADER:
    case AreaState::FOOTER:
        return QPointF(x, position.y() / scale - geometry.bandTop(d->area));
    default:
        return QPointF(x, 0.0);
    }
}

double LayoutManager::calulateDetailX(double x)
{
    const Geometry geometry(layout());
    return (x + geometry.leftMargin) * FEManager::getInstance()->dotsPerMilimeter();
}

double LayoutManager::calulateDetailY(double y)
{
    switch (d->area) {
    case AreaState::PAGE:
    case AreaState::HEADER:
    case AreaState::FOOTER: {
        const Geometry geometry(layout());
        return (y + geometry.bandTop(d->area)) * FEManager::getInstance()->dotsPerMilimeter();
    }
    default:
        return 0.0;
    }
}

std::shared_ptr<ControlItem> LayoutManager::searchControlItemHandler(QPointF position)
{
    auto *fe = FEManager::getInstance();
    auto *selector = SelectorManager::getInstance();
    auto *lines = LineManager::getInstance();
    auto layoutFactory = factory();

    const auto item = layoutFactory->findItemByPosition(calculatePosition(position), d->currentDetail);
    if (!item) {
        selector->defaultReset();
        lines->defaultReset();
        setIsLoaded(false);
        return nullptr;
    }

    setSearch(true);
    const auto control = std::dynamic_pointer_cast<ControlItem>(item);
    const auto state = fe->formularState();
    const bool pickable =
        control && (state == FormularState::DESIGN || (state == FormularState::FORMULAR && control->isFormularField()));
    const auto attribute = control ? std::dynamic_pointer_cast<Decorator::Entities::PositionAttribute>(
                                         control->handBack(AttributeType::POS))
                                   : nullptr;
    if (!pickable || !attribute) {
        setSearch(false);
        return nullptr;
    }
    const QRectF rect = attribute->rect();
    const QLineF line = attribute->line();

    switch (control->itemType()) {
    case ItemType::FIELD:
        fe->setMode(ModeState::TEXTFIELD);
        break;
    case ItemType::TEXT:
        fe->setMode(ModeState::TEXTAREA);
        break;
    case ItemType::LINE:
        fe->setMode(ModeState::PAINT);
        break;
    case ItemType::IMAGE:
        fe->setMode(ModeState::IMAGEFIELD);
        break;
    default:
        break;
    }

    const double dpm = fe->dotsPerMilimeter();
    const bool isLine = attribute->isLine();
    const bool painting = fe->mode() == ModeState::PAINT;
    QRectF frame;
    QLineF pixelLine;
    if (!isLine && !painting) {
        frame = QRectF(calulateDetailX(rect.x()), calulateDetailY(rect.y()), rect.width() * dpm, rect.height() * dpm);
        selector->setPosition(frame);
        selector->setSelectorState(SelectorState::CONTROL);
        if (auto font = std::dynamic_pointer_cast<Decorator::Entities::FontAttribute>(
                control->handBack(AttributeType::FONT))) {
            FontManager::getInstance()->setFont(font->font());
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
    } else {
        pixelLine = QLineF(calulateDetailX(line.x1()), calulateDetailY(line.y1()), calulateDetailX(line.x2()),
                           calulateDetailY(line.y2()));
        if (!samePoint(lines->p1(), pixelLine.p1()) && !samePoint(lines->p2(), pixelLine.p2()))
            lines->setSelected(false);
        lines->setPosition(pixelLine);
        selector->setSelectorState(SelectorState::LINE);
        if (auto pen = std::dynamic_pointer_cast<Decorator::Entities::LineAttribute>(
                control->handBack(AttributeType::LINEEXT))) {
            lines->setPen(pen->pen());
            lines->refresh();
        }
    }

    if (painting && isLine) {
        if (!lines->selected()) {
            layoutFactory->removeRegisteredItem(control, d->currentDetail);
            lines->setItem(control);
            lines->setPosition(pixelLine);
            setIsLoaded(true);
            lines->setVisible(true);
        }
    } else if (!painting && !isLine) {
        layoutFactory->removeRegisteredItem(control, d->currentDetail);
        selector->setItem(control);
        selector->setPosition(frame);
        setIsLoaded(true);
        if (selector->selectorState() != SelectorState::UNKOWN)
            selector->setVisible(true);
    } else {
        setSearch(false);
        return nullptr;
    }
    setSearch(false);
    return control;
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
    QMutexLocker lock(&d->registryLock);
    if (controlItemhandler) {
        const QUuid uuid = uuidOf(controlItemhandler);
        auto found = std::find_if(d->registry.begin(), d->registry.end(),
                                  [&uuid](const IControlItem *item) { return uuidOf(item) == uuid; });
        if (found == d->registry.end()) {
            d->registry.push_back(controlItemhandler);
            factory()->addRegisteredItem(controlItemhandler, d->currentDetail);
        } else {
            *found = controlItemhandler;
        }
    }
    FEManager::getInstance()->update();
}

void LayoutManager::unRegisterControlItemHandler(ControlItem *controlItemhandler)
{
    QMutexLocker lock(&d->registryLock);
    const IControlItem *item = controlItemhandler;
    auto found = std::find(d->registry.begin(), d->registry.end(), item);
    if (found != d->registry.end())
        d->registry.erase(found);
}

void LayoutManager::syncControlItemHandler(QUuid uuid, Decorator::Entities::Enumerations::NodeType::NodeTyp nodeTyp)
{
    Q_UNUSED(nodeTyp)
    QMutexLocker lock(&d->registryLock);
    auto layoutFactory = factory();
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
    FEManager::getInstance()->update();
}

} // namespace Report::Formular::Manager
