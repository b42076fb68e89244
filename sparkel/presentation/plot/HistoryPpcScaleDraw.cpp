/*
 * Qwt scale draw that labels tick i with the i-th text of its list and draws only short major
 * ticks, with no minor ticks and no backbone.
 */
#include "HistoryPpcScaleDraw.h"

#include <qwt_text.h>

namespace Sparkel::Plot {

HistoryPpcScaleDraw::HistoryPpcScaleDraw(Qt::Orientation orientation, const QStringList &labels)
    : m_labels(labels)
{
    setTickLength(QwtScaleDiv::MinorTick, 0);
    setTickLength(QwtScaleDiv::MediumTick, 0);
    setTickLength(QwtScaleDiv::MajorTick, 2);
    enableComponent(QwtScaleDraw::Backbone, false);
    setLabelRotation(orientation == Qt::Vertical ? -90.0 : 0.0);
    setLabelAlignment(Qt::AlignHCenter | Qt::AlignBottom | Qt::AlignVCenter);
}

HistoryPpcScaleDraw::~HistoryPpcScaleDraw() = default;

QwtText HistoryPpcScaleDraw::label(double value) const
{
    // Ticks are rounded to the nearest index, so a tick at 1.9 shows text 2, the third; ticks
    // outside the list show nothing.
    const int index = qRound(value);
    if (index >= 0 && index < m_labels.size())
        return QwtText(m_labels.at(index));
    return QwtText();
}

} // namespace Sparkel::Plot
