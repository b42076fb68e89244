#pragma once

#include "MediaWatcher.h"

// A media watcher that reports what a test tells it, and only while started.
class FakeMediaWatcher : public MediaWatcher
{
    Q_OBJECT
public:
    using MediaWatcher::MediaWatcher;

    bool start() override;
    bool stop() override;
    bool isRunning() const override;

    void reportAdded(const QString &dev);
    void reportRemoved(const QString &dev);

private:
    bool m_running = false;
};
