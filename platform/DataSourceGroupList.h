#pragma once

#include <QAbstractListModel>

namespace QZV {
namespace Platform {

class DataSourceGroup;

// The groups of the data-source manager as a list model (role groupName), with
// the group the user selected. The list owns its groups.
class DataSourceGroupList : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(QObject *currentItem READ currentItem NOTIFY currentItemChanged)

public:
    enum Role {
        GroupNameRole = Qt::UserRole + 1
    };

    explicit DataSourceGroupList(QObject *parent = nullptr);

    int count() const;
    QObject *currentItem() const;

    // The group of that name, null when there is none.
    Q_INVOKABLE QObject *getGroupObjectByName(const QString &name) const;

    DataSourceGroup *group(const QString &name) const;
    // Appends a group of that name as the last row, or returns the existing one.
    DataSourceGroup *ensureGroup(const QString &name);
    // Selects the group of that name; an unknown name selects none.
    void setCurrentGroup(const QString &name);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();
    void currentItemChanged();

private:
    QList<DataSourceGroup *> m_groups;
    DataSourceGroup *m_current = nullptr;
};

} // namespace Platform
} // namespace QZV
