/*
 * Declares one thing: a QUuid that identifies the object.
 */
#pragma once

#include <QUuid>

namespace Report::Decorator::Entities::Interfaces {

class IUnique
{
public:
    virtual ~IUnique() = default;
    virtual QUuid uuid() const = 0;
};

} // namespace Report::Decorator::Entities::Interfaces
