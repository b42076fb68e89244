/*
 * Abstract accessors an image control gives for its position, alignment and image attributes;
 * forward declarations keep attribute headers out of every includer.
 */
#pragma once

namespace Report::Decorator::Entities {
class PositionAttribute;
class AlignmentAttribute;
class ImageAttribute;
} // namespace Report::Decorator::Entities

namespace Report::Decorator::Controls::Interfaces {

class IImageControl
{
public:
    virtual ~IImageControl() = default;
    virtual Entities::PositionAttribute *positionAttribute() const = 0;
    virtual Entities::AlignmentAttribute *alignmentAttribute() const = 0;
    virtual Entities::ImageAttribute *imageAttribute() const = 0;
};

} // namespace Report::Decorator::Controls::Interfaces
