/*
 * Holds the group list and feeds it in two ways. The host's addGroup and addDataSource only record
 * groups and sources that already exist. appendDataSource first creates the source's database file
 * and registers the source only if that worked. Creation runs refusal, a chain of checks on path,
 * folder, existing file and driver, then createDatabaseFile, which claims the name exclusively,
 * writes through a temporary SQL connection and checks the header. Icons and the current selection
 * are passed to the group found by name.
 */
#include "DataSourceManager.h"

#include "DataSource.h"
#include "DataSourceGroup.h"
#include "DataSourceGroupList.h"
#include "PlatformLog.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace QZV {
namespace Platform {

namespace {

// Creates an empty database file at an absolute path whose folder exists.
// Returns an empty text on success, otherwise the reason; on failure no file
// is left behind.
QString createDatabaseFile(const QString &path, const QString &driver)
{
    // Taking the name exclusively first means an existing file, or one that
    // appears meanwhile, is never opened, let alone overwritten.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QStringLiteral("cannot create the file: %1").arg(file.errorString());
    file.close();

    // Each call takes a distinct connection name from a process-wide counter, so concurrent calls
    // never share or replace one another's named connection.
    static QAtomicInteger<quint64> serial;
    const QString connection = QStringLiteral("paperline-new-source-%1").arg(serial.fetchAndAddRelaxed(1));
    QString reason;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(driver, connection);
        db.setDatabaseName(path);
        if (!db.open()) {
            reason = QStringLiteral("cannot open the database: %1").arg(db.lastError().text());
        } else {
            // SQLite writes its header only with the first change.
            QSqlQuery query(db);
            if (!query.exec(QStringLiteral("PRAGMA user_version = 1")))
                reason = QStringLiteral("cannot write the database: %1").arg(query.lastError().text());
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);

    // After a clean close, the first 16 bytes must match the SQLite header, so a driver that
    // accepted the path but wrote no database still counts as a failure.
    if (reason.isEmpty()) {
        QFile check(path);
        if (!check.open(QIODevice::ReadOnly) || check.read(16) != QByteArray("SQLite format 3\0", 16))
            reason = QStringLiteral("the database file was not written");
    }
    // Any failure, from opening the database to the header check, deletes the file; the exclusive
    // create above means that file can only be the one this call made.
    if (!reason.isEmpty())
        QFile::remove(path);
    return reason;
}

// Why a database file cannot be created at this path, or an empty text.
QString refusal(const QString &path, const QString &driver)
{
    if (path.isEmpty())
        return QStringLiteral("no database file named");
    if (!QDir::isAbsolutePath(path))
        return QStringLiteral("the path is not absolute");
    // Splitting on '/' rejects a whole ".." part, e.g. "/data/../etc/x.db", while a name such as
    // "a..b.db" passes.
    if (path.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return QStringLiteral("the path leaves its folder");
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        return QStringLiteral("the folder does not exist");
    if (!folder.isWritable())
        return QStringLiteral("the folder is read-only");
    // isSymLink also catches a dangling link, for which exists() reports false.
    if (info.exists() || info.isSymLink())
        return QStringLiteral("the file exists already");
    if (!QSqlDatabase::isDriverAvailable(driver))
        return QStringLiteral("the database driver \"%1\" is not installed").arg(driver);
    return QString();
}

} // namespace

struct DataSourceManager::Private
{
    DataSourceGroupList *groups = nullptr;
};

DataSourceManager::DataSourceManager(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    // The list is a child of the manager and marked C++-owned, so QML never deletes it through the
    // groupList property.
    d->groups = new DataSourceGroupList(this);
    QQmlEngine::setObjectOwnership(d->groups, QQmlEngine::CppOwnership);
}

DataSourceManager::~DataSourceManager() = default;

DataSourceGroupList *DataSourceManager::groupList() const
{
    return d->groups;
}

QObject *DataSourceManager::groupListObject() const
{
    return d->groups;
}

QString DataSourceManager::generateUUID() const
{
    return QUuid::createUuid().toString();
}

QObject *DataSourceManager::appendDataSource(const QString &groupName, const QVariantMap &config)
{
    const QString path = config.value(QStringLiteral("databaseName")).toString();
    const QString driver = config.value(QStringLiteral("databaseDriver")).toString();
    // The checks stop at the first reason, and creation runs only when all of them pass. A failure
    // returns before ensureGroup is called, so a refused source never creates its group.
    QString reason = refusal(path, driver);
    if (reason.isEmpty())
        reason = createDatabaseFile(path, driver);
    if (!reason.isEmpty()) {
        qCWarning(lcPlatform, "New data source \"%s\" not created: %s", qUtf8Printable(path), qUtf8Printable(reason));
        return nullptr;
    }
    return addDataSource(groupName, config);
}

void DataSourceManager::changeGroupIcon(const QString &groupName, const QString &icon)
{
    DataSourceGroup *group = d->groups->group(groupName);
    if (!group) {
        qCWarning(lcPlatform, "No data source group \"%s\" to show the icon \"%s\"", qUtf8Printable(groupName),
                  qUtf8Printable(icon));
        return;
    }
    group->setIcon(icon);
}

DataSourceGroup *DataSourceManager::addGroup(const QString &groupName)
{
    return d->groups->ensureGroup(groupName);
}

DataSource *DataSourceManager::addDataSource(const QString &groupName, const QVariantMap &config)
{
    // ensureGroup returns the existing group or a new one, so an unknown name gets a new group as
    // the last row.
    return d->groups->ensureGroup(groupName)->append(config);
}

void DataSourceManager::setCurrent(const QString &groupName, int sourceIndex)
{
    d->groups->setCurrentGroup(groupName);
    // For an unknown name setCurrentGroup has already cleared the selection, and no group's index
    // is touched.
    if (DataSourceGroup *group = d->groups->group(groupName))
        group->setCurrentIndex(sourceIndex);
}

} // namespace Platform
} // namespace QZV
