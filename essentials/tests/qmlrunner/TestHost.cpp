/*
 * Backs the testHost object that QML tests use to set up and inspect their surroundings.
 * GlobalConfig is kept as a map in Private and republished to the root context after every change.
 * Each settings call opens a default QSettings, so it reaches the store named by the application's
 * organisation and name. Every scratch path goes through scratchPath, and translators stay owned
 * here while they are installed. Warning capture uses one process-wide message handler, which the
 * first clearWarnings() installs and the destructor takes back; the engine, fake probe and fake
 * watcher are borrowed, not owned.
 */
#include "TestHost.h"

#include "FakeDriveProbe.h"
#include "FakeMediaWatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSaveFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTranslator>
#include <QUrl>

#include <vector>

namespace {
// Records warnings for the one test host of the process and hands every message
// on to the handler that was there before (the test log's).
QtMessageHandler previousHandler = nullptr;
// Shared by the handler and the host: it is non-null only while a host records, and then it points
// at that host's list.
QStringList *recordedWarnings = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && recordedWarnings)
        recordedWarnings->append(message);
    if (previousHandler)
        previousHandler(type, context, message);
}
} // namespace

struct TestHost::Private
{
    QQmlEngine *engine = nullptr;
    FakeDriveProbe *drives = nullptr;
    FakeMediaWatcher *watcher = nullptr;
    QVariantMap globalConfig{{QStringLiteral("applicationName"), QStringLiteral("QZ Paperline")}};
    std::unique_ptr<QTemporaryDir> temp;
    std::vector<std::unique_ptr<QTranslator>> translators;
    QStringList warnings;

    void publishGlobalConfig()
    {
        // QML receives a copy of the map, not a live view, so each change must set the property
        // again.
        engine->rootContext()->setContextProperty(QStringLiteral("GlobalConfig"), globalConfig);
    }

    // Refuses paths that would leave the scratch folder.
    QString scratchPath(const QString &relative)
    {
        // The scratch folder is made on first use.
        if (!temp)
            temp = std::make_unique<QTemporaryDir>();
        const QString path = QDir::cleanPath(temp->path() + QLatin1Char('/') + relative);
        // Comparing with a closing slash on both sides accepts the folder itself (relative ".")
        // but rejects a sibling such as <tmp>x; a relative a/../../x cleans to a path outside the
        // folder and gives an empty string.
        if (QDir::isAbsolutePath(relative) || !(path + QLatin1Char('/')).startsWith(temp->path() + QLatin1Char('/')))
            return QString();
        return path;
    }
};

TestHost::TestHost(QQmlEngine *engine, FakeDriveProbe *drives, FakeMediaWatcher *watcher, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->engine = engine;
    d->drives = drives;
    d->watcher = watcher;
    d->publishGlobalConfig();
}

TestHost::~TestHost()
{
    if (recordedWarnings == &d->warnings) {
        // Hands the log back unless someone else took it over meanwhile.
        const QtMessageHandler current = qInstallMessageHandler(previousHandler);
        if (current != recordMessage)
            qInstallMessageHandler(current);
        recordedWarnings = nullptr;
    }
    // The engine is going away (it owns this object): no retranslation now.
    for (const auto &translator : d->translators)
        QCoreApplication::removeTranslator(translator.get());
}

void TestHost::setGlobalConfig(const QString &key, const QVariant &value)
{
    d->globalConfig.insert(key, value);
    d->publishGlobalConfig();
}

void TestHost::removeGlobalConfig(const QString &key)
{
    d->globalConfig.remove(key);
    d->publishGlobalConfig();
}

QVariantMap TestHost::globalConfig() const
{
    return d->globalConfig;
}

QVariant TestHost::settingsValue(const QString &key) const
{
    return QSettings().value(key);
}

bool TestHost::settingsContains(const QString &key) const
{
    return QSettings().contains(key);
}

void TestHost::setSettingsValue(const QString &key, const QVariant &value)
{
    QSettings settings;
    settings.setValue(key, value);
    settings.sync();
}

void TestHost::clearSettings()
{
    QSettings settings;
    settings.clear();
    settings.sync();
}

QStringList TestHost::settingsKeys() const
{
    return QSettings().allKeys();
}

QString TestHost::tempPath() const
{
    return d->scratchPath(QStringLiteral("."));
}

QString TestHost::makeFolder(const QString &relativePath)
{
    const QString path = d->scratchPath(relativePath);
    if (path.isEmpty() || !QDir().mkpath(path))
        return QString();
    return path;
}

QString TestHost::writeFile(const QString &relativePath, const QString &content)
{
    const QString path = d->scratchPath(relativePath);
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()))
        return QString();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content.toUtf8()) < 0 || !file.commit())
        return QString();
    return path;
}

bool TestHost::exists(const QString &path) const
{
    return QFileInfo::exists(path);
}

QString TestHost::readText(const QString &path) const
{
    // Dropping the first three characters turns qrc:/x into the resource path :/x; at most 1 MiB
    // is read.
    QFile file(path.startsWith(QLatin1String("qrc:")) ? path.mid(3) : path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.read(1024 * 1024));
}

QString TestHost::pathToUrl(const QString &path) const
{
    return QUrl::fromLocalFile(path).toString();
}

bool TestHost::installTranslator(const QString &qmPath)
{
    auto translator = std::make_unique<QTranslator>();
    QString path = qmPath;
    if (path.startsWith(QLatin1String("qrc:")))
        path = path.mid(3);
    if (!translator->load(path))
        return false;
    QCoreApplication::installTranslator(translator.get());
    // The application holds only a pointer to the translator, so the translator is kept here until
    // it is removed.
    d->translators.push_back(std::move(translator));
    // retranslate() re-evaluates the qsTr bindings, so the loaded text shows at once.
    d->engine->retranslate();
    return true;
}

void TestHost::removeTranslators()
{
    for (const auto &translator : d->translators)
        QCoreApplication::removeTranslator(translator.get());
    d->translators.clear();
    // After clearing, retranslate() brings the bindings back to the untranslated text.
    if (d->engine)
        d->engine->retranslate();
}

void TestHost::setDrives(const QStringList &drives, const QStringList &removable)
{
    // Only the fake probe's lists change; no signal is emitted here.
    d->drives->driveRoots = drives;
    d->drives->removableRoots = removable;
}

void TestHost::mediaAdded(const QString &device)
{
    d->watcher->reportAdded(device);
}

void TestHost::mediaRemoved(const QString &device)
{
    d->watcher->reportRemoved(device);
}

QStringList TestHost::warnings() const
{
    return d->warnings;
}

void TestHost::clearWarnings()
{
    d->warnings.clear();
    // Installed on first use: the test log installs its own handler only once
    // the tests run, and passes nothing on to the one it replaced.
    if (!recordedWarnings) {
        recordedWarnings = &d->warnings;
        previousHandler = qInstallMessageHandler(recordMessage);
    }
}
