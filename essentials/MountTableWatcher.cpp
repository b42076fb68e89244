/*
 * Keeps the last known list of removable media from a LinuxDriveProbe and reports changes as added
 * and removed signals. start() takes a snapshot, then wakes rescan() either from a notifier on the
 * open /proc mount table or from a timer. rescan() compares the probe's fresh list with the
 * snapshot. stop(), which the destructor also runs, tears both wake-ups down.
 */
#include "MountTableWatcher.h"

#include "LinuxDriveProbe.h"

#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

namespace {
constexpr int DefaultPollIntervalMs = 2000;
}

struct MountTableWatcher::Private
{
    std::unique_ptr<LinuxDriveProbe> probe;
    QStringList known;
    bool running = false;
    QFile table;
    std::unique_ptr<QSocketNotifier> notifier;
    QTimer poll;
};

MountTableWatcher::MountTableWatcher(QObject *parent)
    : MountTableWatcher(std::make_unique<LinuxDriveProbe>(), parent)
{
}

MountTableWatcher::MountTableWatcher(std::unique_ptr<LinuxDriveProbe> probe, QObject *parent)
    : MediaWatcher(parent)
    , d(std::make_unique<Private>())
{
    d->probe = probe ? std::move(probe) : std::make_unique<LinuxDriveProbe>();
    d->poll.setInterval(DefaultPollIntervalMs);
    connect(&d->poll, &QTimer::timeout, this, &MountTableWatcher::rescan);
}

MountTableWatcher::~MountTableWatcher()
{
    stop();
}

bool MountTableWatcher::start()
{
    if (d->running)
        return true;
    // The snapshot comes first, so media mounted before start are never reported as added.
    d->known = d->probe->removableMedia();
    const QString path = d->probe->mountTable();
    if (path.startsWith(QLatin1String("/proc/"))) {
        d->table.setFileName(path);
        if (d->table.open(QIODevice::ReadOnly)) {
            // The file stays open in Private for as long as the notifier uses its handle; if it
            // cannot be opened, polling takes over below.
            d->notifier = std::make_unique<QSocketNotifier>(d->table.handle(), QSocketNotifier::Exception);
            connect(d->notifier.get(), &QSocketNotifier::activated, this, &MountTableWatcher::rescan);
        }
    }
    if (!d->notifier)
        d->poll.start();
    d->running = true;
    return true;
}

bool MountTableWatcher::stop()
{
    if (!d->running)
        return true;
    d->notifier.reset();
    d->table.close();
    d->poll.stop();
    d->running = false;
    return true;
}

bool MountTableWatcher::isRunning() const
{
    return d->running;
}

void MountTableWatcher::setPollInterval(int ms)
{
    // Intervals below 10 ms are raised to 10, e.g. 0 becomes 10.
    d->poll.setInterval(qMax(10, ms));
}

bool MountTableWatcher::usesKernelNotice() const
{
    return d->notifier != nullptr;
}

void MountTableWatcher::rescan()
{
    if (!d->running)
        return;
    const QStringList now = d->probe->removableMedia();
    if (now == d->known)
        return;
    const QStringList before = d->known;
    // known is updated before any signal is sent, and removals are emitted before additions.
    d->known = now;
    for (const QString &medium : before) {
        if (!now.contains(medium))
            emit deviceRemoved(medium);
    }
    for (const QString &medium : now) {
        if (!before.contains(medium))
            emit deviceAdded(medium);
    }
}
