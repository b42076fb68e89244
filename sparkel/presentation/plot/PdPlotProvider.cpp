/*
 * A QObject whose generatePlots slot accepts a measure set and returns at once; nothing here emits
 * plotsReady.
 */
#include "PdPlotProvider.h"

#include "data/entities/MeasureSet.h"
#include "data/entities/SparkelMeasure.h"

namespace Sparkel::Plot {

PdPlotProvider::PdPlotProvider(QObject *parent)
    : QObject(parent)
{
}

PdPlotProvider::~PdPlotProvider() = default;

void PdPlotProvider::generatePlots(std::shared_ptr<Sparkel::Entities::Measures::MeasureSet> measureSet)
{
    Q_UNUSED(measureSet)
}

} // namespace Sparkel::Plot
