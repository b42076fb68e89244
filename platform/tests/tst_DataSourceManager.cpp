/*
 * Tests the data-source manager. The cases cover the host-side calls that register existing
 * sources and choose the current one, the group list's model rules, and UUID creation. They also
 * check that appendDataSource creates a fresh SQLite file and registers it, and that each refusal
 * leaves the disk and the model untouched. The rest covers group icon changes and the manager the
 * platform publishes to QML. The fill helper builds the two-group state most cases start from.
 */
#include "DataSource.h"
#include "DataSourceGroup.h"
#include "DataSourceGroupList.h"
#include "DataSourceManager.h"
#include "QZV/Platform.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <unistd.h>

using QZV::Platform::DataSource;
using QZV::Platform::DataSourceGroup;
using QZV::Platform::DataSourceManager;

namespace {

// Builds a source record pointing at path; each call draws a new UUID, so two records for one path
// still differ.
QVariantMap record(const QString &path, const QString &name = QStringLiteral("Site 4"),
                   const QString &driver = QStringLiteral("QSQLITE"))
{
    // Keys in the order the export screens fill them.
    QVariantMap config;
    config.insert(QStringLiteral("databaseDriver"), driver);
    config.insert(QStringLiteral("databaseName"), path);
    config.insert(QStringLiteral("sourceName"), name);
    config.insert(QStringLiteral("sourceUUID"), QUuid::createUuid().toString());
    config.insert(QStringLiteral("isRemovable"), true);
    config.insert(QStringLiteral("isExternal"), true);
    config.insert(QStringLiteral("sourceType"), QStringLiteral("Database"));
    return config;
}

// Reads at most 16 bytes, the length of the SQLite file header. A file that cannot be opened gives
// an empty array.
QByteArray header(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(16) : QByteArray();
}

// A manager as the host fills it: two groups, the current source in the second.
void fill(DataSourceManager &manager)
{
    // Workspace is added first and so sits at row 0, with Archive at row 1.
    manager.addDataSource(QStringLiteral("Workspace"), record(QStringLiteral("/db/work.qzv"), QStringLiteral("Work")));
    manager.addDataSource(QStringLiteral("Archive"), record(QStringLiteral("/db/a.qzv"), QStringLiteral("A")));
    manager.addDataSource(QStringLiteral("Archive"), record(QStringLiteral("/db/b.qzv"), QStringLiteral("B")));
    // Index 1 in Archive is B, so the current group is Archive and its current source is B.
    manager.setCurrent(QStringLiteral("Archive"), 1);
}

} // namespace

// Each slot is one test case; a slot ending in _data supplies the rows for the slot of the same
// name.
class tst_DataSourceManager : public QObject
{
    Q_OBJECT

private slots:
    void startsEmpty();
    void hostFillsGroupsAndChoice();
    void lookupsOutOfRangeGiveNull();
    void generateUUIDIsBracedAndNew();
    void appendCreatesDatabaseAndRegisters();
    void appendToNewGroupKeepsCurrentChoice();
    void appendRefuses_data();
    void appendRefuses();
    void appendRefusesUnwritableFolder_data();
    void appendRefusesUnwritableFolder();
    void changeGroupIcon();
    void publishedByThePlatform();
};

void tst_DataSourceManager::startsEmpty()
{
    // A fresh manager has no rows and no current group, and lookups by name give null.
    DataSourceManager manager;
    QCOMPARE(manager.groupList()->count(), 0);
    QCOMPARE(manager.groupList()->rowCount(), 0);
    QVERIFY(!manager.groupList()->currentItem());
    QVERIFY(!manager.groupList()->getGroupObjectByName(QStringLiteral("Workspace")));
}

void tst_DataSourceManager::hostFillsGroupsAndChoice()
{
    DataSourceManager manager;
    // The tester is attached before fill, so every row insertion that fill causes is checked
    // against the model rules and reported as a test failure.
    QAbstractItemModelTester tester(manager.groupList(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    fill(manager);
    auto *list = manager.groupList();
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->roleNames().value(QZV::Platform::DataSourceGroupList::GroupNameRole), QByteArray("groupName"));
    QCOMPARE(list->data(list->index(0), QZV::Platform::DataSourceGroupList::GroupNameRole).toString(),
             QStringLiteral("Workspace"));
    QCOMPARE(list->data(list->index(1), QZV::Platform::DataSourceGroupList::GroupNameRole).toString(),
             QStringLiteral("Archive"));

    auto *archive = qobject_cast<DataSourceGroup *>(list->getGroupObjectByName(QStringLiteral("Archive")));
    QVERIFY(archive);
    QCOMPARE(list->currentItem(), archive);
    QCOMPARE(archive->name(), QStringLiteral("Archive"));
    QCOMPARE(archive->count(), 2);
    // sourceList gives the source names in the order they were added.
    QCOMPARE(archive->sourceList(), QStringList({QStringLiteral("A"), QStringLiteral("B")}));
    auto *b = qobject_cast<DataSource *>(archive->getOffspringObjectByIndex(1));
    QVERIFY(b);
    QCOMPARE(archive->currentItem(), b);
    QCOMPARE(b->name(), QStringLiteral("B"));
    QCOMPARE(b->config().value(QStringLiteral("databaseName")).toString(), QStringLiteral("/db/b.qzv"));
    // Every object handed to QML stays with the manager.
    QCOMPARE(QQmlEngine::objectOwnership(archive), QQmlEngine::CppOwnership);
    QCOMPARE(QQmlEngine::objectOwnership(b), QQmlEngine::CppOwnership);
    QCOMPARE(QQmlEngine::objectOwnership(list), QQmlEngine::CppOwnership);
}

void tst_DataSourceManager::lookupsOutOfRangeGiveNull()
{
    DataSourceManager manager;
    fill(manager);
    auto *archive = manager.groupList()->group(QStringLiteral("Archive"));
    // Archive holds two sources, so only indexes 0 and 1 are valid; -1 and 2 both give null.
    QVERIFY(!archive->getOffspringObjectByIndex(-1));
    QVERIFY(!archive->getOffspringObjectByIndex(2));
    // Group names match case-sensitively, so archive in lower case finds nothing.
    QVERIFY(!manager.groupList()->getGroupObjectByName(QStringLiteral("archive")));
    // Choosing a group that does not exist clears the current group; Archive does not stay chosen.
    manager.setCurrent(QStringLiteral("Nowhere"), 0);
    QVERIFY(!manager.groupList()->currentItem());
}

void tst_DataSourceManager::generateUUIDIsBracedAndNew()
{
    DataSourceManager manager;
    const QString first = manager.generateUUID();
    // The braced form is what QUuid::toString gives by default, and two calls must never return
    // the same value.
    QVERIFY(first.startsWith(QLatin1Char('{')) && first.endsWith(QLatin1Char('}')));
    QVERIFY(!QUuid::fromString(first).isNull());
    QVERIFY(first != manager.generateUUID());
}

void tst_DataSourceManager::appendCreatesDatabaseAndRegisters()
{
    QTemporaryDir dir;
    DataSourceManager manager;
    fill(manager);
    auto *archive = manager.groupList()->group(QStringLiteral("Archive"));
    QSignalSpy listSpy(archive, &DataSourceGroup::sourceListChanged);

    // A name with spaces and underscores must work as a plain file name inside the scratch folder.
    const QString path = dir.path() + QStringLiteral("/Site 4-Thursday_23_August_2018_14_05_09_CEST.qzv");
    const QVariantMap config = record(path);
    auto *created = qobject_cast<DataSource *>(manager.appendDataSource(QStringLiteral("Archive"), config));
    QVERIFY(created);
    QCOMPARE(QQmlEngine::objectOwnership(created), QQmlEngine::CppOwnership);

    // The 16 bytes are the SQLite header with its trailing NUL, so appendDataSource wrote a real
    // database and not merely an empty file.
    QCOMPARE(header(path), QByteArray("SQLite format 3\0", 16));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(QStringLiteral("PRAGMA user_version"), db);
        QVERIFY(query.next());
        db.close();
    }
    // removeDatabase runs after db has left the block, since a connection still held by a
    // QSqlDatabase would be reported as in use.
    QSqlDatabase::removeDatabase(QStringLiteral("check"));

    // Seen through every member, as the last data source of its group.
    QCOMPARE(created->name(), QStringLiteral("Site 4"));
    QCOMPARE(created->config(), config);
    QCOMPARE(archive->count(), 3);
    QCOMPARE(archive->sourceList().last(), QStringLiteral("Site 4"));
    QCOMPARE(archive->getOffspringObjectByIndex(2), created);
    // One appended source raises sourceListChanged exactly once.
    QCOMPARE(listSpy.count(), 1);
    // The current choice is untouched.
    QCOMPARE(manager.groupList()->currentItem(), archive);
    QCOMPARE(archive->currentItem(), archive->getOffspringObjectByIndex(1));
}

void tst_DataSourceManager::appendToNewGroupKeepsCurrentChoice()
{
    QTemporaryDir dir;
    DataSourceManager manager;
    fill(manager);
    QObject *current = manager.groupList()->currentItem();
    QSignalSpy currentSpy(manager.groupList(), &QZV::Platform::DataSourceGroupList::currentItemChanged);
    QSignalSpy rowsSpy(manager.groupList(), &QAbstractItemModel::rowsInserted);

    // The group name here is the folder path; no group of that name exists, so the append makes a
    // third group.
    QObject *created = manager.appendDataSource(dir.path(), record(dir.path() + QStringLiteral("/x.qzv")));
    QVERIFY(created);
    QCOMPARE(manager.groupList()->count(), 3);
    // rowsInserted fires once, for the new group's row.
    QCOMPARE(rowsSpy.count(), 1);
    auto *group = manager.groupList()->group(dir.path());
    QVERIFY(group);
    QCOMPARE(group->count(), 1);
    QCOMPARE(group->getOffspringObjectByIndex(0), created);
    // The new group gets no current source. The list's current group stays the one fill chose, and
    // currentItemChanged never fires.
    QVERIFY(!group->currentItem());
    QCOMPARE(manager.groupList()->currentItem(), current);
    QCOMPARE(currentSpy.count(), 0);
}

void tst_DataSourceManager::appendRefuses_data()
{
    QTest::addColumn<QString>("relativePath"); // below the scratch folder unless absolute
    QTest::addColumn<QString>("driver");
    QTest::addColumn<bool>("existing"); // a file of that name is there already
    QTest::addColumn<QString>("reason");

    // 300 characters plus .qzv pass the path checks but exceed the usual length limit for one file
    // name, so only creating the file can fail.
    const QString longName = QString(300, QLatin1Char('n')) + QStringLiteral(".qzv");
    // A leading @ marks a path used as given, here a relative one, instead of joined to the
    // scratch folder.
    QTest::newRow("relative path") << QStringLiteral("@relative.qzv") << "QSQLITE" << false << "not absolute";
    // sub exists, so only the dot-dot part can cause this refusal, not a missing folder.
    QTest::newRow("dot-dot part") << QStringLiteral("sub/../x.qzv") << "QSQLITE" << false << "leaves its folder";
    QTest::newRow("missing folder") << QStringLiteral("gone/x.qzv") << "QSQLITE" << false << "does not exist";
    QTest::newRow("file exists") << QStringLiteral("old.qzv") << "QSQLITE" << true << "exists already";
    QTest::newRow("no SQLite 2 driver") << QStringLiteral("old.brosca") << "QSQLITE2" << false << "not installed";
    // An empty driver name matches no installed driver.
    QTest::newRow("unknown driver") << QStringLiteral("x.qzv") << "" << false << "not installed";
    QTest::newRow("name too long") << longName << "QSQLITE" << false << "cannot create the file";
    // An empty relativePath leaves path empty, so the record names no database file at all.
    QTest::newRow("no path") << QString() << "QSQLITE" << false << "no database file";
}

void tst_DataSourceManager::appendRefuses()
{
    QFETCH(QString, relativePath);
    QFETCH(QString, driver);
    QFETCH(bool, existing);
    QFETCH(QString, reason);

    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    QString path;
    // Strips the @ marker; any other non-empty value is joined below the scratch folder.
    if (relativePath.startsWith(QLatin1Char('@')))
        path = relativePath.mid(1);
    else if (!relativePath.isEmpty())
        path = dir.path() + QLatin1Char('/') + relativePath;
    const QByteArray oldBytes("data the user keeps");
    if (existing) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(oldBytes);
    }

    DataSourceManager manager;
    fill(manager);
    // The listing taken before the call includes sub and any pre-made file, so a stray file left
    // after the call makes it differ.
    const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);

    // Each refusal must warn with the quoted path followed by the row's reason; a missing or
    // unmatched warning fails the test.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(QStringLiteral("\"%1\"").arg(path))
                                                          + QStringLiteral(".*") + reason));
    QVERIFY(!manager.appendDataSource(QStringLiteral("Archive"), record(path, QStringLiteral("x"), driver)));

    // Nothing registered, no file left, an existing file untouched.
    QCOMPARE(manager.groupList()->count(), 2);
    QCOMPARE(manager.groupList()->group(QStringLiteral("Archive"))->count(), 2);
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    // x.qzv is the name several rows use; it must not appear even in rows whose path points
    // elsewhere.
    QVERIFY(!QFileInfo::exists(dir.path() + QStringLiteral("/x.qzv")));
    if (existing) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), oldBytes);
    }
}

void tst_DataSourceManager::appendRefusesUnwritableFolder_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("reason");
    // A folder that is a regular file refuses every user, the superuser included.
    QTest::newRow("folder is a regular file") << "file"
                                              << "does not exist";
    // The superuser writes into read-only folders: this cause binds other users only.
    if (::geteuid() != 0)
        QTest::newRow("read-only folder") << "readonly"
                                          << "read-only";
}

void tst_DataSourceManager::appendRefusesUnwritableFolder()
{
    QFETCH(QString, cause);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // Both causes use the name ro. In the file cause, a regular file stands where the folder
    // should be.
    const QString folder = dir.path() + QStringLiteral("/ro");
    const QByteArray oldBytes("a regular file");
    if (cause == QLatin1String("file")) {
        QFile file(folder);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(oldBytes);
    } else {
        QVERIFY(QDir().mkdir(folder));
        // The owner may read and search but not write, so creating x.qzv inside fails for any user
        // but the superuser.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    }
    DataSourceManager manager;
    // The warning is matched by the reason alone, which differs between the two causes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(reason));
    const bool created = manager.appendDataSource(QStringLiteral("g"), record(folder + QStringLiteral("/x.qzv")));
    // Write permission is restored before any check, so a failing QVERIFY does not leave a folder
    // that QTemporaryDir cannot remove.
    if (cause == QLatin1String("readonly"))
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QVERIFY(!created);
    // The group g is not created when the append fails.
    QCOMPARE(manager.groupList()->count(), 0);
    QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/x.qzv")));
    if (cause == QLatin1String("file"))
        QCOMPARE(header(folder), oldBytes);
}

void tst_DataSourceManager::changeGroupIcon()
{
    DataSourceManager manager;
    fill(manager);
    auto *archive = manager.groupList()->group(QStringLiteral("Archive"));
    QSignalSpy spy(archive, &DataSourceGroup::iconChanged);
    manager.changeGroupIcon(QStringLiteral("Archive"), QStringLiteral("USB_On"));
    QCOMPARE(archive->icon(), QStringLiteral("USB_On"));
    // Setting the same icon again emits nothing, so the spy stays at one.
    manager.changeGroupIcon(QStringLiteral("Archive"), QStringLiteral("USB_On"));
    QCOMPARE(spy.count(), 1);

    // An unknown group name draws a warning quoting it, and no group is created for it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("\"/media/NONE\"")));
    manager.changeGroupIcon(QStringLiteral("/media/NONE"), QStringLiteral("USB_On"));
    QCOMPARE(manager.groupList()->count(), 2);
}

void tst_DataSourceManager::publishedByThePlatform()
{
    // Initialize publishes its objects on this engine's root context. The check is that
    // dataSourceManager there is the very object DataSources returns.
    QQmlEngine engine;
    auto platform = QZV::Platform::Platform::Initialize(engine);
    QVERIFY(platform);
    QObject *published = engine.rootContext()->contextProperty(QStringLiteral("dataSourceManager")).value<QObject *>();
    QCOMPARE(published, &platform->DataSources());
    // The program starts with no groups and no current choice.
    QCOMPARE(platform->DataSources().groupList()->count(), 0);
    QVERIFY(!platform->DataSources().groupList()->currentItem());
}

// The platform sets up the form engine, which needs a GUI application.
QTEST_MAIN(tst_DataSourceManager)

#include "tst_DataSourceManager.moc"
