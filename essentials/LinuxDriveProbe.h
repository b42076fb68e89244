#pragma once

#include "DriveProbe.h"

#include <QVector>

// Drives on Linux: the file-system root and the mount points of removable media.
// A medium is removable when the kernel marks its disk so
// (<sys block folder>/<disk>/removable is "1"); mounts come from the mount table.
class LinuxDriveProbe : public DriveProbe
{
public:
    struct Mount
    {
        QString device; // e.g. /dev/sdb1
        QString mountPoint; // absolute, without closing slash (except "/")
    };

    explicit LinuxDriveProbe(const QString &mountTable = QStringLiteral("/proc/self/mounts"),
                             const QString &sysBlock = QStringLiteral("/sys/block"));

    QStringList drives() const override;
    QStringList removableMedia() const override;
    bool isRemovable(const QString &path) const override;

    QString mountTable() const { return m_mountTable; }

    // The mounts of a mount table's text (octal escapes such as \040 decoded);
    // lines that are not mount entries are skipped.
    static QVector<Mount> parseMountTable(const QByteArray &text);

private:
    QVector<Mount> mounts() const;
    bool isRemovableDevice(const QString &device) const;

    QString m_mountTable;
    QString m_sysBlock;
};
