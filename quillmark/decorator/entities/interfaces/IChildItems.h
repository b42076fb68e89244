/*
 * Declares a container of child items: listing them as shared IItem pointers, writing them to an
 * XML stream, and reading them back with three flags and a parent QQuickItem.
 */
#pragma once

#include "decorator/entities/interfaces/IItem.h"

#include <memory>
#include <vector>

class QQuickItem;
class QXmlStreamReader;
class QXmlStreamWriter;

namespace Report::Decorator::Entities::Interfaces {

class IChildItems
{
public:
    virtual ~IChildItems() = default;
    virtual std::vector<std::shared_ptr<IItem>> childs() const = 0;
    virtual void writeChilds(QXmlStreamWriter &writer) = 0;
    virtual void readChilds(QXmlStreamReader &reader, bool forCustom, bool isHeader, bool isFooter,
                            QQuickItem *parent) = 0;
};

} // namespace Report::Decorator::Entities::Interfaces
