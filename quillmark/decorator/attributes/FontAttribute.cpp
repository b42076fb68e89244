/*
 * Holds a control's font in one QFont and maps its family, point size, bold weight, underline and
 * italic style to and from layout XML attributes. readMySelf sets the READED state and then
 * applies each attribute that is present through the matching setter, and those setters ignore
 * unchanged values. write always emits fontName and fontSize, but the weight, underline and italic
 * flags only when they are not the default. An item built with the parent constructor starts with
 * the Arial Narrow family; one built around an existing core keeps QFont's default family.
 */
#include "decorator/attributes/FontAttribute.h"

#include "decorator/entities/XmlText.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Report::Decorator::Entities {

struct FontAttribute::Private
{
    QFont font;
};

FontAttribute::FontAttribute(QQuickItem *parent)
    : AttributeItem(parent)
    , d(std::make_unique<Private>())
{
    setAttributeType(Enumerations::AttributeType::FONT);
    // Set through the setter, so fontNameChanged fires during construction.
    setFontName(QStringLiteral("Arial Narrow"));
}

FontAttribute::FontAttribute(std::shared_ptr<Item> core)
    : AttributeItem(std::move(core))
    , d(std::make_unique<Private>())
{
    setAttributeType(Enumerations::AttributeType::FONT);
}

FontAttribute::FontAttribute(const FontAttribute &other)
    : AttributeItem(other)
    , Interfaces::IFontAttribute()
    , d(std::make_unique<Private>(*other.d))
{
}

FontAttribute::FontAttribute(FontAttribute &&other) noexcept
    : AttributeItem(std::move(other))
    , d(std::move(other.d))
{
}

FontAttribute::~FontAttribute() = default;

QFont FontAttribute::font() const
{
    return d->font;
}
QString FontAttribute::fontName() const
{
    return d->font.family();
}
int FontAttribute::fontSize() const
{
    return d->font.pointSize();
}

QString FontAttribute::fontWeight() const
{
    // Only exactly QFont::Bold maps to "bold"; any other weight, e.g. DemiBold, yields an empty
    // string.
    return d->font.weight() == QFont::Bold ? QStringLiteral("bold") : QString();
}

bool FontAttribute::fontUnderline() const
{
    return d->font.underline();
}
bool FontAttribute::fontItalic() const
{
    // Oblique counts as italic too, because anything other than StyleNormal returns true.
    return d->font.style() != QFont::StyleNormal;
}

void FontAttribute::setFontName(const QString &name)
{
    if (d->font.family() == name)
        return;
    d->font.setFamily(name);
    emit fontNameChanged();
}

void FontAttribute::setFontSize(int size)
{
    if (d->font.pointSize() == size)
        return;
    // QFont refuses sizes below 1 (with a warning); the value a damaged file
    // gives is dropped the same way, without the noise.
    if (size <= 0)
        return;
    d->font.setPointSize(size);
    changeControlState();
}

void FontAttribute::setFontWeight(const QString &weight)
{
    if (weight == QLatin1String("bold")) {
        if (d->font.weight() == QFont::Bold)
            return;
        d->font.setWeight(QFont::Bold);
    } else {
        // Any other text, including an empty string or "BOLD", sets QFont::Normal.
        d->font.setWeight(QFont::Normal);
    }
    changeControlState();
}

void FontAttribute::setFontUnderline(bool underline)
{
    if (d->font.underline() == underline)
        return;
    d->font.setUnderline(underline);
    changeControlState();
}

void FontAttribute::setFontItalic(bool italic)
{
    // Compares through fontItalic(), so asking for italic=true on an oblique font leaves it
    // oblique.
    if (fontItalic() == italic)
        return;
    d->font.setStyle(italic ? QFont::StyleItalic : QFont::StyleNormal);
    changeControlState();
}

void FontAttribute::setFont(const QFont &font)
{
    // QFont equality compares all its properties, so passing an identical font does nothing.
    if (d->font == font)
        return;
    d->font = font;
    changeControlState();
}

std::shared_ptr<Item> FontAttribute::core() const
{
    return storedCore();
}

void FontAttribute::write(QXmlStreamWriter &writer)
{
    writer.writeAttribute(QStringLiteral("fontName"), d->font.family());
    writer.writeAttribute(QStringLiteral("fontSize"), QString::number(d->font.pointSize()));
    if (d->font.weight() != QFont::Normal)
        writer.writeAttribute(QStringLiteral("fontWeight"), fontWeight());
    // Underline and italic are written only when true; a missing attribute reads back as QFont's
    // default of off.
    if (d->font.underline())
        writer.writeAttribute(QStringLiteral("fontUnderline"), boolToString(true));
    if (fontItalic())
        writer.writeAttribute(QStringLiteral("fontItalic"), boolToString(true));
    writeCore(writer);
}

void FontAttribute::readMySelf(QXmlStreamReader &reader, bool)
{
    // Set before the attributes are applied, so the setters below run on an item already marked
    // READED.
    setControlState(Enumerations::ControlState::READED);
    const QXmlStreamAttributes attributes = reader.attributes();
    QString value;
    if (takeAttribute(attributes, QLatin1String("fontName"), &value))
        setFontName(value);
    // Size text goes through XmlText::toInteger; setFontSize then drops any result of 0 or less.
    if (takeAttribute(attributes, QLatin1String("fontSize"), &value))
        setFontSize(XmlText::toInteger(value));
    if (takeAttribute(attributes, QLatin1String("fontWeight"), &value))
        setFontWeight(value);
    if (takeAttribute(attributes, QLatin1String("fontUnderline"), &value))
        setFontUnderline(stringToBool(value));
    if (takeAttribute(attributes, QLatin1String("fontItalic"), &value))
        setFontItalic(stringToBool(value));
}

} // namespace Report::Decorator::Entities
