#pragma once

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QSize>
#include <QSizeF>

namespace Report::Formular::Handler {

// The canvas's millimetre grid, drawn once into an image and blitted on every
// later paint. Hundreds of hairlines cost far more than one image copy, and the
// canvas repaints on every step of a drag.
//
// The image is redrawn whenever anything that shapes the lines changes: the
// canvas size, the painter's scale (zoom), the grid step (dots per millimetre),
// the pen (colour, width, style), the render hints or the target's size. Where
// a blit could differ from drawing the lines (rotation, shear, fractional
// offsets, antialiasing, opacity, another composition mode, a device that is
// not a plain raster image, a device pixel ratio other than 1) the lines are
// drawn directly.
class GridCache
{
public:
    // Draws the grid lines of a canvas of `size` (in the painter's current
    // coordinates) with the painter's pen, one line every `grid` units from
    // `grid` on. Nothing when the step is below 1.
    void draw(QPainter *painter, const QSizeF &size, double grid);

    // The same lines, drawn directly with the painter.
    static void drawLines(QPainter *painter, const QSizeF &size, double grid);

    // How often the image was (re)drawn.
    int renderCount() const { return m_renderCount; }

private:
    struct Key
    {
        QSizeF size;
        double grid = 0;
        double scaleX = 0;
        double scaleY = 0;
        QPoint offset;
        QSize deviceSize;
        QPen pen;
        QPainter::RenderHints hints;

        bool operator==(const Key &other) const;
    };

    static bool canBlit(QPainter *painter);

    Key m_key;
    bool m_valid = false;
    QImage m_image;
    QPoint m_origin;
    int m_renderCount = 0;
};

} // namespace Report::Formular::Handler
