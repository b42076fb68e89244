#pragma once

#include <QImage>
#include <QSize>

class QwtPlot;

namespace Sparkel::Plot {

// Draws an offscreen plot widget into a new picture of the given size (device
// independent pixels). A pixel ratio above 1 gives a finer picture of the same
// layout, for print: fonts, pens and spacing keep their proportions.
QImage renderPlotPicture(QwtPlot &plot, const QSize &size, qreal pixelRatio = 1.0);

// The same look for every offscreen plot: white window and canvas, no frames.
void applyPlainWhiteLook(QwtPlot &plot);

} // namespace Sparkel::Plot
