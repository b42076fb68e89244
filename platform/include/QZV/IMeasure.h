#pragma once

#include <QString>
#include <QtPlugin>

namespace QZV {
namespace Data {
namespace Interfaces {

// One measurement a device plug-in offers to the platform. The platform only
// hands these around; a plug-in that keeps its measurements to itself returns none.
class IMeasure
{
public:
    virtual ~IMeasure() = default;
};

} // namespace Interfaces
} // namespace Data
} // namespace QZV
