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

    void appendBar(double value, const QColor &colour);

    QwtColumnSymbol *specialSymbol(int sampleIndex, const QPointF &sample) const override;
    QwtText barTitle(int sampleIndex) const override;

private:
    // The history plot starts a new colour list for each measure it is given.
    friend class PdHistoryPlot;
    void clearBars();

    QVector<QColor> m_colours; // one colour per bar, in bar order
};

} // namespace Sparkel::Plot
