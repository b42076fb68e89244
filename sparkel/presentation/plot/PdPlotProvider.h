#pragma once

#include <QObject>

#include <memory>

namespace Sparkel::Entities::Measures {
class MeasureSet;
class SparkelMeasure;
} // namespace Sparkel::Entities::Measures

namespace Sparkel::Plot {

// Kept for the plug-in's interface: plots are made by the plot items themselves,
// so this provider makes none and never signals.
class PdPlotProvider : public QObject
{
    Q_OBJECT

public:
    explicit PdPlotProvider(QObject *parent = nullptr);
    ~PdPlotProvider() override;

public slots:
    void generatePlots(std::shared_ptr<Sparkel::Entities::Measures::MeasureSet> measureSet);

signals:
    void plotsReady(std::shared_ptr<Sparkel::Entities::Measures::SparkelMeasure> measure);
};

} // namespace Sparkel::Plot
