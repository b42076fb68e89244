// Runner of the plug-in's page tests: the program's own engine set-up (platform,
// form engine, shared modules), with the built plug-in in the plug-in folder beside
// the runner, and the test helper `sparkelTest`.

#include "LanguageLoader.h"
#include "SparkelTestHelper.h"
#include "Startup.h"
#include "TavoraEssentials.h"

#include <QZV/Platform.h>

#include <QApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QtQuickTest>

#include <memory>

class SparkelQmlTestSetup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        Startup::setApplicationIdentity();
        TavoraEssentials::init();
        // Screenshots show the screens as users read them: in the program's
        // English catalogue (languages/ beside the runner). The page tests
        // themselves compare the untranslated keys.
        if (qEnvironmentVariableIsSet("SPARKEL_TEST_TRANSLATED")) {
            m_languages = std::make_unique<LanguageLoader>();
            m_languages->loadTranslations();
        }
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        Startup::EngineSetup setup = Startup::prepareEngine(*engine);
        m_platform = std::move(setup.platform);
        setup.help.release()->setParent(engine);
        engine->rootContext()->setContextProperty(QStringLiteral("sparkelTest"), new SparkelTestHelper(engine));
    }

private:
    std::shared_ptr<QZV::Platform::Platform> m_platform;
    std::unique_ptr<LanguageLoader> m_languages;
};

int main(int argc, char **argv)
{
    // The plots are Qwt widgets rendered into items: they need a QApplication.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication app(argc, argv);
    SparkelQmlTestSetup setup;
    return quick_test_main_with_setup(argc, argv, "SparkelPages", QUICK_TEST_SOURCE_DIR, &setup);
}

#include "main.moc"
