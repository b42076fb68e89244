/*
 * Scans one folder for device plug-ins in file-name order. For each readable file that Qt takes
 * for a library, the metadata is checked for the device interface id before loader.instance() runs
 * any of its code. The instance is then cast to the interface, and Init is called with the engine.
 * Each plug-in that passes these steps is returned, whatever Init answered.
 */
#include "DevicePluginLoader.h"

#include "PlatformLog.h"
#include "QZV/IDevicePlugin.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonObject>
#include <QLibrary>
#include <QPluginLoader>

#include <exception>

namespace QZV {
namespace Platform {

QString DevicePluginLoader::defaultFolder()
{
    // The subfolder name comes from a build-time macro and is placed under the program's own
    // folder.
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QStringLiteral(PAPERLINE_PLUGIN_SUBDIR);
}

QVector<LoadedDevice> DevicePluginLoader::load(const QString &folder, QQmlEngine &engine)
{
    QVector<LoadedDevice> devices;
    const QDir dir(folder);
    if (!dir.exists()) {
        qCInfo(lcPlatform) << "No plug-in folder" << folder;
        return devices;
    }

    const QStringList names = dir.entryList(QDir::Files | QDir::Readable, QDir::Name);
    for (const QString &name : names) {
        const QString path = dir.absoluteFilePath(name);
        // isLibrary judges by the file name, so other files are skipped without being opened.
        if (!QLibrary::isLibrary(path))
            continue;

        QPluginLoader loader(path);
        // The metadata is read without running any of the library's code, so a
        // library of another kind is never instantiated.
        const QString iid = loader.metaData().value(QStringLiteral("IID")).toString();
        if (iid.isEmpty()) {
            qCWarning(lcPlatform) << "Skipping" << name << "- not a Qt plug-in:" << loader.errorString();
            continue;
        }
        if (iid != QLatin1String(QZV_DEVICE_PLUGIN_IID)) {
            qCInfo(lcPlatform) << "Skipping" << name << "- interface" << iid;
            continue;
        }

        // instance() loads the library and runs its code, returning the root object. A failed load
        // gives null, and errorString() gives the reason.
        QObject *instance = loader.instance();
        if (!instance) {
            qCWarning(lcPlatform) << "Skipping" << name << "- failed to load:" << loader.errorString();
            continue;
        }
        auto *plugin = qobject_cast<QZV::Plugins::Interfaces::IDevicePlugin *>(instance);
        if (!plugin) {
            qCWarning(lcPlatform) << "Skipping" << name << "- no device plug-in interface";
            continue;
        }

        // A plug-in's Init answer says nothing about whether it can be used
        // (some answer false after registering everything), so it is only logged.
        bool initialised = false;
        // Exceptions from Init are caught and logged so that one plug-in cannot end the scan; the
        // plug-in is still appended, with initialised left false.
        try {
            initialised = plugin->Init(engine);
        } catch (const std::exception &e) {
            qCWarning(lcPlatform) << "Init of" << name << "failed:" << e.what();
        } catch (...) {
            qCWarning(lcPlatform) << "Init of" << name << "failed";
        }
        qCInfo(lcPlatform) << "Loaded device plug-in" << name << "Init answered" << initialised;
        devices.append(LoadedDevice{name, instance, plugin});
    }
    return devices;
}

} // namespace Platform
} // namespace QZV
