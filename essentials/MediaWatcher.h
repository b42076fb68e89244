#pragma once

#include <QObject>

// Notice of removable media arriving and leaving. The Linux implementation is
// MountTableWatcher; tests put in their own.
class MediaWatcher : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual bool start() = 0;
    virtual bool stop() = 0;
    virtual bool isRunning() const = 0;

signals:
    // The text names the medium (its mount point on Linux).
    void deviceAdded(const QString &dev);
    void deviceRemoved(const QString &dev);
};
