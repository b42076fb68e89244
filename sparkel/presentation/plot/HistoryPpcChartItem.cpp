/*
 * Qwt bar chart that paints bar i in the i-th colour appended; the bar heights come from samples
 * set separately, so colours and samples must be filled in the same order.
 */
#include "HistoryPpcChartItem.h"

#include <QPalette>

#include <qwt_column_symbol.h>
#include <qwt_text.h>

namespace Sparkel::Plot {

HistoryPpcChartItem::HistoryPpcChartItem()
    : QwtPlotBarChart(QString())
{
    setSpacing(10);
}

HistoryPpcChartItem::~HistoryPpcChartItem() = default;

void HistoryPpcChartItem::clearBars()
{
    m_colours.clear();
    itemChanged();
}

void HistoryPpcChartItem::appendBar(double value, const QColor &colour)
{
    Q_UNUSED(value)
    m_colours.append(colour);
    itemChanged();
}

QwtColumnSymbol *HistoryPpcChartItem::specialSymbol(int sampleIndex, const QPointF &sample) const
{
    Q_UNUSED(sample)
    const QColor colour =
        sampleIndex >= 0 && sampleIndex < m_colours.size() ? m_colours.at(sampleIndex) : QColor(Qt::white);
    auto *symbol = new QwtColumnSymbol(QwtColumnSymbol::Box);
    symbol->setLineWidth(1);
    symbol->setPalette(QPalette(colour));
    return symbol;
}

QwtText HistoryPpcChartItem::barTitle(int sampleIndex) const
{
    return QwtText(QString::number(sampleIndex));
}

} // namespace Sparkel::Plot
