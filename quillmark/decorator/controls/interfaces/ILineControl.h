/*
 * Abstract accessors a line control gives for its position and line attributes, with only forward
 * declarations of those types.
 */
#pragma once

namespace Report::Decorator::Entities {
class PositionAttribute;
class LineAttribute;
} // namespace Report::Decorator::Entities

namespace Report::Decorator::Controls::Interfaces {

class ILineControl
{
public:
    virtual ~ILineControl() = default;
    virtual Entities::PositionAttribute *positionAttribute() const = 0;
    virtual Entities::LineAttribute *lineAttribute() const = 0;
};

} // namespace Report::Decorator::Controls::Interfaces
