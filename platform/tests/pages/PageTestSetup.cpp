// Runs the platform's page tests: each test file's engine is set up by the
// platform's own Initialize (form engine, store of forms, context objects) with
// the test device plug-in from the plug-in folder beside the runner. A catalogue
// named by PLATFORM_TEST_QM is installed first, so that screenshots show texts.
#include "TavoraEssentials.h"
#include "TestCatalogue.h"

#include <QZV/Platform.h>

#include <QCoreApplication>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

class PageTestSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Norvane"));
        QCoreApplication::setApplicationName(QStringLiteral("QZ Paperline"));
        TavoraEssentials::init();
        installTestCatalogue("PLATFORM_TEST_QM");
    }

    void qmlEngineAvailable(QQmlEngine *engine) { m_platform = QZV::Platform::Platform::Initialize(*engine); }

private:
    std::shared_ptr<QZV::Platform::Platform> m_platform;
};

QUICK_TEST_MAIN_WITH_SETUP(PlatformPages, PageTestSetup)

#include "PageTestSetup.moc"
