#include "decorator/construction/LayoutFactory.h"

#include "decorator/attributes/AlignmentAttribute.h"
#include "decorator/attributes/FontAttribute.h"
#include "decorator/attributes/ImageAttribute.h"
#include "decorator/attributes/LineAttribute.h"
#include "decorator/attributes/PositionAttribute.h"
#include "decorator/controls/FieldControl.h"
#include "decorator/controls/ImageControl.h"
#include "decorator/controls/LineControl.h"
#include "decorator/controls/TextControl.h"
#include "decorator/entities/DataSourceNode.h"
#include "decorator/entities/DetailNode.h"
#include "decorator/entities/LayoutNode.h"
#include "decorator/entities/OptionNode.h"
#include "decorator/entities/PageHeaderFooterNode.h"
#include "decorator/entities/PlaceholderFiller.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/LayoutManager.h"
#include "formular/manager/LineManager.h"

#include <algorithm>

namespace Report::Decorator::Construction {

using Entities::AlignmentAttribute;
using Entities::ControlItem;
using Entities::FontAttribute;
using Entities::ImageAttribute;
using Entities::Item;
using Entities::LineAttribute;
using Entities::PositionAttribute;
using Entities::Enumerations::AttributeType;
using Formular::Manager::FEManager;

namespace {

// Band origins of a layout in millimetres; a damaged document without options
// or bands contributes 0 instead of being dereferenced.
struct BandGeometry
{
    double leftMargin = 0.0;
    double topMargin = 0.0;
    double bottomMargin = 0.0;
    double pageHeight = 0.0;
    double headerHeight = 0.0;
    double footerHeight = 0.0;

    explicit BandGeometry(const LayoutFactory::LayoutPtr &layout)
    {
        const auto options = layout ? layout->optionen() : nullptr;
        if (options) {
            leftMargin = options->leftMargin();
            topMargin = options->topMargin();
            bottomMargin = options->bottomMargin();
            pageHeight = options->pageHeight();
        }
        const auto header = layout ? layout->pageheader() : nullptr;
        const auto footer = layout ? layout->pagefooter() : nullptr;
        headerHeight = header ? header->height() : 0.0;
        footerHeight = footer ? footer->height() : 0.0;
    }
};

AreaState::AreaStat currentArea()
{
    auto *layoutManager = FEManager::getInstance()->layoutManager();
    return layoutManager ? layoutManager->area() : AreaState::UNKOWN;
}

// Copies of the live item's attributes, chained in the given order (first link first).
std::shared_ptr<Item> chain(std::initializer_list<std::shared_ptr<Entities::AttributeItem>> links)
{
    std::shared_ptr<Item> next;
    std::vector<std::shared_ptr<Entities::AttributeItem>> ordered(links);
    for (auto it = ordered.rbegin(); it != ordered.rend(); ++it) {
        (*it)->setCore(next);
        next = *it;
    }
    return next;
}

template<typename T>
std::shared_ptr<T> copyOf(const T *attribute)
{
    return attribute ? std::make_shared<T>(*attribute) : nullptr;
}

} // namespace

struct LayoutFactory::Private
{
    FEManager *manager = FEManager::getInstance();
    LayoutPtr layout;

    LayoutPtr managerLayout() const
    {
        auto *layoutManager = manager ? manager->layoutManager() : nullptr;
        return layoutManager ? layoutManager->layout() : nullptr;
    }

    // The layout whose options and bands place a band: the working one, else the manager's.
    LayoutPtr geometryLayout() const { return layout ? layout : managerLayout(); }

    // The band being edited: the given page, the header or the footer.
    Entities::ChildItems *band(const DetailPtr &detail)
    {
        if (!layout)
            return nullptr;
        switch (currentArea()) {
        case AreaState::PAGE:
            return detail.get();
        case AreaState::HEADER:
            return layout->pageheader().get();
        case AreaState::FOOTER:
            return layout->pagefooter().get();
        default:
            return nullptr;
        }
    }

    QRectF bandRect(const PositionAttribute &position, const LayoutFactory &factory) const
    {
        const BandGeometry geometry(geometryLayout());
        return QRectF(position.posX() - geometry.leftMargin, factory.calulateY(position.posY()), position.width(),
                      position.height());
    }

    QLineF bandLine(const PositionAttribute &position, const LayoutFactory &factory) const
    {
        const BandGeometry geometry(geometryLayout());
        return QLineF(position.fromX() - geometry.leftMargin, factory.calulateY(position.fromY()),
                      position.toX() - geometry.leftMargin, factory.calulateY(position.toY()));
    }
};

LayoutFactory::LayoutFactory(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
}

LayoutFactory::~LayoutFactory() = default;

LayoutFactory::LayoutPtr LayoutFactory::layout() const
{
    return d->layout;
}

void LayoutFactory::setLayout(const LayoutPtr &layout)
{
    if (d->layout != layout)
        d->layout = layout;
}

void LayoutFactory::setManagerLayout()
{
    if (!d->layout)
        d->layout = d->managerLayout();
}

double LayoutFactory::calulateY(double pageY) const
{
    const BandGeometry geometry(d->geometryLayout());
    switch (currentArea()) {
    case AreaState::PAGE:
        return pageY - geometry.topMargin - geometry.headerHeight;
    case AreaState::HEADER:
        return pageY - geometry.topMargin;
    case AreaState::FOOTER:
        return pageY - geometry.pageHeight + geometry.footerHeight;
    default:
        return 0.0;
    }
}

bool LayoutFactory::addDetail(int position)
{
    const auto layout = d->managerLayout();
    if (!layout)
        return false;
    const BandGeometry geometry(layout);

    auto detail = std::make_shared<Entities::DetailNode>();
    auto source = std::make_shared<Entities::DataSourceNode>();
    const QString name = detail->uuid().toString();
    detail->setDataSource(name);
    detail->setHeight(geometry.pageHeight - geometry.topMargin - geometry.bottomMargin - geometry.headerHeight);
    source->setIdN(name);
    source->setValue(name);
    source->setDsType(Entities::Enumerations::DataSourceType::CUSTOM);
    source->setSource(Entities::Enumerations::SourceType::STATIC);

    // The position counts pages; the data-source list may be shorter (or longer)
    // than the page list, so each insertion point is kept inside its own list.
    auto details = layout->details();
    const int pageAt = std::clamp(position, 0, int(details.size()));
    details.insert(details.begin() + pageAt, detail);
    layout->setDetails(std::move(details));

    auto sources = layout->datasources();
    const int sourceAt = std::clamp(position, 0, int(sources.size()));
    sources.insert(sources.begin() + sourceAt, source);
    layout->setDataSources(std::move(sources));
    return true;
}

bool LayoutFactory::removeDetail(const QString &dataSource)
{
    const auto layout = d->managerLayout();
    if (!layout || layout->details().size() <= 1)
        return false;

    auto details = layout->details();
    auto page = std::find_if(details.begin(), details.end(), [&dataSource](const DetailPtr &detail) {
        return detail && detail->dataSource() == dataSource;
    });
    if (page != details.end()) {
        details.erase(page);
        layout->setDetails(std::move(details));
    }

    auto sources = layout->datasources();
    auto source = std::find_if(sources.begin(), sources.end(), [&dataSource](const auto &node) {
        return node && node->idN() == dataSource;
    });
    if (source == sources.end())
        return false;
    sources.erase(source);
    layout->setDataSources(std::move(sources));
    return true;
}

bool LayoutFactory::addRegisteredItem(Entities::Interfaces::IControlItem *item, const QString &dataSource)
{
    setManagerLayout();
    if (!item || !d->layout)
        return false;
    auto *band = d->band(findDetailByDataSource(dataSource));
    if (!band)
        return false;

    std::shared_ptr<ControlItem> copy;
    switch (item->itemType()) {
    case ItemType::FIELD: {
        auto *field = dynamic_cast<Controls::FieldControl *>(item);
        if (!field)
            return false;
        copy = std::make_shared<Controls::FieldControl>(*field);
        auto position = copyOf(field->positionAttribute());
        auto alignment = copyOf(field->alignmentAttribute());
        auto font = copyOf(field->fontAttribute());
        if (position && alignment && font) {
            position->setRect(d->bandRect(*position, *this));
            copy->setAttributes(chain({position, alignment, font}));
        }
        break;
    }
    case ItemType::TEXT: {
        auto *text = dynamic_cast<Controls::TextControl *>(item);
        if (!text)
            return false;
        copy = std::make_shared<Controls::TextControl>(*text);
        auto position = copyOf(text->positionAttribute());
        auto font = copyOf(text->fontAttribute());
        if (position && font) {
            position->setRect(d->bandRect(*position, *this));
            copy->setAttributes(chain({position, font}));
        }
        break;
    }
    case ItemType::IMAGE: {
        auto *image = dynamic_cast<Controls::ImageControl *>(item);
        if (!image)
            return false;
        copy = std::make_shared<Controls::ImageControl>(*image);
        auto position = copyOf(image->positionAttribute());
        auto alignment = copyOf(image->alignmentAttribute());
        auto attribute = copyOf(image->imageAttribute());
        if (position && alignment && attribute) {
            position->setRect(d->bandRect(*position, *this));
            copy->setAttributes(chain({position, alignment, attribute}));
        }
        break;
    }
    case ItemType::LINE: {
        auto *line = dynamic_cast<Controls::LineControl *>(item);
        if (!line)
            return false;
        copy = std::make_shared<Controls::LineControl>(*line);
        auto position = copyOf(line->positionAttribute());
        auto attribute = copyOf(line->lineAttribute());
        if (position && attribute) {
            position->setLine(d->bandLine(*position, *this));
            position->setIsLine(true);
            copy->setAttributes(chain({position, attribute}));
        }
        break;
    }
    default:
        return false;
    }
    copy->setIsQmlInstance(false);
    band->addItem(copy);
    return true;
}

bool LayoutFactory::removeRegisteredItem(const ItemPtr &item, const QString &dataSource)
{
    setManagerLayout();
    if (!item || !d->layout)
        return false;
    auto *band = d->band(findDetailByDataSource(dataSource));
    if (!band)
        return false;
    band->removeItem(item);
    return true;
}

LayoutFactory::DetailPtr LayoutFactory::findDetailByDataSource(const QString &dataSource)
{
    setManagerLayout();
    if (!d->layout)
        return nullptr;
    for (const auto &detail : d->layout->details()) {
        if (detail && detail->dataSource() == dataSource)
            return detail;
    }
    return nullptr;
}

LayoutFactory::Items LayoutFactory::childsByAreaState(const QString &dataSource)
{
    setManagerLayout();
    auto *band = d->band(findDetailByDataSource(dataSource));
    return band ? band->childs() : Items();
}

LayoutFactory::ItemPtr LayoutFactory::findItemByPosition(const QPointF &position, const QString &dataSource)
{
    auto *lineManager = d->manager ? d->manager->lineManager() : nullptr;
    const double margin = lineManager ? lineManager->clickMargin() : 2.0;
    for (const auto &item : childsByAreaState(dataSource)) {
        auto control = std::dynamic_pointer_cast<ControlItem>(item);
        auto attribute = control ? std::dynamic_pointer_cast<PositionAttribute>(control->handBack(AttributeType::POS))
                                 : nullptr;
        if (!attribute)
            continue;
        if (attribute->isLine()) {
            if (PositionAttribute::intersectionPoint(position, attribute->line(), margin, nullptr))
                return item;
        } else if (attribute->rect().contains(position)) {
            return item;
        }
    }
    return nullptr;
}

LayoutFactory::ItemPtr LayoutFactory::findItemByUuid(const QUuid &uuid, const QString &dataSource)
{
    for (const auto &item : childsByAreaState(dataSource)) {
        if (!item)
            continue;
        if (item->uuid() == uuid)
            return item;
        auto link = item->handBack(uuid);
        if (link && link->uuid() == uuid)
            return item;
    }
    return nullptr;
}

std::shared_ptr<ControlItem> LayoutFactory::findItemWithPlaceholder(const Items &items, const QString &placeholder)
{
    return Entities::PlaceholderFiller::findItemWithPlaceholder(items, placeholder);
}

bool LayoutFactory::replacePlaceholderWithValue(const Items &items, const QString &placeholder, const QString &value)
{
    return Entities::PlaceholderFiller::replacePlaceholderWithValue(items, placeholder, value);
}

LayoutFactory::DetailPtr LayoutFactory::changeDetailItems(const DetailPtr &from, const DetailPtr &to)
{
    if (from && to)
        to->setChilds(from->childs());
    return to;
}

} // namespace Report::Decorator::Construction
