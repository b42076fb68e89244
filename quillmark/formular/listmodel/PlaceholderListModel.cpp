/*
 * Exposes one name-to-token map to QML as a flat list: each row is one name, role key returns the
 * name and role value returns its token. Rows index the name list captured at the last reset, so
 * rowCount and data agree until the next reset.
 */
#include "formular/listmodel/PlaceholderListModel.h"

#include <QQmlEngine>
#include <QStringList>

namespace Report::Formular::ListModel {

struct PlaceholderListModel::Private
{
    QHash<QString, QString> map;
    // The map's names in the hash's own order, fixed per reset so rows stay stable.
    QStringList names;
};

PlaceholderListModel::PlaceholderListModel(QObject *parent)
    : QAbstractListModel(parent)
    , d(std::make_unique<Private>())
{
    // C++ ownership keeps the QML engine from deleting this model; its C++ owner frees it.
    QQmlEngine::setObjectOwnership(this, QQmlEngine::CppOwnership);
}

PlaceholderListModel::~PlaceholderListModel() = default;

void PlaceholderListModel::setPlaceholderMap(const QHash<QString, QString> &map)
{
    // An equal map skips the reset, so attached views keep their rows and delegates.
    if (d->map == map)
        return;
    beginResetModel();
    d->map = map;
    d->names = map.keys();
    endResetModel();
}

QHash<QString, QString> PlaceholderListModel::placeholderMap() const
{
    return d->map;
}

int PlaceholderListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : d->names.size();
}

QVariant PlaceholderListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= d->names.size())
        return {};
    const QString &name = d->names.at(index.row());
    switch (role) {
    case KeyRole:
        return name;
    case ValueRole:
        return d->map.value(name);
    default:
        return {};
    }
}

QHash<int, QByteArray> PlaceholderListModel::roleNames() const
{
    return {{KeyRole, QByteArrayLiteral("key")}, {ValueRole, QByteArrayLiteral("value")}};
}

} // namespace Report::Formular::ListModel
