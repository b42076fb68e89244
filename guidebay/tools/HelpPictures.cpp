/*
 * Paints every picture of the help pages in code: mock-ups of the program's screens, numbered
 * markers, list chevrons and inline symbols. table gives each picture's name and pixel size; draw
 * looks the size up there, makes a transparent ARGB image and picks a painter: chevrons and
 * markers by name or number, symbols through the symbols map to IconPainter art, and all other
 * names through the screens hash of lambdas. Scene wraps the single QPainter on that image
 * together with the basic shapes. Free functions such as appFrame, listView, routeEditor and
 * phaseColumns build screen parts from them, and several return a rectangle so that the caller can
 * aim a pointer arrow at it.
 */
#include "HelpPictures.h"

#include "IconPainter.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <functional>

namespace HelpPictures {
namespace {

// The program's colours.
const QColor Background(0xF3, 0xF3, 0xF0);
const QColor SideBar(0xDB, 0xD7, 0xDB);
const QColor DarkGray(0x1D, 0x5B, 0x65);
const QColor IconLight(0xE9, 0xEA, 0xE1);
const QColor Border(0xBD, 0xBE, 0xBF);
const QColor TrafficRed(0xA6, 0x00, 0x00);
const QColor Accent(0x68, 0xA7, 0xB1);
const QColor Ink(0x33, 0x33, 0x33);
const QColor Muted(0x6A, 0x6A, 0x6A);
const QColor Selection(0xCD, 0xE4, 0xE8);
// Schematic map colours.
const QColor Land(0xEE, 0xEF, 0xE6);
const QColor Park(0xD3, 0xE6, 0xC6);
const QColor Water(0xB9, 0xD6, 0xE8);
const QColor StreetEdge(0xC8, 0xC6, 0xBA);
const QColor MainRoad(0xF6, 0xE3, 0xA8);

// A small fixed sequence of numbers, so that scattered points are the same in every build.
class Sequence
{
public:
    explicit Sequence(quint32 seed)
        : state(seed)
    {
    }
    // Multiply-add on a 32-bit unsigned value, then the upper 24 bits scaled to a fraction in [0,
    // 1); the result never reaches 1.
    double next()
    {
        // Unsigned arithmetic wraps modulo 2^32, so overflow is defined and part of the step. For
        // seed 7: 7 * 1664525 + 1013904223 = 1025555898, with no wrap.
        state = state * 1664525u + 1013904223u;
        // The low 8 bits are dropped and the rest divided by 2^24: 1025555898 >> 8 = 4006077, and
        // 4006077 / 16777216 ≈ 0.2388, the first value for seed 7.
        return double(state >> 8) / double(1u << 24);
    }

private:
    // The whole generator state; equal seeds give equal sequences.
    quint32 state;
};

// Pixel size instead of point size, so text size depends only on image pixels and not on screen
// resolution.
QFont font(int px, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(px);
    f.setBold(bold);
    return f;
}

// Drawing vocabulary of the mock-ups: boxes, labels, buttons, fields, shared icons.
class Scene
{
public:
    // The painter begins on the image here and ends when the Scene is destroyed; width and height
    // are copied once from the image.
    explicit Scene(QImage &image)
        : p(&image)
        , width(image.width())
        , height(image.height())
    {
        // Antialiasing for shapes and text, and smooth scaling, which icon relies on when it
        // shrinks IconPainter art.
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
    }

    // The whole image as a rectangle; most screen lambdas start from it.
    QRectF all() const { return QRectF(0, 0, width, height); }

    // An invalid QColor (the default) for fill or border means no brush or no pen, so box can draw
    // an outline alone or a plain area alone.
    void box(const QRectF &r, const QColor &fill, const QColor &border = QColor(), qreal radius = 0)
    {
        // save and restore keep this pen and brush from leaking into later drawing on the shared
        // painter.
        p.save();
        p.setPen(border.isValid() ? QPen(border, 1) : QPen(Qt::NoPen));
        p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
        // Inset by half a pixel, so a one-pixel border lies on the outermost pixel row of r and
        // not half outside it; radius 0 gives square corners.
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
        p.restore();
    }

    // Text is forced onto a single line; align defaults to vertically centred and left-aligned.
    void label(const QRectF &r, const QString &text, int px = 12, const QColor &color = Ink,
               int align = Qt::AlignVCenter | Qt::AlignLeft, bool bold = false)
    {
        p.save();
        p.setFont(font(px, bold));
        p.setPen(color);
        p.drawText(r, align | Qt::TextSingleLine, text);
        p.restore();
    }

    // A shared icon scaled into the square centred in r, optionally tinted.
    void icon(const QRectF &r, const QString &name, const QColor &tint = QColor())
    {
        // The art is square, so it gets the shorter side of r. For r 40 x 20 at the origin, side
        // is 20 and the art lands at (10, 0, 20, 20).
        const qreal side = qMin(r.width(), r.height());
        // Art is painted at IconPainter::Size and scaled into the target square by drawImage.
        QImage art(IconPainter::Size, IconPainter::Size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, so it is cleared to transparent before painting.
        art.fill(Qt::transparent);
        {
            // The inner scope ends ap, so painting on art is finished before art is drawn onto the
            // scene.
            QPainter ap(&art);
            IconPainter::paint(name, ap);
            if (tint.isValid()) {
                // SourceIn keeps the art's alpha and replaces its colour, so a tint recolours the
                // shape without filling the transparent background.
                ap.setCompositionMode(QPainter::CompositionMode_SourceIn);
                ap.fillRect(art.rect(), tint);
            }
        }
        p.drawImage(QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side), art);
    }

    void button(const QRectF &r, const QString &iconName, const QString &text = QString(), bool highlight = false)
    {
        box(r, highlight ? Selection : IconLight, highlight ? DarkGray : Border, 3);
        // Without text the icon fills the button, inset 4 px on every side.
        if (text.isEmpty()) {
            icon(r.adjusted(4, 4, -4, -4), iconName);
            return;
        }
        // With text, an icon square of height - 6 sits 6 px in from the left, and the text starts
        // height - 2 further on. A 30 px high button at x 0 puts the icon at x 6 (24 px) and the
        // text at x 34.
        qreal x = r.left() + 6;
        if (!iconName.isEmpty()) {
            icon(QRectF(x, r.top() + 3, r.height() - 6, r.height() - 6), iconName);
            x += r.height() - 2;
        }
        label(QRectF(x, r.top(), r.right() - x - 4, r.height()), text, 12, Ink);
    }

    // Placeholder text is drawn in Muted instead of Ink.
    void field(const QRectF &r, const QString &text, bool placeholder = false)
    {
        box(r, Qt::white, Border, 2);
        label(r.adjusted(6, 0, -4, 0), text, 12, placeholder ? Muted : Ink);
    }

    // 14 px box; the tick is a three-point polyline. The label starts 5 px to the right and 2 px
    // higher with height 18, so its centre matches the box centre at top + 7.
    void checkbox(const QPointF &at, bool checked, const QString &text = QString())
    {
        const QRectF r(at.x(), at.y(), 14, 14);
        box(r, Qt::white, Muted, 2);
        if (checked) {
            p.save();
            p.setPen(QPen(DarkGray, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            p.drawPolyline(QPolygonF({QPointF(r.left() + 3, r.top() + 7), QPointF(r.left() + 6, r.top() + 10),
                                      QPointF(r.left() + 11, r.top() + 3)}));
            p.restore();
        }
        if (!text.isEmpty())
            label(QRectF(r.right() + 5, r.top() - 2, 160, 18), text, 12);
    }

    // A red arrow that points out a place on a screen.
    void pointer(const QPointF &from, const QPointF &to)
    {
        p.save();
        p.setPen(QPen(TrafficRed, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawLine(from, to);
        // Angle of the shaft, from from to to, in radians.
        const qreal angle = qAtan2(to.y() - from.y(), to.x() - from.x());
        const qreal head = 11;
        // The two back corners of the head lie 11 px behind the tip, 0.45 rad either side of the
        // shaft. An arrow pointing right (angle 0) to (100, 50) gives corners at about (90.1,
        // 54.8) and (90.1, 45.2).
        QPolygonF tip({to, QPointF(to.x() - head * qCos(angle - 0.45), to.y() - head * qSin(angle - 0.45)),
                       QPointF(to.x() - head * qCos(angle + 0.45), to.y() - head * qSin(angle + 0.45))});
        p.setBrush(TrafficRed);
        p.drawPolygon(tip);
        p.restore();
    }

    // A numbered marker as the legend of the first-steps page uses it.
    void numberBadge(const QPointF &centre, int number, qreal radius = 11)
    {
        p.save();
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(TrafficRed);
        p.drawEllipse(centre, radius, radius);
        // Two-digit numbers get the smaller 11 px font so they fit the 22 px circle.
        p.setFont(font(number > 9 ? 11 : 13, true));
        p.setPen(Qt::white);
        p.drawText(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter,
                   QString::number(number));
        p.restore();
    }

    // Public so that the free functions can draw on it directly; they bracket their own pen and
    // brush changes with save and restore.
    QPainter p;
    const int width;
    const int height;
};

// ---------------------------------------------------------------------------
// Pieces of the product's screens.

// The main window's frame: header with the three tabs and the search field,
// navigation bar at the left, bottom bar. Returns the content area.
QRectF appFrame(Scene &s, const QRectF &r, int activeTab, const QString &search = QString())
{
    // Layout: 40 px header, 44 px navigation bar below it, content area in the rest.
    s.box(r, Background, Border);
    const QRectF header(r.left(), r.top(), r.width(), 40);
    s.box(header, DarkGray);
    const QStringList tabs{QStringLiteral("Cables"), QStringLiteral("Measurements"), QStringLiteral("Reports")};
    // Tabs start 96 px in and are 26 px plus 8 px per character wide, with 6 px gaps. Cables (6
    // characters) is 74 px, so Measurements starts at 176, and at 122 px wide it puts Reports at
    // 304.
    qreal x = r.left() + 96;
    for (int i = 0; i < tabs.size(); ++i) {
        const qreal w = 26 + tabs[i].size() * 8;
        const QRectF tab(x, header.top() + 6, w, 34);
        // The active tab runs from 6 px below the header top to the header bottom (6 + 34 = 40) in
        // the content colour, and its label is bold DarkGray.
        if (i == activeTab)
            s.box(tab, Background, QColor(), 4);
        s.label(tab, tabs[i], 13, i == activeTab ? DarkGray : Qt::white, Qt::AlignCenter, i == activeTab);
        x += w + 6;
    }
    // Only frames wider than 420 px get the search field; an empty search shows the muted
    // placeholder Search.
    if (r.width() > 420) {
        const QRectF field(r.right() - 170, header.top() + 8, 160, 24);
        s.field(field, search.isEmpty() ? QStringLiteral("Search") : search, search.isEmpty());
        s.icon(QRectF(field.right() - 22, field.top() + 4, 16, 16), QStringLiteral("Search"));
    }
    const QRectF nav(r.left(), header.bottom(), 44, r.height() - 40);
    s.box(nav, SideBar);
    s.icon(QRectF(nav.left() + 10, nav.top() + 10, 24, 24), QStringLiteral("Home"));
    // The Filter icon sits in the header, right of the navigation bar, tinted white against the
    // dark header.
    s.icon(QRectF(nav.left() + 54, header.top() + 8, 24, 24), QStringLiteral("Filter"), Qt::white);
    // These icons are placed up from the bar's bottom (146, 112, 78 and 32 px), so they are drawn
    // only when the bar is taller than 150 px.
    if (nav.height() > 150) {
        s.icon(QRectF(nav.left() + 10, nav.bottom() - 146, 24, 24), QStringLiteral("Settings"));
        s.icon(QRectF(nav.left() + 10, nav.bottom() - 112, 24, 24), QStringLiteral("Help"));
        s.icon(QRectF(nav.left() + 10, nav.bottom() - 78, 24, 24), QStringLiteral("Info"));
        s.icon(QRectF(nav.left() + 12, nav.bottom() - 32, 20, 20), QStringLiteral("Collapse_Arrow"));
    }
    // Content area: 8 px margin beside the navigation bar and below the header, 8 px from the
    // right and bottom edges. For a 743 x 245 frame this is x 52, y 48, 683 x 189.
    return QRectF(nav.right() + 8, header.bottom() + 8, r.right() - nav.right() - 16,
                  r.bottom() - header.bottom() - 16);
}

struct Column
{
    QString title;
    // Weights need not add up to 1; listView divides each one by their sum.
    qreal share; // part of the width
};

// A list with a header row; rows in `selected` are highlighted.
void listView(Scene &s, const QRectF &r, const QVector<Column> &columns, const QVector<QStringList> &rows,
              const QVector<int> &selected = {}, qreal rowHeight = 24)
{
    // White list area with a SideBar-coloured header row of rowHeight.
    s.box(r, Qt::white, Border);
    const QRectF head(r.left(), r.top(), r.width(), rowHeight);
    s.box(head, SideBar);
    qreal total = 0;
    for (const Column &c : columns)
        total += c.share;
    // Left edge of column index: r.left plus the widths of all earlier columns. With cableColumns
    // (sum 5.9) across 683 px, the second column starts about 115.8 px in.
    auto columnX = [&](int index) {
        qreal x = r.left();
        for (int i = 0; i < index; ++i)
            x += r.width() * columns[i].share / total;
        return x;
    };
    // Bold header captions, inset 6 px, each 8 px narrower than its column.
    for (int c = 0; c < columns.size(); ++c)
        s.label(QRectF(columnX(c) + 6, head.top(), r.width() * columns[c].share / total - 8, rowHeight),
                columns[c].title, 12, Ink, Qt::AlignVCenter | Qt::AlignLeft, true);
    for (int i = 0; i < rows.size(); ++i) {
        const QRectF row(r.left(), head.bottom() + i * rowHeight, r.width(), rowHeight);
        // Rows that would end below r are dropped, not clipped. In a 189 px high list with 24 px
        // rows, six of the eight cable rows fit: row 6 would end at 192.
        if (row.bottom() > r.bottom())
            break;
        // Selection wins over striping; odd rows that are not selected get a light stripe, even
        // rows stay white.
        if (selected.contains(i))
            s.box(row, Selection);
        else if (i % 2)
            s.box(row, QColor(0xF8, 0xF8, 0xF6));
        // Cells are drawn only where both a column and a value exist, so short rows leave blanks
        // and extra values are ignored.
        for (int c = 0; c < columns.size() && c < rows[i].size(); ++c)
            s.label(QRectF(columnX(c) + 6, row.top(), r.width() * columns[c].share / total - 8, rowHeight), rows[i][c],
                    12, Ink);
        // One-pixel separator along each row's bottom edge, drawn straight on the painter inside
        // save and restore.
        s.p.save();
        s.p.setPen(QPen(IconLight, 1));
        s.p.drawLine(QPointF(r.left(), row.bottom()), QPointF(r.right(), row.bottom()));
        s.p.restore();
    }
}

// Weights for the five cable columns; cableRows supplies values in the same column order.
QVector<Column> cableColumns()
{
    return {{QStringLiteral("Number"), 1.0},
            {QStringLiteral("Start station"), 1.6},
            {QStringLiteral("Stop station"), 1.6},
            {QStringLiteral("Uo"), 0.7},
            {QStringLiteral("Installed"), 1.0}};
}

QVector<QStringList> cableRows()
{
    return {{QStringLiteral("K-101"), QStringLiteral("Riverside"), QStringLiteral("Millbrook"), QStringLiteral("12 kV"),
             QStringLiteral("2009")},
            {QStringLiteral("K-102"), QStringLiteral("Millbrook"), QStringLiteral("Eastgate"), QStringLiteral("12 kV"),
             QStringLiteral("2011")},
            {QStringLiteral("K-117"), QStringLiteral("Eastgate"), QStringLiteral("Harbour Rd"), QStringLiteral("20 kV"),
             QStringLiteral("2015")},
            {QStringLiteral("K-120"), QStringLiteral("Harbour Rd"), QStringLiteral("Oak Lane"), QStringLiteral("20 kV"),
             QStringLiteral("2016")},
            {QStringLiteral("K-134"), QStringLiteral("Oak Lane"), QStringLiteral("North Yard"), QStringLiteral("12 kV"),
             QStringLiteral("2018")},
            {QStringLiteral("K-141"), QStringLiteral("North Yard"), QStringLiteral("Riverside"),
             QStringLiteral("20 kV"), QStringLiteral("2020")},
            {QStringLiteral("K-152"), QStringLiteral("Station 7"), QStringLiteral("Hillcrest"), QStringLiteral("12 kV"),
             QStringLiteral("2021")},
            {QStringLiteral("K-160"), QStringLiteral("Hillcrest"), QStringLiteral("Station 9"), QStringLiteral("20 kV"),
             QStringLiteral("2022")}};
}

// Measurement list columns, matched by position to measurementRows.
QVector<Column> measurementColumns()
{
    return {{QStringLiteral("Date"), 1.1},
            {QStringLiteral("Cable"), 0.8},
            {QStringLiteral("Phase"), 0.6},
            {QStringLiteral("Test"), 1.4},
            {QStringLiteral("Result"), 0.9}};
}

QVector<QStringList> measurementRows()
{
    return {{QStringLiteral("2026-03-02"), QStringLiteral("K-101"), QStringLiteral("L1"),
             QStringLiteral("Partial discharge"), QStringLiteral("ok")},
            {QStringLiteral("2026-03-02"), QStringLiteral("K-101"), QStringLiteral("L2"),
             QStringLiteral("Partial discharge"), QStringLiteral("ok")},
            {QStringLiteral("2026-03-02"), QStringLiteral("K-101"), QStringLiteral("L3"),
             QStringLiteral("Partial discharge"), QStringLiteral("check")},
            {QStringLiteral("2026-04-11"), QStringLiteral("K-117"), QStringLiteral("L1"),
             QStringLiteral("Withstand test"), QStringLiteral("ok")},
            {QStringLiteral("2026-04-11"), QStringLiteral("K-117"), QStringLiteral("L2"),
             QStringLiteral("Withstand test"), QStringLiteral("ok")},
            {QStringLiteral("2026-05-20"), QStringLiteral("K-134"), QStringLiteral("L1"), QStringLiteral("Tan delta"),
             QStringLiteral("ok")},
            {QStringLiteral("2026-05-20"), QStringLiteral("K-134"), QStringLiteral("L2"), QStringLiteral("Tan delta"),
             QStringLiteral("ok")},
            {QStringLiteral("2026-06-08"), QStringLiteral("K-152"), QStringLiteral("L3"),
             QStringLiteral("Partial discharge"), QStringLiteral("ok")}};
}

// Four report columns, matched by position to reportRows.
QVector<Column> reportColumns()
{
    return {{QStringLiteral("Report"), 1.8},
            {QStringLiteral("Cable"), 0.8},
            {QStringLiteral("Created"), 1.0},
            {QStringLiteral("Template"), 1.4}};
}

QVector<QStringList> reportRows()
{
    return {{QStringLiteral("PD test K-101"), QStringLiteral("K-101"), QStringLiteral("2026-03-03"),
             QStringLiteral("PD standard")},
            {QStringLiteral("Withstand K-117"), QStringLiteral("K-117"), QStringLiteral("2026-04-12"),
             QStringLiteral("Withstand short")},
            {QStringLiteral("Tan delta K-134"), QStringLiteral("K-134"), QStringLiteral("2026-05-21"),
             QStringLiteral("Diagnosis")},
            {QStringLiteral("PD test K-152"), QStringLiteral("K-152"), QStringLiteral("2026-06-09"),
             QStringLiteral("PD standard")},
            {QStringLiteral("Acceptance K-160"), QStringLiteral("K-160"), QStringLiteral("2026-07-01"),
             QStringLiteral("Acceptance")}};
}

// A schematic street map in r: land, a park, a river and a fixed net of streets.
void streetMap(Scene &s, const QRectF &r)
{
    // The clip keeps the river and streets inside r; fractions beyond 0..1, such as the river's
    // 1.05, fall outside and are cut. restore at the end removes clip, pen and brush.
    s.p.save();
    s.p.setClipRect(r);
    s.box(r, Land);
    // Maps fractions of r to points: at(0.5, 0.5) is the centre of r.
    auto at = [&](qreal fx, qreal fy) { return QPointF(r.left() + fx * r.width(), r.top() + fy * r.height()); };
    s.box(QRectF(at(0.62, 0.08), at(0.80, 0.34)), Park, QColor(), 6);
    s.box(QRectF(at(0.08, 0.62), at(0.22, 0.86)), Park, QColor(), 6);
    QPainterPath river(at(0.0, 0.92));
    river.cubicTo(at(0.30, 0.70), at(0.55, 1.05), at(1.0, 0.80));
    // River width is 6 % of the map height but at least 10 px: 250 px gives 15, and 142 px gives
    // 8.52, raised to 10.
    s.p.setPen(QPen(Water, qMax<qreal>(10, r.height() * 0.06), Qt::SolidLine, Qt::RoundCap));
    s.p.setBrush(Qt::NoBrush);
    s.p.drawPath(river);
    // Each street is a polyline in fractions; index 1 is the main road.
    const QVector<QVector<QPointF>> streets{{at(0.0, 0.22), at(1.0, 0.18)},
                                            {at(0.0, 0.52), at(1.0, 0.48)},
                                            {at(0.12, 0.0), at(0.16, 0.84)},
                                            {at(0.40, 0.0), at(0.38, 1.0)},
                                            {at(0.58, 0.0), at(0.60, 0.62), at(0.70, 1.0)},
                                            {at(0.86, 0.0), at(0.88, 0.70)},
                                            {at(0.16, 0.70), at(0.60, 0.62)},
                                            {at(0.38, 0.35), at(0.60, 0.34), at(1.0, 0.36)},
                                            {at(0.0, 0.38), at(0.16, 0.36)}};
    // All edges are drawn in the first pass and all fillings in the second, so at crossings no
    // street's edge line cuts across another street's filling.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < streets.size(); ++i) {
            // The main road is 9 px wide, the others 6 px; the edge pass adds 2 px, giving a 1 px
            // outline on each side.
            const bool main = i == 1;
            const qreal wide = main ? 9 : 6;
            s.p.setPen(QPen(pass == 0 ? StreetEdge : (main ? MainRoad : QColor(Qt::white)), pass == 0 ? wide + 2 : wide,
                            Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            s.p.drawPolyline(QPolygonF(streets[i]));
        }
    }
    // Street names only on maps wider than 300 px.
    if (r.width() > 300) {
        s.label(QRectF(at(0.42, 0.43), QSizeF(140, 16)), QStringLiteral("Mill Road"), 11, Muted);
        s.label(QRectF(at(0.64, 0.36), QSizeF(120, 16)), QStringLiteral("Park Lane"), 11, Muted);
    }
    s.p.restore();
}

// A 22 px rounded square centred on at, with a white outline and the letter centred in bold.
void station(Scene &s, const QPointF &at, const QString &letter)
{
    s.p.save();
    s.p.setPen(QPen(Qt::white, 2));
    s.p.setBrush(DarkGray);
    s.p.drawRoundedRect(QRectF(at.x() - 11, at.y() - 11, 22, 22), 4, 4);
    s.p.restore();
    s.label(QRectF(at.x() - 11, at.y() - 11, 22, 22), letter, 13, Qt::white, Qt::AlignCenter, true);
}

// Circle of radius 6; active waypoints are filled red, others white.
void waypoint(Scene &s, const QPointF &at, bool active = false)
{
    s.p.save();
    s.p.setPen(QPen(TrafficRed, 2));
    s.p.setBrush(active ? TrafficRed : QColor(Qt::white));
    s.p.drawEllipse(at, 6, 6);
    s.p.restore();
}

void routeLine(Scene &s, const QVector<QPointF> &points, bool dashedEnd = false)
{
    s.p.save();
    s.p.setPen(QPen(TrafficRed, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // With at least two points, the last leg becomes a thinner dashed line. For four points the
    // solid line runs through the first three, then a dash leads to the fourth; fewer points draw
    // solid.
    if (dashedEnd && points.size() > 1) {
        s.p.drawPolyline(QPolygonF(points.mid(0, points.size() - 1)));
        s.p.setPen(QPen(TrafficRed, 2.5, Qt::DashLine, Qt::RoundCap));
        s.p.drawLine(points[points.size() - 2], points.last());
    } else {
        s.p.drawPolyline(QPolygonF(points));
    }
    s.p.restore();
}

// The map buttons at the right edge of the route editor.
QRectF mapButtons(Scene &s, const QRectF &r, const QString &highlight = QString())
{
    // Five buttons, top to bottom, in the right edge of r.
    const QStringList icons{QStringLiteral("Zoom_In"), QStringLiteral("Zoom_Out"), QStringLiteral("Expand"),
                            QStringLiteral("Target"), QStringLiteral("CenterView")};
    // Buttons are 28 px at most and shrink so five fit with 4 px gaps: a 142 px high map gives
    // (142 - 12) / 5 - 4 = 22 px.
    const qreal side = qMin<qreal>(28, (r.height() - 12) / icons.size() - 4);
    QRectF hit;
    for (int i = 0; i < icons.size(); ++i) {
        const QRectF b(r.right() - side - 6, r.top() + 6 + i * (side + 4), side, side);
        s.button(b, icons[i], QString(), icons[i] == highlight);
        if (icons[i] == highlight)
            hit = b;
    }
    // Rectangle of the highlighted button, or a null (invalid) QRectF when highlight matches none.
    return hit;
}

struct MapOptions
{
    int waypoints = 3; // waypoints between A and B; -1: no route
    // Without station B the route ends at its last waypoint, and that point is drawn as a waypoint
    // circle.
    bool stationB = true;
    // Draws the zoom and view buttons with mapButtons.
    bool buttons = true;
    QString highlight; // map button pointed at
    bool dragging = false; // one waypoint is being dragged
    // The leg into the last route point is drawn dashed.
    bool pendingWaypoint = false;
    // Blue position dot with a translucent halo.
    bool positionDot = false;
    // Red pin at the fixed spot (0.50, 0.40).
    bool marker = false;
    // Map scale about the centre of r; 1 fills r exactly.
    qreal zoom = 1.0;
};

// The route editor over the street map.
void routeEditor(Scene &s, const QRectF &r, const MapOptions &o)
{
    // The clip cuts a zoomed map that is larger than r; restore further down lifts it before the
    // buttons.
    s.p.save();
    s.p.setClipRect(r);
    QRectF mapRect = r;
    // Zoom 1.6 on a 222 x 156 image gives a 355.2 x 249.6 map from (-66.6, -46.8); 0.8 gives 177.6
    // x 124.8 from (22.2, 15.6), leaving a band of r outside the map.
    if (!qFuzzyCompare(o.zoom, 1.0))
        mapRect = QRectF(r.center().x() - r.width() * o.zoom / 2, r.center().y() - r.height() * o.zoom / 2,
                         r.width() * o.zoom, r.height() * o.zoom);
    streetMap(s, mapRect);
    // Positions come from mapRect, not r, so route and marks scale and move with the zoomed map.
    auto at = [&](qreal fx, qreal fy) {
        return QPointF(mapRect.left() + fx * mapRect.width(), mapRect.top() + fy * mapRect.height());
    };
    if (o.waypoints >= 0) {
        // The route always starts at station A at (0.14, 0.30).
        QVector<QPointF> route{at(0.14, 0.30)};
        // Up to four waypoints are taken in this order; larger counts stop at the end of the list.
        const QVector<QPointF> all{at(0.39, 0.22), at(0.59, 0.30), at(0.60, 0.50), at(0.87, 0.52)};
        for (int i = 0; i < o.waypoints && i < all.size(); ++i)
            route << all[i];
        if (o.stationB)
            route << at(0.87, 0.66);
        routeLine(s, route, o.pendingWaypoint);
        // Circles for every route point except A and, when B exists, the last point. Index 2 is
        // marked active while dragging.
        for (int i = 1; i < route.size() - (o.stationB ? 1 : 0); ++i)
            waypoint(s, route[i], o.dragging && i == 2);
        // Stations are drawn after line and circles, so they lie on top.
        station(s, route.first(), QStringLiteral("A"));
        if (o.stationB)
            station(s, route.last(), QStringLiteral("B"));
        // Dragging moves waypoint 2 by (40, 34). Dotted lines join its neighbours 1 and 3 to the
        // new spot, with a hand icon there; QVector::value returns a zero point for a missing
        // index.
        if (o.dragging) {
            const QPointF from = route.value(2);
            const QPointF to(from.x() + 40, from.y() + 34);
            s.p.setPen(QPen(TrafficRed, 2, Qt::DotLine));
            s.p.drawLine(route.value(1), to);
            s.p.drawLine(to, route.value(3));
            waypoint(s, to, true);
            s.icon(QRectF(to.x() - 4, to.y() + 2, 30, 30), QStringLiteral("Whole_Hand"));
        }
    }
    if (o.positionDot) {
        const QPointF me = at(0.48, 0.66);
        s.p.setPen(QPen(Qt::white, 3));
        s.p.setBrush(QColor(0x2B, 0x6C, 0xD8));
        s.p.drawEllipse(me, 8, 8);
        s.p.setPen(Qt::NoPen);
        s.p.setBrush(QColor(0x2B, 0x6C, 0xD8, 50));
        s.p.drawEllipse(me, 24, 24);
    }
    // The pin's rectangle ends at the pin point, so its tip marks (0.50, 0.40).
    if (o.marker) {
        const QPointF pin = at(0.50, 0.40);
        s.icon(QRectF(pin.x() - 14, pin.y() - 28, 28, 28), QStringLiteral("Marker"), TrafficRed);
    }
    // Also undoes the pen and brush set directly on the painter for dragging and the position dot.
    s.p.restore();
    // The pointer starts 46 px left of and 26 px below the highlighted button and ends 4 px left
    // of it.
    if (o.buttons) {
        const QRectF hit = mapButtons(s, r, o.highlight);
        if (hit.isValid())
            s.pointer(QPointF(hit.left() - 46, hit.center().y() + 26), QPointF(hit.left() - 4, hit.center().y()));
    }
    // The border goes last, so it lies over the edges of map and buttons.
    s.box(r, QColor(), Border);
}

// A vertical popup menu with its entries; the entry `mark` is highlighted.
void popup(Scene &s, const QRectF &r, const QStringList &entries, const QStringList &icons, int mark = -1)
{
    // Drop shadow: the same rounded shape shifted 3 px right and down in translucent black.
    s.box(r.translated(3, 3), QColor(0, 0, 0, 40), QColor(), 4);
    s.box(r, Qt::white, Border, 4);
    // Rows are at most 32 px high and shrink to fit all entries; 96 px with three entries gives
    // 32.
    const qreal rowHeight = qMin<qreal>(32, r.height() / entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        const QRectF row(r.left() + 2, r.top() + i * rowHeight, r.width() - 4, rowHeight);
        if (i == mark)
            s.box(row.adjusted(0, 2, 0, -2), Selection, QColor(), 3);
        // An icon is drawn only where icons has a non-empty name for the row.
        if (i < icons.size() && !icons[i].isEmpty())
            s.icon(QRectF(row.left() + 8, row.top() + 6, rowHeight - 12, rowHeight - 12), icons[i]);
        // The text starts after a square of rowHeight plus 6 px, so labels line up with or without
        // icons; mark -1 highlights nothing.
        s.label(row.adjusted(rowHeight + 6, 0, -4, 0), entries[i], 13);
    }
}

void dialogFrame(Scene &s, const QRectF &r, const QString &title)
{
    s.box(r.translated(3, 3), QColor(0, 0, 0, 40), QColor(), 5);
    s.box(r, Background, Border, 5);
    // A rounded 30 px title bar, then a square strip from 20 to 30 px covers its lower rounded
    // corners, so only the top corners look round.
    s.box(QRectF(r.left(), r.top(), r.width(), 30), DarkGray, QColor(), 5);
    s.box(QRectF(r.left(), r.top() + 20, r.width(), 10), DarkGray);
    s.label(QRectF(r.left() + 12, r.top(), r.width() - 24, 30), title, 13, Qt::white, Qt::AlignVCenter | Qt::AlignLeft,
            true);
}

// Filter menu of a list: one field per column, Ok and Cancel.
void filterMenu(Scene &s, const QRectF &r, const QStringList &fields, const QStringList &values)
{
    dialogFrame(s, r, QStringLiteral("Filter"));
    qreal y = r.top() + 42;
    // Rows are 40 px apart at most and shrink so all fields fit the height minus 100 px for title
    // and buttons. A 376 px high menu with seven fields gives 276 / 7 ≈ 39.4.
    const qreal step = qMin<qreal>(40, (r.height() - 100) / fields.size());
    for (int i = 0; i < fields.size(); ++i) {
        s.label(QRectF(r.left() + 14, y, 120, 26), fields[i], 12);
        // value() yields an empty string past the end of values, and any field without a value is
        // drawn in placeholder style.
        s.field(QRectF(r.left() + 140, y, r.width() - 160, 26), values.value(i), values.value(i).isEmpty());
        y += step;
    }
    // Cancel sits left of Ok; both are anchored to the bottom right, and Ok is highlighted.
    s.button(QRectF(r.right() - 220, r.bottom() - 42, 96, 30), QStringLiteral("Cancel"), QStringLiteral("Cancel"));
    s.button(QRectF(r.right() - 112, r.bottom() - 42, 96, 30), QStringLiteral("Ok"), QStringLiteral("Ok"), true);
}

// The bar above a list that shows an active filter with its clear cross.
void activeFilterBar(Scene &s, const QRectF &r, const QString &text)
{
    s.box(r, Selection, Accent, 4);
    // Filter icon on the left and clear cross on the right, both squares of the bar height minus
    // 8; the text lies between them.
    s.icon(QRectF(r.left() + 6, r.top() + 4, r.height() - 8, r.height() - 8), QStringLiteral("Filled_Filter"));
    s.label(r.adjusted(r.height() + 6, 0, -40, 0), text, 12);
    s.icon(QRectF(r.right() - r.height(), r.top() + 4, r.height() - 8, r.height() - 8), QStringLiteral("Cancel_Cross"));
}

// A phase-resolved partial-discharge diagram: sine reference and discharge clusters.
void prpdChart(Scene &s, const QRectF &r, quint32 seed = 7)
{
    s.box(r, Qt::white, Border);
    // Margins leave 42 px on the left for the unit label and 28 px at the bottom for the phase
    // ticks.
    const QRectF plot = r.adjusted(42, 10, -12, -28);
    s.p.save();
    s.p.setPen(QPen(IconLight, 1));
    // Grid lines at every quarter of the plot, five in each direction.
    for (int i = 0; i <= 4; ++i) {
        const qreal x = plot.left() + plot.width() * i / 4;
        const qreal y = plot.top() + plot.height() * i / 4;
        s.p.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        s.p.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    }
    s.p.setPen(QPen(Muted, 1.5));
    QPolygonF sine;
    // One full sine period over 91 points, with 42 % of the plot height as amplitude; subtraction
    // because y grows downward.
    for (int i = 0; i <= 90; ++i) {
        const qreal f = i / 90.0;
        sine << QPointF(plot.left() + f * plot.width(), plot.center().y() - qSin(f * 2 * M_PI) * plot.height() * 0.42);
    }
    s.p.drawPolyline(sine);
    // The fixed seed gives the same cloud every time; reportPage passes 11 to get a different one
    // from the default 7.
    Sequence random(seed);
    s.p.setPen(Qt::NoPen);
    // 260 points alternate: even ones at phase 0.12 to 0.32 above the centre line, odd ones at
    // 0.62 to 0.82 below it.
    for (int i = 0; i < 260; ++i) {
        const bool first = i % 2 == 0;
        const qreal phase = (first ? 0.12 : 0.62) + random.next() * 0.2;
        // The product of two draws leans toward small values. For evenly spread draws it exceeds
        // 0.4 with probability about 0.23, so roughly one point in four turns red.
        const qreal amp = random.next() * random.next();
        // Distance from the centre line is up to 45 % of the plot height.
        const qreal y = plot.center().y() + (first ? -1 : 1) * amp * plot.height() * 0.45;
        s.p.setBrush(amp > 0.4 ? TrafficRed : Accent);
        s.p.drawEllipse(QPointF(plot.left() + phase * plot.width(), y), 2.2, 2.2);
    }
    s.p.restore();
    const QStringList ticks{QStringLiteral("0°"), QStringLiteral("90°"), QStringLiteral("180°"), QStringLiteral("270°"),
                            QStringLiteral("360°")};
    for (int i = 0; i < ticks.size(); ++i)
        s.label(QRectF(plot.left() + plot.width() * i / 4 - 20, plot.bottom() + 4, 40, 16), ticks[i], 11, Muted,
                Qt::AlignCenter);
    // Unit label right-aligned in the left margin, level with the plot top.
    s.label(QRectF(r.left() + 2, plot.top(), 38, 16), QStringLiteral("nC"), 11, Muted,
            Qt::AlignRight | Qt::AlignVCenter);
}

// Chart screen of the measurement view with its tool buttons at the left.
QRectF chartScreen(Scene &s, const QRectF &r, const QString &highlight)
{
    s.box(r, Background, Border);
    const QStringList tools{QStringLiteral("Down_Arrow"), QStringLiteral("Zoom_In"), QStringLiteral("Whole_Hand"),
                            QStringLiteral("Expand")};
    QRectF hit;
    for (int i = 0; i < tools.size(); ++i) {
        // Four 30 px tool buttons, 36 px apart, down the left edge.
        const QRectF b(r.left() + 6, r.top() + 8 + i * 36, 30, 30);
        s.button(b, tools[i], QString(), tools[i] == highlight);
        if (tools[i] == highlight)
            hit = b;
    }
    // The chart fills the area right of the buttons and is returned so callers can draw marks on
    // it.
    const QRectF chart = r.adjusted(44, 8, -8, -8);
    prpdChart(s, chart);
    // The pointer comes from the right and ends 3 px right of the highlighted tool.
    if (hit.isValid())
        s.pointer(QPointF(hit.right() + 44, hit.center().y() + 30), QPointF(hit.right() + 3, hit.center().y()));
    return chart;
}

// One section bar of a phase column: kind, length and the clearing cross.
void sectionBar(Scene &s, const QRectF &r, const QString &kind, const QString &text)
{
    // Joint bars get their own fill and border; every other kind gets the Accent pair.
    const bool joint = kind == QLatin1String("Joint");
    s.box(r, joint ? QColor(0xF4, 0xE6, 0xC8) : QColor(0xD9, 0xEA, 0xEC), joint ? QColor(0xC9, 0xA8, 0x5E) : Accent, 3);
    // The text stops 24 px before the right edge, leaving room for the clearing cross.
    s.label(r.adjusted(6, 0, -24, 0), text, 12);
    // A 14 px cross, 20 px in from the right and centred vertically; its centre lies 13 px in from
    // the right edge.
    s.icon(QRectF(r.right() - 20, r.top() + (r.height() - 14) / 2, 14, 14), QStringLiteral("Cancel_Cross"));
}

// Phase columns of the Segments tab; returns the bars' rectangles, phase by phase.
QVector<QVector<QRectF>> phaseColumns(Scene &s, const QRectF &r, const QStringList &sections, qreal barHeight = 24)
{
    QVector<QVector<QRectF>> bars;
    const qreal gap = 12;
    // Three equal columns with two 12 px gaps: 776 px gives (776 - 24) / 3 ≈ 250.7 px each.
    const qreal colWidth = (r.width() - 2 * gap) / 3;
    for (int phase = 0; phase < 3; ++phase) {
        const QRectF col(r.left() + phase * (colWidth + gap), r.top(), colWidth, r.height());
        s.box(col, Qt::white, Border, 3);
        s.label(QRectF(col.left(), col.top(), col.width(), 22), QStringLiteral("Phase L%1").arg(phase + 1), 12,
                DarkGray, Qt::AlignCenter, true);
        QVector<QRectF> column;
        for (int i = 0; i < sections.size(); ++i) {
            // Bars start 24 px below the column top, under its 22 px title, one every barHeight +
            // 4 px.
            const QRectF bar(col.left() + 6, col.top() + 24 + i * (barHeight + 4), col.width() - 12, barHeight);
            // Bars that do not fit are dropped, so inner vectors can be shorter than sections;
            // callers read them with value(), which gives an empty rectangle.
            if (bar.bottom() > col.bottom())
                break;
            const QString kind = sections[i];
            // Text is the position and kind, with a length for cables only: 120 + 35 per section +
            // 10 per phase, so section 3 (i = 2) on L2 reads 3 Cable 200 m.
            sectionBar(s, bar, kind,
                       QStringLiteral("%1 %2").arg(i + 1).arg(kind)
                           + (kind == QLatin1String("Cable") ? QStringLiteral("  %1 m").arg(120 + 35 * i + 10 * phase)
                                                             : QString()));
            column << bar;
        }
        bars << column;
    }
    return bars;
}

// The entry row of the Segments tab.
QRectF sectionEntryRow(Scene &s, const QRectF &r, const QString &number)
{
    s.box(r, IconLight, Border, 3);
    qreal x = r.left() + 8;
    // y centres a 26 px block in the row; captions sit at the row top and fields 6 px below y.
    const qreal y = r.top() + (r.height() - 26) / 2;
    // Each item puts its caption above its field and moves x past it plus 8 px.
    auto item = [&](const QString &caption, qreal w, const QString &value) {
        s.label(QRectF(x, r.top() + 1, w, 14), caption, 11, Muted);
        s.field(QRectF(x, y + 6, w, 24), value);
        x += w + 8;
    };
    s.p.save();
    item(QStringLiteral("No."), 40, number);
    // The same rectangle the first item gave its field, returned so callers can point at the
    // number.
    const QRectF numberField(r.left() + 8, y + 6, 40, 24);
    item(QStringLiteral("Type"), 90, QStringLiteral("Cable"));
    item(QStringLiteral("Insulation"), 90, QStringLiteral("XLPE"));
    item(QStringLiteral("Length"), 70, QStringLiteral("250 m"));
    s.p.restore();
    // After the four fields x is 330 px in. Each later piece is drawn only if it still fits: in a
    // 776 px row starting at 6 this gives the checkbox at 336, L1 to L3 at 456, 502 and 548, and
    // then the Add button.
    if (x + 120 < r.right()) {
        s.checkbox(QPointF(x, y + 11), true, QStringLiteral("Joint at end?"));
        x += 120;
    }
    for (int i = 1; i <= 3 && x + 50 < r.right(); ++i) {
        s.checkbox(QPointF(x, y + 11), true, QStringLiteral("L%1").arg(i));
        x += 46;
    }
    if (x + 70 < r.right())
        s.button(QRectF(r.right() - 80, y + 4, 72, 28), QStringLiteral("Plus"), QStringLiteral("Add"), true);
    return numberField;
}

// A labelled form of one-line fields.
void form(Scene &s, const QRectF &r, const QStringList &captions, const QStringList &values, qreal rowHeight = 30)
{
    for (int i = 0; i < captions.size(); ++i) {
        const qreal y = r.top() + i * rowHeight;
        // Rows stop once a row would end more than 4 px below r.
        if (y + rowHeight > r.bottom() + 4)
            break;
        // Captions take 38 % of the width; fields start at 40 % and span 60 %, so they end exactly
        // at r.right.
        s.label(QRectF(r.left(), y, r.width() * 0.38, rowHeight - 4), captions[i], 12);
        s.field(QRectF(r.left() + r.width() * 0.40, y + 2, r.width() * 0.60, rowHeight - 6), values.value(i),
                values.value(i).isEmpty());
    }
}

// The navigation bar of the data sources beside the list of entries.
void sourcePanel(Scene &s, const QRectF &r, const QStringList &entries, int selected)
{
    s.box(r, SideBar);
    const qreal rowHeight = 26;
    for (int i = 0; i < entries.size(); ++i) {
        const QRectF row(r.left() + 4, r.top() + 6 + i * (rowHeight + 2), r.width() - 8, rowHeight);
        // Entries that do not fit the panel height are dropped.
        if (row.bottom() > r.bottom())
            break;
        s.box(row, i == selected ? Selection : Background, i == selected ? Accent : QColor(), 3);
        // A leading # marks a group heading: the # is removed and the entry shows a folder icon
        // and bold text; other entries show a database icon.
        const bool group = entries[i].startsWith(QLatin1Char('#'));
        const QString text = group ? entries[i].mid(1) : entries[i];
        s.icon(QRectF(row.left() + 4, row.top() + 4, 18, 18),
               group ? QStringLiteral("Folder") : QStringLiteral("Database"));
        s.label(row.adjusted(28, 0, -4, 0), text, 12, Ink, Qt::AlignVCenter | Qt::AlignLeft, group);
    }
}

// A report page as the preview shows it.
void reportPage(Scene &s, const QRectF &r)
{
    s.box(r.translated(3, 3), QColor(0, 0, 0, 35));
    s.box(r, Qt::white, Border);
    // Margins are 8 % of the page width and 5 % of its height.
    const QRectF inner = r.adjusted(r.width() * 0.08, r.height() * 0.05, -r.width() * 0.08, -r.height() * 0.05);
    s.box(QRectF(inner.left(), inner.top(), inner.width(), 22), DarkGray);
    s.label(QRectF(inner.left() + 6, inner.top(), inner.width(), 22), QStringLiteral("Test report"), 12, Qt::white,
            Qt::AlignVCenter | Qt::AlignLeft, true);
    const QStringList lines{QStringLiteral("Cable: K-101"), QStringLiteral("Station: Riverside"),
                            QStringLiteral("Date: 2026-03-02"), QStringLiteral("Result: passed")};
    for (int i = 0; i < lines.size(); ++i)
        s.label(QRectF(inner.left(), inner.top() + 28 + i * 17, inner.width(), 16), lines[i], 11);
    // The chart starts 100 px below the inner top, under the title and four text lines, and
    // appears only when more than 40 px remain.
    const QRectF chart(inner.left(), inner.top() + 100, inner.width(), inner.height() - 110);
    if (chart.height() > 40)
        prpdChart(s, chart, 11);
}

// Name and pixel size of each picture, in output order. draw takes the size from here, so a name
// missing from this list cannot be drawn; for a repeated name the last size wins.
QVector<Picture> table()
{
    return {
        // list markers and numbered markers
        {QStringLiteral("List_Arrow"), {15, 15}},
        {QStringLiteral("List_Arrow_2"), {15, 26}},
        {QStringLiteral("1"), {35, 35}},
        {QStringLiteral("2"), {35, 35}},
        {QStringLiteral("3"), {35, 35}},
        {QStringLiteral("4"), {35, 35}},
        {QStringLiteral("5"), {35, 35}},
        {QStringLiteral("6"), {35, 35}},
        {QStringLiteral("7"), {35, 35}},
        {QStringLiteral("8"), {35, 35}},
        {QStringLiteral("9"), {35, 35}},
        {QStringLiteral("zehn"), {35, 35}},
        {QStringLiteral("11"), {35, 35}},
        {QStringLiteral("12"), {35, 35}},
        {QStringLiteral("13"), {35, 35}},
        // inline symbols
        {QStringLiteral("plus"), {29, 26}},
        {QStringLiteral("expand"), {30, 24}},
        {QStringLiteral("position"), {30, 26}},
        {QStringLiteral("waypoint_map"), {30, 22}},
        {QStringLiteral("centre"), {34, 30}},
        {QStringLiteral("edit"), {32, 24}},
        {QStringLiteral("save"), {30, 22}},
        {QStringLiteral("delete2"), {32, 27}},
        {QStringLiteral("less"), {21, 19}},
        {QStringLiteral("collapse"), {26, 26}},
        {QStringLiteral("filter"), {28, 28}},
        {QStringLiteral("list"), {32, 22}},
        {QStringLiteral("galery"), {32, 22}},
        {QStringLiteral("delete"), {32, 24}},
        {QStringLiteral("add"), {32, 26}},
        {QStringLiteral("truck"), {32, 24}},
        {QStringLiteral("grid"), {32, 22}},
        {QStringLiteral("grid_filled"), {32, 22}},
        {QStringLiteral("comment"), {32, 32}},
        {QStringLiteral("import"), {32, 24}},
        {QStringLiteral("home"), {32, 25}},
        {QStringLiteral("export"), {28, 24}},
        {QStringLiteral("ok"), {32, 26}},
        {QStringLiteral("refresh"), {32, 24}},
        {QStringLiteral("eject"), {32, 18}},
        {QStringLiteral("pdf"), {32, 26}},
        {QStringLiteral("print"), {32, 24}},
        {QStringLiteral("settings"), {30, 28}},
        {QStringLiteral("create_pdf"), {32, 26}},
        {QStringLiteral("cable"), {32, 26}},
        // no size given for these two symbols: the size of their neighbours in the same rows
        {QStringLiteral("folder"), {32, 24}},
        {QStringLiteral("download"), {32, 24}},
        // route editor
        {QStringLiteral("editor_view"), {600, 250}},
        {QStringLiteral("move_waypoint"), {400, 229}},
        {QStringLiteral("mark_waypoint"), {600, 267}},
        {QStringLiteral("waypoint_set"), {600, 266}},
        {QStringLiteral("waypoints_final"), {600, 266}},
        {QStringLiteral("mark_station"), {350, 222}},
        {QStringLiteral("AtoB"), {350, 184}},
        {QStringLiteral("zoom"), {222, 156}},
        {QStringLiteral("fullscreen"), {222, 142}},
        {QStringLiteral("move_map"), {222, 151}},
        {QStringLiteral("position_on_map"), {222, 143}},
        {QStringLiteral("center_around_cable"), {222, 156}},
        {QStringLiteral("mark_position"), {550, 195}},
        {QStringLiteral("marker_on_map"), {549, 195}},
        // cables
        {QStringLiteral("cable_info"), {398, 247}},
        {QStringLiteral("map"), {398, 270}},
        {QStringLiteral("cable_details"), {398, 231}},
        {QStringLiteral("filter_buttons"), {418, 347}},
        {QStringLiteral("active_filter"), {437, 159}},
        {QStringLiteral("search_cable"), {438, 207}},
        {QStringLiteral("sections_entry_mask"), {788, 154}},
        {QStringLiteral("segment_view"), {600, 181}},
        {QStringLiteral("cable_plan"), {740, 392}},
        {QStringLiteral("insert_section"), {668, 322}},
        {QStringLiteral("delete_segments"), {650, 198}},
        {QStringLiteral("move_segment"), {293, 260}},
        {QStringLiteral("cable_list"), {743, 245}},
        {QStringLiteral("delete_cable"), {400, 185}},
        {QStringLiteral("menu_item_new_cable"), {400, 140}},
        {QStringLiteral("Entry_Mask"), {400, 210}},
        {QStringLiteral("selected_cable"), {350, 142}},
        {QStringLiteral("mark_cables"), {600, 259}},
        {QStringLiteral("cable_clipboard"), {600, 195}},
        // data sources
        {QStringLiteral("USB_detected"), {418, 187}},
        {QStringLiteral("select_folder_type"), {418, 187}},
        {QStringLiteral("local_source"), {200, 324}},
        {QStringLiteral("import_export"), {550, 463}},
        {QStringLiteral("cable_export"), {180, 72}},
        {QStringLiteral("measurement_export"), {180, 166}},
        {QStringLiteral("report_export"), {180, 166}},
        {QStringLiteral("export_dialog"), {300, 330}},
        {QStringLiteral("manage_location"), {468, 414}},
        {QStringLiteral("file_Selection"), {250, 144}},
        // reports
        {QStringLiteral("reports_list"), {700, 297}},
        {QStringLiteral("report_wizard"), {600, 374}},
        {QStringLiteral("template_management"), {518, 281}},
        {QStringLiteral("template_editor"), {518, 273}},
        // measurements
        {QStringLiteral("measurement_view"), {500, 347}},
        {QStringLiteral("set_marker"), {448, 200}},
        {QStringLiteral("zoom_in"), {449, 268}},
        {QStringLiteral("move_graph"), {448, 206}},
        {QStringLiteral("assigned_measurements"), {600, 296}},
        {QStringLiteral("select_cable"), {600, 249}},
        {QStringLiteral("filter_buttons2"), {418, 386}},
        {QStringLiteral("active_filter2"), {418, 127}},
        {QStringLiteral("search_measurements"), {418, 167}},
        {QStringLiteral("measurement_list"), {700, 297}},
        // settings; no size given for these three: sized like the other screenshots of their pages
        {QStringLiteral("general_settings"), {500, 300}},
        {QStringLiteral("select_map"), {400, 150}},
        {QStringLiteral("maps_found"), {450, 220}},
        // first steps
        {QStringLiteral("header"), {770, 532}},
    };
}

// Inline symbols drawn with the shared icon painter.
const QHash<QString, QString> &symbols()
{
    // Function-local static, built once on first call. It maps a picture name to the IconPainter
    // name drawn for it, and each name also needs a size in table.
    static const QHash<QString, QString> map{
        {QStringLiteral("plus"), QStringLiteral("Plus")},
        {QStringLiteral("expand"), QStringLiteral("Expand")},
        {QStringLiteral("position"), QStringLiteral("Target")},
        {QStringLiteral("waypoint_map"), QStringLiteral("CenterView")},
        {QStringLiteral("centre"), QStringLiteral("Center Direction")},
        {QStringLiteral("edit"), QStringLiteral("Pencil")},
        {QStringLiteral("save"), QStringLiteral("Save")},
        {QStringLiteral("delete2"), QStringLiteral("Cancel_Cross")},
        {QStringLiteral("less"), QStringLiteral("Minus")},
        {QStringLiteral("collapse"), QStringLiteral("Collapse_Arrow")},
        {QStringLiteral("filter"), QStringLiteral("Filter")},
        {QStringLiteral("list"), QStringLiteral("List")},
        {QStringLiteral("galery"), QStringLiteral("Galery")},
        {QStringLiteral("delete"), QStringLiteral("Trash")},
        {QStringLiteral("add"), QStringLiteral("Plus")},
        {QStringLiteral("truck"), QStringLiteral("Truck")},
        {QStringLiteral("grid"), QStringLiteral("Grid-empty")},
        {QStringLiteral("grid_filled"), QStringLiteral("Grid-Filled")},
        {QStringLiteral("comment"), QStringLiteral("Comments")},
        {QStringLiteral("import"), QStringLiteral("Import")},
        {QStringLiteral("home"), QStringLiteral("Home")},
        {QStringLiteral("export"), QStringLiteral("Export")},
        {QStringLiteral("ok"), QStringLiteral("Ok")},
        {QStringLiteral("refresh"), QStringLiteral("Synchronize")},
        {QStringLiteral("eject"), QStringLiteral("Eject")},
        {QStringLiteral("pdf"), QStringLiteral("PDF")},
        {QStringLiteral("print"), QStringLiteral("Print")},
        {QStringLiteral("settings"), QStringLiteral("Settings")},
        {QStringLiteral("create_pdf"), QStringLiteral("Create_PDF")},
        {QStringLiteral("cable"), QStringLiteral("Cable")},
        {QStringLiteral("folder"), QStringLiteral("Open_Folder")},
        {QStringLiteral("download"), QStringLiteral("Download")},
    };
    return map;
}

void drawChevron(Scene &s, qreal top)
{
    s.p.setPen(QPen(Ink, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // Chevron at a fixed x; top shifts it down, so 11 places it at y 14 to 23 in the 26 px high
    // List_Arrow_2.
    s.p.drawPolyline(QPolygonF({QPointF(5, top + 3), QPointF(10, top + 7.5), QPointF(5, top + 12)}));
}

void drawMarker(Scene &s, int number)
{
    s.p.setPen(Qt::NoPen);
    s.p.setBrush(DarkGray);
    // In a 35 px image the disc spans 1.5 to 33.5, centred at 17.5, with a white ring 2 px inside
    // it.
    s.p.drawEllipse(QRectF(1.5, 1.5, 32, 32));
    s.p.setPen(QPen(Qt::white, 1.5));
    s.p.setBrush(Qt::NoBrush);
    s.p.drawEllipse(QRectF(3.5, 3.5, 28, 28));
    // Two-digit numbers get 15 px text instead of 17 px.
    s.label(QRectF(0, 0, 35, 35), QString::number(number), number > 9 ? 15 : 17, Qt::white, Qt::AlignCenter, true);
}

using Painter = std::function<void(Scene &)>;

// The screenshots, one drawing per name.
QHash<QString, Painter> screens()
{
    // Each call builds a new hash; draw keeps one copy in a static.
    QHash<QString, Painter> t;

    // Route editor.
    t[QStringLiteral("editor_view")] = [](Scene &s) {
        // 34 px title bar with the station buttons; the route editor below runs with default
        // options: three waypoints, station B and the map buttons.
        s.box(s.all(), Background);
        s.box(QRectF(0, 0, s.width, 34), DarkGray);
        s.label(QRectF(10, 0, 300, 34), QStringLiteral("Route editor - K-101"), 13, Qt::white,
                Qt::AlignVCenter | Qt::AlignLeft, true);
        s.button(QRectF(s.width - 200, 4, 92, 26), QStringLiteral("StationA"), QStringLiteral("Station A"));
        s.button(QRectF(s.width - 102, 4, 92, 26), QStringLiteral("StationB"), QStringLiteral("Station B"));
        MapOptions o;
        routeEditor(s, QRectF(0, 34, s.width, s.height - 34), o);
    };
    t[QStringLiteral("move_waypoint")] = [](Scene &s) {
        // Dragging is shown without map buttons, so nothing hides the moved waypoint.
        MapOptions o;
        o.dragging = true;
        o.buttons = false;
        routeEditor(s, s.all(), o);
    };
    t[QStringLiteral("mark_waypoint")] = [](Scene &s) {
        // Zoom is 1 and r is the whole image, so the map uses image fractions.
        MapOptions o;
        o.waypoints = 1;
        o.stationB = false;
        routeEditor(s, s.all(), o);
        // Fractions (0.59, 0.30) are the spot routeEditor gives the second waypoint, so the active
        // circle marks where the next point goes.
        const QPointF target(s.width * 0.59, s.height * 0.30);
        s.pointer(QPointF(target.x() + 70, target.y() + 60), QPointF(target.x() + 6, target.y() + 6));
        s.label(QRectF(target.x() + 20, target.y() + 62, 200, 16), QStringLiteral("tap to mark the next point"), 12,
                TrafficRed);
        waypoint(s, target, true);
    };
    t[QStringLiteral("waypoint_set")] = [](Scene &s) {
        // Two waypoints without B, and the leg into the second one dashed as not yet set.
        MapOptions o;
        o.waypoints = 2;
        o.stationB = false;
        o.pendingWaypoint = true;
        routeEditor(s, s.all(), o);
        s.button(QRectF(s.width - 120, s.height - 40, 78, 30), QStringLiteral("Plus"), QStringLiteral("Set"), true);
    };
    t[QStringLiteral("waypoints_final")] = [](Scene &s) {
        // All four waypoints and station B: the finished route.
        MapOptions o;
        o.waypoints = 4;
        routeEditor(s, s.all(), o);
    };
    t[QStringLiteral("mark_station")] = [](Scene &s) {
        // With no route drawn, station A is added here at (0.14, 0.30), the spot routeEditor gives
        // A.
        MapOptions o;
        o.waypoints = -1;
        o.buttons = false;
        routeEditor(s, s.all(), o);
        const QPointF at(s.width * 0.14, s.height * 0.30);
        station(s, at, QStringLiteral("A"));
        s.pointer(QPointF(at.x() + 70, at.y() + 60), QPointF(at.x() + 12, at.y() + 12));
    };
    t[QStringLiteral("AtoB")] = [](Scene &s) {
        // Zero waypoints join A straight to B.
        MapOptions o;
        o.waypoints = 0;
        o.buttons = false;
        routeEditor(s, s.all(), o);
    };
    t[QStringLiteral("zoom")] = [](Scene &s) {
        // The map is enlarged 1.6 times about the centre and clipped; the pointer aims at Zoom_In.
        MapOptions o;
        o.zoom = 1.6;
        o.highlight = QStringLiteral("Zoom_In");
        routeEditor(s, s.all(), o);
    };
    t[QStringLiteral("fullscreen")] = [](Scene &s) {
        MapOptions o;
        o.highlight = QStringLiteral("Expand");
        routeEditor(s, s.all(), o);
    };
    t[QStringLiteral("move_map")] = [](Scene &s) {
        // A hand with a leftward arrow shows the map being dragged.
        MapOptions o;
        routeEditor(s, s.all(), o);
        s.icon(QRectF(s.width * 0.30, s.height * 0.42, 40, 40), QStringLiteral("Whole_Hand"));
        s.pointer(QPointF(s.width * 0.30, s.height * 0.55), QPointF(s.width * 0.10, s.height * 0.55));
    };
    t[QStringLiteral("position_on_map")] = [](Scene &s) {
        // Position dot with the pointer aimed at the Target button.
        MapOptions o;
        o.positionDot = true;
        o.highlight = QStringLiteral("Target");
        routeEditor(s, s.all(), o);
    };
    t[QStringLiteral("center_around_cable")] = [](Scene &s) {
        // Zoom 0.8 draws the map smaller than the image, centred; the pointer aims at CenterView.
        MapOptions o;
        o.highlight = QStringLiteral("CenterView");
        o.zoom = 0.8;
        routeEditor(s, s.all(), o);
    };
    t[QStringLiteral("mark_position")] = [](Scene &s) {
        // The pointer tip is the spot where marker_on_map draws its pin.
        MapOptions o;
        o.waypoints = -1;
        routeEditor(s, s.all(), o);
        const QPointF pin(s.width * 0.50, s.height * 0.40);
        s.pointer(QPointF(pin.x() + 80, pin.y() + 50), pin);
        s.label(QRectF(pin.x() + 70, pin.y() + 52, 220, 16), QStringLiteral("hold to set a marker"), 12, TrafficRed);
    };
    t[QStringLiteral("marker_on_map")] = [](Scene &s) {
        MapOptions o;
        o.waypoints = -1;
        o.marker = true;
        o.highlight = QStringLiteral("CenterView");
        routeEditor(s, s.all(), o);
    };

    // Cable list and cable details.
    t[QStringLiteral("cable_list")] = [](Scene &s) {
        // Main window on the Cables tab with the full cable list.
        const QRectF content = appFrame(s, s.all(), 0);
        listView(s, content, cableColumns(), cableRows());
    };
    t[QStringLiteral("cable_info")] = [](Scene &s) {
        // In a 104 px list with 24 px rows three cable rows fit, and the second is selected; the
        // card below shows that cable's data.
        s.box(s.all(), Background, Border);
        listView(s, QRectF(6, 6, s.width - 12, 104),
                 {{QStringLiteral("Number"), 1},
                  {QStringLiteral("Start station"), 1.5},
                  {QStringLiteral("Stop station"), 1.5}},
                 cableRows(), {1});
        const QRectF info(6, 118, s.width - 12, s.height - 124);
        s.box(info, Qt::white, Accent, 4);
        s.label(QRectF(14, 122, 300, 20), QStringLiteral("K-102  Millbrook - Eastgate"), 13, DarkGray,
                Qt::AlignVCenter | Qt::AlignLeft, true);
        s.icon(QRectF(s.width - 34, 122, 20, 20), QStringLiteral("Minus"));
        form(s, QRectF(14, 148, s.width - 36, info.bottom() - 152),
             {QStringLiteral("Owner"), QStringLiteral("Installed"), QStringLiteral("Uo")},
             {QStringLiteral("City Grid North"), QStringLiteral("2011"), QStringLiteral("12 kV")}, 28);
    };
    t[QStringLiteral("map")] = [](Scene &s) {
        // The route editor fills the image below a 28 px title bar.
        MapOptions o;
        routeEditor(s, QRectF(0, 28, s.width, s.height - 28), o);
        s.box(QRectF(0, 0, s.width, 28), DarkGray);
        s.label(QRectF(8, 0, 300, 28), QStringLiteral("K-102  Route"), 13, Qt::white, Qt::AlignVCenter | Qt::AlignLeft,
                true);
        s.icon(QRectF(s.width - 26, 4, 20, 20), QStringLiteral("Collapse_Arrow"), Qt::white);
    };
    t[QStringLiteral("cable_details")] = [](Scene &s) {
        // Six form rows 31 px apart; the last starts at 193 and ends at 224, within the allowed
        // 229, so all six show.
        s.box(s.all(), Background, Border);
        s.box(QRectF(0, 0, s.width, 28), DarkGray);
        s.label(QRectF(8, 0, 300, 28), QStringLiteral("K-102  Details"), 13, Qt::white,
                Qt::AlignVCenter | Qt::AlignLeft, true);
        s.icon(QRectF(s.width - 26, 4, 20, 20), QStringLiteral("Minus"), Qt::white);
        form(s, QRectF(12, 38, s.width - 24, s.height - 44),
             {QStringLiteral("Number"), QStringLiteral("Owner"), QStringLiteral("Start station"),
              QStringLiteral("Stop station"), QStringLiteral("Termination"), QStringLiteral("Switchgear")},
             {QStringLiteral("K-102"), QStringLiteral("City Grid North"), QStringLiteral("Millbrook"),
              QStringLiteral("Eastgate"), QStringLiteral("Outdoor sealing end"), QStringLiteral("Ring main unit")},
             31);
    };
    t[QStringLiteral("filter_buttons")] = [](Scene &s) {
        // Six filter fields; only Start station has a value, and the rest show as placeholders.
        s.box(s.all(), Background);
        filterMenu(s, s.all().adjusted(4, 4, -6, -6),
                   {QStringLiteral("Number"), QStringLiteral("Owner"), QStringLiteral("Start station"),
                    QStringLiteral("Stop station"), QStringLiteral("Uo"), QStringLiteral("Installed")},
                   {QString(), QString(), QStringLiteral("Millbrook"), QString(), QString(), QString()});
    };
    t[QStringLiteral("filter_buttons2")] = [](Scene &s) {
        // Seven fields share the height: (376 - 100) / 7 ≈ 39.4 px apart.
        s.box(s.all(), Background);
        filterMenu(s, s.all().adjusted(4, 4, -6, -6),
                   {QStringLiteral("Date from"), QStringLiteral("Date to"), QStringLiteral("Cable"),
                    QStringLiteral("Phase"), QStringLiteral("Test"), QStringLiteral("Result"),
                    QStringLiteral("Operator")},
                   {QStringLiteral("2026-03-01"), QString(), QStringLiteral("K-101"), QString(), QString(), QString(),
                    QString()});
    };
    t[QStringLiteral("active_filter")] = [](Scene &s) {
        // The list holds only the second cable row, the one matching the filter text.
        s.box(s.all(), Background, Border);
        activeFilterBar(s, QRectF(6, 6, s.width - 12, 28), QStringLiteral("Start station: Millbrook"));
        listView(s, QRectF(6, 40, s.width - 12, s.height - 46), cableColumns(), {cableRows()[1]});
    };
    t[QStringLiteral("active_filter2")] = [](Scene &s) {
        // The first three measurement rows, all for the cable named in the filter.
        s.box(s.all(), Background, Border);
        activeFilterBar(s, QRectF(6, 6, s.width - 12, 28), QStringLiteral("Cable: K-101, from 2026-03-01"));
        listView(s, QRectF(6, 40, s.width - 12, s.height - 46), measurementColumns(), measurementRows().mid(0, 3));
    };
    t[QStringLiteral("search_cable")] = [](Scene &s) {
        // Search text with a clear cross, and the first five cable rows below.
        s.box(s.all(), Background, Border);
        s.field(QRectF(6, 6, s.width - 12, 28), QStringLiteral("K-1"));
        s.icon(QRectF(s.width - 32, 10, 20, 20), QStringLiteral("Cancel_Cross"));
        listView(s, QRectF(6, 42, s.width - 12, s.height - 48), cableColumns(), cableRows().mid(0, 5));
    };
    t[QStringLiteral("search_measurements")] = [](Scene &s) {
        // mid(3, 2) keeps the two rows of the cable searched for.
        s.box(s.all(), Background, Border);
        s.field(QRectF(6, 6, s.width - 12, 28), QStringLiteral("K-117"));
        s.icon(QRectF(s.width - 32, 10, 20, 20), QStringLiteral("Cancel_Cross"));
        listView(s, QRectF(6, 42, s.width - 12, s.height - 48), measurementColumns(), measurementRows().mid(3, 2));
    };
    t[QStringLiteral("delete_cable")] = [](Scene &s) {
        // The third row is selected, with the Delete button under the list.
        s.box(s.all(), Background, Border);
        listView(s, QRectF(6, 6, s.width - 12, s.height - 50), cableColumns(), cableRows(), {2});
        s.button(QRectF(s.width - 110, s.height - 38, 100, 30), QStringLiteral("Trash"), QStringLiteral("Delete"),
                 true);
    };
    t[QStringLiteral("menu_item_new_cable")] = [](Scene &s) {
        // Highlighted Plus button with its popup; the first entry is marked.
        s.box(s.all(), Background, Border);
        s.button(QRectF(8, 8, 32, 30), QStringLiteral("Plus"), QString(), true);
        popup(s, QRectF(48, 8, 240, 96),
              {QStringLiteral("New cable"), QStringLiteral("New station"), QStringLiteral("Import")},
              {QStringLiteral("Cable"), QStringLiteral("Station"), QStringLiteral("Import")}, 0);
    };
    t[QStringLiteral("Entry_Mask")] = [](Scene &s) {
        // Title bar with a save icon, three tabs with the first selected, and a form whose empty
        // fields show as placeholders.
        s.box(s.all(), Background, Border);
        s.box(QRectF(0, 0, s.width, 28), DarkGray);
        s.label(QRectF(8, 0, 200, 28), QStringLiteral("New cable"), 13, Qt::white, Qt::AlignVCenter | Qt::AlignLeft,
                true);
        s.icon(QRectF(s.width - 28, 4, 20, 20), QStringLiteral("Save"), Qt::white);
        const QStringList tabs{QStringLiteral("General"), QStringLiteral("Route"), QStringLiteral("Segments")};
        for (int i = 0; i < tabs.size(); ++i) {
            s.box(QRectF(8 + i * 96, 32, 92, 24), i == 0 ? Selection : IconLight, Border, 3);
            s.label(QRectF(8 + i * 96, 32, 92, 24), tabs[i], 12, Ink, Qt::AlignCenter, i == 0);
        }
        form(s, QRectF(12, 64, s.width - 24, s.height - 68),
             {QStringLiteral("Number"), QStringLiteral("Owner"), QStringLiteral("Installed"), QStringLiteral("Uo")},
             {QStringLiteral("K-170"), QString(), QString(), QStringLiteral("20 kV")}, 34);
    };
    t[QStringLiteral("selected_cable")] = [](Scene &s) {
        // The list leaves 44 px on the right for the Truck button.
        s.box(s.all(), Background, Border);
        listView(s, QRectF(6, 6, s.width - 50, s.height - 12),
                 {{QStringLiteral("Number"), 1},
                  {QStringLiteral("Start station"), 1.4},
                  {QStringLiteral("Stop station"), 1.4}},
                 cableRows(), {0});
        s.button(QRectF(s.width - 40, 34, 34, 28), QStringLiteral("Truck"), QString(), true);
    };
    t[QStringLiteral("mark_cables")] = [](Scene &s) {
        // Rows 1 to 3 are selected; the pointer runs from the lower right up toward them.
        const QRectF content = appFrame(s, s.all(), 0);
        listView(s, content, cableColumns(), cableRows(), {1, 2, 3});
        s.pointer(QPointF(content.right() - 40, content.bottom() - 10),
                  QPointF(content.right() - 120, content.top() + 84));
    };
    t[QStringLiteral("cable_clipboard")] = [](Scene &s) {
        // Three cables, rows 1 to 3, under a title bar with two white icons.
        s.box(s.all(), Background, Border);
        s.box(QRectF(0, 0, s.width, 30), DarkGray);
        s.label(QRectF(10, 0, 300, 30), QStringLiteral("Clipboard - 3 cables"), 13, Qt::white,
                Qt::AlignVCenter | Qt::AlignLeft, true);
        s.icon(QRectF(s.width - 64, 5, 20, 20), QStringLiteral("Grid-Filled"), Qt::white);
        s.icon(QRectF(s.width - 34, 5, 20, 20), QStringLiteral("Export"), Qt::white);
        listView(s, QRectF(6, 36, s.width - 12, s.height - 42), cableColumns(), cableRows().mid(1, 3));
    };
    t[QStringLiteral("sections_entry_mask")] = [](Scene &s) {
        // Only 90 px remain for the phase columns, so of three 20 px bars only two fit per column;
        // the third would end at 150, past 148.
        s.box(s.all(), Background, Border);
        sectionEntryRow(s, QRectF(6, 6, s.width - 12, 46), QStringLiteral("1"));
        phaseColumns(s, QRectF(6, 58, s.width - 12, s.height - 64),
                     {QStringLiteral("Cable"), QStringLiteral("Joint"), QStringLiteral("Cable")}, 20);
    };
    t[QStringLiteral("segment_view")] = [](Scene &s) {
        // Two sections per phase, 28 px bars.
        s.box(s.all(), Background, Border);
        phaseColumns(s, QRectF(6, 6, s.width - 12, s.height - 12), {QStringLiteral("Cable"), QStringLiteral("Joint")},
                     28);
    };
    t[QStringLiteral("cable_plan")] = [](Scene &s) {
        // Phase columns above, drawn plan below; all five 24 px bars fit the 172 px columns.
        s.box(s.all(), Background, Border);
        const QStringList sections{QStringLiteral("Cable"), QStringLiteral("Joint"), QStringLiteral("Cable"),
                                   QStringLiteral("Joint"), QStringLiteral("Cable")};
        station(s, QPointF(24, 30), QStringLiteral("A"));
        s.label(QRectF(40, 20, 160, 20), QStringLiteral("Riverside"), 12);
        station(s, QPointF(s.width - 24, 30), QStringLiteral("B"));
        s.label(QRectF(s.width - 200, 20, 160, 20), QStringLiteral("Millbrook"), 12, Ink,
                Qt::AlignVCenter | Qt::AlignRight);
        phaseColumns(s, QRectF(6, 50, s.width - 12, 172), sections, 24);
        // The plan of the cable: three phase lines from A to B with their joints.
        const QRectF plan(6, 232, s.width - 12, s.height - 238);
        s.box(plan, Qt::white, Border, 3);
        s.label(QRectF(plan.left() + 8, plan.top() + 2, 200, 18), QStringLiteral("Cable plan"), 12, DarkGray,
                Qt::AlignVCenter | Qt::AlignLeft, true);
        for (int phase = 0; phase < 3; ++phase) {
            const qreal y = plan.top() + 44 + phase * 34;
            s.p.setPen(QPen(Accent, 4, Qt::SolidLine, Qt::RoundCap));
            s.p.drawLine(QPointF(plan.left() + 50, y), QPointF(plan.right() - 50, y));
            s.label(QRectF(plan.left() + 10, y - 9, 36, 18), QStringLiteral("L%1").arg(phase + 1), 12);
            for (int j = 1; j <= 2; ++j) {
                const qreal x = plan.left() + 50 + (plan.width() - 100) * (j / 3.0 + (phase - 1) * 0.02);
                s.p.setPen(QPen(QColor(0xC9, 0xA8, 0x5E), 2));
                s.p.setBrush(QColor(0xF4, 0xE6, 0xC8));
                s.p.drawRoundedRect(QRectF(x - 9, y - 7, 18, 14), 3, 3);
            }
        }
        station(s, QPointF(plan.left() + 62, plan.bottom() - 18), QStringLiteral("A"));
        station(s, QPointF(plan.right() - 62, plan.bottom() - 18), QStringLiteral("B"));
    };
    t[QStringLiteral("insert_section")] = [](Scene &s) {
        s.box(s.all(), Background, Border);
        // The returned number field and the phase bars give the two pointer targets.
        const QRectF number = sectionEntryRow(s, QRectF(6, 6, s.width - 12, 46), QStringLiteral("3"));
        const auto bars = phaseColumns(s, QRectF(6, 66, s.width - 12, s.height - 72),
                                       {QStringLiteral("Cable"), QStringLiteral("Joint"), QStringLiteral("Cable"),
                                        QStringLiteral("Joint"), QStringLiteral("Cable")},
                                       30);
        s.pointer(QPointF(number.center().x() + 30, number.bottom() + 40),
                  QPointF(number.center().x() + 4, number.bottom() + 2));
        // Third bar of L1, outlined in red; value() gives an empty rectangle if that bar did not
        // fit.
        const QRectF third = bars[0].value(2);
        s.box(third, QColor(), TrafficRed, 3);
        s.pointer(QPointF(third.right() + 60, third.center().y() + 30), QPointF(third.right() + 4, third.center().y()));
    };
    t[QStringLiteral("delete_segments")] = [](Scene &s) {
        s.box(s.all(), Background, Border);
        const auto bars = phaseColumns(
            s, QRectF(6, 6, s.width - 12, s.height - 12),
            {QStringLiteral("Cable"), QStringLiteral("Joint"), QStringLiteral("Cable"), QStringLiteral("Joint")}, 30);
        // One pointer per phase, aimed at the clearing cross of its second bar, the joint; right -
        // 13 is the centre sectionBar gives the cross.
        for (const auto &column : bars) {
            const QRectF joint = column.value(1);
            const QPointF cross(joint.right() - 13, joint.center().y());
            s.pointer(QPointF(cross.x() - 40, cross.y() + 46), QPointF(cross.x() - 3, cross.y() + 6));
        }
    };
    t[QStringLiteral("move_segment")] = [](Scene &s) {
        // A single phase column of four bars, 44 px apart.
        s.box(s.all(), Background, Border);
        const QRectF col(30, 8, s.width - 60, s.height - 16);
        s.box(col, Qt::white, Border, 3);
        s.label(QRectF(col.left(), col.top(), col.width(), 22), QStringLiteral("Phase L1"), 12, DarkGray,
                Qt::AlignCenter, true);
        const QStringList kinds{QStringLiteral("Cable"), QStringLiteral("Joint"), QStringLiteral("Cable"),
                                QStringLiteral("Cable")};
        for (int i = 0; i < kinds.size(); ++i)
            sectionBar(s, QRectF(col.left() + 8, col.top() + 28 + i * 44, col.width() - 16, 32), kinds[i],
                       QStringLiteral("%1 %2").arg(i + 1).arg(kinds[i]));
        // The dragged joint is 12 px right of the column's bars and 22 px lower than the third
        // bar, at 85 % opacity; opacity is reset right after.
        const QRectF moving(col.left() + 20, col.top() + 28 + 2 * 44 + 22, col.width() - 16, 32);
        s.p.setOpacity(0.85);
        sectionBar(s, moving, QStringLiteral("Joint"), QStringLiteral("Joint"));
        s.p.setOpacity(1.0);
        s.icon(QRectF(moving.center().x() - 8, moving.center().y() - 2, 44, 44), QStringLiteral("Whole_Hand"));
        // Two vertical arrows beside the column, one up and one down, for moving the bar either
        // way.
        s.pointer(QPointF(col.right() + 16, col.top() + 100), QPointF(col.right() + 16, col.top() + 40));
        s.pointer(QPointF(col.right() + 16, col.top() + 150), QPointF(col.right() + 16, col.top() + 210));
    };

    // Data sources.
    t[QStringLiteral("USB_detected")] = [](Scene &s) {
        // Dialog with a drive icon, two lines of text and Cancel and Add buttons; Add is
        // highlighted.
        s.box(s.all(), Background, Border);
        dialogFrame(s, s.all().adjusted(8, 8, -10, -10), QStringLiteral("USB drive detected"));
        s.icon(QRectF(24, 54, 48, 48), QStringLiteral("USB_Connected"));
        s.label(QRectF(86, 52, s.width - 110, 20), QStringLiteral("A drive \"FIELD-01\" was connected."), 12);
        s.label(QRectF(86, 74, s.width - 110, 20), QStringLiteral("Add it as a data source?"), 12);
        s.button(QRectF(s.width - 230, s.height - 52, 100, 30), QStringLiteral("Cancel"), QStringLiteral("Cancel"));
        s.button(QRectF(s.width - 120, s.height - 52, 100, 30), QStringLiteral("Plus"), QStringLiteral("Add"), true);
    };
    t[QStringLiteral("select_folder_type")] = [](Scene &s) {
        // Folder field with a browse button and a type field with a drop-down arrow, then Ok.
        s.box(s.all(), Background, Border);
        dialogFrame(s, s.all().adjusted(8, 8, -10, -10), QStringLiteral("Add data source"));
        s.label(QRectF(24, 46, 120, 24), QStringLiteral("Folder"), 12);
        s.field(QRectF(130, 46, s.width - 200, 24), QStringLiteral("/media/FIELD-01/data"));
        s.button(QRectF(s.width - 62, 44, 34, 28), QStringLiteral("Open_Folder"));
        s.label(QRectF(24, 80, 120, 24), QStringLiteral("Type"), 12);
        s.field(QRectF(130, 80, s.width - 160, 24), QStringLiteral("Measurement folder"));
        s.icon(QRectF(s.width - 52, 84, 16, 16), QStringLiteral("Down_Arrow"));
        s.button(QRectF(s.width - 120, s.height - 52, 100, 30), QStringLiteral("Ok"), QStringLiteral("Ok"), true);
    };
    t[QStringLiteral("local_source")] = [](Scene &s) {
        // Group headings start with #; the second entry, Cable data, is selected.
        sourcePanel(s, s.all(),
                    {QStringLiteral("#Local"), QStringLiteral("Cable data"), QStringLiteral("Measurements"),
                     QStringLiteral("#Removable"), QStringLiteral("FIELD-01"), QStringLiteral("#Network"),
                     QStringLiteral("Archive 2025"), QStringLiteral("Team share")},
                    1);
    };
    t[QStringLiteral("file_Selection")] = [](Scene &s) {
        // Narrow bar with the highlighted folder button, and the source panel beside it.
        s.box(s.all(), Background, Border);
        s.box(QRectF(0, 0, 40, s.height), SideBar);
        s.button(QRectF(4, 6, 32, 30), QStringLiteral("Folder"), QString(), true);
        s.icon(QRectF(8, 44, 24, 24), QStringLiteral("Filter"));
        sourcePanel(s, QRectF(44, 0, s.width - 44, s.height),
                    {QStringLiteral("#Local"), QStringLiteral("Cable data"), QStringLiteral("Measurements"),
                     QStringLiteral("#Removable"), QStringLiteral("FIELD-01")},
                    1);
    };
    t[QStringLiteral("manage_location")] = [](Scene &s) {
        s.box(s.all(), Background, Border);
        s.box(QRectF(0, 0, s.width, 34), DarkGray);
        s.label(QRectF(10, 0, 300, 34), QStringLiteral("Storage locations"), 13, Qt::white,
                Qt::AlignVCenter | Qt::AlignLeft, true);
        s.button(QRectF(s.width - 76, 4, 30, 26), QStringLiteral("Synchronize"));
        s.button(QRectF(s.width - 40, 4, 30, 26), QStringLiteral("Eject"));
        // Source panel on the left with the first removable drive selected, and its folders listed
        // on the right.
        sourcePanel(s, QRectF(0, 34, 200, s.height - 34),
                    {QStringLiteral("#Local"), QStringLiteral("Cable data"), QStringLiteral("Measurements"),
                     QStringLiteral("#Removable"), QStringLiteral("FIELD-01"), QStringLiteral("FIELD-02")},
                    4);
        listView(s, QRectF(208, 42, s.width - 216, s.height - 50),
                 {{QStringLiteral("Folder"), 1.5}, {QStringLiteral("Files"), 0.6}},
                 {{QStringLiteral("2026-03 Riverside"), QStringLiteral("14")},
                  {QStringLiteral("2026-04 Eastgate"), QStringLiteral("9")},
                  {QStringLiteral("2026-05 Oak Lane"), QStringLiteral("22")},
                  {QStringLiteral("2026-06 Hillcrest"), QStringLiteral("6")}});
        // Badge 1 lies on the panel; badges 2 and 3 sit below the centres of the two header
        // buttons at width - 61 and width - 25.
        s.numberBadge(QPointF(100, 52), 1);
        s.numberBadge(QPointF(s.width - 61, 46), 2);
        s.numberBadge(QPointF(s.width - 25, 46), 3);
    };
    t[QStringLiteral("import_export")] = [](Scene &s) {
        s.box(s.all(), Background, Border);
        // One box with an icon and bold text for the program and each data source.
        auto node = [&](const QRectF &r, const QString &iconName, const QString &text) {
            s.box(r, Qt::white, Accent, 6);
            s.icon(QRectF(r.left() + 10, r.top() + 10, 40, 40), iconName);
            s.label(QRectF(r.left() + 56, r.top(), r.width() - 60, 60), text, 13, Ink, Qt::AlignVCenter | Qt::AlignLeft,
                    true);
        };
        const QRectF program(175, 190, 200, 60);
        node(program, QStringLiteral("Home"), QStringLiteral("QZ Paperline"));
        const QRectF sources[3] = {QRectF(20, 30, 190, 60), QRectF(340, 30, 190, 60), QRectF(180, 370, 190, 60)};
        const QString names[3] = {QStringLiteral("Local data"), QStringLiteral("USB drive"),
                                  QStringLiteral("Network archive")};
        const QString icons[3] = {QStringLiteral("Database"), QStringLiteral("USB_Connected"), QStringLiteral("NAS")};
        for (int i = 0; i < 3; ++i) {
            node(sources[i], icons[i], names[i]);
            // Arrows cover 30 % to 62 % of the line between centres. For the first source, (115,
            // 60) to (275, 220), the arrow runs from (163, 108) to about (214, 159).
            QPointF a = sources[i].center(), b = program.center();
            // Swapping the ends turns the third arrow away from the program.
            if (i == 2) // the archive receives the export
                std::swap(a, b);
            s.pointer(QPointF(a.x() + (b.x() - a.x()) * 0.30, a.y() + (b.y() - a.y()) * 0.30),
                      QPointF(a.x() + (b.x() - a.x()) * 0.62, a.y() + (b.y() - a.y()) * 0.62));
        }
        s.label(QRectF(20, 120, 200, 18), QStringLiteral("import"), 12, TrafficRed);
        s.label(QRectF(290, 300, 250, 18), QStringLiteral("export"), 12, TrafficRed);
    };
    // Builds one painter per panel; the inner lambda captures title, icon and items by value, so
    // they outlive this call.
    auto exportPanel = [](const QString &title, const QString &iconName, const QStringList &items) {
        return [title, iconName, items](Scene &s) {
            s.box(s.all(), Background, Border, 4);
            s.box(QRectF(0, 0, s.width, 26), DarkGray, QColor(), 4);
            s.icon(QRectF(6, 3, 20, 20), iconName, Qt::white);
            s.label(QRectF(32, 0, s.width - 36, 26), title, 12, Qt::white, Qt::AlignVCenter | Qt::AlignLeft, true);
            // One ticked checkbox per item, 24 px apart from y 36; the 72 px cable panel holds
            // one, the 166 px panels five.
            for (int i = 0; i < items.size(); ++i)
                s.checkbox(QPointF(10, 36 + i * 24), true, items[i]);
        };
    };
    t[QStringLiteral("cable_export")] =
        exportPanel(QStringLiteral("Cables"), QStringLiteral("Cable"), {QStringLiteral("Cable data")});
    t[QStringLiteral("measurement_export")] =
        exportPanel(QStringLiteral("Measurements"), QStringLiteral("Area_Chart"),
                    {QStringLiteral("Cable data"), QStringLiteral("Measured values"), QStringLiteral("Diagrams"),
                     QStringLiteral("Pictures"), QStringLiteral("Notes")});
    t[QStringLiteral("report_export")] =
        exportPanel(QStringLiteral("Reports"), QStringLiteral("PDF"),
                    {QStringLiteral("Cable data"), QStringLiteral("Measurements"), QStringLiteral("Reports"),
                     QStringLiteral("Templates"), QStringLiteral("Pictures")});
    t[QStringLiteral("export_dialog")] = [](Scene &s) {
        // Dialog with two wide choice buttons, a target field, and Cancel and Ok.
        s.box(s.all(), Background);
        dialogFrame(s, s.all().adjusted(6, 6, -8, -8), QStringLiteral("Export"));
        s.label(QRectF(20, 46, s.width - 40, 20), QStringLiteral("3 cables selected"), 12);
        s.button(QRectF(20, 80, s.width - 48, 40), QStringLiteral("Database"),
                 QStringLiteral("Export to existing data source"));
        s.button(QRectF(20, 130, s.width - 48, 40), QStringLiteral("Add_Database"),
                 QStringLiteral("Export to new data source"));
        s.label(QRectF(20, 184, s.width - 40, 18), QStringLiteral("Target"), 12, Muted);
        s.field(QRectF(20, 204, s.width - 48, 26), QStringLiteral("Archive 2025"));
        s.button(QRectF(s.width - 230, s.height - 52, 100, 30), QStringLiteral("Cancel"), QStringLiteral("Cancel"));
        s.button(QRectF(s.width - 122, s.height - 52, 100, 30), QStringLiteral("Ok"), QStringLiteral("Ok"), true);
    };

    // Reports.
    t[QStringLiteral("reports_list")] = [](Scene &s) {
        // Main window on the third tab with the report list.
        const QRectF content = appFrame(s, s.all(), 2);
        listView(s, content, reportColumns(), reportRows());
    };
    t[QStringLiteral("report_wizard")] = [](Scene &s) {
        s.box(s.all(), Background, Border);
        s.box(QRectF(0, 0, s.width, 36), DarkGray);
        s.label(QRectF(10, 0, 300, 36), QStringLiteral("Report wizard"), 13, Qt::white,
                Qt::AlignVCenter | Qt::AlignLeft, true);
        // Buttons are placed right to left 38 px apart, so Save is the rightmost.
        const QStringList tools{QStringLiteral("Save"), QStringLiteral("Create_PDF"), QStringLiteral("Print")};
        for (int i = 0; i < tools.size(); ++i)
            s.button(QRectF(s.width - 40 - i * 38, 4, 32, 28), tools[i]);
        s.box(QRectF(0, 36, 190, s.height - 36), SideBar);
        // Wizard settings in the left bar and a report page preview on the right.
        form(s, QRectF(8, 46, 174, 200),
             {QStringLiteral("Template"), QStringLiteral("Cable"), QStringLiteral("Operator")},
             {QStringLiteral("PD standard"), QStringLiteral("K-101"), QStringLiteral("J. Doe")}, 34);
        reportPage(s, QRectF(250, 46, 240, s.height - 60));
    };
    t[QStringLiteral("template_management")] = [](Scene &s) {
        // Title bar with add and delete buttons above the template list; the first row is
        // selected.
        s.box(s.all(), Background, Border);
        s.box(QRectF(0, 0, s.width, 32), DarkGray);
        s.label(QRectF(10, 0, 300, 32), QStringLiteral("Settings - Templates"), 13, Qt::white,
                Qt::AlignVCenter | Qt::AlignLeft, true);
        s.button(QRectF(s.width - 76, 3, 30, 26), QStringLiteral("Plus"));
        s.button(QRectF(s.width - 40, 3, 30, 26), QStringLiteral("Trash"));
        listView(s, QRectF(8, 40, s.width - 16, s.height - 48),
                 {{QStringLiteral("Template"), 1.4}, {QStringLiteral("Device"), 1}, {QStringLiteral("Changed"), 1}},
                 {{QStringLiteral("PD standard"), QStringLiteral("Partial discharge"), QStringLiteral("2026-02-10")},
                  {QStringLiteral("Withstand short"), QStringLiteral("Withstand test"), QStringLiteral("2026-01-22")},
                  {QStringLiteral("Diagnosis"), QStringLiteral("Tan delta"), QStringLiteral("2025-11-05")},
                  {QStringLiteral("Acceptance"), QStringLiteral("All devices"), QStringLiteral("2025-09-30")}},
                 {0});
    };
    t[QStringLiteral("template_editor")] = [](Scene &s) {
        s.box(s.all(), Background, Border);
        s.box(QRectF(0, 0, s.width, 34), SideBar);
        const QStringList tools{QStringLiteral("TextField"), QStringLiteral("Placeholder"),
                                QStringLiteral("FullImage"), QStringLiteral("HorizontalLine"),
                                QStringLiteral("Bold"),      QStringLiteral("AlignLeft"),
                                QStringLiteral("Save")};
        // Seven tool buttons 36 px apart; the first is highlighted.
        for (int i = 0; i < tools.size(); ++i)
            s.button(QRectF(6 + i * 36, 3, 30, 28), tools[i], QString(), i == 0);
        // Grey desk behind a white page holding a text field, a selected placeholder, a line and a
        // picture box.
        s.box(QRectF(0, 34, s.width, s.height - 34), QColor(0xC9, 0xCB, 0xC4));
        const QRectF page(110, 44, 300, s.height - 50);
        s.box(page, Qt::white, Border);
        s.box(QRectF(page.left() + 20, page.top() + 14, page.width() - 40, 24), QColor(), Accent);
        s.label(QRectF(page.left() + 26, page.top() + 14, page.width() - 50, 24), QStringLiteral("Test report {SLN}"),
                12);
        s.box(QRectF(page.left() + 20, page.top() + 48, 120, 22), Selection, DarkGray);
        s.label(QRectF(page.left() + 24, page.top() + 48, 116, 22), QStringLiteral("Cable: {CAB}"), 12);
        s.p.setPen(QPen(Ink, 1));
        s.p.drawLine(QPointF(page.left() + 20, page.top() + 84), QPointF(page.right() - 20, page.top() + 84));
        s.box(QRectF(page.left() + 20, page.top() + 96, page.width() - 40, 100), IconLight, Border);
        s.label(QRectF(page.left() + 20, page.top() + 96, page.width() - 40, 100), QStringLiteral("Picture"), 12, Muted,
                Qt::AlignCenter);
    };

    // Measurements.
    t[QStringLiteral("measurement_list")] = [](Scene &s) {
        // Main window on the second tab with the measurement list.
        const QRectF content = appFrame(s, s.all(), 1);
        listView(s, content, measurementColumns(), measurementRows());
    };
    t[QStringLiteral("measurement_view")] = [](Scene &s) {
        s.box(s.all(), Background, Border);
        s.box(QRectF(0, 0, s.width, 32), DarkGray);
        s.label(QRectF(10, 0, 400, 32), QStringLiteral("K-101  L1  Partial discharge"), 13, Qt::white,
                Qt::AlignVCenter | Qt::AlignLeft, true);
        // The chart gets the height minus 110 px. The 68 px results list below fits its header and
        // both 22 px rows, the second ending at 339 within 341.
        chartScreen(s, QRectF(0, 32, s.width, s.height - 110), QString());
        listView(s, QRectF(6, s.height - 74, s.width - 12, 68),
                 {{QStringLiteral("Value"), 1},
                  {QStringLiteral("L1"), 0.6},
                  {QStringLiteral("L2"), 0.6},
                  {QStringLiteral("L3"), 0.6}},
                 {{QStringLiteral("Max. charge"), QStringLiteral("320 pC"), QStringLiteral("280 pC"),
                   QStringLiteral("1.2 nC")},
                  {QStringLiteral("Inception voltage"), QStringLiteral("14 kV"), QStringLiteral("15 kV"),
                   QStringLiteral("11 kV")}},
                 {}, 22);
    };
    t[QStringLiteral("set_marker")] = [](Scene &s) {
        // Dashed marker line at a third of the chart width, with its value tag beside it.
        const QRectF chart = chartScreen(s, s.all(), QStringLiteral("Down_Arrow"));
        const qreal x = chart.left() + chart.width() * 0.33;
        s.p.setPen(QPen(TrafficRed, 1.5, Qt::DashLine));
        s.p.drawLine(QPointF(x, chart.top() + 4), QPointF(x, chart.bottom() - 24));
        s.box(QRectF(x + 6, chart.top() + 12, 110, 22), Qt::white, TrafficRed, 3);
        s.label(QRectF(x + 10, chart.top() + 12, 104, 22), QStringLiteral("84°  0.62 nC"), 12, TrafficRed);
    };
    t[QStringLiteral("zoom_in")] = [](Scene &s) {
        // Translucent rectangle over part of the chart for the area chosen with Zoom_In.
        const QRectF chart = chartScreen(s, s.all(), QStringLiteral("Zoom_In"));
        const QRectF area(chart.left() + chart.width() * 0.18, chart.top() + 24, chart.width() * 0.26,
                          chart.height() * 0.36);
        s.box(area, QColor(0x68, 0xA7, 0xB1, 60), DarkGray);
    };
    t[QStringLiteral("move_graph")] = [](Scene &s) {
        // Hand in the chart centre with an arrow to the right, for panning.
        const QRectF chart = chartScreen(s, s.all(), QStringLiteral("Whole_Hand"));
        s.icon(QRectF(chart.center().x() - 20, chart.center().y() - 20, 40, 40), QStringLiteral("Whole_Hand"));
        s.pointer(QPointF(chart.center().x() + 24, chart.center().y()),
                  QPointF(chart.center().x() + 90, chart.center().y()));
    };
    t[QStringLiteral("assigned_measurements")] = [](Scene &s) {
        // Bar naming the selected cable; the list starts 34 px lower.
        const QRectF content = appFrame(s, s.all(), 1);
        s.box(QRectF(content.left(), content.top(), content.width(), 28), Selection, Accent, 3);
        s.icon(QRectF(content.left() + 6, content.top() + 4, 20, 20), QStringLiteral("Cable"));
        s.label(QRectF(content.left() + 32, content.top(), 400, 28), QStringLiteral("K-101  Riverside - Millbrook"), 12,
                Ink, Qt::AlignVCenter | Qt::AlignLeft, true);
        listView(s, content.adjusted(0, 34, 0, 0), measurementColumns(), measurementRows().mid(0, 3));
    };
    t[QStringLiteral("select_cable")] = [](Scene &s) {
        // Search field above the cable list; the third row is selected, with Ok.
        s.box(s.all(), Background, Border);
        dialogFrame(s, s.all().adjusted(6, 6, -8, -8), QStringLiteral("Assign to cable"));
        s.field(QRectF(20, 44, 220, 26), QStringLiteral("Search cable"), true);
        listView(s, QRectF(20, 78, s.width - 48, s.height - 140), cableColumns(), cableRows(), {2});
        s.button(QRectF(s.width - 130, s.height - 52, 100, 30), QStringLiteral("Ok"), QStringLiteral("Ok"), true);
    };

    // Settings.
    t[QStringLiteral("general_settings")] = [](Scene &s) {
        // Group list in a 150 px bar with the first group selected, and three 78 px cards 88 px
        // apart on the right.
        s.box(s.all(), Background, Border);
        s.box(QRectF(0, 0, 150, s.height), SideBar);
        const QStringList groups{QStringLiteral("General"), QStringLiteral("Templates"), QStringLiteral("Data sources"),
                                 QStringLiteral("About")};
        for (int i = 0; i < groups.size(); ++i) {
            const QRectF row(6, 10 + i * 34, 138, 28);
            if (i == 0)
                s.box(row, Selection, Accent, 3);
            s.label(row.adjusted(8, 0, 0, 0), groups[i], 13, Ink, Qt::AlignVCenter | Qt::AlignLeft, i == 0);
        }
        const QStringList rows{QStringLiteral("Graphical user interface"), QStringLiteral("Localisation"),
                               QStringLiteral("Maps")};
        const QStringList icons{QStringLiteral("Show"), QStringLiteral("Globe"), QStringLiteral("Fit")};
        for (int i = 0; i < rows.size(); ++i) {
            const QRectF row(164, 14 + i * 88, s.width - 178, 78);
            s.box(row, Qt::white, Border, 4);
            s.icon(QRectF(row.left() + 10, row.top() + 10, 32, 32), icons[i]);
            s.label(QRectF(row.left() + 52, row.top() + 8, row.width() - 60, 20), rows[i], 13, DarkGray,
                    Qt::AlignVCenter | Qt::AlignLeft, true);
        }
        // These controls sit at fixed points inside the cards: y 46 in the first (14 to 92), 128
        // in the second (102 to 180) and 216 in the third (190 to 268).
        s.checkbox(QPointF(216, 46), true, QStringLiteral("Show button texts"));
        s.field(QRectF(216, 128, 180, 24), QStringLiteral("English"));
        s.field(QRectF(216, 216, 180, 24), QStringLiteral("City streets"));
    };
    t[QStringLiteral("select_map")] = [](Scene &s) {
        // Map field with an open popup below it; the second entry is marked.
        s.box(s.all(), Background, Border);
        s.label(QRectF(12, 10, 150, 26), QStringLiteral("Default map"), 13, Ink, Qt::AlignVCenter | Qt::AlignLeft,
                true);
        s.field(QRectF(160, 10, 220, 26), QStringLiteral("City streets"));
        s.icon(QRectF(356, 15, 16, 16), QStringLiteral("Down_Arrow"));
        popup(s, QRectF(160, 40, 220, 96),
              {QStringLiteral("City streets"), QStringLiteral("Region north"), QStringLiteral("Online map")},
              {QStringLiteral("WorldMap"), QStringLiteral("WorldMap"), QStringLiteral("Online")}, 1);
    };
    t[QStringLiteral("maps_found")] = [](Scene &s) {
        s.box(s.all(), Background, Border);
        s.label(QRectF(10, 6, 300, 24), QStringLiteral("Maps found in /media/FIELD-01/maps"), 12, DarkGray,
                Qt::AlignVCenter | Qt::AlignLeft, true);
        // The empty-titled third column with weight 0.5 starts about 355 px in and keeps that
        // space free for the icons.
        listView(s, QRectF(8, 34, s.width - 16, s.height - 42),
                 {{QStringLiteral("Map"), 1.4}, {QStringLiteral("Size"), 0.6}, {QString(), 0.5}},
                 {{QStringLiteral("City streets"), QStringLiteral("84 MB")},
                  {QStringLiteral("Region north"), QStringLiteral("212 MB")},
                  {QStringLiteral("Region south"), QStringLiteral("198 MB")}},
                 {}, 34);
        // Rows start at 68, 102 and 136, so icons at 74 + 34 i sit 6 px below each row's top.
        for (int i = 0; i < 3; ++i) {
            s.icon(QRectF(s.width - 80, 74 + i * 34, 24, 24), QStringLiteral("Download"));
            s.icon(QRectF(s.width - 46, 74 + i * 34, 24, 24), QStringLiteral("Trash"));
        }
    };

    // First steps: the main window with its thirteen markers.
    t[QStringLiteral("header")] = [](Scene &s) {
        const QRectF window(0, 0, s.width, s.height);
        // The frame leaves 26 px on the right for the side panel strip and 34 px at the bottom for
        // the bottom bar; its navigation bar therefore ends at height - 34, the navBottom below.
        const QRectF content = appFrame(s, window.adjusted(0, 0, -26, -34), 0);
        listView(s, content, cableColumns(), cableRows());
        // handle of the side panel at the right edge
        const QRectF handle(s.width - 26, s.height / 2 - 40, 26, 80);
        s.box(QRectF(s.width - 26, 0, 26, s.height - 34), SideBar);
        s.box(handle, IconLight, Border, 4);
        s.icon(handle.adjusted(2, 26, -2, -26), QStringLiteral("Left_Arrow"));
        // bottom bar with the arrow in the middle and the button at the right
        const QRectF bottom(0, s.height - 34, s.width, 34);
        s.box(bottom, SideBar);
        s.icon(QRectF(s.width / 2 - 12, bottom.top() + 5, 24, 24), QStringLiteral("Up_Arrow"));
        s.button(QRectF(s.width - 44, bottom.top() + 3, 38, 28), QStringLiteral("Plus"));
        const qreal navBottom = s.height - 34;
        // Badge spots follow appFrame's layout: marks 3 to 5 sit just inside the tabs starting at
        // 96, 176 and 304. Marks 6 to 9 sit 6 to 8 px below the tops of the icons at navBottom -
        // 146, -112, -78 and -32. Mark 10 lies 20 px left of the search field.
        const QPointF marks[13] = {
            QPointF(36, 52), // 1 top button of the navigation bar
            QPointF(82, 29), // 2 filter button beside it
            QPointF(112, 8),
            QPointF(188, 8),
            QPointF(316, 8), // 3-5 the tabs
            QPointF(38, navBottom - 140), // 6 settings
            QPointF(38, navBottom - 106), // 7 help
            QPointF(38, navBottom - 72), // 8 the button below them
            QPointF(38, navBottom - 24), // 9 arrow at the foot
            QPointF(s.width - 26 - 190, 20), // 10 search field
            QPointF(s.width - 38, s.height / 2), // 11 side panel handle
            QPointF(s.width / 2 + 26, s.height - 17), // 12 arrow of the bottom bar
            QPointF(s.width - 58, s.height - 17), // 13 button at the bottom right
        };
        // Badges are numbered 1 to 13 in array order.
        for (int i = 0; i < 13; ++i)
            s.numberBadge(marks[i], i + 1);
    };
    return t;
}
} // namespace

// The same list table gives, used by the generator to name files and qrc entries.
QVector<Picture> pictures()
{
    return table();
}

QImage draw(const QString &name)
{
    QSize size;
    // Linear scan with no break, so a repeated name takes its last size.
    for (const Picture &picture : table()) {
        if (picture.name == name)
            size = picture.size;
    }
    // Names not in table keep an invalid size and give a null image, which the generator reports
    // as a failure.
    if (!size.isValid())
        return QImage();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it is cleared to transparent first.
    image.fill(Qt::transparent);
    Scene s(image); // painting ends when s goes, before the caller sees the image
    // Order matters: toInt returns 0 for zehn and every other non-numeric name, so zehn needs its
    // own branch for 10, and names 1 to 13 become markers.
    if (name == QLatin1String("List_Arrow")) {
        drawChevron(s, 0);
    } else if (name == QLatin1String("List_Arrow_2")) {
        drawChevron(s, 11);
    } else if (name == QLatin1String("zehn")) {
        drawMarker(s, 10);
    } else if (name.toInt() > 0) {
        drawMarker(s, name.toInt());
    } else if (symbols().contains(name)) {
        s.icon(s.all(), symbols().value(name));
    } else {
        // Static, so the screens hash is built once on the first screen request.
        static const QHash<QString, Painter> painters = screens();
        const Painter painter = painters.value(name);
        // A name with a size in table but no painter still gives a null image.
        if (!painter)
            return QImage();
        painter(s);
    }
    return image;
}
} // namespace HelpPictures
