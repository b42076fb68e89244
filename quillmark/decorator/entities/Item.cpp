/*
 * Gives Item its constructors and routes the interface's uuid to the one Node holds.
 */
#include "decorator/entities/Item.h"

namespace Report::Decorator::Entities {

Item::Item(QQuickItem *parent)
    : Node(parent)
{
}

// A copy gets its own enable_shared_from_this state, not the source's owner.
Item::Item(const Item &other)
    : Node(other)
    , Interfaces::IItem()
    , std::enable_shared_from_this<Item>()
{
}

Item::Item(Item &&other) noexcept
    : Node(std::move(other))
{
}

Item::~Item() = default;

QUuid Item::uuid() const
{
    return Node::uuid();
}

} // namespace Report::Decorator::Entities
