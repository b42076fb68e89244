/*
 * Declares a detail node that names its data source as text.
 */
#pragma once

#include <QString>

namespace Report::Decorator::Entities::Interfaces {

class IDetailNode
{
public:
    virtual ~IDetailNode() = default;
    virtual QString dataSource() const = 0;
};

} // namespace Report::Decorator::Entities::Interfaces
