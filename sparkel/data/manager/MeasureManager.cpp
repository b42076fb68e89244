/*
 * Keeps the evaluation's measure sets in one process-wide object reached through Instance(), which
 * creates it on first call under a mutex. The record holds the background-noise set, the ordered
 * list of sets and an optional general-data provider. Sets are found by Id. Add, remove, move and
 * clear emit MeasureSetsChanged after they change the list, and Clear swaps in a fresh record that
 * keeps only the provider.
 */
#include "MeasureManager.h"

#include "PropertyChange.h"
#include "SparkelLog.h"
#include "data/entities/IBasicData.h"

#include <QPointer>

#include <algorithm>
#include <mutex>
#include <utility>

namespace Sparkel::Manager {

namespace {

std::mutex instanceMutex;
std::shared_ptr<MeasureManager> instance;

} // namespace

struct MeasureManager::Private
{
    std::shared_ptr<IMeasureSet> backgroundNoise;
    std::vector<std::shared_ptr<IMeasureSet>> measureSets;
    IBasicData *basicData = nullptr;
    // Set when the provider is a QObject: it turns null when the provider goes.
    QPointer<QObject> basicDataObject;
    // Tells apart a provider that is not a QObject, whose QPointer is null from the start, and a
    // QObject provider that has since been destroyed.
    bool basicDataIsObject = false;
};

std::shared_ptr<MeasureManager> MeasureManager::Instance()
{
    std::lock_guard<std::mutex> lock(instanceMutex);
    if (!instance)
        instance.reset(new MeasureManager());
    return instance;
}

MeasureManager::MeasureManager(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    // Listeners may take the sets through queued connections or signal spies.
    qRegisterMetaType<std::shared_ptr<IMeasureSet>>();
}

MeasureManager::~MeasureManager() = default;

std::shared_ptr<MeasureManager::IMeasureSet> MeasureManager::BackgroundNoiseLevel() const
{
    return d->backgroundNoise;
}

std::vector<std::shared_ptr<MeasureManager::IMeasureSet>> MeasureManager::MeasureSets() const
{
    return d->measureSets;
}

void MeasureManager::AddMeasureSet(std::shared_ptr<IMeasureSet> measureSet)
{
    if (!measureSet)
        return;
    const auto sets = d->measureSets;
    for (const auto &listed : sets) {
        // A set whose Id is already listed is ignored without a signal; null entries are skipped.
        if (listed && listed->Id() == measureSet->Id())
            return;
    }
    d->measureSets.push_back(std::move(measureSet));
    emit MeasureSetsChanged();
}

void MeasureManager::RemoveMeasureSet(std::shared_ptr<IMeasureSet> measureSet)
{
    if (!measureSet)
        return;
    RemoveMeasureSet(measureSet->Id());
}

void MeasureManager::RemoveMeasureSet(QUuid const &id)
{
    if (id.isNull())
        return;
    auto &sets = d->measureSets;
    const auto found = std::find_if(sets.begin(), sets.end(),
                                    [&id](const std::shared_ptr<IMeasureSet> &set) { return set && set->Id() == id; });
    if (found == sets.end())
        return;
    // Held here so the set stays alive through MeasureRemoved even when the list held its last
    // reference; both signals fire after the erase.
    const std::shared_ptr<IMeasureSet> removed = *found;
    sets.erase(found);
    emit MeasureRemoved(removed);
    emit MeasureSetsChanged();
}

void MeasureManager::SelectMeasureSet(QUuid const &id)
{
    // Listeners may change the list while they handle the signal.
    const auto sets = d->measureSets;
    for (const auto &set : sets) {
        if (set && set->Id() == id) {
            emit MeasureSelected(set);
            return;
        }
    }
}

void MeasureManager::Move(int from, int to)
{
    auto &sets = d->measureSets;
    const int count = int(sets.size());
    // Both indices count in the current list, and to is applied after the removal: [A, B, C] with
    // Move(0, 2) gives [B, C, A], and Move(2, 0) gives [C, A, B]. Equal from and to still emits.
    if (from < 0 || from >= count || to < 0 || to >= count) {
        qCWarning(lcSparkel) << "Measure set move from" << from << "to" << to << "refused: the list holds" << count;
        return;
    }
    auto moved = std::move(sets[size_t(from)]);
    sets.erase(sets.begin() + from);
    sets.insert(sets.begin() + to, std::move(moved));
    emit MeasureSetsChanged();
}

void MeasureManager::SetBackgroundNoiseLevel(std::shared_ptr<IMeasureSet> measureSet)
{
    Utils::assignAndNotify(this, &MeasureManager::BackgroundNoiseLevelChanged, d->backgroundNoise,
                           std::move(measureSet));
}

void MeasureManager::SetBasicData(IBasicData *provider)
{
    d->basicData = provider;
    d->basicDataObject = dynamic_cast<QObject *>(provider);
    d->basicDataIsObject = !d->basicDataObject.isNull();
}

MeasureManager::IBasicData *MeasureManager::BasicData() const
{
    // A destroyed QObject provider reads as null; a non-QObject provider is returned as stored,
    // its lifetime left to whoever registered it.
    if (d->basicDataIsObject && d->basicDataObject.isNull())
        return nullptr;
    return d->basicData;
}

void MeasureManager::Clear()
{
    // The general-data provider registers once, when its page is made, so it
    // stays registered across a new evaluation.
    auto fresh = std::make_unique<Private>();
    fresh->basicData = d->basicData;
    fresh->basicDataObject = d->basicDataObject;
    fresh->basicDataIsObject = d->basicDataIsObject;
    // d points at the fresh record before the old one is destroyed, so code run while old sets are
    // released sees an empty manager. Only MeasureSetsChanged fires, not
    // BackgroundNoiseLevelChanged or MeasureRemoved.
    auto old = std::exchange(d, std::move(fresh));
    old.reset();
    emit MeasureSetsChanged();
}

} // namespace Sparkel::Manager
