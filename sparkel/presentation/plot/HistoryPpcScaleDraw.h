#pragma once

#include <QStringList>

#include <qwt_scale_draw.h>

namespace Sparkel::Plot {

// Scale whose tick at value i carries the i-th text of a list ("1", "2", ...).
class HistoryPpcScaleDraw : public QwtScaleDraw
{
public:
    HistoryPpcScaleDraw(Qt::Orientation orientation, const QStringList &labels);
    ~HistoryPpcScaleDraw() override;

    QwtText label(double value) const override;

private:
    QStringList m_labels;
};

} // namespace Sparkel::Plot
