// Runs one QML test file of the report form library with the form engine
// published as the platform publishes it: a facade and its initQml on the root
// context. The tests also get a small picture file ("testImagePath").
#include "formular/facade/QuillmarkFacade.h"

#include <QDir>
#include <QImage>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QtQuickTest>

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void qmlEngineAvailable(QQmlEngine *engine)
    {
        // Parented to the engine: gone with it, after the engine dropped its provider.
        auto *facade = new Report::Formular::Facade::QuillmarkFacade(engine);
        facade->initQml(engine->rootContext());

        QImage picture(40, 20, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        const QString path = m_folder.filePath(QStringLiteral("picture.png"));
        if (!picture.save(path))
            qWarning("test picture not written to %s", qPrintable(path));
        engine->rootContext()->setContextProperty(QStringLiteral("testImagePath"), path);
    }

private:
    QTemporaryDir m_folder;
};

QUICK_TEST_MAIN_WITH_SETUP(quillmark, Setup)

#include "main.moc"
