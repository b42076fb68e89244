// paperline-help: the help viewer in a window of its own.
#include "TavoraEssentials.h"
#include "TavoraHelp.h"

#include <QApplication>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQmlPropertyMap>
#include <QQuickWindow>
#include <QUrl>

int main(int argc, char **argv)
{
    qputenv("QML_DISABLE_DISK_CACHE", "true");
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setOrganizationName(QStringLiteral("Norvane"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("norvane.example"));
    QCoreApplication::setApplicationName(QStringLiteral("QZ Paperline"));

    QApplication app(argc, argv);

    TavoraEssentials::init();

    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/Modules"));
    QQmlContext *root = engine.rootContext();

    // Destroyed before the engine (declared after it).
    TavoraHelp help(root, nullptr);

    // The host window as the help viewer reads it: alone, its height, a title.
    QQmlPropertyMap host;
    host.insert(QStringLiteral("helpStandAlone"), true);
    host.insert(QStringLiteral("height"), 800);
    host.insert(QStringLiteral("title"), QStringLiteral("QZ Paperline Help"));
    root->setContextProperty(QStringLiteral("applicationWindow"), &host);

    engine.load(QUrl(QStringLiteral("qrc:/main/main.qml")));
    if (engine.rootObjects().isEmpty())
        return 1;

    if (auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first())) {
        host.insert(QStringLiteral("height"), window->height());
        QObject::connect(window, &QQuickWindow::heightChanged, &host,
                         [&host](int height) { host.insert(QStringLiteral("height"), height); });
    }
    return app.exec();
}
