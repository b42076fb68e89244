#pragma once

#include <QQuickImageProvider>

#include <memory>

namespace Report::Formular::Facade {
class QuillmarkFacade;
}

namespace Report::Formular::Provider {

// Shows QML the picture stored in an image control of the band being edited:
// "image://formularImageProvider/<uuid>" decodes that control's Base64 value.
class FormularImageProvider : public QQuickImageProvider
{
public:
    explicit FormularImageProvider(Facade::QuillmarkFacade *facade);
    ~FormularImageProvider() override;

    // The picture at its stored size; requestedSize is not applied.
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Report::Formular::Provider
