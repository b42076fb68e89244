/*
 * Declares read access to alignment, both as text and as Qt::Alignment flags.
 */
#pragma once

#include <QString>

namespace Report::Decorator::Entities::Interfaces {

class IAlignmentAttribute
{
public:
    virtual ~IAlignmentAttribute() = default;
    virtual QString alignment() const = 0;
    virtual Qt::Alignment alignmentFlag() const = 0;
};

} // namespace Report::Decorator::Entities::Interfaces
