#pragma once

#include "QZV/IDevicePlugin.h"

#include <QObject>

#include <memory>

// The partial-discharge device plug-in: its descriptor for the platform (identity,
// pages, workflow) and the registration of its QML types and resources.
class SparkelPlugin : public QObject, public QZV::Plugins::Interfaces::IDevicePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.norvane.Plugins.DevicePluginInterface")
    Q_INTERFACES(QZV::Plugins::Interfaces::IDevicePlugin)

public:
    SparkelPlugin();
    ~SparkelPlugin() override;

    const QUuid &Id() override;
    const QString &Name() override;
    const QString &Category() override;
    const QString &Icon() override;
    std::vector<std::shared_ptr<QZV::Data::Interfaces::IMeasure>> Measures() override;
    const QZV::Renderer::Interfaces::IRenderer &DiagramRenderer() override;
    bool CanParse(const QUrl &url) const override;
    bool Parse(const QUrl &url) override;
    const QString &ReportDefinition() override;
    const QMap<QString, QVariant> &ReportData() override;
    void Clear() override;
    const QUrl &QmlWorkflow() override;
    const QZV::Workflow::Interfaces::IWorkflow &Workflow() override;
    const QUrl &SettingsPage() override;
    // Registers the plug-in's resources and QML types; answers false.
    bool Init(QQmlEngine &engine) override;
    const QUrl &StartPage() override;
    const QUrl &AboutPage() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
