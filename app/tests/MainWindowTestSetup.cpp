// Runner of the main window's QML tests: prepares each test file's engine with
// the program's own start-up function, with the device plug-ins from the
// plug-in folder beside the runner.

#include "Startup.h"
#include "TavoraEssentials.h"

#include <QZV/Platform.h>

#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

class MainWindowTestSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        Startup::setApplicationIdentity();
        TavoraEssentials::init();
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        Startup::EngineSetup setup = Startup::prepareEngine(*engine);
        m_platform = std::move(setup.platform);
        // The test runner owns the engine: the help goes with it.
        setup.help.release()->setParent(engine);
    }

private:
    std::shared_ptr<QZV::Platform::Platform> m_platform;
};

QUICK_TEST_MAIN_WITH_SETUP(MainWindow, MainWindowTestSetup)

#include "MainWindowTestSetup.moc"
