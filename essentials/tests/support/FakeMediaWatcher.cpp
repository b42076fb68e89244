/*
 * Start and stop only flip a flag, and the report methods emit the matching device signal only
 * while that flag is set.
 */
#include "FakeMediaWatcher.h"

bool FakeMediaWatcher::start()
{
    m_running = true;
    return true;
}

bool FakeMediaWatcher::stop()
{
    m_running = false;
    return true;
}

bool FakeMediaWatcher::isRunning() const
{
    return m_running;
}

void FakeMediaWatcher::reportAdded(const QString &dev)
{
    if (m_running)
        emit deviceAdded(dev);
}

void FakeMediaWatcher::reportRemoved(const QString &dev)
{
    if (m_running)
        emit deviceRemoved(dev);
}
