/*
 * Tests FileSystemHelper against a fake drive probe and a fake media watcher, which make wires
 * into a fresh helper for each test. The fixture keeps raw pointers to both fakes, so a test can
 * change the mounted drives or report devices after the helper has taken them. The tests cover
 * path writability, file-URL conversion, folder creation, the folder a dialog opens in, the drive
 * lists and their change signal, and the device signals, which pass only while the notifier runs.
 * They also cover the force-mount property, a helper built without a watcher, and one run against
 * the real machine.
 */
#include "FakeDriveProbe.h"
#include "FakeMediaWatcher.h"
#include "FileSystemHelper.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class tst_FileSystemHelper : public QObject
{
    Q_OBJECT

    struct Fixture
    {
        // Kept so a test can change the fake's lists after the probe has been moved into the
        // helper.
        FakeDriveProbe *probe = nullptr;
        FakeMediaWatcher *watcher = nullptr;
        std::unique_ptr<FileSystemHelper> helper;
    };

    // Without a removable list, the fake's isRemovable returns false for every path.
    static Fixture make(const QStringList &drives, const QStringList &removable = {})
    {
        Fixture f;
        auto probe = std::make_unique<FakeDriveProbe>();
        probe->driveRoots = drives;
        probe->removableRoots = removable;
        // The raw pointer must be taken before the std::move below, because the move empties
        // probe.
        f.probe = probe.get();
        f.watcher = new FakeMediaWatcher;
        f.helper = std::make_unique<FileSystemHelper>(std::move(probe), f.watcher);
        return f;
    }

private slots:
    // Only an existing folder or file given as a plain local path is expected to pass.
    void pathIsWritable_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("asUrl");
        QTest::addColumn<bool>("expected");
        QTest::newRow("folder") << "dir" << false << true;
        QTest::newRow("file") << "dir/file.txt" << false << true;
        // The file-URL text of an existing folder is expected to fail, because it is not a path.
        QTest::newRow("folder as URL text") << "dir" << true << false;
        QTest::newRow("missing") << "nothing/here" << false << false;
        QTest::newRow("empty") << QString() << false << false;
    }

    void pathIsWritable()
    {
        QFETCH(QString, relative);
        QFETCH(bool, asUrl);
        QFETCH(bool, expected);
        // Each row gets its own temporary folder holding dir/file.txt, so no row sees another
        // row's files.
        QTemporaryDir temp;
        QVERIFY(QDir(temp.path()).mkpath(QStringLiteral("dir")));
        QFile file(temp.filePath(QStringLiteral("dir/file.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        // The empty row stays empty instead of being joined onto the temporary folder's path.
        QString path = relative.isEmpty() ? QString() : temp.filePath(relative);
        if (asUrl)
            path = QUrl::fromLocalFile(path).toString();
        auto f = make({QStringLiteral("/")});
        QCOMPARE(f.helper->pathIsWritable(path), expected);
    }

    void urlToLocalPath_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<QString>("expected");
        // Percent escapes are decoded, for example "%20" becomes a blank and "%3C" becomes "<",
        // while "+", "(" and "[" pass through unchanged.
        QTest::newRow("plain") << QUrl(QStringLiteral("file:///tmp/reports")) << "/tmp/reports";
        QTest::newRow("blank and special characters")
            << QUrl(QStringLiteral("file:///tmp/a%20b/%3Cx%26y%3E+(1)[2]")) << "/tmp/a b/<x&y>+(1)[2]";
        QTest::newRow("closing slash kept") << QUrl(QStringLiteral("file:///media/STICK/")) << "/media/STICK/";
        // Only file URLs convert; any other scheme, a relative URL and an empty URL all give an
        // empty string.
        QTest::newRow("other scheme") << QUrl(QStringLiteral("https://example.org/x")) << QString();
        QTest::newRow("relative, no scheme") << QUrl(QStringLiteral("folder/x")) << QString();
        QTest::newRow("empty") << QUrl() << QString();
    }

    void urlToLocalPath()
    {
        QFETCH(QUrl, url);
        QFETCH(QString, expected);
        auto f = make({QStringLiteral("/")});
        QCOMPARE(f.helper->urlToLocalPath(url), expected);
    }

    // The URL a file dialog hands over, converted, passes the writability test.
    void convertedUrlIsWritable()
    {
        QTemporaryDir temp;
        // These characters need escaping in a URL, so the URL text differs from the path, and only
        // the converted form may pass.
        const QString folder = temp.filePath(QStringLiteral("<a&b> (1)+[2]"));
        QVERIFY(QDir().mkpath(folder));
        auto f = make({QStringLiteral("/")});
        const QUrl url = QUrl::fromLocalFile(folder);
        QVERIFY(!f.helper->pathIsWritable(url.toString()));
        QVERIFY(f.helper->pathIsWritable(f.helper->urlToLocalPath(url)));
    }

    void createPath_data()
    {
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("makeAbsolute");
        QTest::addColumn<bool>("expected");
        // Nested folders are made in one call, and an existing folder still counts as success.
        QTest::newRow("new nested folders") << "a/b/c" << true << true;
        QTest::newRow("existing folder") << "existing" << true << true;
        QTest::newRow("special characters") << "<x&y> (1)+[2]" << true << true;
        // A file named like a folder inside the path blocks creation.
        QTest::newRow("a file is in the way") << "existing/file.txt/sub" << true << false;
        QTest::newRow("relative path refused") << "relative/one" << false << false;
        QTest::newRow("empty") << QString() << false << false;
    }

    void createPath()
    {
        QFETCH(QString, relative);
        QFETCH(bool, makeAbsolute);
        QFETCH(bool, expected);
        QTemporaryDir temp;
        QVERIFY(QDir(temp.path()).mkpath(QStringLiteral("existing")));
        QFile file(temp.filePath(QStringLiteral("existing/file.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The working folder is restored before any QCOMPARE, because a failed compare returns at
        // once and would otherwise leave later tests inside the deleted temporary folder.
        const QString before = QDir::currentPath();
        // A relative path must not land below the working folder either.
        QVERIFY(QDir::setCurrent(temp.path()));

        auto f = make({QStringLiteral("/")});
        // Rows with makeAbsolute off pass their text unchanged as a relative path.
        const QString path = makeAbsolute ? temp.filePath(relative) : relative;
        const bool result = f.helper->createPath(path);
        QDir::setCurrent(before);

        QCOMPARE(result, expected);
        if (expected)
            QVERIFY(QFileInfo(path).isDir());
        // A refused relative path must leave nothing behind, neither under the working folder (the
        // temporary one) nor under the root.
        if (!makeAbsolute && !relative.isEmpty()) {
            QVERIFY(!QFileInfo::exists(temp.filePath(relative)));
            QVERIFY(!QFileInfo::exists(QStringLiteral("/") + relative));
        }
    }

    // Where a dialog can open: the folder, its nearest existing parent, the home
    // folder for a relative or rootless path; other URLs unchanged.
    void existingFolder_data()
    {
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("expected");
        // "@" stands for the temporary folder and "~" for the home folder; the lambda in the test
        // turns both into file URLs.
        QTest::newRow("existing") << "@/existing"
                                  << "@/existing";
        QTest::newRow("missing below an existing folder") << "@/existing/Desktop"
                                                          << "@/existing";
        QTest::newRow("missing twice") << "@/gone/deeper"
                                       << "@";
        QTest::newRow("a file is no folder") << "@/existing/file.txt"
                                             << "@/existing";
        // A file URL with a relative path is expected to fall back to the home folder.
        QTest::newRow("relative") << "file:relative/one"
                                  << "~";
        QTest::newRow("not a local file") << "https://example.org/x"
                                          << "https://example.org/x";
    }

    void existingFolder()
    {
        QFETCH(QString, given);
        QFETCH(QString, expected);
        QTemporaryDir temp;
        QVERIFY(QDir(temp.path()).mkpath(QStringLiteral("existing")));
        QFile file(temp.filePath(QStringLiteral("existing/file.txt")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // Builds the URL for a row, for example "@/existing" becomes the file URL of the temporary
        // path followed by "/existing", "~" becomes the home folder, and any other text is parsed
        // as a URL as it stands.
        auto url = [&](const QString &text) {
            if (text.startsWith(QLatin1Char('@')))
                return QUrl::fromLocalFile(temp.path() + text.mid(1));
            if (text == QLatin1String("~"))
                return QUrl::fromLocalFile(QDir::homePath());
            return QUrl(text);
        };
        auto f = make({QStringLiteral("/")});
        QCOMPARE(f.helper->existingFolder(url(given)), url(expected));
    }

    // The getter and the drivesList property must agree with the probe, and reading the list must
    // not emit drivesListChanged.
    void drivesListStableWithoutSignal()
    {
        auto f = make({QStringLiteral("/"), QStringLiteral("/media/CARD/"), QStringLiteral("/media/STICK/")});
        QSignalSpy changed(f.helper.get(), &FileSystemHelper::drivesListChanged);
        const QStringList first = f.helper->getDrivesList();
        QCOMPARE(first, f.probe->driveRoots);
        QCOMPARE(f.helper->property("drivesList").toStringList(), first);
        QCOMPARE(changed.count(), 0);
    }

    void removableDrives_data()
    {
        QTest::addColumn<QStringList>("drives");
        QTest::addColumn<QStringList>("removable");
        QTest::addColumn<QStringList>("expected");
        const QString root = QStringLiteral("/");
        const QString card = QStringLiteral("/media/CARD/");
        const QString stick = QStringLiteral("/media/STICK/");
        const QString disk = QStringLiteral("/mnt/disk/");
        QTest::newRow("none") << QStringList{root, disk} << QStringList{} << QStringList{};
        // The result follows the drive order (card before stick), not the order of the removable
        // list.
        QTest::newRow("in drive order") << QStringList{root, card, disk, stick} << QStringList{stick, card}
                                        << QStringList{card, stick};
        // A removable root that is not among the drives is left out.
        QTest::newRow("removable but not mounted") << QStringList{root} << QStringList{stick} << QStringList{};
    }

    void removableDrives()
    {
        QFETCH(QStringList, drives);
        QFETCH(QStringList, removable);
        QFETCH(QStringList, expected);
        auto f = make(drives, removable);
        QCOMPARE(f.helper->getRemoveableDrivesList(), expected);
        // The property name is spelled exactly as the helper declares it.
        QCOMPARE(f.helper->property("removeAbleDrives").toStringList(), expected);
    }

    // The watcher is not started until startNotifier runs, so the first report produces no signal.
    void deviceSignalsOnlyWhileNotifierRuns()
    {
        auto f = make({QStringLiteral("/")});
        QSignalSpy added(f.helper.get(), &FileSystemHelper::deviceAdded);
        QSignalSpy removed(f.helper.get(), &FileSystemHelper::deviceRemoved);
        QSignalSpy changed(f.helper.get(), &FileSystemHelper::drivesListChanged);

        f.watcher->reportAdded(QStringLiteral("/media/STICK/"));
        QCOMPARE(added.count() + changed.count(), 0);

        f.helper->startNotifier();
        // These connections record the order in which all three signals arrive.
        QStringList order;
        connect(f.helper.get(), &FileSystemHelper::deviceAdded, this, [&] { order << "added"; });
        connect(f.helper.get(), &FileSystemHelper::deviceRemoved, this, [&] { order << "removed"; });
        connect(f.helper.get(), &FileSystemHelper::drivesListChanged, this, [&] { order << "changed"; });

        // The fake's lists change before the report, so the helper's refresh after the signal
        // already sees the stick.
        f.probe->driveRoots << QStringLiteral("/media/STICK/");
        f.probe->removableRoots << QStringLiteral("/media/STICK/");
        f.watcher->reportAdded(QStringLiteral("/media/STICK/"));
        QCOMPARE(added.count(), 1);
        QCOMPARE(added.first().first().toString(), QStringLiteral("/media/STICK/"));
        QVERIFY(f.helper->getDrivesList().contains(QStringLiteral("/media/STICK/")));
        QCOMPARE(f.helper->getRemoveableDrivesList(), QStringList{QStringLiteral("/media/STICK/")});

        f.probe->driveRoots = QStringList{QStringLiteral("/")};
        f.probe->removableRoots.clear();
        f.watcher->reportRemoved(QStringLiteral("/media/STICK/"));
        QCOMPARE(removed.count(), 1);
        // Each device signal is followed by exactly one drivesListChanged.
        QCOMPARE(order, (QStringList{"added", "changed", "removed", "changed"}));
        QCOMPARE(f.helper->getDrivesList(), QStringList{QStringLiteral("/")});

        // After stopNotifier, a report must not raise deviceAdded again.
        f.helper->stopNotifier();
        f.watcher->reportAdded(QStringLiteral("/media/STICK/"));
        QCOMPARE(added.count(), 1);
    }

    // The setter emits only on a real change, so setting true twice gives one signal, and
    // setProperty goes through the same setter.
    void forceMountSignalsOnChangeOnly()
    {
        auto f = make({QStringLiteral("/")});
        QSignalSpy spy(f.helper.get(), &FileSystemHelper::orvexForceMountChanged);
        f.helper->setOrvexForceMount(true);
        f.helper->setOrvexForceMount(true);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.first().first().toBool(), true);
        QVERIFY(f.helper->orvexForceMount());
        f.helper->setProperty("orvexForceMount", false);
        QCOMPARE(spy.count(), 2);
    }

    void missingWatcherIsReported()
    {
        // Set before the calls, so the critical message is matched; the test fails if the message
        // never comes.
        QTest::ignoreMessage(QtCriticalMsg, "usb notifier is null!");
        auto probe = std::make_unique<FakeDriveProbe>();
        // The fake's default drive list is just "/", which is the expected result below.
        FileSystemHelper helper(std::move(probe), nullptr);
        helper.startNotifier();
        helper.stopNotifier();
        QCOMPARE(helper.getDrivesList(), QStringList{QStringLiteral("/")});
    }

    // The machine's own drives: the root comes first, every entry is a folder root.
    void machineDrives()
    {
        // Built without fakes, so the drive list comes from the machine the test runs on.
        FileSystemHelper helper;
        const QStringList drives = helper.getDrivesList();
        QVERIFY(!drives.isEmpty());
        QCOMPARE(drives.first(), QStringLiteral("/"));
        for (const QString &drive : drives)
            QVERIFY2(drive.endsWith(QLatin1Char('/')) && QFileInfo(drive).isDir(), qPrintable(drive));
        QVERIFY(!helper.isRemoveableDrive(QStringLiteral("/")));
    }
};

// QTEST_GUILESS_MAIN creates a QCoreApplication only, without a GUI.
QTEST_GUILESS_MAIN(tst_FileSystemHelper)
#include "tst_FileSystemHelper.moc"
