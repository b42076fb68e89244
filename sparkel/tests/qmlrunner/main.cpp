// Runs one QML test file of the partial-discharge plug-in with its QML types
// registered the way the program registers them: the built plug-in is loaded
// from its folder and initialised on the test's engine. The tests also get the
// small instrument configuration file ("configurationFile").
#include "DevicePluginLoader.h"
#include "QZV/Platform.h"

#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QUrl>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        m_platform = QZV::Platform::Platform::Initialize(*engine);
        const QFileInfo plugin(QStringLiteral(SPARKEL_PLUGIN_FILE));
        const auto devices = QZV::Platform::DevicePluginLoader::load(plugin.absolutePath(), *engine);
        if (devices.isEmpty())
            qWarning("the partial-discharge plug-in was not loaded from %s", qPrintable(plugin.absolutePath()));
        engine->rootContext()->setContextProperty(
            QStringLiteral("configurationFile"),
            QUrl::fromLocalFile(QStringLiteral(SPARKEL_TEST_DATA "/configuration/Configuration.xml")));
    }

private:
    std::shared_ptr<QZV::Platform::Platform> m_platform;
};

QUICK_TEST_MAIN_WITH_SETUP(sparkel, Setup)

#include "main.moc"
