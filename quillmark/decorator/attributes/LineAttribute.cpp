/*
 * Holds a line control's QPen and translates its style, width and colour to and from layout XML.
 * styleName gives the word for each supported pen style, and setLineStyle reverses it by scanning
 * the same names. Widths are compared fuzzily, and negative or NaN widths are rejected. readMySelf
 * marks the item READED and applies colour, style and width in that order. write always emits
 * lineColor and leaves out a style that has no name.
 */
#include "decorator/attributes/LineAttribute.h"

#include "decorator/entities/FuzzyCompare.h"
#include "decorator/entities/XmlText.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Report::Decorator::Entities {

namespace {

// Custom dash patterns and any other styles give the empty string, which write leaves out and
// setLineStyle never matches.
QString styleName(Qt::PenStyle style)
{
    switch (style) {
    case Qt::NoPen:
        return QStringLiteral("nopen");
    case Qt::SolidLine:
        return QStringLiteral("solid");
    case Qt::DashLine:
        return QStringLiteral("dash");
    case Qt::DotLine:
        return QStringLiteral("dot");
    case Qt::DashDotLine:
        return QStringLiteral("dashdot");
    case Qt::DashDotDotLine:
        return QStringLiteral("dashdotdot");
    default:
        return QString();
    }
}

} // namespace

struct LineAttribute::Private
{
    // Black pen; this QPen constructor gives a SolidLine style.
    QPen pen = QPen(QColor(Qt::black));
};

LineAttribute::LineAttribute(QQuickItem *parent)
    : AttributeItem(parent)
    , d(std::make_unique<Private>())
{
    setAttributeType(Enumerations::AttributeType::LINEEXT);
}

LineAttribute::LineAttribute(std::shared_ptr<Item> core)
    : AttributeItem(std::move(core))
    , d(std::make_unique<Private>())
{
    setAttributeType(Enumerations::AttributeType::LINEEXT);
}

LineAttribute::LineAttribute(const LineAttribute &other)
    : AttributeItem(other)
    , Interfaces::ILineAttribute()
    , d(std::make_unique<Private>(*other.d))
{
}

LineAttribute::LineAttribute(LineAttribute &&other) noexcept
    : AttributeItem(std::move(other))
    , d(std::move(other.d))
{
}

LineAttribute::~LineAttribute() = default;

QPen LineAttribute::pen() const
{
    return d->pen;
}
QString LineAttribute::lineStyle() const
{
    return styleName(d->pen.style());
}
double LineAttribute::lineWidth() const
{
    return d->pen.widthF();
}
QColor LineAttribute::lineColor() const
{
    return d->pen.color();
}

void LineAttribute::setLineStyle(const QString &style)
{
    // A name equal to the current one changes nothing.
    if (style == lineStyle())
        return;
    // Names are matched through styleName, so reading and writing use the same spellings; a name
    // found in no entry, e.g. "wavy", leaves the pen style as it was.
    static const Qt::PenStyle order[] = {Qt::SolidLine,      Qt::DashLine,    Qt::DotLine,
                                         Qt::DashDotDotLine, Qt::DashDotLine, Qt::NoPen};
    for (const Qt::PenStyle candidate : order) {
        if (style == styleName(candidate)) {
            d->pen.setStyle(candidate);
            break;
        }
    }
    emit lineStyleChanged();
    changeControlState();
}

void LineAttribute::setLineWidth(double width)
{
    // fuzzyEqual makes a value within its tolerance of the current width a no-op.
    if (fuzzyEqual(d->pen.widthF(), width))
        return;
    // QPen refuses negative widths (with a warning); a damaged file's value is
    // dropped the same way, without the noise.
    if (!(width >= 0))
        return;
    // NaN also fails width >= 0, so it never reaches setWidthF.
    d->pen.setWidthF(width);
    emit lineWidthChanged();
    changeControlState();
}

void LineAttribute::setLineColor(const QColor &color)
{
    // QColor equality also compares the colour spec, so the same RGB given as HSV counts as a
    // change.
    if (d->pen.color() == color)
        return;
    d->pen.setColor(color);
    emit lineColorChanged();
    changeControlState();
}

void LineAttribute::setPen(const QPen &pen)
{
    // QPen equality covers style, width, colour and the pen's other properties.
    if (d->pen == pen)
        return;
    d->pen = pen;
    changeControlState();
}

std::shared_ptr<Item> LineAttribute::core() const
{
    return storedCore();
}

void LineAttribute::write(QXmlStreamWriter &writer)
{
    // Written every time as QColor::name(), e.g. "#000000", which drops alpha.
    writer.writeAttribute(QStringLiteral("lineColor"), d->pen.color().name());
    const QString style = lineStyle();
    if (!style.isEmpty())
        writer.writeAttribute(QStringLiteral("lineStyle"), style);
    // -1 is treated as unset; any other width, 0 included, is written.
    if (!fuzzyEqual(d->pen.widthF(), -1.0))
        writer.writeAttribute(QStringLiteral("lineWidth"), XmlText::number(d->pen.widthF()));
    writeCore(writer);
}

void LineAttribute::readMySelf(QXmlStreamReader &reader, bool)
{
    setControlState(Enumerations::ControlState::READED);
    const QXmlStreamAttributes attributes = reader.attributes();
    QString value;
    // Colour comes first, then style, then width; a missing attribute leaves that part of the pen
    // alone.
    if (takeAttribute(attributes, QLatin1String("lineColor"), &value))
        setLineColor(QColor(value));
    if (takeAttribute(attributes, QLatin1String("lineStyle"), &value))
        setLineStyle(value);
    if (takeAttribute(attributes, QLatin1String("lineWidth"), &value))
        setLineWidth(XmlText::toNumber(value));
}

} // namespace Report::Decorator::Entities
