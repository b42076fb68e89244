/*
 * Draws a fixed set of named 64 x 64 icons with QPainter and builds small SVG icons for
 * measurement modes. Canvas wraps the caller's painter with one ink colour, a default 4-pixel
 * round pen and helpers for shared shapes. Holes, badges and strikes use clear composition to
 * erase pixels that were already drawn, so the order of calls inside a drawing decides what shows.
 * drawings() builds a table from icon name to drawing function once; paint() looks a name up and
 * runs it, and pngNames() lists the names in a fixed order. modeSvg() picks a label and trace kind
 * through modeLook() and tracePath() and emits SVG text without any painter.
 */
#include "IconPainter.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <functional>

namespace IconPainter {
namespace {

// All strokes, fills and text use this one colour, and modeSvg writes the same value as #333333,
// so the PNG and SVG icons match.
const QColor Ink(0x33, 0x33, 0x33);

// A small drawing vocabulary on the 64 x 64 canvas: strokes of one ink colour,
// round caps, solid fills of the same colour, and "holes" that clear pixels so
// that badges stand free of the shape below them.
class Canvas
{
public:
    // Turns on antialiasing and sets the 4-pixel pen before anything is drawn. paint() builds a
    // fresh Canvas for every icon, so each drawing starts from this state.
    explicit Canvas(QPainter &painter)
        : p(painter)
    {
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        width(4);
    }

    // Replaces the pen with a round-capped ink pen of width w and clears the brush. The width
    // stays until the next call, so a drawing that widens the pen for one stroke must set it back,
    // as Cable and Magnet do, if later strokes should be 4 wide.
    void width(qreal w)
    {
        QPen pen(Ink, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
    }
    void line(qreal x1, qreal y1, qreal x2, qreal y2) { p.drawLine(QPointF(x1, y1), QPointF(x2, y2)); }
    // Outline only, with corner radius r on both axes (default 3). It uses whatever pen width is
    // current.
    void rect(qreal x, qreal y, qreal w, qreal h, qreal r = 3) { p.drawRoundedRect(QRectF(x, y, w, h), r, r); }
    void fillRect(qreal x, qreal y, qreal w, qreal h, qreal r = 0)
    {
        // save and restore keep the caller's pen and empty brush, so strokes drawn after a fill
        // are still outlines.
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        p.drawRoundedRect(QRectF(x, y, w, h), r, r);
        p.restore();
    }
    void circle(qreal cx, qreal cy, qreal r) { p.drawEllipse(QPointF(cx, cy), r, r); }
    void ellipse(qreal cx, qreal cy, qreal rx, qreal ry) { p.drawEllipse(QPointF(cx, cy), rx, ry); }
    void fillCircle(qreal cx, qreal cy, qreal r)
    {
        p.save();
        p.setPen(Qt::NoPen);
        p.setBrush(Ink);
        p.drawEllipse(QPointF(cx, cy), r, r);
        p.restore();
    }
    void poly(std::initializer_list<QPointF> points, bool closed = false, bool filled = false)
    {
        QPolygonF polygon(points);
        p.save();
        if (filled)
            p.setBrush(Ink);
        if (closed || filled)
            p.drawPolygon(polygon);
        else
            p.drawPolyline(polygon);
        p.restore();
    }
    void path(const QPainterPath &path, bool filled = false)
    {
        // Strokes the path with the current pen and, with filled, also fills it with ink using the
        // path's own fill rule. The brush is restored afterwards.
        p.save();
        if (filled)
            p.setBrush(Ink);
        p.drawPath(path);
        p.restore();
    }
    // Arc around (cx, cy) from startDeg sweeping spanDeg (counter-clockwise, 0 = 3 o'clock).
    void arc(qreal cx, qreal cy, qreal r, qreal startDeg, qreal spanDeg)
    {
        // QPainter takes angles as int sixteenths of a degree, so 100 degrees becomes 1600, and
        // any fraction below a sixteenth is dropped.
        p.drawArc(QRectF(cx - r, cy - r, 2 * r, 2 * r), int(startDeg * 16), int(spanDeg * 16));
    }
    void text(const QRectF &box, const QString &s, int px, bool bold = true, bool italic = false)
    {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(px);
        font.setBold(bold);
        font.setItalic(italic);
        p.save();
        p.setFont(font);
        p.setPen(Ink);
        p.drawText(box, Qt::AlignCenter, s);
        p.restore();
    }
    void hole(qreal cx, qreal cy, qreal r)
    {
        p.save();
        // Clear composition makes the covered pixels fully transparent whatever brush colour is
        // given, erasing only what is already drawn. Shapes drawn afterwards land inside the hole.
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(cx, cy), r, r);
        p.restore();
    }
    void holeRect(qreal x, qreal y, qreal w, qreal h)
    {
        p.save();
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillRect(QRectF(x, y, w, h), Qt::black);
        p.restore();
    }

    // Arrow from (x1, y1) to (x2, y2) with its head at the end.
    void arrow(qreal x1, qreal y1, qreal x2, qreal y2, qreal head = 12)
    {
        line(x1, y1, x2, y2);
        // The two head strokes leave the tip at 144 degrees on either side of the shaft, so they
        // point back along it. For an arrow pointing right (angle 0) with head 12, the ends land
        // near x2 - 9.7, y2 + 7.1 and x2 - 9.7, y2 - 7.1.
        const qreal angle = qAtan2(y2 - y1, x2 - x1);
        const qreal a1 = angle + M_PI * 0.8, a2 = angle - M_PI * 0.8;
        poly({QPointF(x2 + head * qCos(a1), y2 + head * qSin(a1)), QPointF(x2, y2),
              QPointF(x2 + head * qCos(a2), y2 + head * qSin(a2))});
    }
    void chevron(qreal cx, qreal cy, qreal size, int dir) // dir: 0 up, 1 right, 2 down, 3 left
    {
        p.save();
        p.translate(cx, cy);
        p.rotate(dir * 90);
        poly({QPointF(-size, size / 2), QPointF(0, -size / 2), QPointF(size, size / 2)});
        p.restore();
    }
    void triangle(qreal cx, qreal cy, qreal size, int dir) // filled, pointing like chevron
    {
        p.save();
        p.translate(cx, cy);
        p.rotate(dir * 90);
        poly({QPointF(-size, size / 2), QPointF(0, -size / 2 - 2), QPointF(size, size / 2)}, true, true);
        p.restore();
    }

    // Shapes that several icons share.
    void document(qreal x = 14, qreal y = 6, qreal w = 36, qreal h = 52)
    {
        // A page whose top right corner is cut 12 pixels on each side, drawn as a closed outline;
        // the fold is added as an open L. The default arguments give a 36 x 52 page at (14, 6).
        poly({QPointF(x, y), QPointF(x + w - 12, y), QPointF(x + w, y + 12), QPointF(x + w, y + h), QPointF(x, y + h)},
             true);
        poly({QPointF(x + w - 12, y), QPointF(x + w - 12, y + 12), QPointF(x + w, y + 12)});
    }
    void textLines(qreal x, qreal y, qreal w, int count, qreal gap = 8)
    {
        for (int i = 0; i < count; ++i)
            line(x, y + i * gap, x + (i == count - 1 ? w * 0.6 : w), y + i * gap);
    }
    void folder(qreal x = 6, qreal y = 12, qreal w = 52, qreal h = 40)
    {
        poly({QPointF(x, y + h), QPointF(x, y), QPointF(x + 16, y), QPointF(x + 21, y + 6), QPointF(x + w, y + 6),
              QPointF(x + w, y + h)},
             true);
        line(x, y + 12, x + w, y + 12);
    }
    void database(qreal cx = 30, qreal top = 10, qreal rx = 20, qreal h = 42)
    {
        ellipse(cx, top + 6, rx, 6);
        line(cx - rx, top + 6, cx - rx, top + h);
        line(cx + rx, top + 6, cx + rx, top + h);
        p.drawArc(QRectF(cx - rx, top + h - 6, 2 * rx, 12), 180 * 16, 180 * 16);
        p.drawArc(QRectF(cx - rx, top + h / 2 - 3, 2 * rx, 12), 180 * 16, 180 * 16);
    }
    void funnel(bool filled, bool bar = false)
    {
        poly({QPointF(8, 10), QPointF(56, 10), QPointF(37, 32), QPointF(37, 54), QPointF(27, 48), QPointF(27, 32)},
             true, filled);
        if (bar)
            line(20, 20, 44, 20);
    }
    void magnifier(qreal cx = 26, qreal cy = 26, qreal r = 16)
    {
        circle(cx, cy, r);
        width(7);
        line(cx + r * 0.72, cy + r * 0.72, 56, 56);
        width(4);
    }
    void calendar()
    {
        rect(8, 12, 48, 44);
        fillRect(8, 12, 48, 10, 3);
        line(20, 6, 20, 16);
        line(44, 6, 44, 16);
    }
    void page(qreal x = 12, qreal y = 6, qreal w = 40, qreal h = 52) { rect(x, y, w, h, 2); }
    void cloud()
    {
        QPainterPath c;
        c.moveTo(16, 46);
        c.arcTo(QRectF(4, 28, 20, 18), 270, -180);
        c.arcTo(QRectF(14, 14, 26, 26), 160, -140);
        c.arcTo(QRectF(36, 24, 22, 22), 110, -200);
        c.closeSubpath();
        path(c);
    }
    void station()
    {
        poly({QPointF(8, 56), QPointF(8, 26), QPointF(32, 10), QPointF(56, 26), QPointF(56, 56)}, true);
        poly({QPointF(34, 24), QPointF(26, 38), QPointF(36, 38), QPointF(29, 52)});
    }
    void usbSymbol(qreal s = 1.0)
    {
        p.save();
        p.translate(32, 32);
        p.scale(s, s);
        p.translate(-32, -32);
        line(32, 8, 32, 52);
        poly({QPointF(26, 14), QPointF(32, 6), QPointF(38, 14)}, true, true);
        fillCircle(32, 54, 5);
        poly({QPointF(32, 40), QPointF(18, 30), QPointF(18, 22)});
        fillCircle(18, 20, 4);
        poly({QPointF(32, 34), QPointF(46, 26), QPointF(46, 18)});
        fillRect(42, 12, 8, 8);
        p.restore();
    }
    void pencil(qreal s = 1.0, qreal dx = 0, qreal dy = 0)
    {
        p.save();
        p.translate(dx, dy);
        p.scale(s, s);
        poly({QPointF(44, 8), QPointF(56, 20), QPointF(22, 54), QPointF(8, 56), QPointF(10, 42)}, true);
        line(38, 14, 50, 26);
        line(10, 42, 22, 54);
        p.restore();
    }
    void star(bool filled)
    {
        QPolygonF s;
        for (int i = 0; i < 10; ++i) {
            const qreal r = (i % 2) ? 11 : 26;
            const qreal a = -M_PI / 2 + i * M_PI / 5;
            s << QPointF(32 + r * qCos(a), 34 + r * qSin(a));
        }
        p.save();
        if (filled)
            p.setBrush(Ink);
        p.drawPolygon(s);
        p.restore();
    }
    void gear()
    {
        QPainterPath g;
        // Each tooth is a quadrilateral from radius 19 at plus or minus 0.2 rad out to radius 27
        // at plus or minus 0.14 rad, so it narrows outward. The eight teeth are 45 degrees apart.
        for (int i = 0; i < 8; ++i) {
            const qreal a = i * M_PI / 4;
            QPolygonF tooth;
            for (qreal da : {-0.2, 0.2})
                tooth << QPointF(32 + 19 * qCos(a + da), 32 + 19 * qSin(a + da));
            for (qreal da : {0.14, -0.14})
                tooth << QPointF(32 + 27 * qCos(a + da), 32 + 27 * qSin(a + da));
            g.addPolygon(tooth);
            g.closeSubpath();
        }
        g.addEllipse(QPointF(32, 32), 20, 20);
        // QPainterPath uses odd-even filling by default, so the overlaps between teeth and disc
        // would fill as gaps. simplified() first merges them into one outline, and the hole then
        // clears the centre.
        path(g.simplified(), true);
        hole(32, 32, 8);
    }
    void person(qreal cx, qreal top, qreal s = 1.0)
    {
        circle(cx, top + 9 * s, 8 * s);
        p.drawArc(QRectF(cx - 16 * s, top + 22 * s, 32 * s, 30 * s), 0, 180 * 16);
        line(cx - 16 * s, top + 37 * s, cx + 16 * s, top + 37 * s);
    }
    void truck()
    {
        rect(4, 18, 34, 26, 2);
        poly({QPointF(38, 26), QPointF(50, 26), QPointF(58, 36), QPointF(58, 44), QPointF(38, 44)}, true);
        // The holes are cut after the body and cab so the outline breaks around each wheel. The
        // 5-pixel rings drawn next fill most of each hole, leaving a thin gap.
        hole(16, 48, 8);
        hole(48, 48, 8);
        circle(16, 48, 5);
        circle(48, 48, 5);
    }
    void hand(bool down)
    {
        p.save();
        // The down form is the same hand turned 180 degrees about the centre, so the cuff block
        // moves from the lower left to the upper right.
        if (down) {
            p.translate(32, 32);
            p.rotate(180);
            p.translate(-32, -32);
        }
        rect(6, 30, 10, 26, 2);
        QPainterPath h;
        h.moveTo(20, 54);
        h.lineTo(46, 54);
        h.quadTo(56, 54, 54, 44);
        h.lineTo(52, 34);
        h.quadTo(50, 28, 42, 28);
        h.lineTo(34, 28);
        h.lineTo(36, 14);
        h.quadTo(36, 6, 30, 8);
        h.lineTo(20, 30);
        h.closeSubpath();
        path(h);
        p.restore();
    }

    // Small round badge at the lower right, cut free from the shape below.
    void badge(const QString &kind)
    {
        // First clears a disc of radius 16 at (48, 48), then fills a disc of radius 13 inside it,
        // which leaves a clear 3-pixel ring between the badge and the shape below. The glyph is
        // then erased from the disc with a 4-pixel clear pen. An unrecognised kind leaves a plain
        // disc.
        const qreal cx = 48, cy = 48, r = 13;
        hole(cx, cy, r + 3);
        fillCircle(cx, cy, r);
        p.save();
        // Under clear composition the pen colour does not matter; only the width and caps shape
        // the erased stroke.
        p.setPen(QPen(Qt::transparent, 4, Qt::SolidLine, Qt::RoundCap));
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        if (kind == QLatin1String("plus")) {
            p.drawLine(QPointF(cx - 6, cy), QPointF(cx + 6, cy));
            p.drawLine(QPointF(cx, cy - 6), QPointF(cx, cy + 6));
        } else if (kind == QLatin1String("minus")) {
            p.drawLine(QPointF(cx - 6, cy), QPointF(cx + 6, cy));
        } else if (kind == QLatin1String("cross")) {
            p.drawLine(QPointF(cx - 5, cy - 5), QPointF(cx + 5, cy + 5));
            p.drawLine(QPointF(cx + 5, cy - 5), QPointF(cx - 5, cy + 5));
        } else if (kind == QLatin1String("check")) {
            p.drawPolyline(QPolygonF({QPointF(cx - 6, cy), QPointF(cx - 2, cy + 5), QPointF(cx + 6, cy - 5)}));
        } else if (kind == QLatin1String("info")) {
            p.drawLine(QPointF(cx, cy - 1), QPointF(cx, cy + 6));
            p.drawPoint(QPointF(cx, cy - 6));
        } else if (kind == QLatin1String("pencil")) {
            p.drawLine(QPointF(cx - 6, cy + 6), QPointF(cx + 6, cy - 6));
        } else if (kind == QLatin1String("slash")) {
            p.drawLine(QPointF(cx - 7, cy + 7), QPointF(cx + 7, cy - 7));
        }
        p.restore();
    }
    // A diagonal stroke across the whole icon, with a gap cut beside it.
    void strike()
    {
        // First erases a 10-pixel band along the diagonal, then draws the current pen down its
        // middle. With the default 4-pixel pen, this leaves a 3-pixel gap on each side. Drawing
        // the line before the erase would wipe it out.
        p.save();
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.setPen(QPen(Qt::black, 10, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(8, 8), QPointF(56, 56));
        p.restore();
        line(8, 8, 56, 56);
    }
    void rotated(qreal deg, const std::function<void()> &draw)
    {
        // Runs draw with the painter turned deg degrees clockwise about the canvas centre. The
        // restore also undoes any pen width that draw set.
        p.save();
        p.translate(32, 32);
        p.rotate(deg);
        p.translate(-32, -32);
        draw();
        p.restore();
    }

    // Public so that drawings can make raw QPainter calls. Such code must save and restore around
    // any state it changes, as Undo, Error and Selector do.
    QPainter &p;
};

using Drawing = std::function<void(Canvas &)>;

const QHash<QString, Drawing> &drawings()
{
    // Built on the first call as a function-local static, then only read. The factory lambdas
    // below each take a parameter and return a drawing that captures it by value, so one shape
    // serves several names. A key assigned twice would keep only the later drawing.
    static const QHash<QString, Drawing> table = [] {
        QHash<QString, Drawing> t;
        auto arrowDir = [](qreal deg) {
            // The base arrow points up from (32, 54) to (32, 10) and is turned clockwise by deg,
            // so 90 gives Right_Arrow, 180 Down_Arrow and 270 Left_Arrow.
            return [deg](Canvas &c) {
                c.width(6);
                c.rotated(deg, [&] { c.arrow(32, 54, 32, 10, 16); });
            };
        };
        auto alignBars = [](bool top) {
            // Draws a guide line at y 8 or y 56 with two bars against it. The tall bar is the same
            // in both forms; only the short bar moves, from y 14 to y 28.
            return [top](Canvas &c) {
                c.line(6, top ? 8 : 56, 58, top ? 8 : 56);
                if (top) {
                    c.rect(14, 14, 14, 36, 2);
                    c.rect(36, 14, 14, 22, 2);
                } else {
                    c.rect(14, 14, 14, 36, 2);
                    c.rect(36, 28, 14, 22, 2);
                }
            };
        };
        auto alignLines = [](int mode) { // 0 left, 1 centre, 2 right, 3 justify
            // Four lines at y 12, 25, 38 and 51. Centred mode starts a line of width w at 32 -
            // w/2, so the 30-wide line runs from 17 to 47. Right mode ends every line at 56, so
            // the 42-wide line starts at 14. Justify makes all four 48 wide from x 8.
            return [mode](Canvas &c) {
                const qreal lengths[] = {48, 30, 42, 26};
                for (int i = 0; i < 4; ++i) {
                    const qreal w = mode == 3 ? 48 : lengths[i];
                    const qreal x = mode == 0 || mode == 3 ? 8 : mode == 1 ? 32 - w / 2 : 56 - w;
                    c.line(x, 12 + i * 13, x + w, 12 + i * 13);
                }
            };
        };
        auto fileWith = [](const QString &badge) {
            // A page with a badge; the badge kind is any string Canvas::badge recognises.
            return [badge](Canvas &c) {
                c.document(10, 6, 36, 52);
                c.badge(badge);
            };
        };
        auto databaseWith = [](const QString &badge) {
            // Same pattern as fileWith, with a database drawn slightly left of centre so the badge
            // overlaps less of it.
            return [badge](Canvas &c) {
                c.database(28, 6, 20, 44);
                c.badge(badge);
            };
        };
        auto labelledDocument = [](const QString &label) {
            // A larger page than fileWith uses, with the label in 14-pixel text centred over its
            // lower half.
            return [label](Canvas &c) {
                c.document(10, 4, 44, 56);
                c.text(QRectF(8, 26, 48, 24), label, 14);
            };
        };
        auto pageArea = [](int band) { // 0 header, 1 page body, 2 footer
            // A page outline with one filled band. Any band value other than 0 or 1 gives the
            // footer.
            return [band](Canvas &c) {
                c.page(12, 4, 40, 56);
                if (band == 0)
                    c.fillRect(16, 8, 32, 10);
                else if (band == 1)
                    c.fillRect(16, 22, 32, 20);
                else
                    c.fillRect(16, 46, 32, 10);
            };
        };
        auto letter = [](const QString &s, bool bold, bool italic, int px = 44) {
            // The text is centred over the whole canvas, with px defaulting to 44.
            return [s, bold, italic, px](Canvas &c) { c.text(QRectF(0, 0, 64, 64), s, px, bold, italic); };
        };
        auto calendarArrow = [](bool to) {
            // Date_To runs the arrow into a bar on the right; Date_From starts it from a bar on
            // the left.
            return [to](Canvas &c) {
                c.calendar();
                if (to) {
                    c.arrow(16, 40, 42, 40, 8);
                    c.line(46, 30, 46, 50);
                } else {
                    c.line(18, 30, 18, 50);
                    c.arrow(22, 40, 48, 40, 8);
                }
            };
        };
        auto station = [](const QString &label) {
            // An empty label gives the plain station. Otherwise a disc of radius 15 is cleared at
            // (48, 48) and the label is centred in the 28-pixel box around that same point.
            return [label](Canvas &c) {
                c.station();
                if (!label.isEmpty()) {
                    c.hole(48, 48, 15);
                    c.text(QRectF(34, 34, 28, 28), label, 22);
                }
            };
        };
        auto checkbox = [](bool checked) {
            // The tick uses a 6-pixel pen; the unchecked form keeps only the rounded square.
            return [checked](Canvas &c) {
                c.rect(8, 8, 48, 48, 6);
                if (checked) {
                    c.width(6);
                    c.poly({QPointF(18, 32), QPointF(28, 42), QPointF(46, 22)});
                }
            };
        };
        auto dragList = [](int dir) { // 0 up, 2 down, -1 both
            // With both triangles they move apart to y 18 and 46; a single triangle sits nearer
            // the middle, at 28 or 36. Any other dir value draws only the three lines.
            return [dir](Canvas &c) {
                c.line(8, 16, 34, 16);
                c.line(8, 32, 34, 32);
                c.line(8, 48, 34, 48);
                if (dir == 0 || dir == -1)
                    c.triangle(48, dir == -1 ? 18 : 28, 9, 0);
                if (dir == 2 || dir == -1)
                    c.triangle(48, dir == -1 ? 46 : 36, 9, 2);
            };
        };
        auto zoom = [](bool in) {
            // The minus bar is always drawn; zoom in adds the vertical bar across it at the lens
            // centre.
            return [in](Canvas &c) {
                c.magnifier(26, 26, 18);
                c.line(18, 26, 34, 26);
                if (in)
                    c.line(26, 18, 26, 34);
            };
        };
        auto undo = [](bool redo) {
            // Redo is Undo mirrored left to right: translate(64, 0) then scale(-1, 1) maps x to 64
            // - x, so the hook tip at x 12 ends at x 52. The raw painter state is saved and
            // restored around the mirror.
            return [redo](Canvas &c) {
                c.p.save();
                if (redo) {
                    c.p.translate(64, 0);
                    c.p.scale(-1, 1);
                }
                QPainterPath a;
                a.moveTo(14, 26);
                a.lineTo(40, 26);
                a.arcTo(QRectF(26, 26, 28, 28), 90, -180);
                a.lineTo(24, 54);
                c.path(a);
                c.poly({QPointF(24, 14), QPointF(12, 26), QPointF(24, 38)});
                c.p.restore();
            };
        };
        auto usb = [](int state) { // 0 on, 1 connected, 2 disconnected
            // The connected and disconnected forms shrink the symbol to 85 percent about the
            // centre to make room for the badge or strike.
            return [state](Canvas &c) {
                c.usbSymbol(state == 0 ? 1.0 : 0.85);
                if (state == 1)
                    c.badge(QStringLiteral("check"));
                else if (state == 2)
                    c.strike();
            };
        };
        auto filter = [](int kind) { // 0 empty, 1 with bar, 2 filled, 3 clear
            // Only kind 2 is filled and only kind 1 has the bar. Kind 3 is the empty funnel with a
            // cross badge, and kind 0 is the bare outline.
            return [kind](Canvas &c) {
                c.funnel(kind == 2, kind == 1);
                if (kind == 3)
                    c.badge(QStringLiteral("cross"));
            };
        };
        auto gridOf = [](bool filled) {
            // Nine 13-pixel cells at a 17-pixel pitch starting at 8, so the last column spans x 42
            // to 55.
            return [filled](Canvas &c) {
                for (int r = 0; r < 3; ++r)
                    for (int k = 0; k < 3; ++k) {
                        if (filled)
                            c.fillRect(8 + k * 17, 8 + r * 17, 13, 13, 2);
                        else
                            c.rect(8 + k * 17, 8 + r * 17, 13, 13, 2);
                    }
            };
        };
        auto diagonalArrow = [](qreal deg) {
            // Same as arrowDir but 48 long instead of 44, for the corner directions: 45 points
            // up-right, 135 down-right, 225 down-left and 315 up-left.
            return [deg](Canvas &c) {
                c.width(6);
                c.rotated(deg, [&] { c.arrow(32, 56, 32, 8, 16); });
            };
        };

        t[QStringLiteral("About")] = [](Canvas &c) {
            // The rounded square has a radius of 10, with the dot filled and the stem stroked 6
            // wide below it.
            c.rect(6, 6, 52, 52, 10);
            c.fillCircle(32, 18, 4);
            c.width(6);
            c.line(32, 28, 32, 48);
        };
        t[QStringLiteral("Accept_Database")] = databaseWith(QStringLiteral("check"));
        t[QStringLiteral("Add_Box")] = [](Canvas &c) {
            c.rect(8, 8, 48, 48, 6);
            c.line(32, 18, 32, 46);
            c.line(18, 32, 46, 32);
        };
        t[QStringLiteral("Add_Database")] = databaseWith(QStringLiteral("plus"));
        t[QStringLiteral("Add_File")] = fileWith(QStringLiteral("plus"));
        t[QStringLiteral("Add_Folder")] = [](Canvas &c) {
            c.folder();
            c.badge(QStringLiteral("plus"));
        };
        t[QStringLiteral("Age")] = [](Canvas &c) {
            // Two zigzag sides meeting at the centre form the glass between two end lines, with a
            // small filled heap at the bottom.
            c.line(14, 6, 50, 6);
            c.line(14, 58, 50, 58);
            c.poly({QPointF(18, 6), QPointF(18, 16), QPointF(32, 32), QPointF(18, 48), QPointF(18, 58)});
            c.poly({QPointF(46, 6), QPointF(46, 16), QPointF(32, 32), QPointF(46, 48), QPointF(46, 58)});
            c.poly({QPointF(24, 54), QPointF(32, 44), QPointF(40, 54)}, true, true);
        };
        t[QStringLiteral("AlignBottom")] = alignBars(false);
        t[QStringLiteral("AlignCenter")] = alignLines(1);
        t[QStringLiteral("AlignJustify")] = alignLines(3);
        t[QStringLiteral("AlignLeft")] = alignLines(0);
        t[QStringLiteral("AlignRight")] = alignLines(2);
        t[QStringLiteral("AlignTop")] = alignBars(true);
        t[QStringLiteral("Archive")] = [](Canvas &c) {
            c.rect(6, 10, 52, 12, 2);
            c.rect(10, 22, 44, 34, 2);
            c.line(24, 32, 40, 32);
        };
        t[QStringLiteral("Area_Chart")] = [](Canvas &c) {
            c.poly({QPointF(8, 6), QPointF(8, 56), QPointF(58, 56)});
            c.poly(
                {QPointF(12, 52), QPointF(12, 40), QPointF(24, 26), QPointF(36, 36), QPointF(54, 14), QPointF(54, 52)},
                true, true);
        };
        t[QStringLiteral("Attach")] = [](Canvas &c) {
            // One open path: down the right side, round a small bottom turn, up the left side,
            // over a larger top turn and down again to (46, 44).
            QPainterPath clip;
            clip.moveTo(40, 22);
            clip.lineTo(40, 46);
            clip.arcTo(QRectF(22, 38, 18, 18), 0, -180);
            clip.lineTo(22, 16);
            clip.arcTo(QRectF(22, 6, 24, 22), 180, -180);
            clip.lineTo(46, 44);
            c.path(clip);
        };
        t[QStringLiteral("Automatic")] = [](Canvas &c) {
            // The arc sweeps 250 degrees counter-clockwise from 100, so its gap lies between 350
            // and 100 degrees at the upper right.
            c.arc(32, 32, 24, 100, 250);
            c.poly({QPointF(22, 4), QPointF(30, 9), QPointF(23, 15)});
            c.text(QRectF(12, 12, 40, 40), QStringLiteral("A"), 28);
        };
        t[QStringLiteral("Average")] = [](Canvas &c) {
            c.circle(32, 32, 18);
            c.line(12, 52, 52, 12);
        };
        t[QStringLiteral("Barcode")] = [](Canvas &c) {
            // Bars are laid left to right with 2.2 pixels between them. The ten widths sum to 36,
            // so the last bar ends at x 63.8, just inside the canvas; wider bars would run off the
            // edge.
            const qreal widths[] = {4, 2, 6, 2, 3, 6, 2, 4, 2, 5};
            qreal x = 8;
            for (int i = 0; i < 10; ++i) {
                c.fillRect(x, 12, widths[i], 40);
                x += widths[i] + 2.2;
            }
        };
        t[QStringLiteral("Bluetooth")] = [](Canvas &c) {
            // A single open polyline that crosses itself to form the rune shape.
            c.poly(
                {QPointF(18, 20), QPointF(44, 42), QPointF(32, 54), QPointF(32, 10), QPointF(44, 22), QPointF(18, 44)});
        };
        t[QStringLiteral("Bold")] = letter(QStringLiteral("B"), true, false, 48);
        t[QStringLiteral("Bookmark")] = [](Canvas &c) {
            c.poly({QPointF(16, 6), QPointF(48, 6), QPointF(48, 58), QPointF(32, 44), QPointF(16, 58)}, true);
        };
        t[QStringLiteral("Box")] = [](Canvas &c) {
            c.poly({QPointF(32, 6), QPointF(56, 18), QPointF(56, 46), QPointF(32, 58), QPointF(8, 46), QPointF(8, 18)},
                   true);
            c.poly({QPointF(8, 18), QPointF(32, 30), QPointF(56, 18)});
            c.line(32, 30, 32, 58);
        };
        t[QStringLiteral("Cable")] = [](Canvas &c) {
            // The wire uses a 6-pixel pen, and the width goes back to 4 for the plug and its pins.
            c.width(6);
            QPainterPath wire;
            wire.moveTo(6, 54);
            wire.cubicTo(30, 54, 16, 22, 36, 22);
            c.path(wire);
            c.width(4);
            c.rect(36, 14, 12, 16, 2);
            c.line(48, 18, 58, 18);
            c.line(48, 26, 58, 26);
        };
        t[QStringLiteral("Cancel")] = [](Canvas &c) {
            c.width(5);
            c.circle(32, 32, 24);
            c.line(15, 49, 49, 15);
        };
        t[QStringLiteral("Cancel_Cross")] = [](Canvas &c) {
            c.width(7);
            c.line(14, 14, 50, 50);
            c.line(50, 14, 14, 50);
        };
        t[QStringLiteral("Center Direction")] = [](Canvas &c) {
            // Four arrows from the edges point inward and stop 10 pixels short of the centre dot.
            c.arrow(32, 4, 32, 22, 8);
            c.arrow(32, 60, 32, 42, 8);
            c.arrow(4, 32, 22, 32, 8);
            c.arrow(60, 32, 42, 32, 8);
            c.fillCircle(32, 32, 4);
        };
        t[QStringLiteral("CenterView")] = [](Canvas &c) {
            c.poly({QPointF(6, 20), QPointF(6, 6), QPointF(20, 6)});
            c.poly({QPointF(44, 6), QPointF(58, 6), QPointF(58, 20)});
            c.poly({QPointF(58, 44), QPointF(58, 58), QPointF(44, 58)});
            c.poly({QPointF(20, 58), QPointF(6, 58), QPointF(6, 44)});
            c.circle(32, 32, 10);
            c.fillCircle(32, 32, 3);
        };
        t[QStringLiteral("Checked_Checkbox")] = checkbox(true);
        t[QStringLiteral("Checkmark")] = [](Canvas &c) {
            c.width(8);
            c.poly({QPointF(8, 34), QPointF(24, 50), QPointF(56, 14)});
        };
        t[QStringLiteral("Chromatography")] = [](Canvas &c) {
            c.poly({QPointF(6, 6), QPointF(6, 56), QPointF(58, 56)});
            // Each cubic keeps both control points at the peak or base height, giving rounded
            // peaks at x 22 (tall) and x 40 (lower) before a flat tail.
            QPainterPath peaks;
            peaks.moveTo(10, 52);
            peaks.cubicTo(16, 52, 16, 16, 22, 16);
            peaks.cubicTo(28, 16, 26, 52, 32, 52);
            peaks.cubicTo(36, 52, 36, 32, 40, 32);
            peaks.cubicTo(44, 32, 44, 52, 48, 52);
            peaks.lineTo(58, 52);
            c.path(peaks);
        };
        t[QStringLiteral("City")] = [](Canvas &c) {
            c.rect(6, 28, 16, 28, 1);
            c.rect(24, 8, 16, 48, 1);
            c.rect(42, 20, 16, 36, 1);
            for (int i = 0; i < 4; ++i)
                c.line(30, 16 + i * 9, 34, 16 + i * 9);
        };
        t[QStringLiteral("Clear_Filters")] = filter(3);
        t[QStringLiteral("Clipboard")] = [](Canvas &c) {
            c.rect(10, 10, 44, 50, 4);
            c.fillRect(22, 4, 20, 12, 3);
        };
        t[QStringLiteral("Clock")] = [](Canvas &c) {
            c.circle(32, 32, 26);
            c.line(32, 32, 32, 14);
            c.line(32, 32, 44, 40);
        };
        t[QStringLiteral("Collapse")] = [](Canvas &c) {
            // The chevrons point toward the centre line from above and below.
            c.width(6);
            c.chevron(32, 16, 16, 2);
            c.chevron(32, 48, 16, 0);
            c.line(10, 32, 54, 32);
        };
        t[QStringLiteral("Collapse_Arrow")] = [](Canvas &c) {
            c.width(7);
            c.chevron(32, 32, 22, 0);
        };
        t[QStringLiteral("Collect")] = [](Canvas &c) {
            c.poly({QPointF(6, 40), QPointF(6, 58), QPointF(58, 58), QPointF(58, 40)});
            c.arrow(10, 8, 26, 36, 9);
            c.arrow(32, 6, 32, 38, 9);
            c.arrow(54, 8, 38, 36, 9);
        };
        t[QStringLiteral("Combo_Chart")] = [](Canvas &c) {
            c.fillRect(10, 36, 10, 22);
            c.fillRect(27, 26, 10, 32);
            c.fillRect(44, 40, 10, 18);
            c.poly({QPointF(6, 26), QPointF(22, 14), QPointF(36, 20), QPointF(58, 6)});
        };
        t[QStringLiteral("Comments")] = [](Canvas &c) {
            c.poly({QPointF(4, 6), QPointF(40, 6), QPointF(40, 30), QPointF(18, 30), QPointF(10, 38), QPointF(10, 30),
                    QPointF(4, 30)},
                   true);
            c.poly({QPointF(44, 18), QPointF(60, 18), QPointF(60, 42), QPointF(54, 42), QPointF(54, 50),
                    QPointF(46, 42), QPointF(24, 42), QPointF(24, 36)});
        };
        t[QStringLiteral("Connected")] = [](Canvas &c) {
            c.rect(6, 22, 20, 20, 4);
            c.line(26, 27, 34, 27);
            c.line(26, 37, 34, 37);
            c.rect(34, 22, 18, 20, 4);
            c.line(52, 32, 60, 32);
            c.line(2, 32, 6, 32);
        };
        t[QStringLiteral("Construction")] = [](Canvas &c) {
            c.poly({QPointF(24, 8), QPointF(40, 8), QPointF(52, 52), QPointF(12, 52)}, true);
            c.fillRect(20, 22, 24, 7);
            c.fillRect(16, 36, 32, 7);
            c.line(4, 56, 60, 56);
        };
        t[QStringLiteral("Contacts")] = [](Canvas &c) {
            c.rect(10, 4, 44, 56, 4);
            c.person(32, 12, 0.8);
            c.line(4, 16, 10, 16);
            c.line(4, 32, 10, 32);
            c.line(4, 48, 10, 48);
        };
        t[QStringLiteral("Copy")] = [](Canvas &c) {
            // Order matters here: the back sheet is drawn, then an area slightly larger than the
            // front sheet is cleared, then the front sheet is drawn. Swapping the last two steps
            // would erase the front sheet.
            c.rect(6, 6, 32, 38, 3);
            c.holeRect(20, 20, 40, 42);
            c.rect(22, 20, 34, 38, 3);
        };
        t[QStringLiteral("Create_PDF")] = [](Canvas &c) {
            // The label sits in the upper part of the page to stay clear of the badge in the lower
            // right.
            c.document(8, 4, 40, 54);
            c.text(QRectF(8, 16, 40, 20), QStringLiteral("PDF"), 12);
            c.badge(QStringLiteral("plus"));
        };
        t[QStringLiteral("CSV")] = labelledDocument(QStringLiteral("CSV"));
        t[QStringLiteral("Cut")] = [](Canvas &c) {
            c.circle(18, 48, 8);
            // The blades cross above the two handle rings, each starting at a ring's upper edge.
            c.circle(46, 48, 8);
            c.line(23, 41, 46, 6);
            c.line(41, 41, 18, 6);
        };
        t[QStringLiteral("Dashboard")] = [](Canvas &c) {
            c.rect(6, 6, 24, 30, 3);
            c.rect(34, 6, 24, 16, 3);
            c.rect(6, 40, 24, 18, 3);
            c.rect(34, 26, 24, 32, 3);
        };
        t[QStringLiteral("Database")] = [](Canvas &c) { c.database(32, 6, 22, 50); };
        t[QStringLiteral("Date_From")] = calendarArrow(false);
        t[QStringLiteral("Date_To")] = calendarArrow(true);
        t[QStringLiteral("Delete")] = [](Canvas &c) {
            // A tag shape pointing left, with a cross inside.
            c.poly({QPointF(20, 12), QPointF(58, 12), QPointF(58, 52), QPointF(20, 52), QPointF(4, 32)}, true);
            c.line(30, 24, 46, 40);
            c.line(46, 24, 30, 40);
        };
        t[QStringLiteral("Delete_Database")] = databaseWith(QStringLiteral("cross"));
        t[QStringLiteral("DeleteFile")] = fileWith(QStringLiteral("cross"));
        t[QStringLiteral("Design")] = [](Canvas &c) {
            c.poly({QPointF(6, 58), QPointF(6, 10), QPointF(54, 58)}, true);
            c.poly({QPointF(16, 48), QPointF(16, 34), QPointF(30, 48)}, true);
            c.line(6, 22, 12, 22);
            c.line(6, 34, 12, 34);
        };
        t[QStringLiteral("Diff_half")] = [](Canvas &c) {
            // The closed path runs from the top round the left half (90 to 270 degrees) and back
            // up the diameter, so the filled left half sits inside the ring.
            c.circle(32, 32, 24);
            QPainterPath half;
            half.moveTo(32, 8);
            half.arcTo(QRectF(8, 8, 48, 48), 90, 180);
            half.closeSubpath();
            c.path(half, true);
        };
        t[QStringLiteral("Document")] = [](Canvas &c) {
            c.document(12, 4, 40, 56);
            c.textLines(20, 28, 24, 3, 9);
        };
        t[QStringLiteral("Down_Arrow")] = arrowDir(180);
        t[QStringLiteral("Down_Left_Arrow")] = diagonalArrow(225);
        t[QStringLiteral("Down_Right_Arrow")] = diagonalArrow(135);
        t[QStringLiteral("Download")] = [](Canvas &c) {
            c.width(5);
            c.arrow(32, 6, 32, 40, 14);
            c.poly({QPointF(8, 42), QPointF(8, 56), QPointF(56, 56), QPointF(56, 42)});
        };
        t[QStringLiteral("Drag_List_Down_Filled")] = dragList(2);
        t[QStringLiteral("Drag_List_Up_Filled")] = dragList(0);
        t[QStringLiteral("Drag_Reorder_Filled")] = dragList(-1);
        t[QStringLiteral("Edit")] = [](Canvas &c) {
            // The open frame leaves its top right corner free for the pencil, shrunk to 0.7 and
            // moved by (20, 2).
            c.poly({QPointF(30, 10), QPointF(8, 10), QPointF(8, 56), QPointF(54, 56), QPointF(54, 34)});
            c.pencil(0.7, 20, 2);
        };
        t[QStringLiteral("Eject")] = [](Canvas &c) {
            c.poly({QPointF(8, 38), QPointF(32, 10), QPointF(56, 38)}, true, true);
            c.fillRect(8, 46, 48, 9, 2);
        };
        t[QStringLiteral("Electricity")] = [](Canvas &c) {
            c.poly({QPointF(38, 4), QPointF(14, 36), QPointF(30, 36), QPointF(24, 60), QPointF(50, 26), QPointF(34, 26),
                    QPointF(38, 4)},
                   true, true);
        };
        t[QStringLiteral("Empty_Box")] = [](Canvas &c) {
            c.poly({QPointF(8, 24), QPointF(8, 54), QPointF(56, 54), QPointF(56, 24)});
            c.poly({QPointF(8, 24), QPointF(2, 12)});
            c.poly({QPointF(56, 24), QPointF(62, 12)});
            c.line(8, 24, 56, 24);
        };
        t[QStringLiteral("Empty_Filter")] = filter(0);
        t[QStringLiteral("Erase")] = [](Canvas &c) {
            // The eraser is turned 40 degrees counter-clockwise about the centre. The floor line
            // is drawn outside rotated, so it stays level.
            c.rotated(-40, [&] {
                c.rect(16, 20, 34, 20, 3);
                c.fillRect(16, 20, 12, 20, 3);
            });
            c.line(6, 58, 58, 58);
        };
        t[QStringLiteral("Eraser")] = [](Canvas &c) {
            c.rotated(-40, [&] {
                c.rect(10, 18, 44, 26, 4);
                c.fillRect(10, 18, 16, 26, 4);
            });
        };
        t[QStringLiteral("Error")] = [](Canvas &c) {
            // The exclamation mark is erased from a solid disc with a 7-pixel clear pen. drawPoint
            // with a round cap makes the dot.
            c.fillCircle(32, 32, 26);
            c.p.save();
            c.p.setCompositionMode(QPainter::CompositionMode_Clear);
            c.p.setPen(QPen(Qt::black, 7, Qt::SolidLine, Qt::RoundCap));
            c.p.drawLine(QPointF(32, 16), QPointF(32, 36));
            c.p.drawPoint(QPointF(32, 47));
            c.p.restore();
        };
        t[QStringLiteral("Expand")] = [](Canvas &c) {
            c.arrow(26, 26, 8, 8, 10);
            c.arrow(38, 26, 56, 8, 10);
            c.arrow(26, 38, 8, 56, 10);
            c.arrow(38, 38, 56, 56, 10);
        };
        t[QStringLiteral("Expand Arrow")] = [](Canvas &c) {
            c.width(7);
            c.chevron(32, 32, 22, 2);
        };
        t[QStringLiteral("Export")] = [](Canvas &c) {
            // The open bracket leaves a gap on its right side for the outgoing arrow.
            c.poly({QPointF(34, 14), QPointF(34, 6), QPointF(6, 6), QPointF(6, 58), QPointF(34, 58), QPointF(34, 50)});
            c.width(5);
            c.arrow(20, 32, 58, 32, 12);
        };
        t[QStringLiteral("File")] = [](Canvas &c) { c.document(12, 4, 40, 56); };
        t[QStringLiteral("Filled_Filter")] = filter(2);
        t[QStringLiteral("Filter")] = filter(1);
        t[QStringLiteral("Finish")] = [](Canvas &c) {
            c.line(12, 6, 12, 60);
            c.poly({QPointF(12, 8), QPointF(54, 8), QPointF(44, 20), QPointF(54, 32), QPointF(12, 32)}, true);
            c.width(4);
            c.poly({QPointF(22, 20), QPointF(28, 26), QPointF(38, 14)});
        };
        t[QStringLiteral("Finish Flag")] = [](Canvas &c) {
            c.line(10, 6, 10, 60);
            c.rect(10, 8, 44, 30, 0);
            // Cells are 11 by 10 on a 4 x 3 grid. A cell is filled when row plus column is even,
            // which gives a checker pattern starting filled at the top left.
            for (int r = 0; r < 3; ++r)
                for (int k = 0; k < 4; ++k)
                    if ((r + k) % 2 == 0)
                        c.fillRect(10 + k * 11, 8 + r * 10, 11, 10);
        };
        t[QStringLiteral("Fit")] = [](Canvas &c) {
            // Each arrow points from inside toward its corner of the frame.
            c.rect(4, 4, 56, 56, 4);
            c.arrow(12, 12, 24, 24, 8);
            c.arrow(52, 12, 40, 24, 8);
            c.arrow(12, 52, 24, 40, 8);
            c.arrow(52, 52, 40, 40, 8);
        };
        t[QStringLiteral("Folder")] = [](Canvas &c) { c.folder(); };
        t[QStringLiteral("FontFamily")] = letter(QStringLiteral("Aa"), false, false, 34);
        t[QStringLiteral("FooterArea")] = pageArea(2);
        t[QStringLiteral("Formular")] = [](Canvas &c) {
            c.page(8, 4, 48, 56);
            c.line(14, 14, 28, 14);
            c.rect(14, 20, 36, 9, 1);
            c.line(14, 36, 28, 36);
            c.rect(14, 42, 36, 9, 1);
        };
        t[QStringLiteral("FullImage")] = [](Canvas &c) {
            c.rect(4, 8, 56, 48, 4);
            c.fillCircle(44, 22, 6);
            c.poly({QPointF(8, 52), QPointF(24, 30), QPointF(36, 44), QPointF(44, 36), QPointF(56, 52)}, true, true);
        };
        t[QStringLiteral("Galery")] = [](Canvas &c) {
            c.rect(16, 4, 44, 38, 3);
            // Same cut-out pattern as Copy: the back picture, a cleared area, then the front
            // picture with its landscape.
            c.holeRect(2, 18, 48, 44);
            c.rect(4, 20, 44, 38, 3);
            c.poly({QPointF(8, 54), QPointF(20, 38), QPointF(30, 48), QPointF(36, 42), QPointF(44, 54)}, true, true);
        };
        t[QStringLiteral("Globe")] = [](Canvas &c) {
            c.circle(32, 32, 26);
            c.ellipse(32, 32, 11, 26);
            c.line(6, 32, 58, 32);
            c.line(10, 19, 54, 19);
            c.line(10, 45, 54, 45);
        };
        t[QStringLiteral("Grid-empty")] = gridOf(false);
        t[QStringLiteral("Grid-Filled")] = gridOf(true);
        t[QStringLiteral("HDD")] = [](Canvas &c) {
            c.rect(4, 18, 56, 28, 6);
            c.line(4, 34, 60, 34);
            c.fillCircle(48, 40, 3);
            c.line(12, 40, 30, 40);
        };
        t[QStringLiteral("HeaderArea")] = pageArea(0);
        t[QStringLiteral("Help")] = [](Canvas &c) {
            c.circle(32, 32, 26);
            c.text(QRectF(6, 6, 52, 52), QStringLiteral("?"), 36);
        };
        t[QStringLiteral("High_Priority")] = [](Canvas &c) {
            c.width(10);
            c.line(32, 8, 32, 38);
            c.fillCircle(32, 54, 6);
        };
        t[QStringLiteral("Home")] = [](Canvas &c) {
            c.poly({QPointF(4, 32), QPointF(32, 6), QPointF(60, 32)});
            c.poly({QPointF(12, 26), QPointF(12, 58), QPointF(52, 58), QPointF(52, 26)});
            c.rect(26, 40, 12, 18, 1);
        };
        t[QStringLiteral("HorizontalLine")] = [](Canvas &c) {
            c.width(6);
            c.line(6, 32, 58, 32);
            c.width(4);
            c.line(6, 22, 6, 42);
            c.line(58, 22, 58, 42);
        };
        t[QStringLiteral("Import")] = [](Canvas &c) {
            // The mirror of Export: the bracket opens on the left, and the arrow enters from the
            // left edge.
            c.poly(
                {QPointF(30, 14), QPointF(30, 6), QPointF(58, 6), QPointF(58, 58), QPointF(30, 58), QPointF(30, 50)});
            c.width(5);
            c.arrow(4, 32, 42, 32, 12);
        };
        t[QStringLiteral("Info")] = [](Canvas &c) {
            c.circle(32, 32, 26);
            c.fillCircle(32, 19, 4);
            c.width(6);
            c.line(32, 29, 32, 46);
        };
        t[QStringLiteral("Italic")] = letter(QStringLiteral("I"), true, true, 48);
        t[QStringLiteral("Keyboard")] = [](Canvas &c) {
            c.rect(4, 14, 56, 36, 4);
            // Two rows of six keys at an 8-pixel pitch, with a space bar line below them.
            for (int r = 0; r < 2; ++r)
                for (int k = 0; k < 6; ++k)
                    c.fillRect(10 + k * 8, 20 + r * 8, 5, 5, 1);
            c.line(18, 42, 46, 42);
        };
        t[QStringLiteral("Left_Arrow")] = arrowDir(270);
        t[QStringLiteral("Length")] = [](Canvas &c) {
            c.rect(4, 36, 56, 16, 2);
            // Ticks alternate between 10 and 6 pixels long, starting with the longer one. Both
            // arrows start at the centre and point outward.
            for (int i = 0; i < 7; ++i)
                c.line(10 + i * 8, 36, 10 + i * 8, i % 2 ? 42 : 46);
            c.arrow(32, 24, 6, 24, 8);
            c.arrow(32, 24, 58, 24, 8);
        };
        t[QStringLiteral("List")] = [](Canvas &c) {
            for (int i = 0; i < 3; ++i) {
                c.fillCircle(10, 14 + i * 18, 4);
                c.line(22, 14 + i * 18, 58, 14 + i * 18);
            }
        };
        t[QStringLiteral("Magnet")] = [](Canvas &c) {
            // The U is stroked with a 12-pixel pen. The width goes back to 4, then a 4-pixel band
            // at y 14 to 18 is cleared across both arms to mark off the pole tips.
            c.width(12);
            QPainterPath u;
            u.moveTo(16, 8);
            u.lineTo(16, 32);
            u.arcTo(QRectF(16, 16, 32, 32), 180, 180);
            u.lineTo(48, 8);
            c.path(u);
            c.width(4);
            c.holeRect(8, 14, 48, 4);
        };
        t[QStringLiteral("Marker")] = [](Canvas &c) {
            QPainterPath pin;
            pin.moveTo(32, 60);
            pin.cubicTo(22, 44, 12, 36, 12, 24);
            pin.arcTo(QRectF(12, 4, 40, 40), 180, -180);
            pin.cubicTo(52, 36, 42, 44, 32, 60);
            // The pin is filled first and the hole cut last, so the hole shows as transparent.
            c.path(pin, true);
            c.hole(32, 24, 8);
        };
        t[QStringLiteral("Menu")] = [](Canvas &c) {
            c.width(6);
            c.line(8, 14, 56, 14);
            c.line(8, 32, 56, 32);
            c.line(8, 50, 56, 50);
        };
        t[QStringLiteral("Menu_2")] = [](Canvas &c) {
            c.fillCircle(32, 12, 6);
            c.fillCircle(32, 32, 6);
            c.fillCircle(32, 52, 6);
        };
        t[QStringLiteral("Merge_Vertical")] = [](Canvas &c) {
            c.poly({QPointF(14, 4), QPointF(14, 18), QPointF(32, 34), QPointF(50, 18), QPointF(50, 4)});
            c.arrow(32, 34, 32, 60, 10);
        };
        t[QStringLiteral("Minus")] = [](Canvas &c) {
            c.width(8);
            c.line(10, 32, 54, 32);
        };
        t[QStringLiteral("Mode")] = [](Canvas &c) {
            c.line(8, 14, 56, 14);
            c.line(8, 32, 56, 32);
            c.line(8, 50, 56, 50);
            c.fillRect(16, 8, 8, 12, 2);
            c.fillRect(38, 26, 8, 12, 2);
            c.fillRect(24, 44, 8, 12, 2);
        };
        t[QStringLiteral("Move")] = [](Canvas &c) {
            c.arrow(32, 32, 32, 4, 9);
            c.arrow(32, 32, 32, 60, 9);
            c.arrow(32, 32, 4, 32, 9);
            c.arrow(32, 32, 60, 32, 9);
        };
        t[QStringLiteral("NAS")] = [](Canvas &c) {
            c.rect(12, 4, 40, 40, 4);
            c.line(12, 18, 52, 18);
            c.line(12, 31, 52, 31);
            c.fillCircle(44, 11, 2);
            c.fillCircle(44, 24, 2);
            c.fillCircle(44, 37, 2);
            c.line(32, 44, 32, 54);
            c.line(6, 56, 58, 56);
        };
        t[QStringLiteral("Note")] = [](Canvas &c) {
            c.poly({QPointF(6, 6), QPointF(58, 6), QPointF(58, 40), QPointF(40, 58), QPointF(6, 58)}, true);
            c.poly({QPointF(58, 40), QPointF(40, 40), QPointF(40, 58)});
            c.line(16, 20, 46, 20);
            c.line(16, 30, 46, 30);
        };
        t[QStringLiteral("Offline")] = [](Canvas &c) {
            c.cloud();
            c.strike();
        };
        t[QStringLiteral("Ok")] = [](Canvas &c) {
            c.circle(32, 32, 26);
            c.width(6);
            c.poly({QPointF(18, 32), QPointF(28, 42), QPointF(46, 22)});
        };
        t[QStringLiteral("Online")] = [](Canvas &c) { c.cloud(); };
        t[QStringLiteral("Open_Folder")] = [](Canvas &c) {
            c.poly(
                {QPointF(6, 52), QPointF(6, 12), QPointF(22, 12), QPointF(27, 18), QPointF(50, 18), QPointF(50, 26)});
            c.poly({QPointF(6, 52), QPointF(16, 28), QPointF(60, 28), QPointF(50, 52)}, true);
        };
        t[QStringLiteral("Orvex")] = [](Canvas &c) {
            c.truck();
            c.poly({QPointF(24, 20), QPointF(16, 32), QPointF(24, 32), QPointF(18, 42)});
        };
        t[QStringLiteral("PageArea")] = pageArea(1);
        t[QStringLiteral("PageCount")] = [](Canvas &c) {
            c.rect(18, 4, 38, 46, 2);
            // Same cut-out pattern as Copy, with the # mark centred on the front page.
            c.holeRect(4, 14, 40, 48);
            c.rect(8, 14, 36, 46, 2);
            c.text(QRectF(8, 14, 36, 46), QStringLiteral("#"), 26);
        };
        t[QStringLiteral("Paste")] = [](Canvas &c) {
            c.rect(4, 8, 38, 48, 4);
            c.fillRect(14, 3, 18, 10, 3);
            // The clipboard is drawn in full, then the lower right is cleared so the sheet in
            // front of it stands free.
            c.holeRect(24, 24, 38, 38);
            c.rect(28, 26, 30, 34, 2);
            c.line(34, 38, 52, 38);
            c.line(34, 48, 48, 48);
        };
        t[QStringLiteral("PDF")] = labelledDocument(QStringLiteral("PDF"));
        t[QStringLiteral("PDF 2")] = [](Canvas &c) {
            // Clear mode set on the raw painter carries into text(), whose own save and restore
            // keep it, so the letters come out transparent inside the filled block.
            c.fillRect(4, 16, 56, 32, 6);
            c.p.save();
            c.p.setCompositionMode(QPainter::CompositionMode_Clear);
            c.text(QRectF(4, 16, 56, 32), QStringLiteral("PDF"), 20);
            c.p.restore();
        };
        t[QStringLiteral("Pencil")] = [](Canvas &c) { c.pencil(); };
        t[QStringLiteral("Pin")] = [](Canvas &c) {
            c.poly({QPointF(22, 6), QPointF(42, 6), QPointF(38, 10), QPointF(38, 28), QPointF(48, 38), QPointF(16, 38),
                    QPointF(26, 28), QPointF(26, 10)},
                   true);
            c.line(32, 38, 32, 60);
        };
        t[QStringLiteral("Placeholder")] = letter(QStringLiteral("{ }"), true, false, 40);
        t[QStringLiteral("PlaceholderAuto")] = letter(QStringLiteral("{A}"), true, false, 30);
        t[QStringLiteral("PlaceholderKey")] = letter(QStringLiteral("{#}"), true, false, 30);
        t[QStringLiteral("Planner")] = [](Canvas &c) {
            c.calendar();
            c.poly({QPointF(16, 36), QPointF(20, 40), QPointF(28, 30)});
            c.poly({QPointF(34, 46), QPointF(38, 50), QPointF(46, 40)});
        };
        t[QStringLiteral("Plus")] = [](Canvas &c) {
            c.width(8);
            c.line(10, 32, 54, 32);
            c.line(32, 10, 32, 54);
        };
        t[QStringLiteral("Print")] = [](Canvas &c) {
            c.rect(16, 4, 32, 16, 1);
            c.rect(4, 20, 56, 24, 4);
            // The clear area lets the output sheet sit in front of the printer body.
            c.holeRect(14, 36, 36, 26);
            c.rect(16, 36, 32, 22, 1);
            c.line(22, 46, 42, 46);
            c.fillCircle(50, 28, 2);
        };
        t[QStringLiteral("QRCode")] = [](Canvas &c) {
            // Three finder squares at the corners, then a 4 x 4 bit pattern at a 5-pixel pitch
            // from (38, 38). Bit i sits at column i % 4 and row i / 4, so bit 5 is at (43, 43).
            for (QPointF corner : {QPointF(6, 6), QPointF(40, 6), QPointF(6, 40)}) {
                c.rect(corner.x(), corner.y(), 18, 18, 1);
                c.fillRect(corner.x() + 5, corner.y() + 5, 8, 8);
            }
            const int bits[] = {1, 0, 1, 1, 0, 1, 0, 1, 1, 0, 1, 0, 1, 1, 0, 1};
            for (int i = 0; i < 16; ++i)
                if (bits[i])
                    c.fillRect(38 + (i % 4) * 5, 38 + (i / 4) * 5, 4, 4);
            c.fillRect(30, 8, 4, 10);
            c.fillRect(8, 30, 10, 4);
        };
        t[QStringLiteral("Redo")] = undo(true);
        t[QStringLiteral("Return")] = [](Canvas &c) {
            c.width(5);
            c.poly({QPointF(54, 8), QPointF(54, 40), QPointF(14, 40)});
            c.poly({QPointF(24, 28), QPointF(12, 40), QPointF(24, 52)});
        };
        t[QStringLiteral("Right_Arrow")] = arrowDir(90);
        t[QStringLiteral("Satellite")] = [](Canvas &c) {
            // The body and panels are turned 45 degrees counter-clockwise. The two signal arcs are
            // drawn outside rotated and cover 0 to 90 degrees around (14, 50), so they open toward
            // the upper right.
            c.rotated(-45, [&] {
                c.rect(24, 24, 16, 16, 2);
                c.rect(4, 26, 16, 12, 1);
                c.rect(44, 26, 16, 12, 1);
                c.line(20, 32, 24, 32);
                c.line(40, 32, 44, 32);
            });
            c.arc(14, 50, 8, 0, 90);
            c.arc(14, 50, 16, 0, 90);
        };
        t[QStringLiteral("Save")] = [](Canvas &c) {
            c.poly({QPointF(6, 6), QPointF(48, 6), QPointF(58, 16), QPointF(58, 58), QPointF(6, 58)}, true);
            c.rect(16, 6, 28, 16, 1);
            c.fillRect(34, 10, 6, 8);
            c.rect(16, 34, 32, 24, 1);
        };
        t[QStringLiteral("SaveAs")] = [](Canvas &c) {
            c.poly({QPointF(6, 6), QPointF(44, 6), QPointF(54, 16), QPointF(54, 54), QPointF(6, 54)}, true);
            c.rect(14, 6, 26, 14, 1);
            c.rect(14, 32, 28, 22, 1);
            c.badge(QStringLiteral("pencil"));
        };
        t[QStringLiteral("Search")] = [](Canvas &c) { c.magnifier(26, 26, 18); };
        t[QStringLiteral("Segment")] = [](Canvas &c) {
            c.line(6, 32, 58, 32);
            for (qreal x : {6.0, 24.0, 40.0, 58.0}) {
                // Each node first clears a disc of radius 7 around the line, then draws a ring of
                // radius 4, so the line stops short of every ring.
                c.hole(x, 32, 7);
                c.circle(x, 32, 4);
            }
        };
        t[QStringLiteral("Selector")] = [](Canvas &c) {
            // The dashed 3-pixel pen is set on the raw painter and restored before the filled
            // pointer is drawn.
            c.p.save();
            QPen dashed(Ink, 3, Qt::DashLine);
            c.p.setPen(dashed);
            c.p.drawRect(QRectF(6, 6, 40, 36));
            c.p.restore();
            c.poly({QPointF(32, 28), QPointF(32, 58), QPointF(40, 50), QPointF(46, 60), QPointF(52, 56),
                    QPointF(46, 46), QPointF(56, 44)},
                   true, true);
        };
        t[QStringLiteral("Settings")] = [](Canvas &c) { c.gear(); };
        t[QStringLiteral("Show")] = [](Canvas &c) {
            QPainterPath eye;
            eye.moveTo(4, 32);
            // Two quadratic curves through the same end points form the upper and lower lids.
            eye.quadTo(32, 2, 60, 32);
            eye.quadTo(32, 62, 4, 32);
            c.path(eye);
            c.circle(32, 32, 9);
            c.fillCircle(32, 32, 4);
        };
        t[QStringLiteral("Shutdown")] = [](Canvas &c) {
            c.width(6);
            // The 300-degree arc starts at 120, leaving a 60-degree gap centred at the top where
            // the vertical line stands.
            c.arc(32, 34, 22, 120, 300);
            c.line(32, 6, 32, 32);
        };
        t[QStringLiteral("Shuttle")] = [](Canvas &c) {
            QPainterPath body;
            body.moveTo(32, 4);
            body.cubicTo(44, 14, 44, 30, 42, 46);
            body.lineTo(22, 46);
            body.cubicTo(20, 30, 20, 14, 32, 4);
            c.path(body);
            c.poly({QPointF(22, 34), QPointF(12, 50), QPointF(22, 46)}, true, true);
            c.poly({QPointF(42, 34), QPointF(52, 50), QPointF(42, 46)}, true, true);
            c.circle(32, 22, 4);
            c.line(28, 52, 28, 60);
            c.line(36, 52, 36, 60);
        };
        t[QStringLiteral("Size")] = [](Canvas &c) {
            c.rect(6, 6, 52, 52, 3);
            c.arrow(18, 46, 46, 18, 10);
            c.arrow(46, 18, 18, 46, 10);
        };
        t[QStringLiteral("Skip_to_Start")] = [](Canvas &c) {
            c.fillRect(8, 12, 6, 40, 1);
            // Two filled triangles point left toward a filled bar at the left edge.
            c.poly({QPointF(36, 12), QPointF(16, 32), QPointF(36, 52)}, true, true);
            c.poly({QPointF(58, 12), QPointF(38, 32), QPointF(58, 52)}, true, true);
        };
        t[QStringLiteral("Sparkel")] = [](Canvas &c) {
            c.poly({QPointF(32, 4), QPointF(37, 26), QPointF(58, 32), QPointF(37, 38), QPointF(32, 60), QPointF(27, 38),
                    QPointF(6, 32), QPointF(27, 26)},
                   true, true);
            c.line(48, 8, 52, 12);
            c.line(12, 52, 16, 48);
        };
        t[QStringLiteral("Speed")] = [](Canvas &c) {
            // The upper half of a circle centred at (32, 40). The needle runs from that centre
            // toward the upper right, and a filled hub covers its base.
            c.arc(32, 40, 26, 0, 180);
            c.line(6, 40, 12, 40);
            c.line(52, 40, 58, 40);
            c.line(32, 14, 32, 20);
            c.width(5);
            c.line(32, 40, 48, 22);
            c.fillCircle(32, 40, 5);
            c.line(12, 54, 52, 54);
        };
        t[QStringLiteral("Stamp")] = [](Canvas &c) {
            c.circle(32, 14, 9);
            c.poly({QPointF(28, 22), QPointF(26, 36), QPointF(38, 36), QPointF(36, 22)});
            c.rect(8, 36, 48, 12, 3);
            c.line(10, 56, 54, 56);
        };
        t[QStringLiteral("Star")] = [](Canvas &c) { c.star(false); };
        t[QStringLiteral("Star_Filled")] = [](Canvas &c) { c.star(true); };
        t[QStringLiteral("Station")] = station(QString());
        t[QStringLiteral("StationA")] = station(QStringLiteral("A"));
        t[QStringLiteral("StationB")] = station(QStringLiteral("B"));
        t[QStringLiteral("Switch")] = [](Canvas &c) {
            // A corner radius of 14, half the height, makes the ends fully round; the knob sits at
            // the right end.
            c.rect(4, 18, 56, 28, 14);
            c.fillCircle(46, 32, 10);
        };
        t[QStringLiteral("Synchronize")] = [](Canvas &c) {
            // The two 150-degree arcs cover 20 to 170 and 200 to 350 degrees, leaving gaps on the
            // left and right. Each gap has an open arrowhead.
            c.arc(32, 32, 22, 20, 150);
            c.arc(32, 32, 22, 200, 150);
            c.poly({QPointF(4, 24), QPointF(11, 34), QPointF(20, 26)});
            c.poly({QPointF(60, 40), QPointF(53, 30), QPointF(44, 38)});
        };
        t[QStringLiteral("System")] = [](Canvas &c) {
            c.rect(4, 6, 56, 38, 3);
            c.line(32, 44, 32, 54);
            c.line(18, 56, 46, 56);
        };
        t[QStringLiteral("SystemInfo")] = [](Canvas &c) {
            c.rect(4, 6, 50, 36, 3);
            c.line(28, 42, 28, 50);
            c.line(14, 54, 34, 54);
            // The screen is narrower than System's so the info badge in the lower right overlaps
            // less of it.
            c.badge(QStringLiteral("info"));
        };
        t[QStringLiteral("Target")] = [](Canvas &c) {
            c.circle(32, 32, 26);
            c.circle(32, 32, 16);
            c.fillCircle(32, 32, 6);
        };
        t[QStringLiteral("Termination")] = [](Canvas &c) {
            c.width(6);
            c.line(32, 40, 32, 60);
            c.width(4);
            c.poly({QPointF(24, 40), QPointF(40, 40), QPointF(38, 14), QPointF(26, 14)}, true);
            for (qreal y : {20.0, 27.0, 34.0})
                c.line(20, y, 44, y);
            c.line(32, 14, 32, 4);
        };
        t[QStringLiteral("TextArea")] = [](Canvas &c) {
            c.rect(4, 6, 56, 52, 3);
            c.textLines(12, 18, 40, 4, 9);
        };
        t[QStringLiteral("TextColor")] = [](Canvas &c) {
            // The text box is only 48 high, so the letter sits above the colour bar at y 48 to 58.
            c.text(QRectF(0, 0, 64, 48), QStringLiteral("A"), 40);
            c.fillRect(8, 48, 48, 10, 2);
        };
        t[QStringLiteral("TextField")] = [](Canvas &c) {
            c.rect(4, 18, 56, 28, 3);
            c.line(16, 24, 16, 40);
            c.line(12, 24, 20, 24);
            c.line(12, 40, 20, 40);
        };
        t[QStringLiteral("Thumb_Up")] = [](Canvas &c) { c.hand(false); };
        t[QStringLiteral("Thumbs_Down")] = [](Canvas &c) { c.hand(true); };
        t[QStringLiteral("Trash")] = [](Canvas &c) {
            c.line(8, 14, 56, 14);
            c.poly({QPointF(24, 14), QPointF(26, 6), QPointF(38, 6), QPointF(40, 14)});
            c.poly({QPointF(14, 14), QPointF(18, 58), QPointF(46, 58), QPointF(50, 14)});
            c.line(26, 24, 26, 48);
            c.line(38, 24, 38, 48);
        };
        t[QStringLiteral("Truck")] = [](Canvas &c) { c.truck(); };
        t[QStringLiteral("Type")] = [](Canvas &c) {
            c.rect(6, 6, 52, 52, 4);
            c.text(QRectF(6, 6, 52, 52), QStringLiteral("T"), 36);
        };
        t[QStringLiteral("Unchecked_Checkbox")] = checkbox(false);
        t[QStringLiteral("Underline")] = [](Canvas &c) {
            // The letter box ends at y 50, keeping the letter above the underline at y 56.
            c.text(QRectF(0, 0, 64, 50), QStringLiteral("U"), 40);
            c.width(5);
            c.line(12, 56, 52, 56);
        };
        t[QStringLiteral("Undo")] = undo(false);
        t[QStringLiteral("Unpin")] = [](Canvas &c) {
            // Same pin outline as Pin, followed by the strike. The two point lists are separate
            // copies.
            c.poly({QPointF(22, 6), QPointF(42, 6), QPointF(38, 10), QPointF(38, 28), QPointF(48, 38), QPointF(16, 38),
                    QPointF(26, 28), QPointF(26, 10)},
                   true);
            c.line(32, 38, 32, 60);
            c.strike();
        };
        t[QStringLiteral("Uo")] = [](Canvas &c) {
            c.text(QRectF(2, 4, 44, 52), QStringLiteral("U"), 42);
            c.text(QRectF(38, 30, 24, 30), QStringLiteral("0"), 22);
        };
        t[QStringLiteral("Up_Arrow")] = arrowDir(0);
        t[QStringLiteral("Up_Left_Arrow")] = diagonalArrow(315);
        t[QStringLiteral("Up_Right_Arrow")] = diagonalArrow(45);
        t[QStringLiteral("USB_Connected")] = usb(1);
        t[QStringLiteral("USB_Disconnected")] = usb(2);
        t[QStringLiteral("USB_On")] = usb(0);
        t[QStringLiteral("UserManual")] = [](Canvas &c) {
            c.poly({QPointF(32, 14), QPointF(20, 8), QPointF(4, 8), QPointF(4, 52), QPointF(20, 52), QPointF(32, 58),
                    QPointF(44, 52), QPointF(60, 52), QPointF(60, 8), QPointF(44, 8), QPointF(32, 14)},
                   true);
            c.line(32, 14, 32, 58);
        };
        t[QStringLiteral("Whole_Hand")] = [](Canvas &c) {
            for (int i = 0; i < 4; ++i)
                c.rect(14 + i * 10, 6 + (i == 0 || i == 3 ? 6 : 0), 8, 30, 4);
            QPainterPath palm;
            palm.moveTo(14, 30);
            palm.lineTo(14, 44);
            palm.quadTo(16, 58, 32, 58);
            palm.quadTo(50, 58, 52, 44);
            palm.lineTo(52, 30);
            c.path(palm);
            c.poly({QPointF(14, 40), QPointF(6, 30), QPointF(4, 34), QPointF(14, 50)});
        };
        t[QStringLiteral("Worker")] = [](Canvas &c) {
            c.person(32, 10, 1.1);
            // A filled helmet band over the top of the head, with a brim line across it.
            c.fillRect(20, 8, 24, 8, 4);
            c.line(16, 16, 48, 16);
        };
        t[QStringLiteral("WorldMap")] = [](Canvas &c) {
            c.poly({QPointF(4, 12), QPointF(22, 6), QPointF(42, 12), QPointF(60, 6), QPointF(60, 52), QPointF(42, 58),
                    QPointF(22, 52), QPointF(4, 58)},
                   true);
            c.line(22, 6, 22, 52);
            c.line(42, 12, 42, 58);
        };
        t[QStringLiteral("Zoom_In")] = zoom(true);
        t[QStringLiteral("Zoom_Out")] = zoom(false);
        return t;
    }();
    return table;
}

// Family of a measurement-mode icon: a label and the kind of trace drawn above it.
struct ModeLook
{
    // Text written under the trace; an empty label means the SVG gets no text element.
    QString label;
    // The kind name handed to tracePath.
    QString trace;
};

QString tracePath(const QString &kind)
{
    // Each kind maps to one fixed SVG path string in the 64 x 64 box. Any kind not named here,
    // including list, gets the final path.
    if (kind == QLatin1String("pulse"))
        return QStringLiteral("M6 34 H22 L26 14 L30 34 H40 L43 26 L46 34 H58");
    if (kind == QLatin1String("sine"))
        return QStringLiteral("M6 24 C14 4 22 4 30 24 S46 44 58 24");
    if (kind == QLatin1String("decay"))
        return QStringLiteral("M6 24 C10 6 14 6 18 24 S26 36 30 24 S36 18 40 24 S48 28 58 24");
    if (kind == QLatin1String("step"))
        return QStringLiteral("M6 36 H18 V28 H30 V20 H42 V12 H58");
    if (kind == QLatin1String("bridge"))
        return QStringLiteral("M32 6 L50 24 L32 42 L14 24 Z M14 24 H4 M50 24 H60");
    if (kind == QLatin1String("spark"))
        return QStringLiteral("M34 4 L22 26 H32 L26 42 L44 18 H34 Z");
    if (kind == QLatin1String("locate"))
        return QStringLiteral("M32 42 C24 32 18 26 18 18 A14 14 0 0 1 46 18 C46 26 40 32 32 42 Z");
    if (kind == QLatin1String("wave"))
        return QStringLiteral("M6 24 H14 L18 10 L22 38 L26 16 L30 30 L34 24 H58");
    if (kind == QLatin1String("thermo"))
        return QStringLiteral("M28 8 A4 4 0 0 1 36 8 V28 A9 9 0 1 1 28 28 Z");
    return QStringLiteral("M10 8 H54 V40 H10 Z M18 18 H46 M18 26 H46 M18 34 H36");
}

ModeLook modeLook(const QString &name)
{
    // Exact names come first, including list, which has an empty label. Keys compare
    // case-sensitively, so TDR is not found here; it falls through to the rule below, giving label
    // T and, since its family is not in traces either, the list trace.
    static const QHash<QString, ModeLook> categories = {
        {QStringLiteral("tdr"), {QStringLiteral("TDR"), QStringLiteral("pulse")}},
        {QStringLiteral("insulationmeasure"), {QStringLiteral("ISO"), QStringLiteral("step")}},
        {QStringLiteral("prelocation"), {QStringLiteral("PRE"), QStringLiteral("wave")}},
        {QStringLiteral("test"), {QStringLiteral("TEST"), QStringLiteral("sine")}},
        {QStringLiteral("faultdeformation"), {QStringLiteral("DEF"), QStringLiteral("spark")}},
        {QStringLiteral("pinpointing"), {QStringLiteral("PIN"), QStringLiteral("locate")}},
        {QStringLiteral("diagram"), {QStringLiteral("DIAG"), QStringLiteral("decay")}},
        {QStringLiteral("list"), {QString(), QStringLiteral("list")}},
        {QStringLiteral("Dummy"), {QStringLiteral("?"), QStringLiteral("list")}},
    };
    if (categories.contains(name))
        return categories.value(name);

    // Mode names are "<family>_<variant>": the family picks the trace, the
    // initials of the words make the label (tdr_compare -> TC).
    const QStringList words = name.split(QLatin1Char('_'), Qt::SkipEmptyParts);
    QString label;
    // Each word adds its first character in upper case. For example, insulation_dc_test gives IDT,
    // and its family insulation selects the step trace.
    for (const QString &w : words)
        label += w.left(1).toUpper();
    // value(0) returns an empty string when there are no words. A name made only of underscores
    // then gets an empty label and the list trace, so modeSvg writes no text.
    const QString family = words.value(0);
    static const QHash<QString, QString> traces = {
        {QStringLiteral("tdr"), QStringLiteral("pulse")},
        {QStringLiteral("arc"), QStringLiteral("pulse")},
        {QStringLiteral("current"), QStringLiteral("wave")},
        {QStringLiteral("voltage"), QStringLiteral("sine")},
        {QStringLiteral("decay"), QStringLiteral("decay")},
        {QStringLiteral("bridge"), QStringLiteral("bridge")},
        {QStringLiteral("insulation"), QStringLiteral("step")},
        {QStringLiteral("polarisation"), QStringLiteral("step")},
        {QStringLiteral("dielectric"), QStringLiteral("step")},
        {QStringLiteral("step"), QStringLiteral("step")},
        {QStringLiteral("sheath"), QStringLiteral("locate")},
        {QStringLiteral("dc"), QStringLiteral("step")},
        {QStringLiteral("vlf"), QStringLiteral("sine")},
        {QStringLiteral("tan"), QStringLiteral("sine")},
        {QStringLiteral("partial"), QStringLiteral("spark")},
        {QStringLiteral("pd"), QStringLiteral("spark")},
        {QStringLiteral("surge"), QStringLiteral("spark")},
        {QStringLiteral("burn"), QStringLiteral("spark")},
        {QStringLiteral("acoustic"), QStringLiteral("locate")},
        {QStringLiteral("electromagnetic"), QStringLiteral("locate")},
        {QStringLiteral("cable"), QStringLiteral("locate")},
        {QStringLiteral("phase"), QStringLiteral("sine")},
        {QStringLiteral("depth"), QStringLiteral("locate")},
        {QStringLiteral("loop"), QStringLiteral("bridge")},
        {QStringLiteral("capacitance"), QStringLiteral("decay")},
        {QStringLiteral("temperature"), QStringLiteral("thermo")},
    };
    // A family not in the table gets the list trace; the label is kept either way.
    return {label, traces.value(family, QStringLiteral("list"))};
}

} // namespace

QStringList pngNames()
{
    // QHash keys come in no fixed order. Sorting case-insensitively makes the PNG order, and so
    // the resource file order, the same on every run; for example, Grid-empty comes before
    // Grid-Filled.
    QStringList names = drawings().keys();
    std::sort(names.begin(), names.end(),
              [](const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return names;
}

void paint(const QString &name, QPainter &painter)
{
    // A new Canvas resets the render hints and pen on the caller's painter. An unknown name draws
    // nothing and leaves the image as the caller prepared it.
    Canvas canvas(painter);
    const auto drawing = drawings().value(name);
    if (drawing)
        drawing(canvas);
}

QStringList modeCategoryNames()
{
    // These match the exact entries in modeLook, so each gets its fixed label and trace. Adding a
    // name here without an entry there sends it through the naming rule instead.
    return {QStringLiteral("tdr"),
            QStringLiteral("insulationmeasure"),
            QStringLiteral("prelocation"),
            QStringLiteral("test"),
            QStringLiteral("faultdeformation"),
            QStringLiteral("pinpointing"),
            QStringLiteral("diagram"),
            QStringLiteral("list"),
            QStringLiteral("Dummy")};
}

QByteArray modeSvg(const QString &name)
{
    const ModeLook look = modeLook(name);
    // The trace is a single stroked path in the same ink colour and 4-pixel round pen as Canvas
    // uses by default.
    QString svg =
        QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">\n"
                       "  <g fill=\"none\" stroke=\"#333333\" stroke-width=\"4\" stroke-linecap=\"round\" "
                       "stroke-linejoin=\"round\">\n"
                       "    <path d=\"%1\"/>\n"
                       "  </g>\n")
            .arg(tracePath(look.trace));
    if (!look.label.isEmpty()) {
        // Labels longer than three characters use 13 pixels instead of 16. DIAG and TEST get 13,
        // while TDR and ISO get 16, so the wider labels still fit across the 64-pixel box.
        const int size = look.label.size() > 3 ? 13 : 16;
        // The label is HTML-escaped before insertion, so characters such as & or < become entities
        // in the SVG text.
        svg += QStringLiteral("  <text x=\"32\" y=\"60\" text-anchor=\"middle\" font-family=\"DejaVu Sans\" "
                              "font-weight=\"bold\" font-size=\"%1\" fill=\"#333333\">%2</text>\n")
                   .arg(size)
                   .arg(look.label.toHtmlEscaped());
    }
    svg += QStringLiteral("</svg>\n");
    // Returned as UTF-8 bytes, which main writes to the file unchanged.
    return svg.toUtf8();
}

} // namespace IconPainter
