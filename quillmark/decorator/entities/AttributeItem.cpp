/*
 * Implements one link of an attribute chain: each link holds a shared pointer to the next one, its
 * core, and carries an attribute type. Lookups by uuid or by type walk the links in a loop from
 * this one onward, and hand over to the first link that is not an attribute. Writing lets each
 * link add its own attributes and then pass on to core().
 */
#include "decorator/entities/AttributeItem.h"

namespace Report::Decorator::Entities {

struct AttributeItem::Private
{
    // Shared, so a copied link and its original continue into the same next link.
    std::shared_ptr<Item> core;
    AttributeTyp attributeType = Enumerations::AttributeType::UNKOWN;
};

AttributeItem::AttributeItem(QQuickItem *parent)
    : Item(parent)
    , d(std::make_unique<Private>())
{
    setType(Enumerations::NodeType::ATTRIBUTEITEM);
}

AttributeItem::AttributeItem(std::shared_ptr<Item> core)
    : Item(nullptr)
    , d(std::make_unique<Private>())
{
    d->core = std::move(core);
    setType(Enumerations::NodeType::ATTRIBUTEITEM);
}

AttributeItem::AttributeItem(const AttributeItem &other)
    : Item(other)
    , Interfaces::IAttributeItem()
    , d(std::make_unique<Private>(*other.d))
{
}

AttributeItem::AttributeItem(AttributeItem &&other) noexcept
    : Item(std::move(other))
    , d(std::move(other.d))
{
}

AttributeItem::~AttributeItem() = default;

AttributeItem::AttributeTyp AttributeItem::attributeType() const
{
    return d->attributeType;
}

void AttributeItem::setAttributeType(AttributeTyp type)
{
    d->attributeType = type;
}

void AttributeItem::setCore(std::shared_ptr<Item> core)
{
    d->core = std::move(core);
    setType(Enumerations::NodeType::ATTRIBUTEITEM);
}

std::shared_ptr<Interfaces::IItem> AttributeItem::handBack(const QUuid &uuid)
{
    // Iterative walk: a chain is a list, and a long one must not exhaust the stack.
    for (Item *link = this; link;) {
        if (link->uuid() == uuid) {
            // The match is returned through its owning shared pointer; a link not held by a
            // shared_ptr yields null here.
            std::shared_ptr<Item> self = link->weak_from_this().lock();
            return self;
        }
        auto *attribute = dynamic_cast<AttributeItem *>(link);
        if (!attribute) {
            // A link of another kind answers for the rest of the chain itself.
            return link == this ? nullptr : link->handBack(uuid);
        }
        link = attribute->core().get();
    }
    return nullptr;
}

std::shared_ptr<Interfaces::IItem> AttributeItem::handBack(AttributeTyp type)
{
    for (Item *link = this; link;) {
        auto *attribute = dynamic_cast<AttributeItem *>(link);
        // Unlike the uuid search, a non-attribute link is never matched itself, only asked to
        // search its own chain.
        if (!attribute)
            return link == this ? nullptr : link->handBack(type);
        if (attribute->attributeType() == type) {
            std::shared_ptr<Item> self = attribute->weak_from_this().lock();
            return self;
        }
        link = attribute->core().get();
    }
    return nullptr;
}

void AttributeItem::paint(QPainter *) { }

void AttributeItem::componentComplete()
{
    QQuickPaintedItem::componentComplete();
}

void AttributeItem::classBegin()
{
    QQuickPaintedItem::classBegin();
}

std::shared_ptr<Item> AttributeItem::storedCore() const
{
    return d->core;
}

// Uses the virtual core(), not the stored pointer, so a subclass decides which link comes next.
void AttributeItem::writeCore(QXmlStreamWriter &writer) const
{
    // Each link writes only its own attributes, then hands on to the next one.
    if (auto next = core())
        next->write(writer);
}

} // namespace Report::Decorator::Entities
