/*
 * Implements the device plug-in interface with fixed answers for the tests. Identity and page URLs
 * are constants in a private struct, parsing always refuses and the measure list is empty. Every
 * reference-returning getter hands back a member of that struct, so the references stay valid as
 * long as the plug-in object lives. Init only counts its calls and answers false.
 */
#include "TestDevicePlugin.h"

namespace {

class EmptyRenderer : public QZV::Renderer::Interfaces::IRenderer
{
public:
    // Returns the renderer's own empty QImage; the pointer stays valid while the renderer lives.
    QImage *Image() const override { return image.get(); }

private:
    std::unique_ptr<QImage> image = std::make_unique<QImage>();
};

} // namespace

struct TestDevicePlugin::Private
{
    QUuid id{QStringLiteral("{5b0c1f44-3a41-4b52-9d1e-7c2a0e6f9a10}")};
    QString name = QStringLiteral("Test Device");
    QString category = QStringLiteral("Testing");
    QString icon = QStringLiteral("qrc:/testdevice/Device.svg");
    QUrl workflowUrl{QStringLiteral("qrc:/testdevice/Workflow.qml")};
    QUrl settingsPage{QStringLiteral("qrc:/testdevice/Settings.qml")};
    QUrl aboutPage{QStringLiteral("qrc:/testdevice/About.qml")};
    // Left empty, so StartPage gives an empty URL.
    QUrl startPage;
    // The report getters return these members, which are never filled.
    QString reportDefinition;
    QMap<QString, QVariant> reportData;
    EmptyRenderer renderer;
    // A workflow with no name and no steps, so StepCount through the interface answers zero.
    QZV::Workflow::Workflow workflow;
    int initCount = 0;
};

TestDevicePlugin::TestDevicePlugin()
    : d(std::make_unique<Private>())
{
}

TestDevicePlugin::~TestDevicePlugin() = default;

int TestDevicePlugin::initCount() const
{
    return d->initCount;
}
const QUuid &TestDevicePlugin::Id()
{
    return d->id;
}
const QString &TestDevicePlugin::Name()
{
    return d->name;
}
const QString &TestDevicePlugin::Category()
{
    return d->category;
}
const QString &TestDevicePlugin::Icon()
{
    return d->icon;
}
std::vector<std::shared_ptr<QZV::Data::Interfaces::IMeasure>> TestDevicePlugin::Measures()
{
    return {};
}
const QZV::Renderer::Interfaces::IRenderer &TestDevicePlugin::DiagramRenderer()
{
    return d->renderer;
}
bool TestDevicePlugin::CanParse(const QUrl &) const
{
    return false;
}
bool TestDevicePlugin::Parse(const QUrl &)
{
    return false;
}
const QString &TestDevicePlugin::ReportDefinition()
{
    return d->reportDefinition;
}
const QMap<QString, QVariant> &TestDevicePlugin::ReportData()
{
    return d->reportData;
}
void TestDevicePlugin::Clear() { }
const QUrl &TestDevicePlugin::QmlWorkflow()
{
    return d->workflowUrl;
}
const QZV::Workflow::Interfaces::IWorkflow &TestDevicePlugin::Workflow()
{
    return d->workflow;
}
const QUrl &TestDevicePlugin::SettingsPage()
{
    return d->settingsPage;
}
const QUrl &TestDevicePlugin::StartPage()
{
    return d->startPage;
}
const QUrl &TestDevicePlugin::AboutPage()
{
    return d->aboutPage;
}

// Answers false like real plug-ins may: the platform keeps the plug-in anyway.
bool TestDevicePlugin::Init(QQmlEngine &)
{
    // Tests read this count through the initCount property to see how often loading called Init.
    ++d->initCount;
    return false;
}
