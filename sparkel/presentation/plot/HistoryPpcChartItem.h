#pragma once

#include <QColor>
#include <QVector>

#include <qwt_plot_barchart.h>

namespace Sparkel::Plot {

// Bar chart with one colour per bar; the heights come from the chart's samples.
class HistoryPpcChartItem : public QwtPlotBarChart
{
public:
    HistoryPpcChartItem();
    ~HistoryPpcChartItem() override;

    // Starts a new colour list (one colour per bar, in bar order).
    void clearBars();
    void appendBar(double value, const QColor &colour);
    const QVector<QColor> &colours() const;

    QwtColumnSymbol *specialSymbol(int sampleIndex, const QPointF &sample) const override;
    QwtText barTitle(int sampleIndex) const override;

private:
    QVector<QColor> m_colours;
};

} // namespace Sparkel::Plot
