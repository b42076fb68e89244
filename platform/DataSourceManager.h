#pragma once

#include <QObject>
#include <QVariantMap>

#include <memory>

namespace QZV {
namespace Platform {

class DataSource;
class DataSourceGroup;
class DataSourceGroupList;

// The user's data sources in named groups, published to QML as
// `dataSourceManager`. It owns every group and data source it hands out.
//
// The host fills it through the C++ interface (groups, the sources that exist,
// the current choice); the export screens read it and register new targets with
// appendDataSource, which creates the target's database file first.
class DataSourceManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QObject *groupList READ groupListObject CONSTANT)

public:
    explicit DataSourceManager(QObject *parent = nullptr);
    ~DataSourceManager() override;

    DataSourceGroupList *groupList() const;

    // A new identifier as braced text, "{xxxxxxxx-...}".
    Q_INVOKABLE QString generateUUID() const;

    // Creates the empty database file that config.databaseName names with the
    // driver config.databaseDriver, then registers the data source as the last
    // one of the group (made when missing). The current group and data source
    // stay as they are. Returns null, with one warning, when the file cannot be
    // created: relative path or a ".." part, missing or read-only folder, an
    // existing file (never reused), a driver that is not installed, or any
    // failure while creating. Nothing is registered and no file is left then.
    Q_INVOKABLE QObject *appendDataSource(const QString &groupName, const QVariantMap &config);

    // Shows the group with that icon; an unknown group only logs a warning.
    Q_INVOKABLE void changeGroupIcon(const QString &groupName, const QString &icon);

    // Host interface: groups and data sources that already exist (no file is
    // touched) and the user's current choice.
    DataSourceGroup *addGroup(const QString &groupName);
    DataSource *addDataSource(const QString &groupName, const QVariantMap &config);
    // Selects the group and its data source of that row (-1: none).
    void setCurrent(const QString &groupName, int sourceIndex);

private:
    QObject *groupListObject() const;

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Platform
} // namespace QZV
