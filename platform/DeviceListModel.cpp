/*
 * Shows the loaded device plug-ins as a list model. setDevices rebuilds all rows from scratch and
 * copies each plug-in's id, name, category, icon and page URLs into an entry once. data() serves
 * these copies by role, with the name also serving as the display role. devices() returns the kept
 * records in row order.
 */
#include "DeviceListModel.h"

#include "QZV/IDevicePlugin.h"

#include <QUrl>

namespace QZV {
namespace Platform {

namespace {

// What the list shows of a plug-in, copied once: the plug-in's answers are
// references into the plug-in and are not re-read on every paint.
struct DeviceEntry
{
    // The original record is kept so devices() can return it unchanged.
    LoadedDevice device;
    QString id;
    QString name;
    QString category;
    QString icon;
    QUrl workflow;
    QUrl about;
    QUrl settings;
};

} // namespace

struct DeviceListModel::Private
{
    QVector<DeviceEntry> entries;
};

DeviceListModel::DeviceListModel(QObject *parent)
    : QAbstractListModel(parent)
    , d(std::make_unique<Private>())
{
}

DeviceListModel::~DeviceListModel() = default;

void DeviceListModel::setDevices(const QVector<LoadedDevice> &devices)
{
    // The reset wraps the whole rebuild so views drop and re-read every row at once. countChanged
    // follows endResetModel even when the count stays the same.
    beginResetModel();
    d->entries.clear();
    for (const LoadedDevice &device : devices) {
        auto *plugin = device.plugin;
        // A record without an interface pointer, or whose QPointer instance is already null, gives
        // no row, so count can be lower than the number of records passed in.
        if (!plugin || !device.instance)
            continue;
        DeviceEntry entry;
        entry.device = device;
        entry.id = plugin->Id().toString();
        entry.name = plugin->Name();
        entry.category = plugin->Category();
        entry.icon = plugin->Icon();
        entry.workflow = plugin->QmlWorkflow();
        entry.about = plugin->AboutPage();
        entry.settings = plugin->SettingsPage();
        d->entries.append(entry);
    }
    endResetModel();
    emit countChanged();
}

QVector<LoadedDevice> DeviceListModel::devices() const
{
    QVector<LoadedDevice> result;
    for (const DeviceEntry &entry : d->entries)
        result.append(entry.device);
    return result;
}

int DeviceListModel::count() const
{
    return d->entries.size();
}

int DeviceListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : d->entries.size();
}

QVariant DeviceListModel::data(const QModelIndex &index, int role) const
{
    // Role lookups outside the row range, or for a role not listed below, return an empty
    // QVariant.
    if (!index.isValid() || index.row() < 0 || index.row() >= d->entries.size())
        return {};
    const DeviceEntry &entry = d->entries.at(index.row());
    switch (role) {
    case IdRole:
        return entry.id;
    case Qt::DisplayRole:
    case NameRole:
        return entry.name;
    case CategoryRole:
        return entry.category;
    case IconRole:
        return entry.icon;
    case WorkflowRole:
        return entry.workflow;
    case AboutRole:
        return entry.about;
    case SettingsRole:
        return entry.settings;
    default:
        return {};
    }
}

QHash<int, QByteArray> DeviceListModel::roleNames() const
{
    return {
        {IdRole, "deviceId"},       {NameRole, "name"},   {CategoryRole, "category"}, {IconRole, "icon"},
        {WorkflowRole, "workflow"}, {AboutRole, "about"}, {SettingsRole, "settings"},
    };
}

} // namespace Platform
} // namespace QZV
