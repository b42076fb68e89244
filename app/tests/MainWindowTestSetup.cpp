// Runner of the main window's QML tests: prepares each test file's engine as
// the program's start-up does, with the device plug-ins from the plug-in folder
// beside the runner.

#include "LanguageLoader.h"
#include "TavoraEssentials.h"
#include "TavoraHelp.h"

#include <QZV/Platform.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QVariantMap>
#include <QtQml>
#include <QtQuickTest>

#include <memory>

class MainWindowTestSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Norvane"));
        QCoreApplication::setApplicationName(QStringLiteral("QZ Paperline"));
        TavoraEssentials::init();
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        qmlRegisterType<LanguageLoader>("com.norvane.settings", 1, 0, "LanguageLoader");
        m_platform = QZV::Platform::Platform::Initialize(*engine);
        // Parented to the engine: the help goes before the engine's objects do.
        new TavoraHelp(engine->rootContext(), engine);
        engine->addImportPath(QStringLiteral("qrc:/Modules"));
        engine->rootContext()->setContextProperty(QStringLiteral("GlobalConfig"),
            QVariantMap{{QStringLiteral("applicationName"), QGuiApplication::applicationDisplayName()}});
    }

private:
    std::shared_ptr<QZV::Platform::Platform> m_platform;
};

QUICK_TEST_MAIN_WITH_SETUP(MainWindow, MainWindowTestSetup)

#include "MainWindowTestSetup.moc"
