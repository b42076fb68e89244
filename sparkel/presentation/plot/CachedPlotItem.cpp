/*
 * Keeps its own QwtPlot and a cached image of it. paint() draws the cached image when its size
 * matches the item; otherwise it schedules render() for the next turn of the event loop, which
 * rebuilds the image and calls update() so that paint runs again. image() renders a separate
 * picture at a chosen pixel ratio and leaves the cache alone.
 */
#include "CachedPlotItem.h"

#include "PlotPicture.h"

#include <QPainter>
#include <QTimer>

#include <qwt_plot.h>
#include <qwt_text.h>

namespace Sparkel::Plot {

CachedPlotItem::CachedPlotItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , m_plot(std::make_unique<QwtPlot>())
{
    applyPlainWhiteLook(*m_plot);
    m_titleFont.setPointSize(10);
}

CachedPlotItem::~CachedPlotItem() = default;

QImage CachedPlotItem::image(qreal pixelRatio)
{
    return renderPlotPicture(*m_plot, contentsBoundingRect().size().toSize(), pixelRatio);
}

QwtPlot *CachedPlotItem::plotWidget() const
{
    return m_plot.get();
}

void CachedPlotItem::paint(QPainter *painter)
{
    // On a size mismatch nothing is drawn in this frame; the next paint shows the newly rendered
    // picture.
    if (contentsBoundingRect().size().toSize() == m_image.size())
        painter->drawImage(QPointF(0, 0), m_image);
    else
        reload();
}

void CachedPlotItem::setAxisTitle(int axis, const QString &title)
{
    QwtText text(title);
    text.setFont(m_titleFont);
    m_plot->setAxisTitle(axis, text);
}

void CachedPlotItem::reload()
{
    QTimer::singleShot(0, this, [this] { render(); });
}

void CachedPlotItem::render()
{
    m_image = renderPlotPicture(*m_plot, contentsBoundingRect().size().toSize());
    update();
}

const QImage &CachedPlotItem::cachedImage() const
{
    return m_image;
}

} // namespace Sparkel::Plot
