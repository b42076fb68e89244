/*
 * Declares the read side of a control: its kind as an ItemTyp, its attribute Item, its value, key
 * and placeholder text, and whether it has children.
 */
#pragma once

#include "decorator/entities/enumerations/ItemType.h"

#include <QString>

#include <memory>

namespace Report::Decorator::Entities {
class Item;
}

namespace Report::Decorator::Entities::Interfaces {

class IControlItem
{
public:
    virtual ~IControlItem() = default;
    virtual std::shared_ptr<Item> attributes() const = 0;
    virtual ItemType::ItemTyp itemType() const = 0;
    virtual QString value() const = 0;
    virtual QString key() const = 0;
    virtual QString placeholder() const = 0;
    virtual bool hasChilds() const = 0;
};

} // namespace Report::Decorator::Entities::Interfaces
