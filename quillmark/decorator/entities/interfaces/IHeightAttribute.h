/*
 * Declares a height value together with a flag for automatic height.
 */
#pragma once

namespace Report::Decorator::Entities::Interfaces {

class IHeightAttribute
{
public:
    virtual ~IHeightAttribute() = default;
    virtual bool autoHeight() const = 0;
    virtual double height() const = 0;
};

} // namespace Report::Decorator::Entities::Interfaces
