/*
 * Paints the program's artwork into QImages with QPainter. icon and splash share drawSheet, which
 * draws a report sheet with a folded corner and a pulse trace scaled to the rectangle it is given.
 * splash adds a diagonal teal-to-navy gradient and two text lines through drawFitted, which
 * shrinks the font until the text fits. englishFlag uses only plain lines and rectangles.
 */
#include "ArtworkPainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace {

const QColor teal(0x1D, 0x5B, 0x65);
const QColor navy(0x1A, 0x39, 0x4E);
const QColor light(0xE9, 0xEA, 0xE1);
const QColor accent(0x98, 0x30, 0x1C);
const QColor paper(0xF3, 0xF3, 0xF0);
const QColor ruling(0xBD, 0xBE, 0xBF);

// A sheet with a folded corner inside rect, ruled lines and a pulse trace.
void drawSheet(QPainter &p, const QRectF &rect, bool withRuling)
{
    // The fold is 28% of the sheet's width. For the 48-pixel icon, the sheet is 28.8 wide, so the
    // corner cut is about 8.1 pixels square.
    const qreal fold = rect.width() * 0.28;
    QPainterPath sheet;
    sheet.moveTo(rect.topLeft());
    sheet.lineTo(rect.right() - fold, rect.top());
    sheet.lineTo(rect.right(), rect.top() + fold);
    sheet.lineTo(rect.bottomRight());
    sheet.lineTo(rect.bottomLeft());
    sheet.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(paper);
    p.drawPath(sheet);

    // The fold triangle is drawn over the sheet in the ruling grey, so it reads as the turned-down
    // corner.
    QPainterPath corner;
    corner.moveTo(rect.right() - fold, rect.top());
    corner.lineTo(rect.right() - fold, rect.top() + fold);
    corner.lineTo(rect.right(), rect.top() + fold);
    corner.closeSubpath();
    p.setBrush(ruling);
    p.drawPath(corner);

    // The inset is 14% of the width; it is shared by the ruled lines and the trace.
    const qreal margin = rect.width() * 0.14;
    if (withRuling) {
        p.setPen(QPen(ruling, qMax(1.0, rect.width() * 0.025), Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 3; ++i) {
            // Lines are spaced 9% of the height apart, starting one margin up from the bottom and
            // working upwards.
            const qreal y = rect.bottom() - margin - i * rect.height() * 0.09;
            p.drawLine(QPointF(rect.left() + margin, y), QPointF(rect.right() - margin, y));
        }
    }

    // The trace: a quiet baseline with a sharp discharge pulse.
    const qreal base = rect.top() + rect.height() * (withRuling ? 0.45 : 0.6);
    // The pulse rises a full amp above the baseline, drops 0.7 amp below it, then settles back
    // through 0.3 amp.
    const qreal amp = rect.height() * 0.25;
    const qreal x0 = rect.left() + margin * 0.7;
    // The trace starts 0.7 margin in from the left and leaves the same gap on the right.
    const qreal w = rect.width() - 1.4 * margin;
    QPainterPath trace;
    trace.moveTo(x0, base);
    trace.lineTo(x0 + w * 0.30, base);
    trace.lineTo(x0 + w * 0.42, base - amp);
    trace.lineTo(x0 + w * 0.54, base + amp * 0.7);
    trace.lineTo(x0 + w * 0.64, base - amp * 0.3);
    trace.lineTo(x0 + w * 0.72, base);
    trace.lineTo(x0 + w, base);
    p.setBrush(Qt::NoBrush);
    // The pen is 7% of the sheet width, clamped to 2–8. For the icon this gives 2.016; for the
    // splash sheet (0.52 × 463 ≈ 241 wide) it is clamped to 8.
    p.setPen(QPen(accent, qBound(2.0, rect.width() * 0.07, 8.0), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(trace);
}

// Draws text on the baseline at origin, shrunk until it fits the width.
void drawFitted(QPainter &p, const QString &text, const QPointF &origin, qreal width, qreal pixelSize, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(bold);
    // The font is measured and shrunk one pixel at a time. Because the decrement comes before the
    // floor test, the smallest size actually applied is 7, even if the text is still too wide.
    int size = qRound(pixelSize);
    do {
        font.setPixelSize(size);
    } while (QFontMetricsF(font).horizontalAdvance(text) > width && --size > 6);
    p.setFont(font);
    p.drawText(origin, text);
}

} // namespace

QImage ArtworkPainter::icon(int side)
{
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A transparent fill keeps the pixels outside the rounded square clear in the icon.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(teal);
    p.drawRoundedRect(QRectF(0, 0, side, side), side * 0.18, side * 0.18);
    // The sheet takes 60% x 76% of the icon and has no ruled lines, which would be too fine at
    // this size.
    drawSheet(p, QRectF(side * 0.2, side * 0.12, side * 0.6, side * 0.76), false);
    return image;
}

QImage ArtworkPainter::splash(const QSize &size)
{
    // The image is left unfilled here because the gradient fill below covers every pixel.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient background(0, 0, size.width(), size.height());
    background.setColorAt(0, teal);
    background.setColorAt(1, navy);
    p.fillRect(image.rect(), background);

    const qreal h = size.height();
    // Everything is scaled by height alone, so a wider splash leaves more room for the text.
    drawSheet(p, QRectF(h * 0.16, h * 0.16, h * 0.52, h * 0.68), true);

    // For 820 x 463, the text starts at x ≈ 398 and may be about 375 wide.
    const qreal textLeft = h * 0.86;
    const qreal textWidth = size.width() - textLeft - h * 0.1;
    p.setPen(light);
    drawFitted(p, QStringLiteral("QZ Paperline"), QPointF(textLeft, h * 0.48), textWidth, h * 0.15, true);
    // An accent rule between the title and the subtitle, 1.2% of the height thick (about 5.6 px).
    p.fillRect(QRectF(textLeft, h * 0.54, textWidth, h * 0.012), accent);
    drawFitted(p, QStringLiteral("Test reports for cables and switchgear"), QPointF(textLeft, h * 0.64), textWidth,
               h * 0.05, false);
    return image;
}

QImage ArtworkPainter::englishFlag(const QSize &size)
{
    // The union flag, simplified: saltires and crosses without the counterchange.
    const QColor blue(0x01, 0x21, 0x69);
    const QColor red(0xC8, 0x10, 0x2E);
    const qreal w = size.width();
    const qreal h = size.height();

    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), blue);

    const auto saltire = [&](const QColor &color, qreal width) {
        p.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(0, 0), QPointF(w, h));
        p.drawLine(QPointF(0, h), QPointF(w, 0));
    };
    // The red saltire is drawn narrower on top of the white one, leaving white borders on each
    // side.
    saltire(Qt::white, h * 0.2);
    saltire(red, h * 0.067);

    p.setPen(Qt::NoPen);
    // The white cross bands are a third of the height wide, in both directions; the red bands laid
    // over them are a fifth.
    p.fillRect(QRectF(0, h * 0.333, w, h * 0.333), Qt::white);
    p.fillRect(QRectF(w / 2 - h * 0.167, 0, h * 0.333, h), Qt::white);
    p.fillRect(QRectF(0, h * 0.4, w, h * 0.2), red);
    p.fillRect(QRectF(w / 2 - h * 0.1, 0, h * 0.2, h), red);
    return image;
}
