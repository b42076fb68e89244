#include "PrpdPlot.h"

#include "data/entities/DiagramData.h"
#include "data/entities/SparkelMeasure.h"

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

QwtLinearColorMap *greenToRed()
{
    return new QwtLinearColorMap(Qt::green, Qt::red, QwtColorMap::RGB);
}

} // namespace

struct PrpdPlot::Private
{
    QwtPlotGrid *grid = nullptr;
    QVariant measure;
    QwtPlotSpectroCurve *curve = nullptr;
    QVector<QwtPoint3D> samples; // what the curve holds (its store is not public)
    QwtScaleWidget *colorBar = nullptr;
    QwtInterval colorRange{0.0, 100.0};
};

PrpdPlot::PrpdPlot(QQuickItem *parent)
    : CachedPlotItem(parent)
    , d(std::make_unique<Private>())
{
    QwtPlot *plot = plotWidget();
    d->grid = new QwtPlotGrid();
    d->curve = new QwtPlotSpectroCurve(QString());

    // The colour bar and the curve each own their colour map.
    d->colorBar = plot->axisWidget(QwtPlot::yRight);
    d->colorBar->setColorBarEnabled(true);
    d->colorBar->setColorMap(d->colorRange, greenToRed());

    plot->enableAxis(QwtPlot::yRight);
    setAxisTitle(QwtPlot::yLeft, QStringLiteral("Level"));
    setAxisTitle(QwtPlot::yRight, QStringLiteral("Quantity"));

    plot->setAxisScale(QwtPlot::yRight, 0, 100);
    plot->setAxisScale(QwtPlot::yLeft, 0, 100);

    plot->enableAxis(QwtPlot::xBottom);
    setAxisTitle(QwtPlot::xBottom, QStringLiteral("t/ms"));

    d->curve->setColorRange(d->colorRange);
    d->curve->setPenWidth(4);
    d->curve->setColorMap(greenToRed());

    d->grid->attach(plot);
    d->curve->attach(plot);
}

PrpdPlot::~PrpdPlot() = default;

QVariant PrpdPlot::Measure() const
{
    return d->measure;
}

void PrpdPlot::SetMeasure(const QVariant &value)
{
    if (value == d->measure)
        return;
    d->measure = value;

    auto *entry = value.value<DiagramData *>();
    auto *measure = entry ? qobject_cast<SparkelMeasure *>(entry->parent()) : nullptr;
    if (measure) {
        const double xScale = measure->PrpdWidth() / measure->PrpdXrange();
        const double yScale = measure->PrpdHeight() / measure->PrpdYrange();
        const double height = measure->PrpdHeight();
        const auto cells = measure->PrpdPoints();
        QVector<QwtPoint3D> samples;
        samples.reserve(cells.size());
        for (const auto &cell : cells) {
            if (cell.value == 0)
                continue;
            samples.append(QwtPoint3D(double(cell.x) / xScale, (height - double(cell.y)) / yScale, double(cell.value)));
        }
        d->curve->setSamples(samples);
        d->samples = samples;
        reload();
    }
    emit measureChanged();
}

QImage PrpdPlot::image()
{
    render();
    return cachedImage();
}

const QVector<QwtPoint3D> &PrpdPlot::samples() const
{
    return d->samples;
}

} // namespace Sparkel::Plot
