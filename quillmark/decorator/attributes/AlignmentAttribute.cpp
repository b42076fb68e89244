/*
 * Stores one control's alignment as an int of Qt::Alignment flags and carries it between the
 * layout XML and the editor. readMySelf marks the item READED, then passes the alignment attribute
 * text to setAlignment. write emits the value back as a decimal number and then calls writeCore.
 * Both setters skip an unchanged value and otherwise call changeControlState.
 */
#include "decorator/attributes/AlignmentAttribute.h"

#include "PropertyChange.h"
#include "decorator/entities/XmlText.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Report::Decorator::Entities {

struct AlignmentAttribute::Private
{
    // The default is vertical centring with no horizontal flag, so a control read without an
    // alignment attribute keeps that value.
    int alignment = Qt::AlignVCenter;
};

AlignmentAttribute::AlignmentAttribute(QQuickItem *parent)
    : AttributeItem(parent)
    , d(std::make_unique<Private>())
{
    setAttributeType(Enumerations::AttributeType::ALIGMENT);
}

AlignmentAttribute::AlignmentAttribute(std::shared_ptr<Item> core)
    : AttributeItem(std::move(core))
    , d(std::make_unique<Private>())
{
    setAttributeType(Enumerations::AttributeType::ALIGMENT);
}

AlignmentAttribute::AlignmentAttribute(const AlignmentAttribute &other)
    : AttributeItem(other)
    , Interfaces::IAlignmentAttribute()
    , d(std::make_unique<Private>(*other.d))
{
}

AlignmentAttribute::AlignmentAttribute(AlignmentAttribute &&other) noexcept
    : AttributeItem(std::move(other))
    , d(std::move(other.d))
{
}

AlignmentAttribute::~AlignmentAttribute() = default;

QString AlignmentAttribute::alignment() const
{
    return QString::number(d->alignment);
}

Qt::Alignment AlignmentAttribute::alignmentFlag() const
{
    return Qt::Alignment(d->alignment);
}

void AlignmentAttribute::setAlignment(const QString &alignment)
{
    // Expects the decimal form that alignment() writes, e.g. "132" for AlignVCenter|AlignHCenter
    // (0x80|0x04).
    const int flags = XmlText::toInteger(alignment);
    if (flags == d->alignment)
        return;
    d->alignment = flags;
    changeControlState();
}

void AlignmentAttribute::setAlignmentFlag(Qt::Alignment flags)
{
    // assignAndNotify decides whether the value changed, and the control state is touched only
    // when it reports a change.
    if (Utils::assignAndNotify(this, &AlignmentAttribute::alignmentFlagChanged, d->alignment, int(flags)))
        changeControlState();
}

std::shared_ptr<Item> AlignmentAttribute::core() const
{
    return storedCore();
}

void AlignmentAttribute::write(QXmlStreamWriter &writer)
{
    // -1 counts as unset and writes no attribute; the default AlignVCenter (128) is still written.
    if (d->alignment != -1)
        writer.writeAttribute(QStringLiteral("alignment"), alignment());
    writeCore(writer);
}

void AlignmentAttribute::readMySelf(QXmlStreamReader &reader, bool)
{
    // Set first, before any setter below can call changeControlState.
    setControlState(Enumerations::ControlState::READED);
    const QXmlStreamAttributes attributes = reader.attributes();
    QString value;
    if (takeAttribute(attributes, QLatin1String("alignment"), &value))
        setAlignment(value);
}

} // namespace Report::Decorator::Entities
