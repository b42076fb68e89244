/*
 * Tests LinuxDriveProbe and MountTableWatcher against a kernel-like block-device tree and a mounts
 * file, which Machine writes into a temporary folder. The probe parses mount-table text, decodes
 * escapes and cleans paths, and tells removable media from fixed disks by the removable flag of
 * each device's disk. The watcher compares the mounted media at each rescan with those it saw
 * before and emits deviceAdded or deviceRemoved, but only between start and stop. Tests call
 * rescan directly so results do not wait on a timer; one test instead shortens the poll interval,
 * and another uses the system's own table.
 */
#include "LinuxDriveProbe.h"
#include "MountTableWatcher.h"

#include <QDir>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// A generated stand-in for the kernel's block-device folder and mount table:
// sda is a fixed disk, sdb a USB stick, mmcblk0 a memory card (partitions as
// sub-folders of their disk, as the kernel shows them).
class Machine
{
public:
    // sdc is removable and has no partitions, so the whole disk is mounted later as "/dev/sdc";
    // loop0 is marked as not removable.
    Machine()
    {
        disk(QStringLiteral("sda"), false, {QStringLiteral("sda1"), QStringLiteral("sda2")});
        disk(QStringLiteral("sdb"), true, {QStringLiteral("sdb1")});
        disk(QStringLiteral("sdc"), true, {});
        disk(QStringLiteral("mmcblk0"), true, {QStringLiteral("mmcblk0p1")});
        disk(QStringLiteral("loop0"), false, {});
    }

    QString sysBlock() const { return temp.filePath(QStringLiteral("sys/block")); }
    QString mountTable() const { return temp.filePath(QStringLiteral("mounts")); }

    // QSaveFile writes to a temporary file and renames it on commit, so the probe never reads a
    // half-written table.
    void writeMounts(const QByteArray &text) const
    {
        QSaveFile file(mountTable());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        QVERIFY(file.commit());
    }

    // "\040" is the mount table's octal escape for a blank, so the stick mounts at "/media/user/MY
    // STICK".
    static QByteArray baseMounts()
    {
        return "proc /proc proc rw,relatime 0 0\n"
               "/dev/sda1 / ext4 rw,relatime 0 0\n"
               "tmpfs /tmp tmpfs rw 0 0\n"
               "/dev/sda2 /home ext4 rw 0 0\n"
               "/dev/sdb1 /media/user/MY\\040STICK vfat rw 0 0\n"
               "/dev/mmcblk0p1 /media/user/CARD exfat rw 0 0\n"
               "/dev/loop0 /snap/core squashfs ro 0 0\n";
    }

    QTemporaryDir temp;

private:
    // Each disk gets a folder holding its removable flag ("1" or "0"), with one sub-folder for
    // each partition.
    void disk(const QString &name, bool removable, const QStringList &partitions)
    {
        QDir sys(sysBlock());
        QVERIFY(sys.mkpath(name));
        QSaveFile flag(sys.filePath(name + QStringLiteral("/removable")));
        QVERIFY(flag.open(QIODevice::WriteOnly));
        flag.write(removable ? "1\n" : "0\n");
        QVERIFY(flag.commit());
        for (const QString &partition : partitions)
            QVERIFY(sys.mkpath(name + QLatin1Char('/') + partition));
    }
};

class tst_LinuxDriveProbe : public QObject
{
    Q_OBJECT
private slots:
    void parseMountTable_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("devices");
        QTest::addColumn<QStringList>("mountPoints");
        // The three octal escapes decode to a blank, a tab and a backslash.
        QTest::newRow("escapes") << QByteArray("/dev/sdb1 /media/a\\040b\\011c\\134d vfat rw 0 0\n")
                                 << QStringList{"/dev/sdb1"} << QStringList{"/media/a b\tc\\d"};
        // "\09" is not three octal digits, so it is kept as written.
        QTest::newRow("broken escape kept") << QByteArray("/dev/sdb1 /media/x\\09 vfat rw 0 0")
                                            << QStringList{"/dev/sdb1"} << QStringList{"/media/x\\09"};
        // Double slashes, "." parts and the closing slash are removed: "/media//x/./" becomes
        // "/media/x".
        QTest::newRow("closing slash and dots cleaned")
            << QByteArray("/dev/sdb1 /media//x/./ vfat rw 0 0") << QStringList{"/dev/sdb1"} << QStringList{"/media/x"};
        // Blank lines, a one-field line, a relative mount point and a line of stray bytes are all
        // skipped, leaving only the last line.
        QTest::newRow("garbage lines skipped")
            << QByteArray("\n   \nonlyonefield\nnone relative/point tmpfs\n\x01\xff\x80 \xfe\n/dev/sda1 / ext4 rw 0 0")
            << QStringList{"/dev/sda1"} << QStringList{"/"};
        QTest::newRow("empty") << QByteArray() << QStringList{} << QStringList{};
    }

    void parseMountTable()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, devices);
        QFETCH(QStringList, mountPoints);
        const auto mounts = LinuxDriveProbe::parseMountTable(text);
        QStringList gotDevices, gotPoints;
        for (const auto &m : mounts) {
            gotDevices << m.device;
            gotPoints << m.mountPoint;
        }
        QCOMPARE(gotDevices, devices);
        QCOMPARE(gotPoints, mountPoints);
    }

    void drives()
    {
        Machine machine;
        machine.writeMounts(Machine::baseMounts());
        LinuxDriveProbe probe(machine.mountTable(), machine.sysBlock());
        // Media come back sorted, with a closing slash and escapes decoded (CARD before MY STICK,
        // unlike the table's order). The drive list is "/" followed by those media, so /home,
        // tmpfs and the loop device do not appear.
        QCOMPARE(probe.removableMedia(), (QStringList{"/media/user/CARD/", "/media/user/MY STICK/"}));
        QCOMPARE(probe.drives(), (QStringList{"/", "/media/user/CARD/", "/media/user/MY STICK/"}));
    }

    void isRemovable_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("expected");
        QTest::newRow("root") << "/" << false;
        QTest::newRow("fixed disk folder") << "/home/user/reports" << false;
        QTest::newRow("stick root with slash") << "/media/user/MY STICK/" << true;
        QTest::newRow("stick root") << "/media/user/MY STICK" << true;
        QTest::newRow("folder on stick") << "/media/user/MY STICK/data/2026" << true;
        QTest::newRow("memory card partition") << "/media/user/CARD/x" << true;
        // A mount point is a parent only up to a slash, so "CARDS" does not match the "CARD"
        // mount.
        QTest::newRow("name prefix is no parent") << "/media/user/CARDS/x" << false;
        QTest::newRow("not a block device") << "/tmp/x" << false;
        // loop0's flag is "0", so its mount counts as fixed.
        QTest::newRow("loop device") << "/snap/core" << false;
        QTest::newRow("relative") << "media/user/CARD" << false;
        QTest::newRow("empty") << "" << false;
    }

    void isRemovable()
    {
        QFETCH(QString, path);
        QFETCH(bool, expected);
        Machine machine;
        machine.writeMounts(Machine::baseMounts());
        LinuxDriveProbe probe(machine.mountTable(), machine.sysBlock());
        QCOMPARE(probe.isRemovable(path), expected);
    }

    // A medium mounted over a fixed disk's folder hides it, and the other way round.
    void laterMountWins()
    {
        Machine machine;
        machine.writeMounts("/dev/sda1 / ext4 rw 0 0\n/dev/sdb1 /mnt ext4 rw 0 0\n/dev/sda2 /mnt ext4 rw 0 0\n");
        LinuxDriveProbe probe(machine.mountTable(), machine.sysBlock());
        QVERIFY(!probe.isRemovable(QStringLiteral("/mnt/x")));
        machine.writeMounts("/dev/sda1 / ext4 rw 0 0\n/dev/sda2 /mnt ext4 rw 0 0\n/dev/sdb1 /mnt ext4 rw 0 0\n");
        QVERIFY(probe.isRemovable(QStringLiteral("/mnt/x")));
    }

    void missingSources()
    {
        // With neither source readable, the drive list falls back to "/" alone and nothing is
        // removable.
        LinuxDriveProbe probe(QStringLiteral("/nonexistent/mounts"), QStringLiteral("/nonexistent/block"));
        QCOMPARE(probe.drives(), QStringList{QStringLiteral("/")});
        QVERIFY(probe.removableMedia().isEmpty());
        QVERIFY(!probe.isRemovable(QStringLiteral("/media/x")));
    }

    void watcherReportsArrivalAndRemoval()
    {
        Machine machine;
        machine.writeMounts(Machine::baseMounts());
        MountTableWatcher watcher(std::make_unique<LinuxDriveProbe>(machine.mountTable(), machine.sysBlock()));
        QSignalSpy added(&watcher, &MediaWatcher::deviceAdded);
        QSignalSpy removed(&watcher, &MediaWatcher::deviceRemoved);

        // Not started: nothing is reported.
        machine.writeMounts(Machine::baseMounts() + "/dev/sdc /media/user/NEW vfat rw 0 0\n");
        // The rescan is called directly instead of waiting for a timer; before start it reports
        // nothing.
        watcher.rescan();
        QCOMPARE(added.count(), 0);

        machine.writeMounts(Machine::baseMounts());
        QVERIFY(watcher.start());
        QVERIFY(watcher.isRunning());
        // A mounts file other than the system's is expected to be polled, not watched by kernel
        // notice.
        QVERIFY(!watcher.usesKernelNotice());
        watcher.rescan();
        QCOMPARE(added.count(), 0); // what was mounted at start is no arrival

        // Two mounts are added, but only sdc is removable, so one arrival is reported, with a
        // closing slash; /mnt/backup on sda2 is fixed.
        machine.writeMounts(Machine::baseMounts()
                            + "/dev/sdc /media/user/NEW vfat rw 0 0\n"
                              "/dev/sda2 /mnt/backup ext4 rw 0 0\n");
        watcher.rescan();
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.takeFirst().first().toString(), QStringLiteral("/media/user/NEW/"));

        // CARD and MY STICK disappear and are reported in sorted order; the fixed mounts that
        // vanish raise no signal, and NEW stays.
        machine.writeMounts("/dev/sda1 / ext4 rw 0 0\n/dev/sdc /media/user/NEW vfat rw 0 0\n");
        watcher.rescan();
        QCOMPARE(removed.count(), 2);
        QCOMPARE(removed.at(0).first().toString(), QStringLiteral("/media/user/CARD/"));
        QCOMPARE(removed.at(1).first().toString(), QStringLiteral("/media/user/MY STICK/"));
        QCOMPARE(added.count(), 0);

        // After stop, changes in the table are not reported.
        QVERIFY(watcher.stop());
        machine.writeMounts(Machine::baseMounts());
        watcher.rescan();
        QCOMPARE(added.count(), 0);
    }

    void watcherPollsAFile()
    {
        Machine machine;
        machine.writeMounts("/dev/sda1 / ext4 rw 0 0\n");
        MountTableWatcher watcher(std::make_unique<LinuxDriveProbe>(machine.mountTable(), machine.sysBlock()));
        // A 20 ms interval lets QTRY_COMPARE see the change well within its default timeout.
        watcher.setPollInterval(20);
        QSignalSpy added(&watcher, &MediaWatcher::deviceAdded);
        watcher.start();
        machine.writeMounts("/dev/sda1 / ext4 rw 0 0\n/dev/sdb1 /media/STICK vfat rw 0 0\n");
        QTRY_COMPARE(added.count(), 1);
    }

    void watcherUsesKernelNoticeForProc()
    {
        // Built with defaults, it is expected to watch the system's table by kernel notice rather
        // than by polling.
        MountTableWatcher watcher;
        QVERIFY(watcher.start());
        QVERIFY(watcher.usesKernelNotice());
        QVERIFY(watcher.stop());
        QVERIFY(!watcher.isRunning());
    }
};

QTEST_GUILESS_MAIN(tst_LinuxDriveProbe)
#include "tst_LinuxDriveProbe.moc"
