#pragma once

#include "IMeasureManager.h"

#include <QObject>

#include <memory>

namespace Sparkel::Entities::Interfaces {
class IBasicData;
}

namespace Sparkel::Manager {

// Process-wide holder of the loaded measure sets (in the results page's order),
// the background-noise set and the provider of the test's general data.
class MeasureManager : public QObject, public Interfaces::IMeasureManager
{
    Q_OBJECT
    Q_INTERFACES(Sparkel::Manager::Interfaces::IMeasureManager)

public:
    using IMeasureSet = Interfaces::IMeasureSet;
    using IBasicData = Sparkel::Entities::Interfaces::IBasicData;

    static std::shared_ptr<MeasureManager> Instance();
    ~MeasureManager() override;

    std::shared_ptr<IMeasureSet> BackgroundNoiseLevel() const override;
    std::vector<std::shared_ptr<IMeasureSet>> MeasureSets() const override;
    void AddMeasureSet(std::shared_ptr<IMeasureSet> measureSet) override;
    void RemoveMeasureSet(std::shared_ptr<IMeasureSet> measureSet) override;
    void SelectMeasureSet(QUuid const &id) override;
    void Clear() override;

    void RemoveMeasureSet(QUuid const &id);
    // Positions outside the list are refused: the list stays as it is.
    void Move(int from, int to);
    void SetBackgroundNoiseLevel(std::shared_ptr<IMeasureSet> measureSet);

    // The provider is not owned. A provider that is a QObject is forgotten when
    // it is destroyed, so BasicData() never hands out a dangling pointer.
    void SetBasicData(IBasicData *provider);
    IBasicData *BasicData() const;

signals:
    void BackgroundNoiseLevelChanged();
    void MeasureSetsChanged();
    void MeasureSelected(std::shared_ptr<Sparkel::Manager::Interfaces::IMeasureSet> measureSet);
    void MeasureRemoved(std::shared_ptr<Sparkel::Manager::Interfaces::IMeasureSet> measureSet);
    void dataChanged();

private:
    explicit MeasureManager(QObject *parent = nullptr);

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Sparkel::Manager
