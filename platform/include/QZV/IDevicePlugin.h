#pragma once

#include <QMap>
#include <QString>
#include <QUrl>
#include <QUuid>
#include <QVariant>
#include <QtPlugin>

#include <memory>
#include <vector>

#include "IMeasure.h"
#include "IRenderer.h"
#include "IWorkflow.h"

class QQmlEngine;

namespace QZV {
namespace Plugins {
namespace Interfaces {

// What the platform asks of a device plug-in. The order of the virtual functions
// is part of the binary contract with plug-ins built separately: never reorder,
// only append.
class IDevicePlugin
{
public:
    virtual ~IDevicePlugin() = default;

    virtual const QUuid &Id() = 0;
    virtual const QString &Name() = 0;
    virtual const QString &Category() = 0;
    virtual const QString &Icon() = 0; // URL text of the device's picture
    virtual std::vector<std::shared_ptr<QZV::Data::Interfaces::IMeasure>> Measures() = 0;
    virtual const QZV::Renderer::Interfaces::IRenderer &DiagramRenderer() = 0;
    virtual bool CanParse(const QUrl &url) const = 0;
    virtual bool Parse(const QUrl &url) = 0;
    virtual const QString &ReportDefinition() = 0;
    virtual const QMap<QString, QVariant> &ReportData() = 0;
    virtual void Clear() = 0;
    virtual const QUrl &QmlWorkflow() = 0;
    virtual const QZV::Workflow::Interfaces::IWorkflow &Workflow() = 0;
    virtual const QUrl &SettingsPage() = 0;
    // Registers the plug-in's QML types and resources; called once after loading.
    virtual bool Init(QQmlEngine &engine) = 0;
    virtual const QUrl &StartPage() = 0;
    virtual const QUrl &AboutPage() = 0;
};

} // namespace Interfaces
} // namespace Plugins
} // namespace QZV

#define QZV_DEVICE_PLUGIN_IID "com.norvane.Plugins.DevicePluginInterface"
Q_DECLARE_INTERFACE(QZV::Plugins::Interfaces::IDevicePlugin, QZV_DEVICE_PLUGIN_IID)
