#pragma once

#include "formular/construction/PlaceholderBuilder.h"

#include <QObject>

#include <memory>

class QQmlContext;

namespace Report::Decorator {
class DecoratorFacade;
}

namespace Report::Formular {
namespace Manager {
class FEManager;
}
namespace Renderer {
class FormularRenderer;
}

namespace Facade {

// The entry to the report form core: ties the engine's singleton managers to
// the layout services, owns the placeholder catalogue services, the renderer and
// the image provider, and publishes the whole engine to QML in initQml().
class QuillmarkFacade : public QObject
{
    Q_OBJECT

public:
    explicit QuillmarkFacade(QObject *parent = nullptr);
    ~QuillmarkFacade() override;

    std::shared_ptr<Decorator::DecoratorFacade> decorator() const;
    Manager::FEManager *manager() const;
    std::shared_ptr<Renderer::FormularRenderer> renderer() const;
    // Category -> (name -> token), read anew from the catalogue on every call.
    Construction::PlaceholderCatalogue placeholders();

    QQmlContext *context() const;
    // Publishes the managers in the context and registers the engine's QML
    // types, enumerations and image provider. Once, on the GUI thread, with the
    // engine's root context, before any QML that uses them is created.
    void initQml(QQmlContext *context);

private:
    void forgetFacade();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Facade
} // namespace Report::Formular
