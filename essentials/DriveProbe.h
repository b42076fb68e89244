#pragma once

#include <QString>
#include <QStringList>

// What the file-system helper asks the operating system about drives. The
// Linux implementation is LinuxDriveProbe; tests put in their own.
class DriveProbe
{
public:
    virtual ~DriveProbe() = default;

    // Drive roots the user can choose from, as absolute paths with forward
    // slashes and a closing slash, in a stable order.
    virtual QStringList drives() const = 0;
    // Mount points (closing slash) of the mounted removable media, in a stable order.
    virtual QStringList removableMedia() const = 0;
    // Whether the path lies on a removable medium.
    virtual bool isRemovable(const QString &path) const = 0;
};
