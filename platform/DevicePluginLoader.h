#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVector>

class QQmlEngine;

namespace QZV {
namespace Plugins {
namespace Interfaces {
class IDevicePlugin;
}
} // namespace Plugins

namespace Platform {

// One device plug-in taken from the plug-in folder.
struct LoadedDevice
{
    QString fileName;
    QPointer<QObject> instance;
    QZV::Plugins::Interfaces::IDevicePlugin *plugin = nullptr;
};

// Finds the device plug-ins in a folder: only libraries that declare the device
// plug-in interface are instantiated; anything else is logged and skipped.
class DevicePluginLoader
{
public:
    // The plug-in folder beside the program.
    static QString defaultFolder();

    // Loads every device plug-in of the folder in file-name order and calls its
    // Init with the engine. A plug-in is kept whatever Init answers.
    static QVector<LoadedDevice> load(const QString &folder, QQmlEngine &engine);
};

} // namespace Platform
} // namespace QZV
