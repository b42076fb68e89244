/*
 * Declares the device list model. Its roles run upward from Qt::UserRole + 1 in the order listed,
 * and roleNames maps them to the names QML uses, such as deviceId. The entries stay hidden behind
 * a private struct.
 */
#pragma once

#include <QAbstractListModel>

#include <memory>

#include "DevicePluginLoader.h"

namespace QZV {
namespace Platform {

// The loaded device plug-ins as the device selection page lists them.
class DeviceListModel : public QAbstractListModel
{
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        IdRole = Qt::UserRole + 1,
        NameRole,
        CategoryRole,
        IconRole,
        WorkflowRole,
        AboutRole,
        SettingsRole,
    };
    // Q_ENUM makes the role values readable from QML and in debug output.
    Q_ENUM(Role)

    explicit DeviceListModel(QObject *parent = nullptr);
    ~DeviceListModel() override;

    void setDevices(const QVector<LoadedDevice> &devices);
    QVector<LoadedDevice> devices() const;
    int count() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Platform
} // namespace QZV
