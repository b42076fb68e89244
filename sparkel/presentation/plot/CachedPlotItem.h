#pragma once

#include <QFont>
#include <QImage>
#include <QQuickPaintedItem>

#include <memory>

class QwtPlot;

namespace Sparkel::Plot {

// A painted item that shows an offscreen Qwt plot (no parent, never shown, white
// and without frames) through a cached picture. The plot is rendered into the
// picture when the subclass schedules it (new data) or the item's size changes;
// paint() only copies the picture and never renders.
class CachedPlotItem : public QQuickPaintedItem
{
    Q_OBJECT

public:
    ~CachedPlotItem() override;

    // The current plot drawn finer (pixelRatio device pixels per item unit), for
    // print; the cached picture stays as it is.
    QImage image(qreal pixelRatio);

    // The offscreen plot widget (never shown), for inspection.
    QwtPlot *plotWidget() const;

    void paint(QPainter *painter) override;

protected:
    explicit CachedPlotItem(QQuickItem *parent);

    // Gives an axis its title in the plots' title font (10 points).
    void setAxisTitle(int axis, const QString &title);

    // Schedules render() through the event loop; a render still pending when
    // the item is destroyed does nothing.
    void reload();
    // Renders the plot at the item's size into the cached picture and repaints.
    void render();
    // The picture of the last render; null before the first.
    const QImage &cachedImage() const;

private:
    std::unique_ptr<QwtPlot> m_plot;
    QImage m_image;
    QFont m_titleFont;
};

} // namespace Sparkel::Plot
