/*
 * Abstract accessors a text control gives for its position and font attributes; TextControl
 * implements both with its QML-bound pointers.
 */
#pragma once

namespace Report::Decorator::Entities {
class PositionAttribute;
class FontAttribute;
} // namespace Report::Decorator::Entities

namespace Report::Decorator::Controls::Interfaces {

class ITextControl
{
public:
    virtual ~ITextControl() = default;
    virtual Entities::PositionAttribute *positionAttribute() const = 0;
    virtual Entities::FontAttribute *fontAttribute() const = 0;
};

} // namespace Report::Decorator::Controls::Interfaces
