/*
 * Keeps the data-source groups as a flat list model with one role, the group name, which also
 * serves as the display role, and a pointer to the selected group. Groups are found by a linear
 * name search. ensureGroup is the only path that adds rows: it makes each group a child of the
 * list and announces it through the row-insertion calls and countChanged.
 */
#include "DataSourceGroupList.h"

#include "DataSourceGroup.h"
#include "PropertyChange.h"

#include <QQmlEngine>

namespace QZV {
namespace Platform {

DataSourceGroupList::DataSourceGroupList(QObject *parent)
    : QAbstractListModel(parent)
{
}

int DataSourceGroupList::count() const
{
    return m_groups.size();
}

QObject *DataSourceGroupList::currentItem() const
{
    return m_current;
}

QObject *DataSourceGroupList::getGroupObjectByName(const QString &name) const
{
    return group(name);
}

DataSourceGroup *DataSourceGroupList::group(const QString &name) const
{
    for (DataSourceGroup *group : m_groups) {
        if (group->name() == name)
            return group;
    }
    return nullptr;
}

DataSourceGroup *DataSourceGroupList::ensureGroup(const QString &name)
{
    if (DataSourceGroup *existing = group(name))
        return existing;
    // The list is the new group's QObject parent, and C++ ownership stops a QML engine from
    // deleting it after a getter hands it to QML.
    auto *created = new DataSourceGroup(name, this);
    QQmlEngine::setObjectOwnership(created, QQmlEngine::CppOwnership);
    beginInsertRows(QModelIndex(), m_groups.size(), m_groups.size());
    m_groups.append(created);
    endInsertRows();
    emit countChanged();
    return created;
}

void DataSourceGroupList::setCurrentGroup(const QString &name)
{
    // An unknown name makes group() return null, so the selection is cleared rather than kept.
    Utils::assignAndNotify(this, &DataSourceGroupList::currentItemChanged, m_current, group(name));
}

int DataSourceGroupList::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_groups.size();
}

QVariant DataSourceGroupList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_groups.size())
        return QVariant();
    if (role == GroupNameRole || role == Qt::DisplayRole)
        return m_groups.at(index.row())->name();
    return QVariant();
}

QHash<int, QByteArray> DataSourceGroupList::roleNames() const
{
    return {{GroupNameRole, QByteArrayLiteral("groupName")}};
}

} // namespace Platform
} // namespace QZV
