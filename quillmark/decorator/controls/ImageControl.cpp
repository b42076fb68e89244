/*
 * Paints a picture held as Base64 text in the control's value, stretched into the control
 * rectangle. Decoded pictures are shared through a process-wide, locked cache keyed by the Base64
 * text. Reading from a file builds an image, alignment and position attribute chain in that order
 * and returns the outermost. The attribute pointers in the private state are only what QML binds;
 * paint ignores them. Design mode shows a framed placeholder icon when there is no value, and
 * presses on copied or moved controls are accepted and logged.
 */
#include "decorator/controls/ImageControl.h"

#include "PropertyChange.h"
#include "QuillmarkLog.h"
#include "decorator/controls/ControlPainting.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/color/FormularColor.h"

#include <QCache>
#include <QMouseEvent>
#include <QMutex>
#include <QPainter>
#include <QtGlobal>

#include <algorithm>
#include <climits>

namespace Report::Decorator::Controls {

namespace {

// Decoded pictures by their Base64 text, shared by every control that shows the
// same picture. Besides sparing the decoding on each paint, one QImage (one cache
// key) per picture lets the PDF writer embed a logo or an icon that stands on
// every page once instead of once per page. Painting may run on the render
// thread, hence the lock.
QImage decodedPicture(const QString &base64)
{
    // Function-local statics are created once, on the first call, and shared by every caller in
    // the process.
    static QMutex lock;
    // The total cost is capped at 64 MiB; when the cap is passed, QCache drops the least recently
    // used pictures, and a single picture larger than the cap is not kept at all.
    static QCache<QString, QImage> pictures(64 * 1024 * 1024); // cost: bytes
    // An empty value returns a null image without taking the lock.
    if (base64.isEmpty())
        return {};
    QMutexLocker locker(&lock);
    // QImage is implicitly shared, so the returned copy keeps the cached pixels and cache key
    // instead of duplicating them.
    if (const QImage *cached = pictures.object(base64))
        return *cached;
    // QImage::fromData works out the picture format from the bytes. Undecodable text gives a null
    // image that is not cached, so it is decoded again on every paint.
    const QImage picture = QImage::fromData(QByteArray::fromBase64(base64.toLatin1()));
    if (!picture.isNull())
        pictures.insert(base64, new QImage(picture), int(std::clamp<qsizetype>(picture.sizeInBytes(), 1, INT_MAX)));
    return picture;
}

} // namespace

// Non-owning pointers, null until QML assigns them.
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

// The copy shares the original's QML-owned attribute objects; the accepted button is set only on
// copies and moves.
ImageControl::ImageControl(const ImageControl &other)
    : ControlItem(other)
    , Interfaces::IImageControl()
    , d(std::make_unique<Private>(*other.d))
{
    setAcceptedMouseButtons(Qt::LeftButton);
}

// The moved-from control is left with a null private pointer.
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
    Utils::assignAndNotify(this, &ImageControl::imageAttributeChanged, d->imageAttribute, imageAttribute);
}

void ImageControl::setAlignmentAttribute(Entities::AlignmentAttribute *alignmentAttribute)
{
    Utils::assignAndNotify(this, &ImageControl::alignmentAttributeChanged, d->alignmentAttribute, alignmentAttribute);
}

void ImageControl::setPositionAttribute(Entities::PositionAttribute *positionAttribute)
{
    Utils::assignAndNotify(this, &ImageControl::positionAttributeChanged, d->positionAttribute, positionAttribute);
}

// Base completion first, then registration as a QML instance.
void ImageControl::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    registerAsQmlInstance();
}

std::shared_ptr<Entities::Item> ImageControl::readChain(QXmlStreamReader &reader, bool forCustom)
{
    // Reads image, alignment and position from the same stream in that order; the position
    // attribute returned wraps the alignment, which wraps the image.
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
    // Taken before setPen4Design changes the pen, so the placeholder frame is inset by the entry
    // pen's rounded width.
    const QPen entryPen = painter->pen();
    // Looked up on every paint; repeated paints of the same value reuse the cached decode.
    const QImage picture = decodedPicture(value());

    // These hints stay set on the painter after paint returns.
    painter->setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);

    // Stretched into the rectangle: the image attribute's options are not consulted.
    const auto drawPicture = [&] {
        if (!picture.isNull())
            painter->drawImage(rect, picture);
    };

    switch (state) {
    // A non-empty value that fails to decode draws nothing here, not even the placeholder.
    case FormularState::DESIGN:
        if (!value().isEmpty()) {
            drawPicture();
        } else {
            const QRectF frame = ControlPainting::frameRectangle(rect, entryPen);
            setPen4Design(painter);
            painter->drawRects(&frame, 1);
            // The placeholder icon is 32 by 32 at the rectangle's top-left corner.
            painter->drawImage(QRectF(rect.topLeft(), QSizeF(32, 32)),
                               ControlPainting::icon(QStringLiteral(":/Icons/FullImage.png")));
        }
        break;
    case FormularState::FORMULAR:
    case FormularState::PREVIEW:
    case FormularState::RENDER:
        drawPicture();
        break;
    // Any other state, including NCREPORT, draws nothing.
    default:
        break;
    }
}

void ImageControl::mousePressEvent(QMouseEvent *event)
{
    // Accepted so the press does not reach items underneath; it is only logged.
    event->accept();
    qCDebug(lcQuillmark) << "i am preesed my id is : " << uuid();
}
} // namespace Report::Decorator::Controls
