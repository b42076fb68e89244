// Runs one QML test file of the help viewer as the program hosts it: the help
// library's entry object over the translations/ and languages/ folders beside
// this runner, the platform's TavoraLib, a host window object and the shared
// components.
#include "TavoraEssentials.h"
#include "TavoraHelp.h"
#include "TavoraLib.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QSettings>
#include <QTranslator>
#include <QtQuickTest>

#include <memory>

// What the tests change of the host between cases.
class HelpTestHost : public QObject
{
    Q_OBJECT
public:
    HelpTestHost(QQmlContext *root, QObject *tavoraLib, QObject *parent)
        : QObject(parent)
        , m_root(root)
        , m_tavoraLib(tavoraLib)
    {
    }

    // Takes TavoraLib off the root context (as without the platform) or puts it back.
    Q_INVOKABLE void setTavoraLibPublished(bool published)
    {
        m_root->setContextProperty(QStringLiteral("TavoraLib"),
                                   published ? QVariant::fromValue(m_tavoraLib) : QVariant());
    }

    Q_INVOKABLE void setTranslationModel(const QStringList &files)
    {
        m_root->setContextProperty(QStringLiteral("translationModel"), files);
    }

    // Writes the interface language where the language loader reads it.
    Q_INVOKABLE void storeLanguage(const QString &language)
    {
        QSettings settings;
        settings.beginGroup(QStringLiteral("Tranlations"));
        settings.setValue(QStringLiteral("current"), language);
    }

    // The colour of one pixel of an item's grab (ItemGrabResult.image).
    Q_INVOKABLE QColor pixel(const QVariant &image, int x, int y) const
    {
        const QImage picture = image.value<QImage>();
        return picture.valid(x, y) ? picture.pixelColor(x, y) : QColor();
    }

private:
    QQmlContext *m_root;
    QObject *m_tavoraLib;
};

class Setup : public QObject
{
    Q_OBJECT
public slots:
    void applicationAvailable()
    {
        QCoreApplication::setOrganizationName(QStringLiteral("Norvane"));
        QCoreApplication::setApplicationName(QStringLiteral("QZ Paperline"));
        TavoraEssentials::init();
        // The program's own catalogue, installed before the help starts.
        m_programTranslator.load(QCoreApplication::applicationDirPath() + QStringLiteral("/program.qm"));
        QCoreApplication::installTranslator(&m_programTranslator);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/Modules"));
        QQmlContext *root = engine->rootContext();
        m_help = std::make_unique<TavoraHelp>(root, nullptr);

        auto *tavoraLib = new QZV::Platform::TavoraLib(engine);
        root->setContextProperty(QStringLiteral("TavoraLib"), tavoraLib);
        root->setContextProperty(QStringLiteral("testHost"), new HelpTestHost(root, tavoraLib, engine));

        auto *window = new QQmlPropertyMap(engine);
        window->insert(QStringLiteral("title"), QStringLiteral("Help test"));
        window->insert(QStringLiteral("height"), 700);
        window->insert(QStringLiteral("helpStandAlone"), false);
        root->setContextProperty(QStringLiteral("applicationWindow"), window);
    }

    // The help goes before the engine, as in the program.
    void cleanupTestCase() { m_help.reset(); }

private:
    std::unique_ptr<TavoraHelp> m_help;
    QTranslator m_programTranslator;
};

QUICK_TEST_MAIN_WITH_SETUP(guidebay, Setup)

#include "main.moc"
