#include "PlotPicture.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QQuickPaintedItem>
#include <QResizeEvent>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_text.h>

namespace Sparkel::Plot {

namespace {

// A widget that was never shown keeps its resize events pending until it is
// rendered; the scale widgets would then map their ticks with the geometry of
// the previous render while the canvas already uses the new one. Deliver them
// first, parents before children (a parent's resize lays its children out).
void deliverPendingResizes(QWidget &widget)
{
    if (widget.testAttribute(Qt::WA_PendingResizeEvent)) {
        widget.setAttribute(Qt::WA_PendingResizeEvent, false);
        QResizeEvent event(widget.size(), QSize());
        QCoreApplication::sendEvent(&widget, &event);
    }
    for (auto *child : widget.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        deliverPendingResizes(*child);
}

} // namespace

QImage renderPlotPicture(QwtPlot &plot, const QSize &size, qreal pixelRatio)
{
    if (pixelRatio <= 0)
        pixelRatio = 1.0;
    const QSize pixels = (QSizeF(size) * pixelRatio).toSize();
    // Not cleared on purpose: the plot's white window background covers every pixel.
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(pixelRatio);

    plot.resize(size);
    plot.updateLayout();
    deliverPendingResizes(plot);
    plot.replot();
    QPainter painter(&image);
    plot.render(&painter, QPoint(0, 0), QRegion(),
                QWidget::RenderFlags(QWidget::DrawWindowBackground | QWidget::DrawChildren));
    return image;
}

void applyPlainWhiteLook(QwtPlot &plot)
{
    plot.setCanvasBackground(QBrush(Qt::white));
    plot.setFrameShadow(QFrame::Plain);
    if (auto *canvas = qobject_cast<QwtPlotCanvas *>(plot.canvas()))
        canvas->setFrameStyle(QFrame::NoFrame);
    QPalette palette = plot.palette();
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::white));
    plot.setPalette(palette);
    plot.setCanvasBackground(QBrush(Qt::white));
}

void setAxisTitle(QwtPlot &plot, int axis, const QString &title, const QFont &font)
{
    QwtText text(title);
    text.setFont(font);
    plot.setAxisTitle(axis, text);
}

QSize pictureSize(const QQuickPaintedItem &item)
{
    return item.contentsBoundingRect().size().toSize();
}

bool paintCachedPicture(QPainter &painter, const QQuickPaintedItem &item, const QImage &picture)
{
    if (pictureSize(item) != picture.size())
        return false;
    painter.drawImage(QPointF(0, 0), picture);
    return true;
}

} // namespace Sparkel::Plot
