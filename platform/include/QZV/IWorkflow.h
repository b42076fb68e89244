#pragma once

#include <QString>

namespace QZV {
namespace Workflow {
namespace Interfaces {

// The device-neutral face of a workflow: the platform asks it for its name and
// the number of its steps; everything else happens in the workflow's QML.
class IWorkflow
{
public:
    virtual ~IWorkflow() = default;
    virtual QString Name() const = 0;
    virtual int StepCount() const = 0;
};

} // namespace Interfaces
} // namespace Workflow
} // namespace QZV
