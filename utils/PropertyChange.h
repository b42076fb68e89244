#pragma once

#include <functional>
#include <utility>

namespace Utils {

// The one form of a notifying setter: stores value in field and emits the
// owner's changed signal, unless field already equals value (by equal: plain ==
// unless told otherwise, fuzzyEqual for measures). Returns whether it changed.
template<typename Owner, typename Sender, typename Field, typename Value, typename Equal = std::equal_to<>>
bool assignAndNotify(Owner *owner, void (Sender::*changed)(), Field &field, Value &&value, Equal equal = Equal())
{
    if (equal(field, value))
        return false;
    field = std::forward<Value>(value);
    emit(owner->*changed)();
    return true;
}

// The same for a changed signal that carries the new value.
template<typename Owner, typename Sender, typename Argument, typename Field, typename Value,
         typename Equal = std::equal_to<>>
bool assignAndNotify(Owner *owner, void (Sender::*changed)(Argument), Field &field, Value &&value,
                     Equal equal = Equal())
{
    if (equal(field, value))
        return false;
    field = std::forward<Value>(value);
    emit(owner->*changed)(field);
    return true;
}

} // namespace Utils
