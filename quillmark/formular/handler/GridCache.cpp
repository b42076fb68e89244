#include "formular/handler/GridCache.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QRect>
#include <QRectF>
#include <QTransform>

#include <cmath>

namespace Report::Formular::Handler {

namespace {

bool isWhole(double v)
{
    return std::isfinite(v) && v == std::floor(v) && std::abs(v) < 1e6;
}

} // namespace

bool GridCache::Key::operator==(const Key &other) const
{
    return size == other.size && grid == other.grid && scaleX == other.scaleX && scaleY == other.scaleY
           && offset == other.offset && deviceSize == other.deviceSize && pen == other.pen && hints == other.hints;
}

void GridCache::drawLines(QPainter *painter, const QSizeF &size, double grid)
{
    // Below one unit per step the grid would be a solid fill (and a step of 0
    // would never end): no grid is drawn then.
    if (!(int(grid) > 0))
        return;
    for (int x = int(grid); x < size.width(); x = int(x + grid))
        painter->drawLine(x, 0, x, int(size.height()));
    for (int y = int(grid); y < size.height(); y = int(y + grid))
        painter->drawLine(0, y, int(size.width()), y);
}

bool GridCache::canBlit(QPainter *painter)
{
    const QPaintDevice *device = painter->device();
    const QPaintEngine *engine = painter->paintEngine();
    if (!device || !engine || engine->type() != QPaintEngine::Raster)
        return false;
    if (device->devicePixelRatioF() != 1.0)
        return false;
    if (painter->opacity() != 1.0 || painter->compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    // Antialiased edges blended twice (into the image, then onto the device)
    // round differently from edges blended once.
    if (painter->testRenderHint(QPainter::Antialiasing))
        return false;
    // Only scale and whole-pixel offsets: the lines then fall on the same
    // pixels in the image as on the device.
    const QTransform t = painter->deviceTransform();
    return t.type() <= QTransform::TxScale && isWhole(t.dx()) && isWhole(t.dy());
}

void GridCache::draw(QPainter *painter, const QSizeF &size, double grid)
{
    if (!(int(grid) > 0) || size.isEmpty())
        return;
    if (!canBlit(painter)) {
        drawLines(painter, size, grid);
        return;
    }
    // What stays of the device transform without the painter's own (a paint
    // redirection, say): the image goes there in whole pixels, or not at all.
    painter->save();
    painter->resetTransform();
    const QTransform base = painter->deviceTransform();
    painter->restore();
    if (base.type() > QTransform::TxTranslate || !isWhole(base.dx()) || !isWhole(base.dy())) {
        drawLines(painter, size, grid);
        return;
    }

    const QTransform t = painter->deviceTransform();
    Key key;
    key.size = size;
    key.grid = grid;
    key.scaleX = t.m11();
    key.scaleY = t.m22();
    key.offset = QPoint(int(t.dx()), int(t.dy()));
    key.deviceSize = QSize(painter->device()->width(), painter->device()->height());
    key.pen = painter->pen();
    key.hints = painter->renderHints();

    if (!m_valid || !(key == m_key)) {
        m_key = key;
        m_valid = true;
        // What the lines can touch, caps and pen width included, in device
        // pixels, cut to the device: nothing outside it is ever seen.
        const double reach = std::max(1.0, key.pen.widthF()) * 2;
        const QTransform linear(key.scaleX, 0, 0, key.scaleY, 0, 0);
        const QRect lines = linear.mapRect(QRectF(-reach, -reach, size.width() + 2 * reach, size.height() + 2 * reach))
                                .toAlignedRect()
                                .adjusted(-2, -2, 2, 2);
        const QRect device(-key.offset, key.deviceSize);
        const QRect area = lines.intersected(device);
        m_origin = area.topLeft();
        m_image = QImage();
        ++m_renderCount;
        if (!area.isEmpty()) {
            m_image = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
            m_image.fill(Qt::transparent);
            QPainter image(&m_image);
            image.setRenderHints(key.hints);
            image.setTransform(linear * QTransform::fromTranslate(-area.x(), -area.y()));
            image.setPen(key.pen);
            drawLines(&image, size, grid);
        }
    }
    if (m_image.isNull())
        return;

    painter->save();
    painter->resetTransform();
    painter->drawImage(m_key.offset + m_origin - QPoint(int(base.dx()), int(base.dy())), m_image);
    painter->restore();
}

} // namespace Report::Formular::Handler
