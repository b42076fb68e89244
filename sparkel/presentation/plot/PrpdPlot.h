#pragma once

#include "CachedPlotItem.h"

#include <QImage>
#include <QVariant>
#include <QVector>

#include <qwt_point_3d.h>

#include <memory>

namespace Sparkel::Plot {

// The phase-resolved partial-discharge pattern of one sensor measurement: one
// dot per non-empty matrix cell, placed by phase time and level and coloured by
// its pulse count (green to red, explained by the colour bar on the right).
class PrpdPlot : public CachedPlotItem
{
    Q_OBJECT
    Q_PROPERTY(QVariant measure READ Measure WRITE SetMeasure NOTIFY measureChanged)

public:
    explicit PrpdPlot(QQuickItem *parent = nullptr);
    ~PrpdPlot() override;

    QVariant Measure() const;
    void SetMeasure(const QVariant &value);

    // Renders at once at the item's size and returns the new picture.
    QImage image();
    // The same picture drawn finer, for print.
    using CachedPlotItem::image;

    // The dots of the current pattern (time, level, count), as the curve holds them.
    const QVector<QwtPoint3D> &samples() const;

signals:
    void measureChanged();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Sparkel::Plot
