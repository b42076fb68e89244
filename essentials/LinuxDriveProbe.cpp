/*
 * Finds the file-system root and the mount points of removable media by reading the mount table
 * and the kernel's per-disk removable flags. Each public query rereads the table through mounts(),
 * which parses it with parseMountTable into pairs of device and cleaned mount point.
 * isRemovableDevice then resolves a device to its kernel name and reads the removable flag of that
 * disk, or of the disk that holds the partition. Nothing is kept between calls besides the two
 * paths given to the constructor.
 */
#include "LinuxDriveProbe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {
// The mount table can be large on container hosts but never needs more than this.
constexpr qint64 MaxMountTableSize = 4 * 1024 * 1024;

// Undoes the mount table's escapes of blank, tab, newline and backslash (\ooo).
QString decodeField(const QByteArray &field)
{
    QByteArray out;
    out.reserve(field.size());
    for (int i = 0; i < field.size(); ++i) {
        const char c = field.at(i);
        // An escape needs three octal digits after the backslash, so a backslash near the end or
        // followed by anything else is kept as it is; for example /media/usb\040stick becomes
        // "/media/usb stick".
        if (c == '\\' && i + 3 < field.size()) {
            const QByteArray digits = field.mid(i + 1, 3);
            const bool ok = digits.size() == 3
                            && std::all_of(digits.begin(), digits.end(), [](char d) { return d >= '0' && d <= '7'; });
            if (ok) {
                out.append(char(digits.toInt(nullptr, 8)));
                i += 3;
                continue;
            }
        }
        out.append(c);
    }
    return QString::fromUtf8(out);
}

QString withClosingSlash(const QString &path)
{
    return path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
}

QString readSmallFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // The flag file holds "1" or "0" plus a newline, which trimmed() removes; a file that cannot
    // be opened gives an empty string, which callers treat as not removable.
    return QString::fromLatin1(file.read(64)).trimmed();
}
} // namespace

LinuxDriveProbe::LinuxDriveProbe(const QString &mountTable, const QString &sysBlock)
    : m_mountTable(mountTable)
    , m_sysBlock(sysBlock)
{
}

QVector<LinuxDriveProbe::Mount> LinuxDriveProbe::parseMountTable(const QByteArray &text)
{
    QVector<Mount> result;
    for (const QByteArray &line : text.split('\n')) {
        // simplified() turns tabs and runs of blanks into single blanks, so the fields split
        // cleanly; a blank line leaves one empty field and is skipped.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 2 || fields.at(0).isEmpty())
            continue;
        Mount mount{decodeField(fields.at(0)), decodeField(fields.at(1))};
        // Checked after decoding, so every returned mount point is absolute; cleanPath then drops
        // a closing slash, e.g. /media/usb/ becomes /media/usb.
        if (!mount.mountPoint.startsWith(QLatin1Char('/')))
            continue;
        mount.mountPoint = QDir::cleanPath(mount.mountPoint);
        result.append(mount);
    }
    return result;
}

QVector<LinuxDriveProbe::Mount> LinuxDriveProbe::mounts() const
{
    QFile file(m_mountTable);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // /proc files report size 0: read until the end instead of trusting size().
    return parseMountTable(file.read(MaxMountTableSize));
}

bool LinuxDriveProbe::isRemovableDevice(const QString &device) const
{
    if (!device.startsWith(QLatin1String("/dev/")))
        return false;
    // /dev/disk/by-label/... and similar links lead to the kernel's own name.
    const QString canonical = QFileInfo(device).canonicalFilePath();
    const QString name = QFileInfo(canonical.isEmpty() ? device : canonical).fileName();
    if (name.isEmpty() || name.contains(QLatin1String("..")))
        return false;

    const QDir sys(m_sysBlock);
    if (sys.exists(name + QStringLiteral("/removable")))
        return readSmallFile(sys.filePath(name + QStringLiteral("/removable"))) == QLatin1String("1");
    // A partition: its folder lies inside the folder of its disk.
    const QStringList disks = sys.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System, QDir::Name);
    // Example: for sdb1 the loop finds sdb/sdb1 and reads sdb/removable.
    for (const QString &disk : disks) {
        if (sys.exists(disk + QLatin1Char('/') + name))
            return readSmallFile(sys.filePath(disk + QStringLiteral("/removable"))) == QLatin1String("1");
    }
    return false;
}

QStringList LinuxDriveProbe::drives() const
{
    QStringList result{QStringLiteral("/")};
    for (const QString &medium : removableMedia()) {
        if (!result.contains(medium))
            result << medium;
    }
    return result;
}

QStringList LinuxDriveProbe::removableMedia() const
{
    QStringList result;
    for (const Mount &mount : mounts()) {
        if (mount.mountPoint != QLatin1String("/") && isRemovableDevice(mount.device)) {
            const QString root = withClosingSlash(mount.mountPoint);
            if (!result.contains(root))
                result << root;
        }
    }
    // Sorted and without duplicates, so two scans of an unchanged table give equal lists.
    result.sort();
    return result;
}

bool LinuxDriveProbe::isRemovable(const QString &path) const
{
    if (QDir::isRelativePath(path))
        return false;
    const QString clean = QDir::cleanPath(path);
    // The mount that holds the path is the last one (mounts stack) with the
    // longest mount point that contains it.
    const Mount *best = nullptr;
    const QVector<Mount> all = mounts();
    for (const Mount &mount : all) {
        const QString &mp = mount.mountPoint;
        const bool contains = clean == mp || mp == QLatin1String("/") || clean.startsWith(mp + QLatin1Char('/'));
        // The >= lets a later mount on the same point win; best points into all, which must stay
        // alive until the final check.
        if (contains && (!best || mp.size() >= best->mountPoint.size()))
            best = &mount;
    }
    return best && isRemovableDevice(best->device);
}
