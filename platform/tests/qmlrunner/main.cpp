// Runs the platform's QML tests: the export screens of the shared component
// library against the real data-source manager and file-system helper.
#include "DataSourceManager.h"
#include "FileSystemHelper.h"
#include "IntegrationHost.h"
#include "TavoraEssentials.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

// The Quick Test runner calls applicationAvailable before any engine exists, then
// qmlEngineAvailable for each engine it creates for the test files.
class Setup : public QObject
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
        engine->addImportPath(QStringLiteral("qrc:/Modules"));
        QQmlContext *root = engine->rootContext();
        // Every object published here is parented to the engine and is destroyed with it. The test
        // host is given the same manager that QML sees as dataSourceManager.
        auto *manager = new QZV::Platform::DataSourceManager(engine);
        root->setContextProperty(QStringLiteral("dataSourceManager"), manager);
        root->setContextProperty(QStringLiteral("fileHelper"), new FileSystemHelper(engine));
        root->setContextProperty(QStringLiteral("testHost"), new IntegrationHost(manager, engine));
        // GlobalConfig is a plain map, so QML reads applicationName as a value and not as an
        // object property.
        root->setContextProperty(QStringLiteral("GlobalConfig"),
                                 QVariantMap{{QStringLiteral("applicationName"), QStringLiteral("QZ Paperline")}});

        QQmlComponent settings(engine);
        // With an empty URL, the component is compiled from the inline text and resolves its
        // import through the engine's import paths.
        settings.setData("import Norvane.Components.Definitions 1.0\nTavoraSettings {}\n", QUrl());
        QObject *qzvSettings = settings.create();
        // If creation fails, qzvSettings is still published, as null.
        if (qzvSettings)
            qzvSettings->setParent(engine);
        root->setContextProperty(QStringLiteral("qzvSettings"), qzvSettings);
    }
};

QUICK_TEST_MAIN_WITH_SETUP(platform, Setup)

#include "main.moc"
