/*
 * Abstract accessors a field control gives for its position, font and alignment attributes,
 * declared against forward declarations so including it pulls in no attribute headers.
 */
#pragma once

namespace Report::Decorator::Entities {
class PositionAttribute;
class FontAttribute;
class AlignmentAttribute;
} // namespace Report::Decorator::Entities

namespace Report::Decorator::Controls::Interfaces {

class IFieldControl
{
public:
    virtual ~IFieldControl() = default;
    virtual Entities::PositionAttribute *positionAttribute() const = 0;
    virtual Entities::FontAttribute *fontAttribute() const = 0;
    virtual Entities::AlignmentAttribute *alignmentAttribute() const = 0;
};

} // namespace Report::Decorator::Controls::Interfaces
