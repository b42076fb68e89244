#pragma once

#include <QImage>
#include <QPen>
#include <QRectF>
#include <QString>

namespace Report::Decorator::Controls {

// Small drawing rules the text, field and image controls share.
class ControlPainting
{
public:
    // The frame is the control's rectangle shrunk at the right and bottom by
    // the width (rounded) of the pen the painter held when the control began.
    static QRectF frameRectangle(const QRectF &rect, const QPen &entryPen)
    {
        const int w = qRound(entryPen.widthF());
        return rect.adjusted(0, 0, -w, -w);
    }

    // Editor icons are looked up once per process.
    static QImage icon(const QString &path);
};

} // namespace Report::Decorator::Controls
