#pragma once

namespace Report::Decorator::Entities::Interfaces {

// The header or footer band of a group band. Declared for layouts with grouped
// rows; no layout of this system has groups, so nothing implements or calls it.
class IGroupHeaderFooterNode
{
public:
    IGroupHeaderFooterNode() = default;
    IGroupHeaderFooterNode(const IGroupHeaderFooterNode &) = default;
    IGroupHeaderFooterNode(IGroupHeaderFooterNode &&) = default;
    IGroupHeaderFooterNode &operator=(const IGroupHeaderFooterNode &) = default;
    IGroupHeaderFooterNode &operator=(IGroupHeaderFooterNode &&) = default;
    virtual ~IGroupHeaderFooterNode() = default;

    // Band height in millimetres.
    virtual double height() const = 0;
};

} // namespace Report::Decorator::Entities::Interfaces
