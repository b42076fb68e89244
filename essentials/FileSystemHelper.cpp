#include "FileSystemHelper.h"

#include "DriveProbe.h"
#include "LinuxDriveProbe.h"
#include "MediaWatcher.h"
#include "MountTableWatcher.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QMetaType>
#include <QSettings>
#include <QTimer>

Q_LOGGING_CATEGORY(lcFileDialogHelper, "fileDialogHelper")

namespace {
constexpr int OrvexPollIntervalMs = 2000;
}

struct FileSystemHelper::Private
{
    std::unique_ptr<DriveProbe> probe;
    std::unique_ptr<MediaWatcher> watcher;
    bool forceMount = false;
    QStringList driveCache;
};

FileSystemHelper::FileSystemHelper(QObject *parent)
    : FileSystemHelper(std::make_unique<LinuxDriveProbe>(), new MountTableWatcher, parent)
{
}

FileSystemHelper::FileSystemHelper(std::unique_ptr<DriveProbe> probe, MediaWatcher *watcher, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    d->watcher.reset(watcher);
    d->probe = probe ? std::move(probe) : std::make_unique<LinuxDriveProbe>();
    getDrivesList();
    if (d->watcher)
        d->watcher->setProperty("isOrvex", isOrvex());
    qRegisterMetaType<QFileInfo>("QFileInfo");
    if (d->watcher) {
        connect(d->watcher.get(), &MediaWatcher::deviceAdded, this, &FileSystemHelper::slotDeviceAdded);
        connect(d->watcher.get(), &MediaWatcher::deviceRemoved, this, &FileSystemHelper::slotDeviceRemoved);
    } else {
        qCCritical(lcFileDialogHelper) << "usb notifier is null!";
    }
}

FileSystemHelper::~FileSystemHelper() = default;

QStringList FileSystemHelper::getDrivesList()
{
    if (isOrvex()) {
        const QStringList media = d->probe->removableMedia();
        if (media != d->driveCache) {
            d->driveCache = media;
            emit drivesListChanged();
        }
    } else {
        d->driveCache = getWindowsDrives();
    }
    return d->driveCache;
}

QStringList FileSystemHelper::removeAbleDrives()
{
    return getRemoveableDrivesList();
}

QStringList FileSystemHelper::getRemoveableDrivesList()
{
    QStringList removable;
    for (const QString &drive : getDrivesList()) {
        if (isRemoveableDrive(drive))
            removable << drive;
    }
    return removable;
}

bool FileSystemHelper::orvexForceMount() const
{
    return d->forceMount;
}

bool FileSystemHelper::isRemoveableDrive(const QString &path)
{
    return !path.isEmpty() && d->probe->isRemovable(path);
}

void FileSystemHelper::startNotifier()
{
    if (d->watcher)
        d->watcher->start();
}

void FileSystemHelper::stopNotifier()
{
    if (d->watcher)
        d->watcher->stop();
}

bool FileSystemHelper::pathIsWritable(const QString &path) const
{
    // A URL text is no local path (see urlToLocalPath).
    if (path.isEmpty() || path.startsWith(QLatin1String("file:"), Qt::CaseInsensitive))
        return false;
    return QFileInfo(path).isWritable();
}

bool FileSystemHelper::createPath(const QString &path) const
{
    // A relative path would land below whatever the root or working folder is:
    // only absolute paths say where the folder belongs.
    if (path.isEmpty() || QDir::isRelativePath(path))
        return false;
    return QDir::root().mkpath(path) && QFileInfo(path).isDir();
}

QUrl FileSystemHelper::existingFolder(const QUrl &folder) const
{
    if (!folder.isLocalFile())
        return folder;
    QString path = QDir::cleanPath(folder.toLocalFile());
    while (!path.isEmpty() && !QDir::isRelativePath(path)) {
        if (QFileInfo(path).isDir())
            return path == folder.toLocalFile() ? folder : QUrl::fromLocalFile(path);
        const QString parent = QFileInfo(path).path();
        if (parent == path)
            break;
        path = parent;
    }
    return QUrl::fromLocalFile(QDir::homePath());
}

QString FileSystemHelper::urlToLocalPath(const QUrl &url) const
{
    if (!url.isLocalFile())
        return QString();
    return QDir::fromNativeSeparators(url.toLocalFile());
}

void FileSystemHelper::slotDeviceAdded(const QString &dev)
{
    emit deviceAdded(dev);
    emit drivesListChanged();
}

void FileSystemHelper::slotDeviceRemoved(const QString &dev)
{
    emit deviceRemoved(dev);
    emit drivesListChanged();
}

void FileSystemHelper::setOrvexForceMount(bool orvexForceMount)
{
    if (d->forceMount == orvexForceMount)
        return;
    d->forceMount = orvexForceMount;
    if (orvexForceMount && isOrvex())
        performOrvexUsbPoll();
    emit orvexForceMountChanged(orvexForceMount);
}

void FileSystemHelper::performOrvexUsbPoll()
{
    if (!isOrvex() || !d->forceMount)
        return;
    if (d->watcher && d->watcher->isRunning()) {
        const QStringList media = d->probe->removableMedia();
        // Listing a medium's folder makes an automounter mount it.
        for (const QString &medium : media)
            QDir(medium).entryList(QDir::NoFilter, QDir::NoSort);
        if (!media.isEmpty())
            getDrivesList();
    }
    QTimer::singleShot(OrvexPollIntervalMs, this, &FileSystemHelper::performOrvexUsbPoll);
}

QStringList FileSystemHelper::getWindowsDrives()
{
    return d->probe->drives();
}

bool FileSystemHelper::isOrvex()
{
    // Read once per process: a change of the setting takes effect at the next start.
    static const bool orvex = [] {
        const QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return false;
        const auto *settings = qobject_cast<const QSettings *>(app->property("settings").value<QObject *>());
        return settings && settings->value(QStringLiteral("GlobalConfig/isOrvex"), false).toBool();
    }();
    return orvex;
}

void FileSystemHelper::forceMountOrvexUsb()
{
    if (isOrvex())
        performOrvexUsbPoll();
}
