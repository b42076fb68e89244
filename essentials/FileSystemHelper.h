#pragma once

#include <QObject>
#include <QStringList>
#include <QUrl>
#include <memory>

class DriveProbe;
class MediaWatcher;

// Gives QML what it needs to choose a place on disk: the drives, the removable
// ones among them, writability, folder creation, URL conversion and notice of
// media arriving and leaving. The host creates one and publishes it as `fileHelper`.
class FileSystemHelper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QStringList drivesList READ getDrivesList NOTIFY drivesListChanged FINAL)
    Q_PROPERTY(QStringList removeAbleDrives READ removeAbleDrives NOTIFY removeAbleDrivesChanged FINAL)
    Q_PROPERTY(bool orvexForceMount READ orvexForceMount WRITE setOrvexForceMount NOTIFY orvexForceMountChanged FINAL)
public:
    // Uses this machine's drives (LinuxDriveProbe) and mount table (MountTableWatcher).
    explicit FileSystemHelper(QObject *parent = nullptr);
    // Uses the given probe and watcher (the helper owns both); a null watcher
    // leaves the helper without device notices.
    FileSystemHelper(std::unique_ptr<DriveProbe> probe, MediaWatcher *watcher, QObject *parent = nullptr);
    ~FileSystemHelper() override;

    QStringList getDrivesList();
    QStringList removeAbleDrives();
    bool orvexForceMount() const;
    bool isRemoveableDrive(const QString &path);

    // The notifier reports nothing until started.
    void startNotifier();
    void stopNotifier();

    Q_INVOKABLE QStringList getRemoveableDrivesList();
    Q_INVOKABLE bool pathIsWritable(const QString &path) const;
    Q_INVOKABLE bool createPath(const QString &path) const;
    Q_INVOKABLE QString urlToLocalPath(const QUrl &url) const;
    // The folder URL itself when that folder exists, else its nearest existing
    // parent, else the home folder: where a file dialog can open (Qt's dialog
    // shows the program's folder for one that does not exist). A URL that is
    // no local file is given back unchanged.
    Q_INVOKABLE QUrl existingFolder(const QUrl &folder) const;

signals:
    void drivesListChanged();
    void deviceAdded(const QString &dev);
    void deviceRemoved(const QString &dev);
    void orvexForceMountChanged(bool orvexForceMount);
    void removeAbleDrivesChanged(const QStringList &removeAbleDrives);

private slots:
    void performOrvexUsbPoll();

public slots:
    void slotDeviceAdded(const QString &dev);
    void slotDeviceRemoved(const QString &dev);
    void setOrvexForceMount(bool orvexForceMount);

private:
    QStringList getWindowsDrives();
    bool isOrvex();
    void forceMountOrvexUsb();

    // Where the drives come from; this machine's unless a test gives its own.
    std::unique_ptr<DriveProbe> m_probe;
    // The USB notifier; none leaves the helper without device notices.
    std::unique_ptr<MediaWatcher> m_watcher;
    bool m_forceMount = false;
    // The last drive list read, returned by drivesList.
    QStringList m_driveCache;
};
