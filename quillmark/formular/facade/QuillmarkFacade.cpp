#include "formular/facade/QuillmarkFacade.h"

#include "QuillmarkLog.h"
#include "formular/construction/PlaceholderCreator.h"
#include "formular/facade/DecoratorFacade.h"
#include "formular/facade/PrivateQuillmarkFacade.h"
#include "formular/handler/FormularHandler.h"
#include "formular/handler/LineHandler.h"
#include "formular/handler/SelectorHandler.h"
#include "formular/manager/AlignManager.h"
#include "formular/manager/ControlManager.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/FontManager.h"
#include "formular/manager/LayoutManager.h"
#include "formular/manager/LineManager.h"
#include "formular/manager/PrinterManager.h"
#include "formular/manager/SelectorManager.h"
#include "formular/manager/color/FormularColor.h"
#include "formular/provider/FormularImageProvider.h"
#include "formular/renderer/FormularRenderer.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QtQml>

namespace Report::Formular::Facade {

namespace {
const QString imageProviderId = QStringLiteral("formularImageProvider");

// Wraps the pointer in a QVariant, so QML sees the object itself rather than a copy; the object
// must stay alive while the context uses it.
template<typename T>
void publish(QQmlContext *context, const char *name, T *object)
{
    context->setContextProperty(QString::fromLatin1(name), QVariant::fromValue(object));
}
} // namespace

struct QuillmarkFacade::Private
{
    QQmlContext *context = nullptr;
    // The FEManager singleton; not owned, and only detached from this facade in forgetFacade.
    Manager::FEManager *manager = nullptr;
    // Created with this as its QObject parent and deleted explicitly in the destructor. Deleting
    // it first takes it off this object's child list, so it is not deleted twice.
    Construction::PlaceholderCreator *placeholderCreator = nullptr;
    std::shared_ptr<Decorator::DecoratorFacade> decorator;
    std::shared_ptr<Renderer::FormularRenderer> renderer;
    // Owned here until initQml hands it to the engine.
    Provider::FormularImageProvider *imageProvider = nullptr;
    bool imageProviderHandedOver = false;
    // Created in the constructor and deleted in the destructor.
    PrivateQuillmarkFacade *companion = nullptr;
};

QuillmarkFacade::QuillmarkFacade(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->companion = new PrivateQuillmarkFacade();
    d->manager = Manager::FEManager::getInstance();
    auto builder = std::make_shared<Construction::PlaceholderBuilder>();
    d->placeholderCreator = new Construction::PlaceholderCreator(builder, this);
    // The creator holds its own shared reference, so dropping the local one leaves the creator as
    // the only owner.
    builder.reset();
    d->decorator = std::make_shared<Decorator::DecoratorFacade>();
    d->renderer = std::make_shared<Renderer::FormularRenderer>(this);
    d->imageProvider = new Provider::FormularImageProvider(this);
}

QuillmarkFacade::~QuillmarkFacade()
{
    // The managers outlive the facade: they must not keep pointing at it.
    forgetFacade();
    // Runs after forgetFacade, so no singleton is still pointing at this facade while its parts
    // are freed.
    delete d->placeholderCreator;
    d->placeholderCreator = nullptr;
    delete d->companion;
    d->companion = nullptr;
    d->renderer.reset();
    d->decorator.reset();
    // The engine owns the provider once it has it; one never handed over is ours.
    if (!d->imageProviderHandedOver)
        delete d->imageProvider;
}

// Clears a manager's back-pointer only while it still points at this facade, so a later facade's
// registration survives. FEManager's context is cleared only if it is the one this facade stored.
void QuillmarkFacade::forgetFacade()
{
    using namespace Manager;
    if (d->manager && d->manager->facade() == this) {
        d->manager->setFacade(nullptr);
        if (d->manager->context() == d->context)
            d->manager->setContext(nullptr);
    }
    if (LayoutManager::getInstance()->facade() == this)
        LayoutManager::getInstance()->setFacade(nullptr);
    if (SelectorManager::getInstance()->facade() == this)
        SelectorManager::getInstance()->setFacade(nullptr);
    if (LineManager::getInstance()->facade() == this)
        LineManager::getInstance()->setFacade(nullptr);
}

std::shared_ptr<Decorator::DecoratorFacade> QuillmarkFacade::decorator() const
{
    return d->decorator;
}

Manager::FEManager *QuillmarkFacade::manager() const
{
    return d->manager;
}

std::shared_ptr<Renderer::FormularRenderer> QuillmarkFacade::renderer() const
{
    return d->renderer;
}

Construction::PlaceholderCatalogue QuillmarkFacade::placeholders()
{
    // Null only after the destructor has cleared it; otherwise each call rebuilds the whole
    // catalogue through PlaceholderCreator.
    return d->placeholderCreator ? d->placeholderCreator->createPlaceholders() : Construction::PlaceholderCatalogue();
}

QQmlContext *QuillmarkFacade::context() const
{
    return d->context;
}

void QuillmarkFacade::initQml(QQmlContext *context)
{
    // Nothing is registered for a null context, and d->context stays unset, so a later call with a
    // real context still works.
    if (!context) {
        qCWarning(lcQuillmark) << "Report form engine not published: no QML context";
        return;
    }
    // A second call is refused while a context is stored, so types, properties and the image
    // provider are installed once per facade.
    if (d->context) {
        qCWarning(lcQuillmark) << "Report form engine already published; initQml ignored";
        return;
    }

    // Registered with their Q_ENUMs, so that enum-typed properties reach QML as
    // numbers: `FEManager.formularState === FormularState.DESIGN` holds.
    PrivateQuillmarkFacade::registerEnums();

    // The form editor's QML modules are compiled into this library's resources
    // under qrc:/Modules; make sure the engine looks there.
    if (QQmlEngine *engine = context->engine())
        engine->addImportPath(QStringLiteral("qrc:/Modules"));

    // Stored before the managers are wired, so that forgetFacade can match FEManager's context
    // against it.
    d->context = context;

    using namespace Manager;
    // Managers that call back into the facade get setFacade before they are published; the rest
    // are only published.
    auto *layoutManager = LayoutManager::getInstance();
    layoutManager->setFacade(this);
    publish(context, "LayoutManager", layoutManager);
    publish(context, "ControlManager", ControlManager::getInstance());
    publish(context, "AlignManager", AlignManager::getInstance());
    publish(context, "FontManager", FontManager::getInstance());
    auto *selectorManager = SelectorManager::getInstance();
    selectorManager->setFacade(this);
    publish(context, "SelectorManager", selectorManager);
    auto *lineManager = LineManager::getInstance();
    lineManager->setFacade(this);
    publish(context, "LineManager", lineManager);
    auto *printerManager = PrinterManager::getInstance();
    // Requested during initQml, before PrinterManager is published to QML.
    printerManager->requestPrinterNamesSync();
    publish(context, "PrinterManager", printerManager);
    publish(context, "FormularColor", Color::FormularColor::getInstance());
    auto *feManager = FEManager::getInstance();
    feManager->setContext(context);
    feManager->setFacade(this);
    // Receives a freshly built catalogue, because placeholders() runs the full build on each call.
    feManager->setPlaceholders(placeholders());
    // The returned layout is not used here.
    feManager->layoutManager()->layout();
    publish(context, "FEManager", feManager);

    // Canvas item types go under Report.Formular 1.0, the same module the decorator uses for
    // LayoutHandler.
    qmlRegisterType<Handler::FormularHandler>("Report.Formular", 1, 0, "FormularHandler");
    qmlRegisterType<Handler::SelectorHandler>("Report.Formular", 1, 0, "SelectorHandler");
    qmlRegisterType<Handler::LineHandler>("Report.Formular", 1, 0, "LineHandler");

    // The provider is handed over only when the context has an engine; otherwise it stays owned
    // here and is deleted with the facade.
    if (QQmlEngine *engine = context->engine()) {
        engine->addImageProvider(imageProviderId, d->imageProvider);
        d->imageProviderHandedOver = true;
    } else {
        qCWarning(lcQuillmark) << "No QML engine: image provider not installed";
    }

    // Runs last, after the managers are published. It stores the same context in the decorator and
    // publishes OptionenHandler.
    d->decorator->initQml(context);
}

} // namespace Report::Formular::Facade
