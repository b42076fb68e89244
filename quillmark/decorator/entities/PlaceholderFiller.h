#pragma once

#include "decorator/entities/interfaces/IItem.h"

#include <QString>

#include <memory>
#include <vector>

namespace Report::Decorator::Entities {

class ControlItem;

// Finds the control whose key carries a placeholder token and fills it.
class PlaceholderFiller
{
public:
    using Items = std::vector<std::shared_ptr<Interfaces::IItem>>;

    // First control of the list whose key contains the placeholder (case-sensitive).
    static std::shared_ptr<ControlItem> findItemWithPlaceholder(const Items &items, const QString &placeholder);
    // Sets that control's whole value; false when there is none.
    static bool replacePlaceholderWithValue(const Items &items, const QString &placeholder, const QString &value);
};

} // namespace Report::Decorator::Entities
