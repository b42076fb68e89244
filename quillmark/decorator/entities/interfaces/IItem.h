/*
 * Declares the common item contract: a QUuid identity, handBack lookup of an item by uuid or by
 * attribute kind, writing to XML, painting, and classBegin and componentComplete.
 */
#pragma once

#include "decorator/entities/enumerations/AttributeType.h"

#include <QUuid>

#include <memory>

class QPainter;
class QXmlStreamWriter;

namespace Report::Decorator::Entities::Interfaces {

class IItem
{
public:
    virtual ~IItem() = default;
    virtual QUuid uuid() const = 0;
    virtual std::shared_ptr<IItem> handBack(const QUuid &uuid) = 0;
    virtual std::shared_ptr<IItem> handBack(Enumerations::AttributeType::AttributeTyp type) = 0;
    virtual void write(QXmlStreamWriter &writer) = 0;
    virtual void paint(QPainter *painter) = 0;
    virtual void componentComplete() = 0;
    virtual void classBegin() = 0;
};

} // namespace Report::Decorator::Entities::Interfaces
