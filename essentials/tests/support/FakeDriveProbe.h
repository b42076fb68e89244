/*
 * A drive probe whose drive and removable lists are public fields that a test sets directly; both
 * lists are returned exactly as stored.
 */
#pragma once

#include "DriveProbe.h"

// Drives as a test sets them.
class FakeDriveProbe : public DriveProbe
{
public:
    QStringList driveRoots{QStringLiteral("/")};
    QStringList removableRoots;

    QStringList drives() const override { return driveRoots; }
    QStringList removableMedia() const override { return removableRoots; }
    bool isRemovable(const QString &path) const override
    {
        for (const QString &root : removableRoots) {
            // A path is removable when it equals a root, starts with one, or becomes one with a
            // slash added, so "/media/STICK" matches root "/media/STICK/".
            if (path == root || path.startsWith(root) || path + QLatin1Char('/') == root)
                return true;
        }
        return false;
    }
};
