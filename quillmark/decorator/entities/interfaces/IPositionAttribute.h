/*
 * Declares geometry in two forms, a rectangle from posX, posY, width and height and a line from
 * fromX, fromY to toX, toY, with an isLine flag.
 */
#pragma once

#include <QLineF>
#include <QRectF>

namespace Report::Decorator::Entities::Interfaces {

class IPositionAttribute
{
public:
    virtual ~IPositionAttribute() = default;
    virtual QRectF rect() const = 0;
    virtual QLineF line() const = 0;
    virtual double posX() const = 0;
    virtual double posY() const = 0;
    virtual double width() const = 0;
    virtual double height() const = 0;
    virtual double fromX() const = 0;
    virtual double fromY() const = 0;
    virtual double toX() const = 0;
    virtual double toY() const = 0;
    virtual bool isLine() const = 0;
};

} // namespace Report::Decorator::Entities::Interfaces
