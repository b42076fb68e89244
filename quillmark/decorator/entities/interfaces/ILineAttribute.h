#pragma once

#include <QColor>
#include <QPen>
#include <QString>

namespace Report::Decorator::Entities::Interfaces {

class ILineAttribute
{
public:
    virtual ~ILineAttribute() = default;
    virtual QPen pen() const = 0;
    virtual QString lineStyle() const = 0;
    virtual double lineWidth() const = 0;
    virtual QColor lineColor() const = 0;
};

} // namespace Report::Decorator::Entities::Interfaces
