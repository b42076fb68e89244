#pragma once

#include "MediaWatcher.h"

#include <memory>

class LinuxDriveProbe;

// Notices removable media arriving and leaving from changes of the mount table.
// The kernel flags a change of /proc/self/mounts with POLLPRI, so a socket
// notifier wakes us only when something was mounted or unmounted; a mount table
// that is no /proc file is polled instead.
class MountTableWatcher : public MediaWatcher
{
    Q_OBJECT
public:
    explicit MountTableWatcher(QObject *parent = nullptr);
    // Watches the media that the probe reports (the watcher owns it).
    explicit MountTableWatcher(std::unique_ptr<LinuxDriveProbe> probe, QObject *parent = nullptr);
    ~MountTableWatcher() override;

    bool start() override;
    bool stop() override;
    bool isRunning() const override;

    // Interval of the fallback poll (milliseconds).
    void setPollInterval(int ms);
    // True when the kernel's change notice is used instead of polling.
    bool usesKernelNotice() const;

public slots:
    // Compares the removable media with the last known ones and reports the difference.
    void rescan();

private:
    struct Private;
    std::unique_ptr<Private> d;
};
