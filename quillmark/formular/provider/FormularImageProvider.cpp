/*
 * Serves the picture stored in an image control. The request id is turned into a uuid, and that
 * uuid is looked up through the layout manager's factory within the current detail. The control's
 * value is Base64-decoded and read as an image. A bad uuid, a missing layout manager, or an item
 * that is no ControlItem each give a null QImage.
 */
#include "formular/provider/FormularImageProvider.h"

#include "decorator/construction/LayoutFactory.h"
#include "decorator/entities/ControlItem.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/LayoutManager.h"

#include <QByteArray>
#include <QImage>
#include <QUuid>

namespace Report::Formular::Provider {

struct FormularImageProvider::Private
{
    Facade::QuillmarkFacade *facade = nullptr;
};

FormularImageProvider::FormularImageProvider(Facade::QuillmarkFacade *facade)
    : QQuickImageProvider(QQuickImageProvider::Image)
    , d(std::make_unique<Private>())
{
    d->facade = facade;
}

FormularImageProvider::~FormularImageProvider() = default;

QImage FormularImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    Q_UNUSED(size)
    Q_UNUSED(requestedSize)
    // QML hands the uuid's braces over percent-encoded.
    QString text = id;
    // For example "%7Babc%7D" and "%7babc%7d" both become "{abc}", which QUuid can parse.
    text.replace(QStringLiteral("%7B"), QStringLiteral("{"), Qt::CaseInsensitive);
    text.replace(QStringLiteral("%7D"), QStringLiteral("}"), Qt::CaseInsensitive);
    const QUuid uuid(text);
    // Text that QUuid cannot parse yields the null uuid, so nothing is looked up.
    if (uuid.isNull())
        return QImage();

    // The layout manager holds the facade's factory (the one every manager shares).
    auto *layoutManager = Manager::FEManager::getInstance()->layoutManager();
    if (!layoutManager)
        return QImage();
    // The search is limited to the current detail, so a control with this uuid on another page is
    // not found.
    const auto item = layoutManager->factory()->findItemByUuid(uuid, layoutManager->currentDetail());
    const auto control = std::dynamic_pointer_cast<Decorator::Entities::ControlItem>(item);
    if (!control)
        return QImage();
    // QImage::fromData picks the format from the decoded bytes and gives a null image when they
    // are no picture it can read.
    return QImage::fromData(QByteArray::fromBase64(control->value().toLatin1()));
}

} // namespace Report::Formular::Provider
