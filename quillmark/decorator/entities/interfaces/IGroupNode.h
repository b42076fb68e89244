#pragma once

#include "decorator/entities/interfaces/IGroupHeaderFooterNode.h"

#include <QString>

#include <memory>

namespace Report::Decorator::Entities::Interfaces {

// A group band: the rows of a data source grouped by an expression, each group
// with a header and a footer band of its own. Declared for layouts with grouped
// rows; no layout of this system has groups, so nothing implements or calls it.
class IGroupNode
{
public:
    IGroupNode() = default;
    IGroupNode(const IGroupNode &) = default;
    IGroupNode(IGroupNode &&) = default;
    IGroupNode &operator=(const IGroupNode &) = default;
    IGroupNode &operator=(IGroupNode &&) = default;
    virtual ~IGroupNode() = default;

    // The expression whose value starts a new group when it changes.
    virtual QString groupExpression() const = 0;
    // Whether the group's header is printed again on every page the group spans.
    virtual bool reprintHeader() const = 0;
    virtual std::shared_ptr<IGroupHeaderFooterNode> groupHeader() const = 0;
    virtual std::shared_ptr<IGroupHeaderFooterNode> groupFooter() const = 0;
};

} // namespace Report::Decorator::Entities::Interfaces
