/*
 * Brings up the program in a fixed order: names, application object and splash screen,
 * translations, then a QML engine set up by the shared preparation function, and finally the main
 * window. The order in which locals are declared fixes the teardown.
 */
#include "Startup.h"

#include "LanguageLoader.h"
#include "TavoraEssentials.h"
#include "TavoraHelp.h"

#include <QZV/Platform.h>

#include <QApplication>
#include <QIcon>
#include <QPixmap>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QSplashScreen>
#include <QUrl>
#include <QVariantMap>
#include <QtQml>

#include <memory>

namespace Startup {

void setApplicationIdentity()
{
    // The default settings store is located by these names, so this must run before any settings
    // object is built, including the one inside the language loader.
    QCoreApplication::setOrganizationName(QStringLiteral("Norvane"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("norvane.example"));
    QCoreApplication::setApplicationName(QStringLiteral("QZ Paperline"));
}

EngineSetup prepareEngine(QQmlEngine &engine)
{
    EngineSetup setup;
    qmlRegisterType<LanguageLoader>("com.norvane.settings", 1, 0, "LanguageLoader");
    setup.platform = QZV::Platform::Platform::Initialize(engine);
    // The returned pointer owns the help, not the engine, so the caller decides whether it goes
    // before the engine or is handed to it.
    setup.help = std::make_unique<TavoraHelp>(engine.rootContext(), nullptr);
    engine.addImportPath(QStringLiteral("qrc:/Modules"));
    // Replaces the value the help library published.
    engine.rootContext()->setContextProperty(
        QStringLiteral("GlobalConfig"),
        QVariantMap{{QStringLiteral("applicationName"), QGuiApplication::applicationDisplayName()}});
    return setup;
}

int run(int &argc, char **argv, const QUrl &mainWindow)
{
    // Declared first so that it is released last, after the application object.
    std::shared_ptr<QZV::Platform::Platform> platform;

    qputenv("QML_DISABLE_DISK_CACHE", "true");
    // This attribute only takes effect when it is set before the application object exists.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    setApplicationIdentity();

    QApplication app(argc, argv);

    QPixmap splashPixmap(QStringLiteral(":/Splashscreen.png"));
    QSplashScreen splash(splashPixmap);
    splash.show();
    // Lets the splash screen paint before the slower start-up steps that follow.
    app.processEvents();

    QApplication::setWindowIcon(QIcon(QStringLiteral(":/QZV_JW.ico")));

    TavoraEssentials::init();

    LanguageLoader languageLoader;
    // Installed before the engine loads any QML, so the main window's first texts are already
    // translated.
    languageLoader.loadTranslations();

    QQmlApplicationEngine engine;
    // Declared after the engine, so that the help goes before it.
    EngineSetup setup = prepareEngine(engine);
    platform = std::move(setup.platform);

    engine.load(mainWindow);

    int result = -1;
    if (!engine.rootObjects().isEmpty()) {
        splash.close();
        result = app.exec();
    }
    return result;
}

} // namespace Startup
