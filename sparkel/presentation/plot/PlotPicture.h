#pragma once

#include <QImage>
#include <QSize>

class QFont;
class QPainter;
class QQuickPaintedItem;
class QString;
class QwtPlot;

namespace Sparkel::Plot {

// Draws an offscreen plot widget into a new picture of the given size (device
// independent pixels). A pixel ratio above 1 gives a finer picture of the same
// layout, for print: fonts, pens and spacing keep their proportions.
QImage renderPlotPicture(QwtPlot &plot, const QSize &size, qreal pixelRatio = 1.0);

// The same look for every offscreen plot: white window and canvas, no frames.
void applyPlainWhiteLook(QwtPlot &plot);

// Gives an axis of the plot its title in the given font.
void setAxisTitle(QwtPlot &plot, int axis, const QString &title, const QFont &font);

// The item's content size in whole pixels: the size its cached picture is rendered at.
QSize pictureSize(const QQuickPaintedItem &item);

// Draws the cached picture at the item's origin when it has the item's size and
// answers true; a picture of another size draws nothing (a render is due).
bool paintCachedPicture(QPainter &painter, const QQuickPaintedItem &item, const QImage &picture);

} // namespace Sparkel::Plot
