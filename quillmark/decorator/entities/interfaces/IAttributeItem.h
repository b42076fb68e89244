/*
 * Declares what an attribute item reports: its attribute kind, and through core a shared pointer
 * to an Item.
 */
#pragma once

#include "decorator/entities/enumerations/AttributeType.h"

#include <memory>

namespace Report::Decorator::Entities {
class Item;
}

namespace Report::Decorator::Entities::Interfaces {

class IAttributeItem
{
public:
    virtual ~IAttributeItem() = default;
    virtual Enumerations::AttributeType::AttributeTyp attributeType() const = 0;
    virtual std::shared_ptr<Item> core() const = 0;
};

} // namespace Report::Decorator::Entities::Interfaces
