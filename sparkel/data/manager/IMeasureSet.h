/*
 * Read-only view of one tested object's measurement: its identity, descriptive texts, date,
 * selection state, pictures and one shared SparkelMeasure per sensor kind. The entity classes are
 * only forward-declared, so including this header does not pull in their definitions. The
 * interface id and the shared_ptr meta-type let a set be cast from plug-in objects and carried in
 * a QVariant or a queued signal.
 */
#pragma once

#include "data/entities/MeasureType.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QUuid>

#include <memory>
#include <vector>

namespace Sparkel::Entities::Measures {
class DiagramData;
class SparkelMeasure;
} // namespace Sparkel::Entities::Measures

namespace Sparkel::Manager::Interfaces {

// One tested object's measurement as the rest of the plug-in reads it.
class IMeasureSet
{
public:
    using DiagramData = Sparkel::Entities::Measures::DiagramData;
    using SparkelMeasure = Sparkel::Entities::Measures::SparkelMeasure;
    using MeasureType = Sparkel::Entities::Enumerations::MeasureType;

    virtual ~IMeasureSet() = default;

    virtual QUuid const &Id() const = 0;
    virtual QString const &Folder() const = 0;
    virtual QDate const &Date() const = 0;
    virtual QString const &Recommendation() const = 0;
    virtual QString const &ObjectType() const = 0;
    virtual QString const &Termination() const = 0;
    virtual QString const &Cable() const = 0;
    virtual QString const &Description() const = 0;
    virtual bool Selected() const = 0;
    // Raw pointers that the set keeps ownership of, so callers must not delete them.
    virtual std::vector<DiagramData *> Pictures() const = 0;
    // The set takes ownership of the entry.
    virtual void AddPicture(DiagramData *picture) = 0;
    // One accessor per sensor kind, matching the seven rows of the Sensors table.
    virtual std::shared_ptr<SparkelMeasure> Internal() const = 0;
    virtual std::shared_ptr<SparkelMeasure> Flex() const = 0;
    virtual std::shared_ptr<SparkelMeasure> Parabolic() const = 0;
    virtual std::shared_ptr<SparkelMeasure> ContactProbe() const = 0;
    virtual std::shared_ptr<SparkelMeasure> HFCT() const = 0;
    virtual std::shared_ptr<SparkelMeasure> TEV() const = 0;
    virtual std::shared_ptr<SparkelMeasure> LRHR() const = 0;
    virtual std::shared_ptr<SparkelMeasure> MeasureByType(MeasureType type) const = 0;
};

} // namespace Sparkel::Manager::Interfaces

Q_DECLARE_INTERFACE(Sparkel::Manager::Interfaces::IMeasureSet, "Manager::Interfaces::IMeasureSet")
Q_DECLARE_METATYPE(std::shared_ptr<Sparkel::Manager::Interfaces::IMeasureSet>)
