#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QVariant>

#include <memory>

class QwtPlot;
class tst_Plots;

namespace Sparkel::Plot {

// The phase-resolved partial-discharge pattern of one sensor measurement: one
// dot per non-empty matrix cell, placed by phase time and level and coloured by
// its pulse count (green to red, explained by the colour bar on the right).
// An offscreen Qwt plot is rendered into a cached picture that paint() copies.
class PrpdPlot : public QQuickPaintedItem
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
    // The same picture drawn finer (pixelRatio device pixels per item unit), for
    // print; the cached picture stays as it is.
    QImage image(qreal pixelRatio);

    void paint(QPainter *painter) override;

signals:
    void measureChanged();

private:
    // The test reads the offscreen plot's items (curve, scales, colour bar).
    friend class ::tst_Plots;
    QwtPlot *plotWidget() const;

    // Schedules render() through the event loop; a render still pending when
    // the item is destroyed does nothing.
    void reload();
    // Renders the plot at the item's size into the cached picture and repaints.
    void render();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Sparkel::Plot
