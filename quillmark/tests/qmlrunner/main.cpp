// Runs one QML test file of the report form library with the form engine
// published as the platform publishes it: a facade and its initQml on the root
// context. The tests also get a small picture file ("testImagePath") and the
// shared component library (icons, Norvane.Components modules) that the editor's
// screens import; the names the editor takes from the main window
// (applicationWindow, dimmer, qzvSettings, ...) are declared by each test file.
#include "LayoutSettingsModel.h"
#include "TavoraEssentials.h"
#include "TestCatalogue.h"
#include "TestFiles.h"
#include "formular/facade/QuillmarkFacade.h"
#include "formular/manager/FEManager.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlPropertyMap>
#include <QTemporaryDir>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        TavoraEssentials::init();
        // Screenshots show the program's English texts, not the bare keys.
        installTestCatalogue("QUILLMARK_TEST_QM");
        // The editor's commands write into the working directory ("outputFile.xml",
        // "Formular_Text.pdf"): a fresh folder per run keeps the build tree clean.
        // Screenshots go to the folder the test was started in ("screenshotFolder").
        m_startFolder = QDir::currentPath();
        if (m_workFolder.isValid())
            QDir::setCurrent(m_workFolder.path());
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        engine->addImportPath(QStringLiteral("qrc:/Modules"));
        // Parented to the engine: gone with it, after the engine dropped its provider.
        auto *facade = new Report::Formular::Facade::QuillmarkFacade(engine);
        facade->initQml(engine->rootContext());
        // Tests of screens over a catalogue without any placeholder category.
        if (qEnvironmentVariable("QUILLMARK_TEST_CATALOGUE") == QLatin1String("empty"))
            Report::Formular::Manager::FEManager::getInstance()->setPlaceholders({});

        // A plain picture written once and published by its path.
        auto publishPicture = [&](const QString &property, const QString &file, QSize size, Qt::GlobalColor colour) {
            QImage picture(size, QImage::Format_ARGB32);
            picture.fill(colour);
            const QString path = m_folder.filePath(file);
            if (!picture.save(path))
                qWarning("test picture not written to %s", qPrintable(path));
            engine->rootContext()->setContextProperty(property, path);
        };
        publishPicture(QStringLiteral("testImagePath"), QStringLiteral("picture.png"), QSize(40, 20), Qt::red);
        // A large square picture, for the fitting of a chosen picture to its frame.
        publishPicture(QStringLiteral("testLargeImagePath"), QStringLiteral("large.png"), QSize(1000, 1000), Qt::blue);
        // The program's map of optional flags; tests switch the test-van flag.
        auto *globalConfig = new QQmlPropertyMap(engine);
        globalConfig->insert(QStringLiteral("applicationName"), QStringLiteral("QZ Paperline"));
        globalConfig->insert(QStringLiteral("isOrvex"), false);
        engine->rootContext()->setContextProperty(QStringLiteral("GlobalConfig"), globalConfig);
        engine->rootContext()->setContextProperty(QStringLiteral("testFiles"), new TestFiles(engine));
        engine->rootContext()->setContextProperty(QStringLiteral("screenshotFolder"), m_startFolder);

        // The tests of the editor pages run against the platform's real store of
        // forms (in a fresh folder); the others get a plain map they can set.
        if (qEnvironmentVariable("QUILLMARK_TEST_HOST") == QLatin1String("platform")) {
            auto *store = new QZV::Platform::LayoutSettingsModel(m_folder.filePath(QStringLiteral("layouts")), engine);
            engine->rootContext()->setContextProperty(QStringLiteral("LayoutSettingsModel"), store);
            return;
        }
        // The host's form settings (name, uuid, isNew) as the editor pages read them.
        auto *layoutSettings = new QQmlPropertyMap(engine);
        layoutSettings->insert(QStringLiteral("name"), QString());
        layoutSettings->insert(QStringLiteral("uuid"), QString());
        layoutSettings->insert(QStringLiteral("isNew"), true);
        engine->rootContext()->setContextProperty(QStringLiteral("LayoutSettingsModel"), layoutSettings);
    }

private:
    QTemporaryDir m_folder;
    QTemporaryDir m_workFolder;
    QString m_startFolder;
};

QUICK_TEST_MAIN_WITH_SETUP(quillmark, Setup)

#include "main.moc"
