#pragma once

#include "BaseMeasureViewModel.h"

#include <memory>

namespace Sparkel::ViewModels {

// The background-noise measurement of the evaluation. The instance that reads a
// folder publishes its set as the measure manager's background-noise set, and
// every instance shows that set whenever it changes.
class BackgroundNoiseLevelViewModel : public BaseMeasureViewModel
{
    Q_OBJECT

public:
    explicit BackgroundNoiseLevelViewModel(QObject *parent = nullptr);
    ~BackgroundNoiseLevelViewModel() override;

public slots:
    void HandleLoadedchanged(bool loaded);
    void HandleMeasureRemoved(std::shared_ptr<Sparkel::Manager::Interfaces::IMeasureSet> measureSet);
    void HandleBNLChanged();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Sparkel::ViewModels
