/*
 * Declares how an image is shown: a scaling flag, an integer format, and aspect ratio and
 * transform mode as text.
 */
#pragma once

#include <QString>

namespace Report::Decorator::Entities::Interfaces {

class IImageAttribute
{
public:
    virtual ~IImageAttribute() = default;
    virtual bool scaling() const = 0;
    virtual int format() const = 0;
    virtual QString aspectRatio() const = 0;
    virtual QString transformMode() const = 0;
};

} // namespace Report::Decorator::Entities::Interfaces
