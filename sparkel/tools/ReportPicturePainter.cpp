/*
 * Paints the report pictures with QPainter on transparent premultiplied ARGB32 canvases: three
 * mood faces in green, amber and red, four sensor icons in the ink colour, and a footer mark made
 * of a pulse line beside bold text. iconNames lists seven names, and icon maps each of them to its
 * painter. The two must stay in step, because an unknown name yields a null QImage. Drawing
 * coordinates are fixed numbers laid out for the IconSize, FooterWidth and FooterHeight constants
 * from the header.
 */
#include "ReportPicturePainter.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

namespace ReportPicturePainter {

namespace {

const QColor ink(QStringLiteral("#1D5B65")); // the plug-in's own colour (menu icon)
// The mood colours: good for the smiling face, moderate for the straight one, bad for the frowning
// one.
const QColor good(QStringLiteral("#27AE60"));
const QColor moderate(QStringLiteral("#F39C12"));
const QColor bad(QStringLiteral("#C0392B"));

QImage canvas(int width, int height)
{
    // The premultiplied format is filled with transparent, so anything not painted stays fully
    // clear.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QPen roundPen(const QColor &colour, qreal width)
{
    // Round caps and joins soften the ends of lines and the corners of arcs and polylines.
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The outline of a round face in one colour on a transparent ground: a ring,
// two eyes and a mouth whose curvature gives the mood: +1 smiles, 0 is straight,
// -1 frowns.
QImage face(const QColor &colour, int mood)
{
    QImage image = canvas(IconSize, IconSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(roundPen(colour, 5));
    p.setBrush(Qt::NoBrush);
    // The 4.5 offset centres a 5 px stroke, so the ring spans x 2 to 62.
    p.drawEllipse(QRectF(4.5, 4.5, 55, 55));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QPointF(23, 26), 4, 5);
    p.drawEllipse(QPointF(41, 26), 4, 5);
    p.setPen(roundPen(colour, 5));
    p.setBrush(Qt::NoBrush);
    QPainterPath mouth;
    // The mouth's end points sit at y 39, 43 or 47. The control point y + 12*mood is 51 for a
    // smile and 35 for a frown, putting the curve's middle at 45 (dipping) or 41 (bulging up).
    const qreal y = mood > 0 ? 39 : mood < 0 ? 47 : 43;
    mouth.moveTo(20, y);
    mouth.quadTo(32, y + 12 * mood, 44, y);
    p.drawPath(mouth);
    return image;
}

// Sound waves leaving a sensor head.
QImage acoustic()
{
    QImage image = canvas(IconSize, IconSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRoundedRect(QRectF(4, 22, 16, 20), 3, 3);
    p.setBrush(Qt::NoBrush);
    // Draws three arcs of radius 14, 26 and 38 centred at (20, 32), the head's right edge, each
    // spanning -45° to +45°; Qt arc angles are in sixteenths of a degree.
    for (int i = 0; i < 3; ++i) {
        p.setPen(roundPen(ink, 5));
        const qreal r = 14 + 12 * i;
        p.drawArc(QRectF(20 - r, 32 - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
    return image;
}

// A split ring around a conductor: the clamp-on current transformer.
QImage hfct()
{
    QImage image = canvas(IconSize, IconSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(roundPen(ink, 9));
    p.setBrush(Qt::NoBrush);
    // The arc runs from 105° round through 330° and ends at 75°, leaving a 30° gap centred on the
    // top as the ring's split.
    p.drawArc(QRectF(10, 10, 44, 44), 105 * 16, 330 * 16);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(32, 32), 7, 7);
    return image;
}

// A plate sensor on a metal wall with a voltage spike.
QImage tev()
{
    QImage image = canvas(IconSize, IconSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRect(QRectF(4, 50, 56, 8));
    p.setPen(roundPen(ink, 5));
    p.setBrush(Qt::NoBrush);
    QPolygonF spike;
    // A flat lead rises sharply to y 8, drops below the lead line to 44, recovers to 30 and ends
    // in a flat tail.
    spike << QPointF(6, 38) << QPointF(20, 38) << QPointF(28, 8) << QPointF(36, 44) << QPointF(42, 30)
          << QPointF(58, 30);
    p.drawPolyline(spike);
    return image;
}

// An antenna with its radiation: the radio-frequency sensor.
QImage lrhr()
{
    QImage image = canvas(IconSize, IconSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(roundPen(ink, 5));
    p.drawLine(QPointF(32, 26), QPointF(32, 58));
    p.drawLine(QPointF(20, 58), QPointF(44, 58));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawEllipse(QPointF(32, 22), 5, 5);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 2; ++i) {
        p.setPen(roundPen(ink, 4));
        // Draws two arc pairs of radius 11 and 20 around the ball at (32, 22).
        const qreal r = 11 + 9 * i;
        p.drawArc(QRectF(32 - r, 22 - r, 2 * r, 2 * r), 35 * 16, 110 * 16);
        p.drawArc(QRectF(32 - r, 22 - r, 2 * r, 2 * r), 215 * 16, -110 * 16 + 0);
    }
    return image;
}

} // namespace

QStringList iconNames()
{
    // This order is the order in which the generator writes the files and the qrc entries.
    return {QStringLiteral("happy"), QStringLiteral("neutral"), QStringLiteral("sad"), QStringLiteral("Acoustic"),
            QStringLiteral("HFCT"),  QStringLiteral("TEV"),     QStringLiteral("LRHR")};
}

QImage icon(const QString &name)
{
    if (name == QLatin1String("happy"))
        return face(good, 1);
    if (name == QLatin1String("neutral"))
        return face(moderate, 0);
    if (name == QLatin1String("sad"))
        return face(bad, -1);
    if (name == QLatin1String("Acoustic"))
        return acoustic();
    if (name == QLatin1String("HFCT"))
        return hfct();
    if (name == QLatin1String("TEV"))
        return tev();
    if (name == QLatin1String("LRHR"))
        return lrhr();
    // Unknown names give a null image.
    return QImage();
}

// The maker's mark: a discharge pulse beside the word "NORVANE".
QImage footerMark()
{
    QImage image = canvas(FooterWidth, FooterHeight);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(roundPen(ink, 4));
    QPolygonF pulse;
    pulse << QPointF(3, 26) << QPointF(12, 26) << QPointF(17, 5) << QPointF(23, 40) << QPointF(28, 16)
          << QPointF(32, 30) << QPointF(35, 24) << QPointF(43, 24);
    p.drawPolyline(pulse);
    // The font is chosen by family name; if it is not installed, Qt substitutes another, so the
    // text's look depends on the fonts present.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(26);
    font.setBold(true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 1.0);
    p.setFont(font);
    p.setPen(ink);
    // The text box starts at x 50, past the pulse that ends at 43, and the text is vertically
    // centred.
    p.drawText(QRectF(50, 0, FooterWidth - 50, FooterHeight), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("NORVANE"));
    return image;
}

} // namespace ReportPicturePainter
