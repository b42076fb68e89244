#include "FakeDriveProbe.h"
#include "FakeMediaWatcher.h"
#include "FileSystemHelper.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Test-van mode is fixed for the process on first use, so it has a test program
// of its own: the application's "settings" object says isOrvex before any helper exists.
class CountingProbe : public FakeDriveProbe
{
public:
    mutable int mediaReads = 0;
    QStringList removableMedia() const override
    {
        ++mediaReads;
        return FakeDriveProbe::removableMedia();
    }
};

class tst_FileSystemHelperTestVan : public QObject
{
    Q_OBJECT

    QTemporaryDir m_temp;
    std::unique_ptr<QSettings> m_settings;

private slots:
    void initTestCase()
    {
        m_settings = std::make_unique<QSettings>(m_temp.filePath(QStringLiteral("host.ini")), QSettings::IniFormat);
        m_settings->setValue(QStringLiteral("GlobalConfig/isOrvex"), true);
        QCoreApplication::instance()->setProperty("settings", QVariant::fromValue<QObject *>(m_settings.get()));
    }

    void drivesAreTheMountedMedia()
    {
        auto probe = std::make_unique<CountingProbe>();
        probe->driveRoots = QStringList{QStringLiteral("/"), QStringLiteral("/home/")};
        CountingProbe *media = probe.get();
        FileSystemHelper helper(std::move(probe), new FakeMediaWatcher);
        QSignalSpy changed(&helper, &FileSystemHelper::drivesListChanged);

        QVERIFY(helper.getDrivesList().isEmpty());
        QCOMPARE(changed.count(), 0);

        media->removableRoots = QStringList{QStringLiteral("/media/STICK/")};
        QCOMPARE(helper.getDrivesList(), media->removableRoots);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(helper.getDrivesList(), media->removableRoots);
        QCOMPARE(changed.count(), 1);

        media->removableRoots.clear();
        QVERIFY(helper.getDrivesList().isEmpty());
        QCOMPARE(changed.count(), 2);
    }

    void forceMountPollsWhileOn()
    {
        auto probe = std::make_unique<CountingProbe>();
        CountingProbe *media = probe.get();
        auto *watcher = new FakeMediaWatcher;
        FileSystemHelper helper(std::move(probe), watcher);
        helper.startNotifier();
        QSignalSpy changed(&helper, &FileSystemHelper::drivesListChanged);
        QSignalSpy forced(&helper, &FileSystemHelper::orvexForceMountChanged);

        media->removableRoots = QStringList{QStringLiteral("/media/STICK/")};
        const int before = media->mediaReads;
        helper.setOrvexForceMount(true);
        QCOMPARE(forced.count(), 1);
        // One poll at once: it found the stick and refreshed the list.
        QVERIFY(media->mediaReads > before);
        QCOMPARE(changed.count(), 1);

        // The next poll follows about two seconds later.
        const int afterFirst = media->mediaReads;
        QTRY_VERIFY_WITH_TIMEOUT(media->mediaReads > afterFirst, 3000);

        // Switched off: the chain ends at its next tick.
        helper.setOrvexForceMount(false);
        const int afterOff = media->mediaReads;
        // No poll may come any more: longer than one poll interval.
        QTest::qWait(2300);
        QCOMPARE(media->mediaReads, afterOff);
    }
};

QTEST_GUILESS_MAIN(tst_FileSystemHelperTestVan)
#include "tst_FileSystemHelperTestVan.moc"
