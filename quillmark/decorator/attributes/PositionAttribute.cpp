/*
 * Stores a control's geometry in two forms, a rectangle and a line segment, and isLine chooses
 * which one write emits. readMySelf reads a "line" element as four endpoint coordinates, with
 * missing ones set to 0. Any other element is read as posX, posY, width and height, applied one by
 * one. Each coordinate setter skips a value within fuzzy tolerance of the current one and
 * otherwise calls changeControlState. intersectionPoint hit-tests a point against a segment using
 * the line manager's click margin.
 */
#include "decorator/attributes/PositionAttribute.h"

#include "decorator/entities/FuzzyCompare.h"
#include "decorator/entities/XmlText.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/LineManager.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <cmath>

namespace Report::Decorator::Entities {

struct PositionAttribute::Private
{
    // rect and line are kept independently; isLine says which one write serializes.
    QRectF rect = QRectF(0, 0, 0, 0);
    QLineF line = QLineF(0, 0, 0, 0);
    bool isLine = false;
};

PositionAttribute::PositionAttribute(QQuickItem *parent)
    : AttributeItem(parent)
    , d(std::make_unique<Private>())
{
    setAttributeType(Enumerations::AttributeType::POS);
}

PositionAttribute::PositionAttribute(std::shared_ptr<Item> core)
    : AttributeItem(std::move(core))
    , d(std::make_unique<Private>())
{
    setAttributeType(Enumerations::AttributeType::POS);
}

PositionAttribute::PositionAttribute(const PositionAttribute &other)
    : AttributeItem(other)
    , Interfaces::IPositionAttribute()
    , d(std::make_unique<Private>(*other.d))
{
}

PositionAttribute::PositionAttribute(PositionAttribute &&other) noexcept
    : AttributeItem(std::move(other))
    , d(std::move(other.d))
{
}

PositionAttribute::~PositionAttribute() = default;

QRectF PositionAttribute::rect() const
{
    return d->rect;
}
QLineF PositionAttribute::line() const
{
    return d->line;
}
double PositionAttribute::posX() const
{
    return d->rect.x();
}
double PositionAttribute::posY() const
{
    return d->rect.y();
}
double PositionAttribute::width() const
{
    return d->rect.width();
}
double PositionAttribute::height() const
{
    return d->rect.height();
}
double PositionAttribute::fromX() const
{
    return d->line.x1();
}
double PositionAttribute::fromY() const
{
    return d->line.y1();
}
double PositionAttribute::toX() const
{
    return d->line.x2();
}
double PositionAttribute::toY() const
{
    return d->line.y2();
}
bool PositionAttribute::isLine() const
{
    return d->isLine;
}

void PositionAttribute::setPosX(double value)
{
    if (fuzzyEqual(d->rect.x(), value))
        return;
    // moveLeft shifts the rect and keeps its width, whereas setLeft would resize it.
    d->rect.moveLeft(value);
    changeControlState();
}

void PositionAttribute::setPosY(double value)
{
    if (fuzzyEqual(d->rect.y(), value))
        return;
    d->rect.moveTop(value);
    changeControlState();
}

void PositionAttribute::setWidth(double value)
{
    if (fuzzyEqual(d->rect.width(), value))
        return;
    // setWidth keeps the left edge fixed, so x 10 width 5 becomes x 10 width 8 after setWidth(8).
    d->rect.setWidth(value);
    changeControlState();
}

void PositionAttribute::setHeight(double value)
{
    if (fuzzyEqual(d->rect.height(), value))
        return;
    d->rect.setHeight(value);
    changeControlState();
}

void PositionAttribute::setFromX(double value)
{
    if (fuzzyEqual(d->line.x1(), value))
        return;
    // QLineF has no per-coordinate setter, so P1 is rebuilt from a new point and the other
    // endpoint is untouched.
    d->line.setP1(QPointF(value, d->line.y1()));
    changeControlState();
}

void PositionAttribute::setFromY(double value)
{
    if (fuzzyEqual(d->line.y1(), value))
        return;
    d->line.setP1(QPointF(d->line.x1(), value));
    changeControlState();
}

void PositionAttribute::setToX(double value)
{
    if (fuzzyEqual(d->line.x2(), value))
        return;
    d->line.setP2(QPointF(value, d->line.y2()));
    changeControlState();
}

void PositionAttribute::setToY(double value)
{
    if (fuzzyEqual(d->line.y2(), value))
        return;
    d->line.setP2(QPointF(d->line.x2(), value));
    changeControlState();
}

void PositionAttribute::setRect(const QRectF &rect)
{
    // The call is a no-op only when all four components match within fuzzyEqual's tolerance.
    if (fuzzyEqual(d->rect.x(), rect.x()) && fuzzyEqual(d->rect.y(), rect.y())
        && fuzzyEqual(d->rect.width(), rect.width()) && fuzzyEqual(d->rect.height(), rect.height()))
        return;
    d->rect = rect;
    changeControlState();
}

void PositionAttribute::setLine(const QLineF &line)
{
    if (d->line == line)
        return;
    d->line = line;
    changeControlState();
}

void PositionAttribute::setIsLine(bool isLine)
{
    // Only switches which geometry write emits; it does not call changeControlState.
    d->isLine = isLine;
}

std::shared_ptr<Item> PositionAttribute::core() const
{
    return storedCore();
}

bool PositionAttribute::intersectionPoint(const QPointF &point, const QLineF &line)
{
    // Without a manager or line manager, the margin falls back to 2.0 and no crossing is stored.
    auto *lineManager = manager() ? manager()->lineManager() : nullptr;
    const double margin = lineManager ? lineManager->clickMargin() : 2.0;

    // Builds a probe perpendicular to the line, 2*margin long and centred on point. normalVector
    // starts at p1, the first translate moves that start to point, setLength stretches it, and the
    // last translate shifts it back by half its length.
    QLineF probe = line.normalVector();
    probe.translate(point - line.p1());
    probe.setLength(2 * margin);
    probe.translate(probe.p1() - probe.center());

    QPointF crossing(0, 0);
    // Example: line (0,0)-(10,0), point (5,1) and margin 2 give the probe (5,3)-(5,-1). That
    // crosses the line at (5,0), a bounded crossing at distance 1, so the hit succeeds.
    const auto kind = line.intersects(probe, &crossing);
    double distance = 0.0;
    if (kind == QLineF::BoundedIntersection) {
        distance = QLineF(point, crossing).length();
    } else {
        // Beyond the segment's ends, or with no crossing at all, the nearer endpoint decides
        // instead.
        distance = std::min(QLineF(point, line.p1()).length(), QLineF(point, line.p2()).length());
    }
    // Also reached for unbounded crossings, which intersects still fills in, so the stored point
    // may lie off the segment.
    if (lineManager && !crossing.isNull())
        lineManager->setIntersectPoint(crossing);
    return margin >= distance;
}

void PositionAttribute::write(QXmlStreamWriter &writer)
{
    // -1 marks an unset value; e.g. a width of -1 is left out of the element.
    const auto put = [&writer](const QString &name, double value) {
        if (!fuzzyEqual(value, -1.0))
            writer.writeAttribute(name, XmlText::number(value));
    };
    if (d->isLine) {
        put(QStringLiteral("fromX"), d->line.x1());
        put(QStringLiteral("fromY"), d->line.y1());
        put(QStringLiteral("toX"), d->line.x2());
        put(QStringLiteral("toY"), d->line.y2());
    } else {
        put(QStringLiteral("posX"), d->rect.x());
        put(QStringLiteral("posY"), d->rect.y());
        put(QStringLiteral("width"), d->rect.width());
        put(QStringLiteral("height"), d->rect.height());
    }
    writeCore(writer);
}

void PositionAttribute::readMySelf(QXmlStreamReader &reader, bool)
{
    setControlState(Enumerations::ControlState::READED);
    const QXmlStreamAttributes attributes = reader.attributes();
    QString value;
    // Missing endpoint attributes read as 0.0, so <line toX="5"/> gives the segment (0,0)-(5,0).
    const auto number = [&](const char *name) {
        return takeAttribute(attributes, QLatin1String(name), &value) ? XmlText::toNumber(value) : 0.0;
    };
    // The element name, not isLine, decides the form, and this branch also switches the item to
    // line mode.
    if (reader.name() == QLatin1String("line")) {
        setLine(QLineF(number("fromX"), number("fromY"), number("toX"), number("toY")));
        setIsLine(true);
        return;
    }
    // Rect attributes are applied one by one, so a missing attribute keeps its current value
    // rather than becoming 0.
    if (takeAttribute(attributes, QLatin1String("posX"), &value))
        setPosX(XmlText::toNumber(value));
    if (takeAttribute(attributes, QLatin1String("posY"), &value))
        setPosY(XmlText::toNumber(value));
    if (takeAttribute(attributes, QLatin1String("width"), &value))
        setWidth(XmlText::toNumber(value));
    if (takeAttribute(attributes, QLatin1String("height"), &value))
        setHeight(XmlText::toNumber(value));
}

} // namespace Report::Decorator::Entities
