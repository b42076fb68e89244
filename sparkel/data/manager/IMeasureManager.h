/*
 * Abstract access to the current evaluation's measure sets and its separate background-noise set.
 * Q_DECLARE_INTERFACE ties it to an id string so Qt can cast plug-in objects to it.
 */
#pragma once

#include "IMeasureSet.h"

#include <QObject>
#include <QUuid>

#include <memory>
#include <vector>

namespace Sparkel::Manager::Interfaces {

// The loaded measurement data of the current evaluation.
class IMeasureManager
{
public:
    virtual ~IMeasureManager() = default;

    virtual std::shared_ptr<IMeasureSet> BackgroundNoiseLevel() const = 0;
    virtual std::vector<std::shared_ptr<IMeasureSet>> MeasureSets() const = 0;
    virtual void AddMeasureSet(std::shared_ptr<IMeasureSet> measureSet) = 0;
    virtual void RemoveMeasureSet(std::shared_ptr<IMeasureSet> measureSet) = 0;
    // Selection is by the set's Id.
    virtual void SelectMeasureSet(QUuid const &id) = 0;
    virtual void Clear() = 0;
};

} // namespace Sparkel::Manager::Interfaces

Q_DECLARE_INTERFACE(Sparkel::Manager::Interfaces::IMeasureManager, "Interfaces::IMeasureManager")
