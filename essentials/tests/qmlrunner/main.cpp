// Runs one QML test file of the shared component library with the library
// registered and the host's context objects stood in for.
#include "ApplicationWindowStandIn.h"
#include "FakeDriveProbe.h"
#include "FakeMediaWatcher.h"
#include "FileSystemHelper.h"
#include "OrvexAccessStandIn.h"
#include "TavoraEssentials.h"
#include "TestHost.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT
public slots:
    // Runs before any engine exists: the names select the store that a default QSettings, as
    // TestHost uses it, reads and writes, and init() registers the resources that the modules are
    // imported from.
    void applicationAvailable()
    {
        // The settings store that TavoraSettings uses, as the program names it.
        QCoreApplication::setOrganizationName(QStringLiteral("Norvane"));
        QCoreApplication::setApplicationName(QStringLiteral("QZ Paperline"));
        TavoraEssentials::init();
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/Modules"));
        QQmlContext *root = engine->rootContext();

        // The probe moves into the helper, which also owns the watcher; the raw pointers stay
        // valid for TestHost while the helper, a child of the engine, lives.
        auto probe = std::make_unique<FakeDriveProbe>();
        FakeDriveProbe *drives = probe.get();
        auto *watcher = new FakeMediaWatcher;
        auto *fileHelper = new FileSystemHelper(std::move(probe), watcher, engine);
        fileHelper->startNotifier();

        root->setContextProperty(QStringLiteral("testHost"), new TestHost(engine, drives, watcher, engine));
        root->setContextProperty(QStringLiteral("applicationWindow"), new ApplicationWindowStandIn(engine));
        root->setContextProperty(QStringLiteral("OrvexAccess"), new OrvexAccessStandIn(engine));
        root->setContextProperty(QStringLiteral("fileHelper"), fileHelper);

        QQmlComponent settings(engine);
        settings.setData("import Norvane.Components.Definitions 1.0\nTavoraSettings {}\n", QUrl());
        QObject *qzvSettings = settings.create();
        // When creation fails, the property is still published, as null.
        if (!qzvSettings)
            qWarning("qzvSettings stand-in not created: %s", qPrintable(settings.errorString()));
        else
            qzvSettings->setParent(engine);
        root->setContextProperty(QStringLiteral("qzvSettings"), qzvSettings);
    }
};

// Runs the tests with Setup's slots called at their points; essentials is the test name.
QUICK_TEST_MAIN_WITH_SETUP(essentials, Setup)

#include "main.moc"
