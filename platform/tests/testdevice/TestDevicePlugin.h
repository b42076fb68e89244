#pragma once

#include "QZV/IDevicePlugin.h"
#include "QZV/Workflow.h"

#include <QImage>
#include <QObject>

#include <memory>

// A small device plug-in for the tests: fixed answers, QML pages in its own
// resources, and a count of Init calls the tests can read as a property.
class TestDevicePlugin : public QObject, public QZV::Plugins::Interfaces::IDevicePlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QZV_DEVICE_PLUGIN_IID)
    Q_INTERFACES(QZV::Plugins::Interfaces::IDevicePlugin)
    Q_PROPERTY(int initCount READ initCount)

public:
    TestDevicePlugin();
    ~TestDevicePlugin() override;

    int initCount() const;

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
    bool Init(QQmlEngine &engine) override;
    const QUrl &StartPage() override;
    const QUrl &AboutPage() override;

private:
    struct Private;
    std::unique_ptr<Private> d;
};
