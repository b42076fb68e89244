/*
 * Turns edits from the live editor into changes of the layout document. Item lookups and edits
 * first bind the working layout to the layout manager's layout when none is set. They then pick
 * the band from the manager's current area: the page found by data-source name, the page header or
 * the page footer. Adding a control copies it with its position and other attributes, converts the
 * copied position from page to band millimetres through BandGeometry and adds the copy to that
 * band. Pages and their data sources are added and removed in pairs on the manager's layout, not
 * on the working one.
 */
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
#include "decorator/entities/BandGeometry.h"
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
#include <functional>

namespace Report::Decorator::Construction {

using Entities::AlignmentAttribute;
using Entities::BandGeometry;
using Entities::ControlItem;
using Entities::FontAttribute;
using Entities::ImageAttribute;
using Entities::Item;
using Entities::LineAttribute;
using Entities::PositionAttribute;
using Entities::Enumerations::AttributeType;
using Formular::Manager::FEManager;

namespace {

// With no layout manager the area is UNKOWN, for which band() finds no band.
AreaState::AreaStat currentArea()
{
    auto *layoutManager = FEManager::getInstance()->layoutManager();
    return layoutManager ? layoutManager->area() : AreaState::UNKOWN;
}

using AttributeLinks = std::vector<std::shared_ptr<Entities::AttributeItem>>;

// Copies of the live item's attributes, chained in the given order (first link first).
std::shared_ptr<Item> chain(const AttributeLinks &links)
{
    // Walks the links back to front so each link's core becomes the link after it and the last
    // link's core is empty; e.g. [position, font] sets font's core empty and position's core to
    // font, and returns position. An empty list returns empty.
    std::shared_ptr<Item> next;
    for (auto it = links.rbegin(); it != links.rend(); ++it) {
        (*it)->setCore(next);
        next = *it;
    }
    return next;
}

// Copy-constructs a fresh attribute; a missing attribute stays empty instead of failing.
template<typename T>
std::shared_ptr<T> copyOf(const T *attribute)
{
    return attribute ? std::make_shared<T>(*attribute) : nullptr;
}

// The document's copy of a live control of type Control: its position, placed
// in the band by placeInBand, chained before copies of the other attributes in
// the order given. Empty when the item is not a Control; a control that lacks
// one of its attributes is copied without any.
template<typename Control, typename... Attribute>
std::shared_ptr<ControlItem> documentCopy(Entities::Interfaces::IControlItem *item,
                                          const std::function<void(PositionAttribute &)> &placeInBand,
                                          Attribute *(Control::*...others)() const)
{
    // The cast is empty when the item's real class differs from Control, so the caller's item type
    // must match its class.
    auto *control = dynamic_cast<Control *>(item);
    if (!control)
        return nullptr;
    auto copy = std::make_shared<Control>(*control);
    auto position = copyOf(control->positionAttribute());
    // The pack expansion calls each getter on the live control in the order given, left to right,
    // e.g. alignment then font for a field.
    const AttributeLinks copies{copyOf((control->*others)())...};
    const bool complete = std::all_of(copies.begin(), copies.end(), [](const auto &link) { return link != nullptr; });
    if (position && complete) {
        // Only the copied position is converted to band millimetres; the live control's own
        // position is left as it was.
        placeInBand(*position);
        AttributeLinks links{position};
        links.insert(links.end(), copies.begin(), copies.end());
        copy->setAttributes(chain(links));
    }
    return copy;
}

} // namespace

struct LayoutFactory::Private
{
    // Fetched once, when the factory is built.
    FEManager *manager = FEManager::getInstance();
    LayoutPtr layout;

    LayoutPtr managerLayout() const
    {
        // A missing manager or a missing layout manager both yield an empty layout.
        auto *layoutManager = manager ? manager->layoutManager() : nullptr;
        return layoutManager ? layoutManager->layout() : nullptr;
    }

    // The layout whose options and bands place a band: the working one, else the manager's.
    LayoutPtr geometryLayout() const { return layout ? layout : managerLayout(); }
    // Built anew on each call, so it follows later changes of the working layout.
    BandGeometry geometry() const { return BandGeometry(geometryLayout().get()); }

    // The band being edited: the given page, the header or the footer.
    Entities::ChildItems *band(const DetailPtr &detail)
    {
        // Without a working layout there is no band, in the page area too.
        if (!layout)
            return nullptr;
        // The detail is used only in the page area; header and footer come from the working layout
        // whatever data-source name was given.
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
    // Setting an empty pointer clears the working layout; the next item operation then binds the
    // manager's layout again through setManagerLayout.
    if (d->layout != layout)
        d->layout = layout;
}

void LayoutFactory::setManagerLayout()
{
    // Binds only while empty, so a layout given by setLayout is kept even if the manager's layout
    // changes later.
    if (!d->layout)
        d->layout = d->managerLayout();
}

double LayoutFactory::calulateY(double pageY) const
{
    // Uses the working layout if set, else the manager's, together with the current editing area.
    return d->geometry().bandY(pageY, currentArea());
}

bool LayoutFactory::addDetail(int position)
{
    // Pages always go into the manager's layout, whatever the working layout is.
    const auto layout = d->managerLayout();
    if (!layout)
        return false;
    auto detail = std::make_shared<Entities::DetailNode>();
    auto source = std::make_shared<Entities::DataSourceNode>();
    // The page's UUID string is the data-source name, id and value, so page and source are linked
    // by one unique name.
    const QString name = detail->uuid().toString();
    detail->setDataSource(name);
    // A new page gets the page band height from the layout's geometry.
    detail->setHeight(BandGeometry(layout.get()).pageBandHeight());
    source->setIdN(name);
    source->setValue(name);
    source->setDsType(Entities::Enumerations::DataSourceType::CUSTOM);
    source->setSource(Entities::Enumerations::SourceType::STATIC);

    // The position counts pages; the data-source list may be shorter (or longer)
    // than the page list, so each insertion point is kept inside its own list.
    auto details = layout->details();
    // E.g. with 3 pages, position 5 clamps to 3 and appends, and position -1 clamps to 0 and
    // prepends.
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
    // A layout with no pages is refused as well as one with a single page, before any lookup.
    if (!layout || layout->details().size() <= 1)
        return false;

    auto details = layout->details();
    auto page = std::find_if(details.begin(), details.end(), [&dataSource](const DetailPtr &detail) {
        return detail && detail->dataSource() == dataSource;
    });
    // A page with that name is removed when found; the result below depends only on whether a data
    // source with that id exists.
    if (page != details.end()) {
        details.erase(page);
        layout->setDetails(std::move(details));
    }

    auto sources = layout->datasources();
    auto source = std::find_if(sources.begin(), sources.end(),
                               [&dataSource](const auto &node) { return node && node->idN() == dataSource; });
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
    // The data-source name matters only in the page area; an unknown name there gives no band and
    // nothing is added.
    auto *band = d->band(findDetailByDataSource(dataSource));
    if (!band)
        return false;

    // Live items keep paper millimetres, the document band millimetres.
    const BandGeometry geometry = d->geometry();
    const AreaState::AreaStat area = currentArea();
    const auto rectInBand = [&](PositionAttribute &position) {
        position.setRect(geometry.toBand(position.rect(), area));
    };
    const auto lineInBand = [&](PositionAttribute &position) {
        position.setLine(geometry.toBand(position.line(), area));
        // Flagging the copy as a line makes findItemByPosition hit-test it with the line test
        // instead of the rectangle.
        position.setIsLine(true);
    };

    using namespace Controls;
    std::shared_ptr<ControlItem> copy;
    // Each type chains its own attributes behind the position in the order listed; other item
    // types give no copy and false.
    switch (item->itemType()) {
    case ItemType::FIELD:
        copy = documentCopy<FieldControl>(item, rectInBand, &FieldControl::alignmentAttribute,
                                          &FieldControl::fontAttribute);
        break;
    case ItemType::TEXT:
        copy = documentCopy<TextControl>(item, rectInBand, &TextControl::fontAttribute);
        break;
    case ItemType::IMAGE:
        copy = documentCopy<ImageControl>(item, rectInBand, &ImageControl::alignmentAttribute,
                                          &ImageControl::imageAttribute);
        break;
    case ItemType::LINE:
        copy = documentCopy<LineControl>(item, lineInBand, &LineControl::lineAttribute);
        break;
    default:
        break;
    }
    if (!copy)
        return false;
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
    // True whenever a band is found; whether the item was in it does not change the result.
    band->removeItem(item);
    return true;
}

LayoutFactory::DetailPtr LayoutFactory::findDetailByDataSource(const QString &dataSource)
{
    setManagerLayout();
    if (!d->layout)
        return nullptr;
    // The first page whose data-source name matches wins; empty entries are skipped.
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
    // An empty list when no band applies, e.g. an unknown page name in the page area.
    return band ? band->childs() : Items();
}

LayoutFactory::ItemPtr LayoutFactory::findItemByPosition(const QPointF &position, const QString &dataSource)
{
    // Children are tested in order and the first hit wins, so of overlapping controls the earlier
    // child is found.
    for (const auto &item : childsByAreaState(dataSource)) {
        auto control = std::dynamic_pointer_cast<ControlItem>(item);
        auto attribute =
            control ? std::dynamic_pointer_cast<PositionAttribute>(control->handBack(AttributeType::POS)) : nullptr;
        if (!attribute)
            continue;
        if (attribute->isLine()) {
            // Lines use PositionAttribute's click-margin test; rectangles use QRectF::contains.
            if (attribute->intersectionPoint(position, attribute->line()))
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
        // Also matches when the UUID belongs to one of the item's attribute links, and then the
        // owning item is returned.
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
    // When either page is empty nothing is set and to is returned as given.
    if (from && to)
        to->setChilds(from->childs());
    return to;
}

} // namespace Report::Decorator::Construction
