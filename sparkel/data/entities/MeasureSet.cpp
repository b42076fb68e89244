/*
 * Implements a measure set that holds up to seven sensor measures in fixed slots, free-text notes,
 * a selection flag and a list of picture entries. Measures are shared through std::shared_ptr and
 * can be replaced or cleared at any time. Pictures are raw pointers that the set parents and drops
 * from its list when they are destroyed. Of the setters only SetSelected notifies, and Date
 * prefers the internal measure's date over the set's own creation date.
 */
#include "MeasureSet.h"

#include "DiagramData.h"
#include "PropertyChange.h"
#include "SparkelMeasure.h"

#include <algorithm>

namespace Sparkel::Entities::Measures {

namespace {

// Registering both pointer forms at static initialisation lets a set travel in a QVariant either
// as the concrete object or as the shared interface.
const int measureSetPointerTypeId = qRegisterMetaType<MeasureSet *>();
const int sharedSetTypeId = qRegisterMetaType<std::shared_ptr<Sparkel::Manager::Interfaces::IMeasureSet>>();

} // namespace

// Measures start empty, the date is the day of construction, and a new set starts selected.
struct MeasureSet::Private
{
    QUuid id = QUuid::createUuid();
    QString folder;
    QString recommendation;
    QString objectType;
    QString termination;
    QString cable;
    QString description;
    std::shared_ptr<SparkelMeasure> internal;
    std::shared_ptr<SparkelMeasure> flex;
    std::shared_ptr<SparkelMeasure> parabolic;
    std::shared_ptr<SparkelMeasure> contactProbe;
    std::shared_ptr<SparkelMeasure> hfct;
    std::shared_ptr<SparkelMeasure> tev;
    std::shared_ptr<SparkelMeasure> lrhr;
    QDate date = QDate::currentDate();
    bool selected = true;
    // Ownership rests on QObject parenting, which AddPicture sets up, not on this vector.
    std::vector<DiagramData *> pictures;
};

MeasureSet::MeasureSet(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    Q_UNUSED(measureSetPointerTypeId)
    Q_UNUSED(sharedSetTypeId)
}

// Pictures are QObject children of the set and go with it; the list is dropped
// first so that their destruction finds nothing to update.
MeasureSet::~MeasureSet()
{
    // The lambdas from AddPicture capture this and reach d, which is freed before the QObject base
    // deletes the child pictures, so those connections are cut here.
    for (DiagramData *picture : d->pictures)
        disconnect(picture, nullptr, this, nullptr);
    d->pictures.clear();
}

QUuid const &MeasureSet::Id() const
{
    return d->id;
}
QString const &MeasureSet::Folder() const
{
    return d->folder;
}
QString const &MeasureSet::Recommendation() const
{
    return d->recommendation;
}
QString const &MeasureSet::ObjectType() const
{
    return d->objectType;
}
QString const &MeasureSet::Termination() const
{
    return d->termination;
}
QString const &MeasureSet::Cable() const
{
    return d->cable;
}
QString const &MeasureSet::Description() const
{
    return d->description;
}
bool MeasureSet::Selected() const
{
    return d->selected;
}
std::vector<DiagramData *> MeasureSet::Pictures() const
{
    return d->pictures;
}
std::shared_ptr<SparkelMeasure> MeasureSet::Internal() const
{
    return d->internal;
}
std::shared_ptr<SparkelMeasure> MeasureSet::Flex() const
{
    return d->flex;
}
std::shared_ptr<SparkelMeasure> MeasureSet::Parabolic() const
{
    return d->parabolic;
}
std::shared_ptr<SparkelMeasure> MeasureSet::ContactProbe() const
{
    return d->contactProbe;
}
std::shared_ptr<SparkelMeasure> MeasureSet::HFCT() const
{
    return d->hfct;
}
std::shared_ptr<SparkelMeasure> MeasureSet::TEV() const
{
    return d->tev;
}
std::shared_ptr<SparkelMeasure> MeasureSet::LRHR() const
{
    return d->lrhr;
}

QDate const &MeasureSet::Date() const
{
    // Example: with an internal measure the set reports that measure's date; without one it
    // reports the day the set was constructed.
    return d->internal ? d->internal->Date() : d->date;
}

void MeasureSet::AddPicture(DiagramData *picture)
{
    // A null picture is ignored. Adding the same picture twice lists it twice with two
    // connections, and its destruction then removes both, because std::remove drops every equal
    // entry.
    if (!picture)
        return;
    // The set owns its pictures; one deleted elsewhere leaves the list at once.
    picture->setParent(this);
    // The pointer is only compared, never used: by then it is no DiagramData any more.
    connect(picture, &QObject::destroyed, this, [this, picture] {
        auto &list = d->pictures;
        list.erase(std::remove(list.begin(), list.end(), picture), list.end());
    });
    d->pictures.push_back(picture);
}

std::shared_ptr<SparkelMeasure> MeasureSet::MeasureByType(MeasureType type) const
{
    switch (type) {
    case Enumerations::Flex:
        return d->flex;
    case Enumerations::Internal:
        return d->internal;
    case Enumerations::Parabolic:
        return d->parabolic;
    case Enumerations::ContactProbe:
        return d->contactProbe;
    case Enumerations::HFCT:
        return d->hfct;
    case Enumerations::TEV:
        return d->tev;
    case Enumerations::LRHR:
        return d->lrhr;
    }
    // Reached for any value outside the seven kinds, such as 0 for a measure without a kind yet,
    // and the result is an empty pointer.
    return {};
}

void MeasureSet::SetFolder(QString const &folder)
{
    d->folder = folder;
}
// Passing an empty pointer clears the slot. Date and Measures see the change at their next call,
// and no signal is sent.
void MeasureSet::SetInternal(std::shared_ptr<SparkelMeasure> measure)
{
    d->internal = std::move(measure);
}
void MeasureSet::SetFlex(std::shared_ptr<SparkelMeasure> measure)
{
    d->flex = std::move(measure);
}
void MeasureSet::SetParabolic(std::shared_ptr<SparkelMeasure> measure)
{
    d->parabolic = std::move(measure);
}
void MeasureSet::SetContactProbe(std::shared_ptr<SparkelMeasure> measure)
{
    d->contactProbe = std::move(measure);
}
void MeasureSet::SetHFCT(std::shared_ptr<SparkelMeasure> measure)
{
    d->hfct = std::move(measure);
}
void MeasureSet::SetTEV(std::shared_ptr<SparkelMeasure> measure)
{
    d->tev = std::move(measure);
}
void MeasureSet::SetLRHR(std::shared_ptr<SparkelMeasure> measure)
{
    d->lrhr = std::move(measure);
}

void MeasureSet::SetRecommendation(QString const &text)
{
    // The comparison only skips a needless assignment; no signal follows either way.
    if (d->recommendation != text)
        d->recommendation = text;
}

void MeasureSet::SetObjectType(QString const &text)
{
    if (d->objectType != text)
        d->objectType = text;
}

void MeasureSet::SetTermination(QString const &text)
{
    if (d->termination != text)
        d->termination = text;
}

void MeasureSet::SetCable(QString const &text)
{
    if (d->cable != text)
        d->cable = text;
}

void MeasureSet::SetDescription(QString const &text)
{
    if (d->description != text)
        d->description = text;
}

void MeasureSet::SetSelected(bool selected)
{
    // Unlike the other setters, this one announces the change through SelectedChanged.
    Utils::assignAndNotify(this, &MeasureSet::SelectedChanged, d->selected, selected);
}

QList<std::shared_ptr<SparkelMeasure>> MeasureSet::Measures() const
{
    QList<std::shared_ptr<SparkelMeasure>> present;
    // The initializer list copies all seven pointers, empty ones included, and the test skips the
    // empty ones. For example, a set with only internal and TEV measures yields those two,
    // internal first, and a set with none yields an empty list.
    for (const auto &measure : {d->flex, d->internal, d->contactProbe, d->parabolic, d->hfct, d->tev, d->lrhr}) {
        if (measure)
            present.append(measure);
    }
    return present;
}

} // namespace Sparkel::Entities::Measures
