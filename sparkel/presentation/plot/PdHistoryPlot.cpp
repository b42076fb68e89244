/*
 * Renders one measure's recording history offscreen with Qwt. SetMeasure finds the SparkelMeasure
 * owning the given DiagramData, fills the level bars, the PpC curve on the right axis and the
 * average line, rescales the axes and schedules a render. render() draws the plot into the cached
 * image at the item's size, and paint() only copies that image. image(pixelRatio) draws a
 * separate, finer picture from the same plot.
 */
#include "PdHistoryPlot.h"

#include "HistoryPpcChartItem.h"
#include "HistoryPpcScaleDraw.h"
#include "PlotPicture.h"
#include "data/entities/DiagramData.h"
#include "data/entities/SparkelMeasure.h"

#include <QTimer>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_symbol.h>

#include <algorithm>

namespace Sparkel::Plot {

using Sparkel::Entities::Measures::DiagramData;
using Sparkel::Entities::Measures::SparkelMeasure;

namespace {

const QColor barBad(QStringLiteral("#F00000"));
const QColor barRaised(QStringLiteral("#F1B500"));
const QColor barGood(QStringLiteral("#007700"));

// Deletes an item only when no plot holds it, so each item is freed exactly once.
void deleteIfDetached(QwtPlotItem *item)
{
    if (item && !item->plot())
        delete item;
}

} // namespace

struct PdHistoryPlot::Private
{
    std::unique_ptr<QwtPlot> plot;
    QwtPlotCurve *ppcCurve = nullptr;
    QwtSymbol *ppcSymbol = nullptr;
    HistoryPpcChartItem *bars = nullptr;
    // The last value given to SetMeasure, kept even when it names no measure.
    QVariant measure;
    QImage image;
    QFont titleFont;
    QwtPlotCurve *averageLine = nullptr;

    ~Private()
    {
        // Items attached to the plot die with it (below); the others are still ours.
        deleteIfDetached(ppcCurve);
        deleteIfDetached(bars);
        deleteIfDetached(averageLine);
    }
};

PdHistoryPlot::PdHistoryPlot(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , d(std::make_unique<Private>())
{
    d->plot = std::make_unique<QwtPlot>();
    applyPlainWhiteLook(*d->plot);
    d->titleFont.setPointSize(10);

    d->plot->enableAxis(QwtPlot::yRight);

    d->ppcCurve = new QwtPlotCurve(QString());
    d->bars = new HistoryPpcChartItem();

    d->ppcSymbol = new QwtSymbol(QwtSymbol::Ellipse);
    d->ppcSymbol->setSize(8, 8);
    d->ppcSymbol->setBrush(QBrush(Qt::black, Qt::SolidPattern));
    d->ppcSymbol->setPen(
        QPen(QBrush(Qt::transparent, Qt::SolidPattern), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));

    d->ppcCurve->setTitle(QStringLiteral("PpcHistory"));

    setAxisTitle(*d->plot, QwtPlot::yLeft, QStringLiteral("Level"), d->titleFont);
    setAxisTitle(*d->plot, QwtPlot::yRight, QStringLiteral("PpC"), d->titleFont);

    d->ppcCurve->setPen(Qt::black, 2, Qt::SolidLine);
    d->ppcCurve->setRenderHint(QwtPlotItem::RenderAntialiased, true);
    d->ppcCurve->setSymbol(d->ppcSymbol);
    // The PpC values get the right axis so their scale is set apart from the level bars on the
    // left.
    d->ppcCurve->setYAxis(QwtPlot::yRight);

    // Left on the default left axis, so the average shares the level bars' scale.
    d->averageLine = new QwtPlotCurve(QString());
    d->averageLine->setPen(QColor(Qt::blue), 3, Qt::DotLine);

    d->plot->setAutoReplot(true);
}

PdHistoryPlot::~PdHistoryPlot() = default;

QVariant PdHistoryPlot::Measure() const
{
    return d->measure;
}

void PdHistoryPlot::SetMeasure(const QVariant &value)
{
    // An equal value changes nothing and emits no signal.
    if (value == d->measure)
        return;
    d->measure = value;

    // A value that is not a DiagramData whose parent is a SparkelMeasure is still stored and
    // announced, but leaves the plot as it was.
    auto *entry = value.value<DiagramData *>();
    auto *measure = entry ? qobject_cast<SparkelMeasure *>(entry->parent()) : nullptr;
    if (measure) {
        const QList<double> ppc = measure->HistPpC();
        const int count = ppc.size();
        const double average = measure->AvgLevel();

        QVector<QPointF> ppcSamples;
        QStringList labels;
        // Point i is interval i+1: x runs 0 to count-1 while the labels read 1 to count, so with
        // three intervals the ticks 0, 1, 2 read 1, 2, 3.
        for (int i = 0; i < count; ++i) {
            ppcSamples.append(QPointF(i, ppc.at(i)));
            labels.append(QString::number(i + 1));
        }
        // The average line runs one interval beyond both ends.
        QVector<QPointF> averageSamples;
        // With three intervals the line has points at x = -1, 0, 1, 2 and 3.
        averageSamples.append(QPointF(-1, average));
        for (int i = 0; i < count; ++i)
            averageSamples.append(QPointF(i, average));
        averageSamples.append(QPointF(count, average));
        d->averageLine->setSamples(averageSamples);
        d->ppcCurve->setSamples(ppcSamples);

        d->bars->clearBars();
        const QList<double> levels = measure->HistLevel();
        QVector<double> heights;
        for (double level : levels) {
            // With LevelOk 20 and LevelBad 40, a level of 40 is red, 30 amber and 20 green.
            const QColor colour = level >= measure->LevelBad() ? barBad
                                  : level > measure->LevelOk() ? barRaised
                                                               : barGood;
            d->bars->appendBar(level, colour);
            heights.append(level);
        }
        d->bars->setSamples(heights);

        const double largest = ppc.isEmpty() ? 0.0 : *std::max_element(ppc.cbegin(), ppc.cend());
        // The PpC axis top is the largest value plus 9, cut to a whole number: a largest value of
        // 23 gives 32, and no values give 9.
        const double top = double(qint64(((largest - 1.0) / 10.0 + 1.0) * 10.0));
        QwtPlot *plot = d->plot.get();
        plot->setAxisScale(QwtPlot::yRight, 0, top);
        // One major tick per interval, each labelled by the scale draw set next.
        plot->setAxisScale(QwtPlot::xBottom, 0, count - 1, 1);

        d->ppcCurve->attach(plot);
        plot->setAxisScaleDraw(QwtPlot::xBottom, new HistoryPpcScaleDraw(Qt::Horizontal, labels));
        d->bars->attach(plot);
        d->averageLine->attach(plot);

        reload();
    }
    emit measureChanged();
}

const QImage &PdHistoryPlot::image()
{
    render();
    return d->image;
}

QImage PdHistoryPlot::image(qreal pixelRatio)
{
    return renderPlotPicture(*d->plot, pictureSize(*this), pixelRatio);
}

QwtPlot *PdHistoryPlot::plotWidget() const
{
    return d->plot.get();
}

void PdHistoryPlot::paint(QPainter *painter)
{
    // A cache of another size, as after a resize or before the first render, draws nothing and
    // schedules a render, whose update() paints again.
    if (!paintCachedPicture(*painter, *this, d->image))
        reload();
}

void PdHistoryPlot::reload()
{
    QTimer::singleShot(0, this, [this] { render(); });
}

void PdHistoryPlot::render()
{
    d->image = renderPlotPicture(*d->plot, pictureSize(*this));
    update();
}

} // namespace Sparkel::Plot
