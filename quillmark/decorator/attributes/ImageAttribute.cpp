/*
 * Keeps an image control's scaling flag, numeric format, aspect-ratio mode and transformation
 * mode, and round-trips them through layout XML. Aspect and transform are stored as Qt enum ints
 * but exchanged as the words ignore/keep/expand and smooth. The string setters map those words
 * back and reject any they don't know. write leaves out scaling when false, format when -1 and the
 * transform when fast, but always writes a known aspect, the default included. readMySelf marks
 * the item READED before applying whatever attributes the element carries.
 */
#include "decorator/attributes/ImageAttribute.h"

#include "decorator/entities/XmlText.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Report::Decorator::Entities {

struct ImageAttribute::Private
{
    bool scaling = false;
    // -1 means no format, and write then omits the attribute.
    int format = -1;
    // The painting stretches pictures and draws them fast; the defaults say so.
    int aspect = Qt::IgnoreAspectRatio;
    int transform = Qt::FastTransformation;
};

ImageAttribute::ImageAttribute(QQuickItem *parent)
    : AttributeItem(parent)
    , d(std::make_unique<Private>())
{
    setAttributeType(Enumerations::AttributeType::IMAGEEXT);
}

ImageAttribute::ImageAttribute(std::shared_ptr<Item> core)
    : AttributeItem(std::move(core))
    , d(std::make_unique<Private>())
{
    setAttributeType(Enumerations::AttributeType::IMAGEEXT);
}

ImageAttribute::ImageAttribute(const ImageAttribute &other)
    : AttributeItem(other)
    , Interfaces::IImageAttribute()
    , d(std::make_unique<Private>(*other.d))
{
}

ImageAttribute::ImageAttribute(ImageAttribute &&other) noexcept
    : AttributeItem(std::move(other))
    , d(std::move(other.d))
{
}

ImageAttribute::~ImageAttribute() = default;

bool ImageAttribute::scaling() const
{
    return d->scaling;
}
int ImageAttribute::format() const
{
    return d->format;
}
Qt::AspectRatioMode ImageAttribute::aspect() const
{
    return Qt::AspectRatioMode(d->aspect);
}
Qt::TransformationMode ImageAttribute::transform() const
{
    return Qt::TransformationMode(d->transform);
}

QString ImageAttribute::aspectRatio() const
{
    // Any int outside the three modes yields an empty string, which write then omits.
    switch (d->aspect) {
    case Qt::IgnoreAspectRatio:
        return QStringLiteral("ignore");
    case Qt::KeepAspectRatio:
        return QStringLiteral("keep");
    case Qt::KeepAspectRatioByExpanding:
        return QStringLiteral("expand");
    default:
        return QString();
    }
}

QString ImageAttribute::transformMode() const
{
    // Fast transformation is the empty string, the same text setTransformMode accepts for it.
    return d->transform == Qt::SmoothTransformation ? QStringLiteral("smooth") : QString();
}

void ImageAttribute::setAspectRatio(const QString &aspectRatio)
{
    // Comparing against the current name first makes a repeated value a no-op that emits no
    // signal.
    if (aspectRatio == this->aspectRatio())
        return;
    // An unrecognized word, e.g. "fit", reaches the final return with the mode unchanged and no
    // signal.
    if (aspectRatio == QLatin1String("ignore"))
        d->aspect = Qt::IgnoreAspectRatio;
    else if (aspectRatio == QLatin1String("keep"))
        d->aspect = Qt::KeepAspectRatio;
    else if (aspectRatio == QLatin1String("expand"))
        d->aspect = Qt::KeepAspectRatioByExpanding;
    else
        return;
    emit aspectRatioChanged();
    changeControlState();
}

void ImageAttribute::setTransformMode(const QString &transformMode)
{
    if (transformMode == this->transformMode())
        return;
    // Only "smooth" and the empty string are accepted; "fast" is not a keyword and is ignored.
    if (transformMode == QLatin1String("smooth"))
        d->transform = Qt::SmoothTransformation;
    else if (transformMode.isEmpty())
        d->transform = Qt::FastTransformation;
    else
        return;
    emit transformModeChanged();
    changeControlState();
}

void ImageAttribute::setFormat(int format)
{
    // format is an opaque int here; it is stored and written back without any range check.
    if (d->format == format)
        return;
    d->format = format;
    changeControlState();
}

void ImageAttribute::setScaling(bool scaling)
{
    if (d->scaling == scaling)
        return;
    d->scaling = scaling;
    changeControlState();
}

std::shared_ptr<Item> ImageAttribute::core() const
{
    return storedCore();
}

void ImageAttribute::write(QXmlStreamWriter &writer)
{
    if (d->scaling)
        writer.writeAttribute(QStringLiteral("scaling"), boolToString(true));
    if (d->format != -1)
        writer.writeAttribute(QStringLiteral("format"), QString::number(d->format));
    // The default Ignore still writes aspectRatio="ignore"; only an unknown int leaves the
    // attribute out.
    const QString aspect = aspectRatio();
    if (!aspect.isEmpty())
        writer.writeAttribute(QStringLiteral("aspectRatio"), aspect);
    // Fast mode writes nothing, so a missing transformMode reads back as the fast default.
    if (d->transform == Qt::SmoothTransformation)
        writer.writeAttribute(QStringLiteral("transformMode"), transformMode());
    writeCore(writer);
}

void ImageAttribute::readMySelf(QXmlStreamReader &reader, bool)
{
    // Set before the setters, so they run against an item already marked READED.
    setControlState(Enumerations::ControlState::READED);
    const QXmlStreamAttributes attributes = reader.attributes();
    QString value;
    if (takeAttribute(attributes, QLatin1String("scaling"), &value))
        setScaling(stringToBool(value));
    if (takeAttribute(attributes, QLatin1String("format"), &value))
        setFormat(XmlText::toInteger(value));
    if (takeAttribute(attributes, QLatin1String("aspectRatio"), &value))
        setAspectRatio(value);
    if (takeAttribute(attributes, QLatin1String("transformMode"), &value))
        setTransformMode(value);
}

} // namespace Report::Decorator::Entities
