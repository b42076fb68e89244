#include "decorator/controls/ImageControl.h"

#include "QuillmarkLog.h"
#include "decorator/controls/ControlPainting.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/color/FormularColor.h"

#include <QMouseEvent>
#include <QPainter>

namespace Report::Decorator::Controls {

struct ImageControl::Private
{
    Entities::ImageAttribute *imageAttribute = nullptr;
    Entities::AlignmentAttribute *alignmentAttribute = nullptr;
    Entities::PositionAttribute *positionAttribute = nullptr;
};

ImageControl::ImageControl(QQuickItem *parent)
    : ControlItem(parent)
    , d(std::make_unique<Private>())
{
    setItemType(ItemType::IMAGE);
}

ImageControl::ImageControl(const ImageControl &other)
    : ControlItem(other)
    , Interfaces::IImageControl()
    , d(std::make_unique<Private>(*other.d))
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

ImageControl::ImageControl(ImageControl &&other) noexcept
    : ControlItem(std::move(other))
    , d(std::move(other.d))
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

ImageControl::~ImageControl() = default;

Entities::ImageAttribute *ImageControl::imageAttribute() const
{
    return d->imageAttribute;
}

Entities::AlignmentAttribute *ImageControl::alignmentAttribute() const
{
    return d->alignmentAttribute;
}

Entities::PositionAttribute *ImageControl::positionAttribute() const
{
    return d->positionAttribute;
}

void ImageControl::setImageAttribute(Entities::ImageAttribute *imageAttribute)
{
    if (d->imageAttribute == imageAttribute)
        return;
    d->imageAttribute = imageAttribute;
    emit imageAttributeChanged();
}

void ImageControl::setAlignmentAttribute(Entities::AlignmentAttribute *alignmentAttribute)
{
    if (d->alignmentAttribute == alignmentAttribute)
        return;
    d->alignmentAttribute = alignmentAttribute;
    emit alignmentAttributeChanged();
}

void ImageControl::setPositionAttribute(Entities::PositionAttribute *positionAttribute)
{
    if (d->positionAttribute == positionAttribute)
        return;
    d->positionAttribute = positionAttribute;
    emit positionAttributeChanged();
}

void ImageControl::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    registerAsQmlInstance();
}

std::shared_ptr<Entities::Item> ImageControl::readChain(QXmlStreamReader &reader, bool forCustom)
{
    auto image = std::make_shared<Entities::ImageAttribute>();
    image->readMySelf(reader, forCustom);
    auto alignment = std::make_shared<Entities::AlignmentAttribute>();
    alignment->setCore(image);
    alignment->readMySelf(reader, forCustom);
    auto position = std::make_shared<Entities::PositionAttribute>();
    position->setCore(alignment);
    position->readMySelf(reader, forCustom);
    return position;
}

void ImageControl::paint(QPainter *painter)
{
    const auto state = manager()->formularState();
    const QRectF rect = calculateRectangle();
    const QPen entryPen = painter->pen();
    const QImage picture = QImage::fromData(QByteArray::fromBase64(value().toLatin1()));

    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    // Stretched into the rectangle: the image attribute's options are not consulted.
    const auto drawPicture = [&] {
        if (!picture.isNull())
            painter->drawImage(rect, picture);
    };

    switch (state) {
    case FormularState::DESIGN:
        if (!value().isEmpty()) {
            drawPicture();
        } else {
            const QRectF frame = ControlPainting::frameRectangle(rect, entryPen);
            setPen4Design(painter);
            drawFrame(painter, frame);
            painter->drawImage(QRectF(rect.topLeft(), QSizeF(32, 32)),
                               ControlPainting::icon(QStringLiteral(":/Icons/FullImage.png")));
        }
        break;
    case FormularState::FORMULAR:
    case FormularState::PREVIEW:
    case FormularState::RENDER:
        drawPicture();
        break;
    default:
        break;
    }
}

void ImageControl::mousePressEvent(QMouseEvent *event)
{
    event->accept();
    qCDebug(lcQuillmark) << "i am preesed my id is : " << uuid();
}
} // namespace Report::Decorator::Controls
