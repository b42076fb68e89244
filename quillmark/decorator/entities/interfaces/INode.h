/*
 * Declares the contract of a layout node: sequence and id text, its NodeTyp, XML reading and
 * writing, painting, classBegin and componentComplete, and a ControlStat that can be read and set.
 */
#pragma once

#include "decorator/entities/enumerations/ControlState.h"
#include "decorator/entities/enumerations/NodeType.h"

#include <QString>

class QPainter;
class QXmlStreamReader;
class QXmlStreamWriter;

namespace Report::Decorator::Entities::Interfaces {

class INode
{
public:
    virtual ~INode() = default;
    virtual QString sequence() const = 0;
    virtual Enumerations::NodeType::NodeTyp type() const = 0;
    virtual QString idN() const = 0;
    virtual void write(QXmlStreamWriter &writer) = 0;
    virtual void read(QXmlStreamReader &reader, bool forCustom) = 0;
    virtual void paint(QPainter *painter) = 0;
    virtual void readMySelf(QXmlStreamReader &reader, bool forCustom) = 0;
    virtual void componentComplete() = 0;
    virtual void classBegin() = 0;
    // Inside an implementing class, the unqualified name ControlState means this getter and hides
    // the enumeration holder, which is why the return type is qualified here.
    virtual Enumerations::ControlState::ControlStat ControlState() const = 0;
    virtual void setControlState(Enumerations::ControlState::ControlStat state) = 0;
};

} // namespace Report::Decorator::Entities::Interfaces
