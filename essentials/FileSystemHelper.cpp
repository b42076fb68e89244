/*
 * Answers drive and path questions for the file dialog. Drive lists come from a DriveProbe, and
 * plug events from a MediaWatcher whose signals are passed on together with drivesListChanged.
 * getDrivesList refreshes m_driveCache: with the isOrvex setting it lists removable media and
 * signals only on change; otherwise it lists all drives silently. When force mount is on in Orvex
 * mode, performOrvexUsbPoll re-arms itself every two seconds, listing each medium so it gets
 * mounted. isOrvex is read once per process.
 */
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

FileSystemHelper::FileSystemHelper(QObject *parent)
    : FileSystemHelper(std::make_unique<LinuxDriveProbe>(), new MountTableWatcher, parent)
{
}

FileSystemHelper::FileSystemHelper(std::unique_ptr<DriveProbe> probe, MediaWatcher *watcher, QObject *parent)
    : QObject(parent)
    , m_probe(probe ? std::move(probe) : std::make_unique<LinuxDriveProbe>())
    , m_watcher(watcher)
{
    // Fills the cache before any connection exists, so a drivesListChanged emitted here reaches no
    // one.
    getDrivesList();
    if (m_watcher)
        m_watcher->setProperty("isOrvex", isOrvex());
    // Registers QFileInfo by name, so it can travel through queued signals and QVariant.
    qRegisterMetaType<QFileInfo>("QFileInfo");
    if (m_watcher) {
        connect(m_watcher.get(), &MediaWatcher::deviceAdded, this, &FileSystemHelper::slotDeviceAdded);
        connect(m_watcher.get(), &MediaWatcher::deviceRemoved, this, &FileSystemHelper::slotDeviceRemoved);
    } else {
        qCCritical(lcFileDialogHelper) << "usb notifier is null!";
    }
}

FileSystemHelper::~FileSystemHelper() = default;

QStringList FileSystemHelper::getDrivesList()
{
    if (isOrvex()) {
        const QStringList media = m_probe->removableMedia();
        // Signals only when the media list actually changes, e.g. after a stick was plugged in or
        // pulled out.
        if (media != m_driveCache) {
            m_driveCache = media;
            emit drivesListChanged();
        }
    } else {
        // All-drives mode refreshes the cache without emitting drivesListChanged.
        m_driveCache = getWindowsDrives();
    }
    return m_driveCache;
}

QStringList FileSystemHelper::removeAbleDrives()
{
    return getRemoveableDrivesList();
}

QStringList FileSystemHelper::getRemoveableDrivesList()
{
    QStringList removable;
    // Each call asks the probe again through getDrivesList, which may emit drivesListChanged as a
    // side effect.
    for (const QString &drive : getDrivesList()) {
        if (isRemoveableDrive(drive))
            removable << drive;
    }
    return removable;
}

bool FileSystemHelper::orvexForceMount() const
{
    return m_forceMount;
}

bool FileSystemHelper::isRemoveableDrive(const QString &path)
{
    // An empty path is rejected without asking the probe.
    return !path.isEmpty() && m_probe->isRemovable(path);
}

void FileSystemHelper::startNotifier()
{
    if (m_watcher)
        m_watcher->start();
}

void FileSystemHelper::stopNotifier()
{
    if (m_watcher)
        m_watcher->stop();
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
    // mkpath also succeeds for an existing path; isDir then confirms that the path really is a
    // folder.
    return QDir::root().mkpath(path) && QFileInfo(path).isDir();
}

QUrl FileSystemHelper::existingFolder(const QUrl &folder) const
{
    // Non-local URLs are returned unchanged.
    if (!folder.isLocalFile())
        return folder;
    QString path = QDir::cleanPath(folder.toLocalFile());
    // Walks upwards until a folder exists. For example, /media/usb/reports/old (missing) →
    // /media/usb/reports (missing) → /media/usb, which is returned if it exists.
    while (!path.isEmpty() && !QDir::isRelativePath(path)) {
        if (QFileInfo(path).isDir())
            return path == folder.toLocalFile() ? folder : QUrl::fromLocalFile(path);
        const QString parent = QFileInfo(path).path();
        // At the root, the parent equals the path; the loop stops there and the home folder is
        // used instead.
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
    // The drive cache is not refreshed here; listeners must call getDrivesList to get the new
    // list.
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
    // Setting the same value again does nothing, so no duplicate signal and no second poll chain.
    if (m_forceMount == orvexForceMount)
        return;
    m_forceMount = orvexForceMount;
    // Turning force mount on starts the poll chain. Turning it off ends the chain at its next
    // tick, through the check in performOrvexUsbPoll.
    if (orvexForceMount && isOrvex())
        performOrvexUsbPoll();
    emit orvexForceMountChanged(orvexForceMount);
}

void FileSystemHelper::performOrvexUsbPoll()
{
    if (!isOrvex() || !m_forceMount)
        return;
    // With the watcher stopped, probing is skipped, but the poll is still scheduled again below.
    if (m_watcher && m_watcher->isRunning()) {
        const QStringList media = m_probe->removableMedia();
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
    return m_probe->drives();
}

bool FileSystemHelper::isOrvex()
{
    // Read once per process: a change of the setting takes effect at the next start.
    static const bool orvex = [] {
        // Without an application object the answer is false, and that false stays cached for the
        // rest of the process.
        const QCoreApplication *app = QCoreApplication::instance();
        if (!app)
            return false;
        // The settings object must be a QSettings held in the application's "settings" property;
        // otherwise the answer is false.
        const auto *settings = qobject_cast<const QSettings *>(app->property("settings").value<QObject *>());
        return settings && settings->value(QStringLiteral("GlobalConfig/isOrvex"), false).toBool();
    }();
    return orvex;
}

void FileSystemHelper::forceMountOrvexUsb()
{
    // Still does nothing unless force mount is on, because performOrvexUsbPoll checks m_forceMount
    // first.
    if (isOrvex())
        performOrvexUsbPoll();
}
