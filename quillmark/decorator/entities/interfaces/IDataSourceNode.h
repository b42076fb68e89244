/*
 * Declares the settings of a data source node: its kind as DataSourceTyp, its origin as SourceTyp,
 * plus open role, columnDelimeter, encoding and value as text.
 */
#pragma once

#include "decorator/entities/enumerations/DataSourceType.h"
#include "decorator/entities/enumerations/SourceType.h"

#include <QString>

namespace Report::Decorator::Entities::Interfaces {

class IDataSourceNode
{
public:
    virtual ~IDataSourceNode() = default;
    virtual Enumerations::DataSourceType::DataSourceTyp dsType() const = 0;
    virtual QString openRole() const = 0;
    virtual Enumerations::SourceType::SourceTyp source() const = 0;
    virtual QString columnDelimeter() const = 0;
    virtual QString encoding() const = 0;
    virtual QString value() const = 0;
};

} // namespace Report::Decorator::Entities::Interfaces
