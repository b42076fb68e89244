#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QVariant>

#include <memory>

class QwtPlot;
class tst_Plots;

namespace Sparkel::Plot {

// The history of one sensor measurement over its recording intervals: a bar per
// interval for the level (green, amber or red by the measurement's own level
// thresholds), the pulses per cycle as a black curve on the right axis and a
// dotted blue line at the average level. An offscreen Qwt plot is rendered into
// a cached picture that paint() copies.
class PdHistoryPlot : public QQuickPaintedItem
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
    // The same picture drawn finer (pixelRatio device pixels per item unit), for
    // print; the cached picture stays as it is.
    QImage image(qreal pixelRatio);

    void paint(QPainter *painter) override;

signals:
    void measureChanged();

private:
    // The test reads the offscreen plot's items (bars, curves, scales).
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
