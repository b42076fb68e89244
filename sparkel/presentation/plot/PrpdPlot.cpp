/*
 * Renders one measure's PRPD matrix offscreen with Qwt as a spectro curve of coloured dots over a
 * grid. The level axis is fixed at 0 to 100, and a colour bar on the right axis covers the same 0
 * to 100 count range. SetMeasure turns the measure's matrix cells into plot coordinates and
 * schedules a render. render() fills the cached image, and paint() copies it or schedules a render
 * when the sizes differ.
 */
#include "PrpdPlot.h"

#include "PlotPicture.h"
#include "data/entities/DiagramData.h"
#include "data/entities/SparkelMeasure.h"

#include <QTimer>

#include <qwt_color_map.h>
#include <qwt_interval.h>
#include <qwt_plot.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_spectrocurve.h>
#include <qwt_point_3d.h>
#include <qwt_scale_widget.h>

namespace Sparkel::Plot {

using Sparkel::Entities::Measures::DiagramData;
using Sparkel::Entities::Measures::SparkelMeasure;

namespace {

// Returns a new map on each call, so the colour bar and the curve get separate objects.
QwtLinearColorMap *greenToRed()
{
    return new QwtLinearColorMap(Qt::green, Qt::red, QwtColorMap::RGB);
}

} // namespace

struct PrpdPlot::Private
{
    std::unique_ptr<QwtPlot> plot;
    QwtPlotGrid *grid = nullptr;
    QVariant measure;
    QImage image;
    QwtPlotSpectroCurve *curve = nullptr;
    QwtLinearColorMap *colorMap = nullptr;
    QwtScaleWidget *colorBar = nullptr;
    // Shared count range of the curve's colours and the colour bar.
    QwtInterval colorRange{0.0, 100.0};
    QFont titleFont;
};

PrpdPlot::PrpdPlot(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , d(std::make_unique<Private>())
{
    d->plot = std::make_unique<QwtPlot>();
    d->grid = new QwtPlotGrid();
    d->curve = new QwtPlotSpectroCurve(QString());

    applyPlainWhiteLook(*d->plot);

    // The colour bar and the curve each own their colour map.
    d->colorMap = greenToRed();
    d->colorBar = d->plot->axisWidget(QwtPlot::yRight);
    d->colorBar->setColorBarEnabled(true);
    d->colorBar->setColorMap(d->colorRange, greenToRed());

    d->plot->enableAxis(QwtPlot::yRight);
    d->titleFont.setPointSize(10);

    setAxisTitle(*d->plot, QwtPlot::yLeft, QStringLiteral("Level"), d->titleFont);
    setAxisTitle(*d->plot, QwtPlot::yRight, QStringLiteral("Quantity"), d->titleFont);

    d->plot->setAxisScale(QwtPlot::yRight, 0, 100);
    d->plot->setAxisScale(QwtPlot::yLeft, 0, 100);

    d->plot->enableAxis(QwtPlot::xBottom);
    setAxisTitle(*d->plot, QwtPlot::xBottom, QStringLiteral("t/ms"), d->titleFont);

    d->curve->setColorRange(d->colorRange);
    d->curve->setPenWidth(4);
    d->curve->setColorMap(d->colorMap);

    d->grid->attach(d->plot.get());
    d->curve->attach(d->plot.get());
}

PrpdPlot::~PrpdPlot() = default;

QVariant PrpdPlot::Measure() const
{
    return d->measure;
}

void PrpdPlot::SetMeasure(const QVariant &value)
{
    // An equal value is ignored without a signal.
    if (value == d->measure)
        return;
    d->measure = value;

    auto *entry = value.value<DiagramData *>();
    auto *measure = entry ? qobject_cast<SparkelMeasure *>(entry->parent()) : nullptr;
    if (measure) {
        // Matrix units per axis unit: with PrpdWidth 200 and PrpdXrange 20, xScale is 10, so cell
        // x 50 is placed at 5 ms.
        const double xScale = measure->PrpdWidth() / measure->PrpdXrange();
        const double yScale = measure->PrpdHeight() / measure->PrpdYrange();
        const double height = measure->PrpdHeight();
        const auto cells = measure->PrpdPoints();
        QVector<QwtPoint3D> samples;
        samples.reserve(cells.size());
        for (const auto &cell : cells) {
            // Empty cells draw no dot.
            if (cell.value == 0)
                continue;
            // Row 0 is the matrix top, so y is flipped: with PrpdHeight 100 and PrpdYrange 100,
            // cell y 30 lands at level 70.
            samples.append(QwtPoint3D(double(cell.x) / xScale, (height - double(cell.y)) / yScale, double(cell.value)));
        }
        d->curve->setSamples(samples);
        reload();
    }
    emit measureChanged();
}

QImage PrpdPlot::image()
{
    render();
    return d->image;
}

QImage PrpdPlot::image(qreal pixelRatio)
{
    return renderPlotPicture(*d->plot, pictureSize(*this), pixelRatio);
}

QwtPlot *PrpdPlot::plotWidget() const
{
    return d->plot.get();
}

void PrpdPlot::paint(QPainter *painter)
{
    if (!paintCachedPicture(*painter, *this, d->image))
        reload();
}

void PrpdPlot::reload()
{
    QTimer::singleShot(0, this, [this] { render(); });
}

void PrpdPlot::render()
{
    d->image = renderPlotPicture(*d->plot, pictureSize(*this));
    update();
}

} // namespace Sparkel::Plot
