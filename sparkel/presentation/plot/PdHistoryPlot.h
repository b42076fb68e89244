#pragma once

#include "CachedPlotItem.h"

#include <QImage>
#include <QVariant>

#include <memory>

namespace Sparkel::Plot {

// The history of one sensor measurement over its recording intervals: a bar per
// interval for the level (green, amber or red by the measurement's own level
// thresholds), the pulses per cycle as a black curve on the right axis and a
// dotted blue line at the average level.
class PdHistoryPlot : public CachedPlotItem
{
    Q_OBJECT
    Q_PROPERTY(QVariant measure READ Measure WRITE SetMeasure NOTIFY measureChanged)

public:
    explicit PdHistoryPlot(QQuickItem *parent = nullptr);
    ~PdHistoryPlot() override;

    QVariant Measure() const;
    void SetMeasure(const QVariant &value);

    // Renders at once at the item's size; valid until the next render.
    const QImage &image();
    // The same picture drawn finer, for print.
    using CachedPlotItem::image;

signals:
    void measureChanged();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Sparkel::Plot
