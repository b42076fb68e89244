/*
 * Scans a list of items for the first ControlItem whose key contains a placeholder token and
 * overwrites that control's value.
 */
#include "decorator/entities/PlaceholderFiller.h"

#include "decorator/entities/ControlItem.h"

namespace Report::Decorator::Entities {

std::shared_ptr<ControlItem> PlaceholderFiller::findItemWithPlaceholder(const Items &items, const QString &placeholder)
{
    for (const auto &item : items) {
        // Items that are not ControlItem are skipped; first match wins, so later controls with the
        // token keep their value.
        auto control = std::dynamic_pointer_cast<ControlItem>(item);
        if (control && control->key().contains(placeholder, Qt::CaseSensitive))
            return control;
    }
    return nullptr;
}

bool PlaceholderFiller::replacePlaceholderWithValue(const Items &items, const QString &placeholder,
                                                    const QString &value)
{
    auto control = findItemWithPlaceholder(items, placeholder);
    if (!control)
        return false;
    control->setValue(value);
    return true;
}

} // namespace Report::Decorator::Entities
