/*
 * Shares one background-noise measure set across instances through the measure manager. Loading a
 * folder publishes the set, and the manager's change signal makes every instance show it. When the
 * manager removes the set an instance shows, that instance resets to empty data.
 */
#include "BackgroundNoiseLevelViewModel.h"

#include "data/manager/MeasureManager.h"

namespace Sparkel::ViewModels {

struct BackgroundNoiseLevelViewModel::Private
{
    std::shared_ptr<Manager::MeasureManager> manager;
};

BackgroundNoiseLevelViewModel::BackgroundNoiseLevelViewModel(QObject *parent)
    : BaseMeasureViewModel(parent)
    , d(std::make_unique<Private>())
{
    d->manager = Manager::MeasureManager::Instance();
    connect(this, &BaseMeasureViewModel::LoadedChanged, this, &BackgroundNoiseLevelViewModel::HandleLoadedchanged);
    connect(d->manager.get(), &Manager::MeasureManager::BackgroundNoiseLevelChanged, this,
            &BackgroundNoiseLevelViewModel::HandleBNLChanged);
    connect(d->manager.get(), &Manager::MeasureManager::MeasureRemoved, this,
            &BackgroundNoiseLevelViewModel::HandleMeasureRemoved);
}

BackgroundNoiseLevelViewModel::~BackgroundNoiseLevelViewModel() = default;

// Runs on every load, because setLoaded(true) emits even when Loaded was already true.
void BackgroundNoiseLevelViewModel::HandleLoadedchanged(bool loaded)
{
    // A reset does not withdraw the published set.
    if (loaded)
        d->manager->SetBackgroundNoiseLevel(CurrentMeasureSet());
}

void BackgroundNoiseLevelViewModel::HandleMeasureRemoved(
    std::shared_ptr<Sparkel::Manager::Interfaces::IMeasureSet> measureSet)
{
    // Pointer comparison: only the very set this instance shows triggers the reset, and a null
    // argument is ignored.
    if (measureSet && measureSet == CurrentMeasureSet())
        BaseMeasureViewModel::resetData();
}

void BackgroundNoiseLevelViewModel::HandleBNLChanged()
{
    // The instance that published the set shows it already (same id).
    SetMeasureSet(d->manager->BackgroundNoiseLevel());
}

} // namespace Sparkel::ViewModels
