#pragma once

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <memory>

class QQmlEngine;
class FakeDriveProbe;
class FakeMediaWatcher;

// Published as `testHost` in the QML tests: changes the root context's
// GlobalConfig, reads and writes the settings store, makes scratch folders and
// files, installs catalogues and drives the stand-in drives behind `fileHelper`.
class TestHost : public QObject
{
    Q_OBJECT
public:
    TestHost(QQmlEngine *engine, FakeDriveProbe *drives, FakeMediaWatcher *watcher, QObject *parent = nullptr);
    ~TestHost() override;

    // GlobalConfig starts as {applicationName: "QZ Paperline"}, as in the program.
    Q_INVOKABLE void setGlobalConfig(const QString &key, const QVariant &value);
    Q_INVOKABLE void removeGlobalConfig(const QString &key);
    Q_INVOKABLE QVariantMap globalConfig() const;

    // The application's settings store (organisation "Norvane", application "QZ Paperline").
    Q_INVOKABLE QVariant settingsValue(const QString &key) const;
    Q_INVOKABLE bool settingsContains(const QString &key) const;
    Q_INVOKABLE void setSettingsValue(const QString &key, const QVariant &value);
    Q_INVOKABLE void clearSettings();
    Q_INVOKABLE QStringList settingsKeys() const;

    // A scratch folder of this process, removed at exit (no closing slash).
    Q_INVOKABLE QString tempPath() const;
    // Creates a folder (and its parents) below tempPath(); returns its absolute path.
    Q_INVOKABLE QString makeFolder(const QString &relativePath);
    // Writes a small file below tempPath(); returns its absolute path.
    Q_INVOKABLE QString writeFile(const QString &relativePath, const QString &content = QString());
    Q_INVOKABLE bool exists(const QString &path) const;
    // Text of a small file or resource ("qrc:/..." or ":/..."); empty when unreadable.
    Q_INVOKABLE QString readText(const QString &path) const;
    Q_INVOKABLE QString pathToUrl(const QString &path) const;

    // Installs a compiled catalogue (resource or file path) as a translator and
    // re-evaluates the translated bindings; false when it cannot be loaded.
    Q_INVOKABLE bool installTranslator(const QString &qmPath);
    Q_INVOKABLE void removeTranslators();

    // Warnings logged (by QML or native code) since the last clearWarnings(),
    // for tests that a component loads and lays out without complaint. Recording
    // starts with the first clearWarnings().
    Q_INVOKABLE QStringList warnings() const;
    Q_INVOKABLE void clearWarnings();

    // The drives that `fileHelper` sees: every entry is a drive root, the
    // removable ones are also listed in `removable`.
    Q_INVOKABLE void setDrives(const QStringList &drives, const QStringList &removable = {});
    // Lets the stand-in media watcher report an arrival or removal.
    Q_INVOKABLE void mediaAdded(const QString &device);
    Q_INVOKABLE void mediaRemoved(const QString &device);

private:
    struct Private;
    std::unique_ptr<Private> d;
};
