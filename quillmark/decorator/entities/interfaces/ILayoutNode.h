/*
 * Declares the root of a layout: its version, name and ReportTyp, one option node, a page header
 * and a page footer, and lists of data source and detail nodes, all held by shared pointer.
 */
#pragma once

#include "decorator/entities/enumerations/ReportType.h"

#include <QString>

#include <memory>
#include <vector>

namespace Report::Decorator::Entities {
class OptionNode;
class DataSourceNode;
class PageHeaderFooterNode;
class DetailNode;
} // namespace Report::Decorator::Entities

namespace Report::Decorator::Entities::Interfaces {

class ILayoutNode
{
public:
    virtual ~ILayoutNode() = default;
    virtual QString version() const = 0;
    virtual QString name() const = 0;
    virtual Enumerations::ReportType::ReportTyp reportType() const = 0;
    virtual std::shared_ptr<OptionNode> optionen() const = 0;
    // Returned by value, so a caller gets its own vector of shared pointers to the same nodes.
    virtual std::vector<std::shared_ptr<DataSourceNode>> datasources() const = 0;
    virtual std::shared_ptr<PageHeaderFooterNode> pageheader() const = 0;
    virtual std::shared_ptr<PageHeaderFooterNode> pagefooter() const = 0;
    virtual std::vector<std::shared_ptr<DetailNode>> details() const = 0;
};

} // namespace Report::Decorator::Entities::Interfaces
