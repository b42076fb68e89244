/*
 * Describes the plug-in to the platform through fixed values held in Private: its identity,
 * category, and the resource URLs of its workflow, icon, about page and settings page, along with
 * an empty renderer, workflow, start page and report data. The constructor builds the workflow URL
 * from its string and takes the shared measure manager, which the destructor lets go. Init
 * registers the resource bundles and QML types that the pages use. The measure, parse and Clear
 * methods hold no data and do nothing.
 */
#include "SparkelPlugin.h"

#include "DiagramRenderer.h"
#include "QZV/Workflow.h"
#include "data/manager/MeasureManager.h"
#include "presentation/plot/PdHistoryPlot.h"
#include "presentation/plot/PrpdPlot.h"
#include "presentation/reports/ReportBuilder.h"
#include "presentation/viewmodels/AboutPageViewModel.h"
#include "presentation/viewmodels/BackgroundNoiseLevelViewModel.h"
#include "presentation/viewmodels/BasicDataViewModel.h"
#include "presentation/viewmodels/MeasureSetListModel.h"
#include "presentation/viewmodels/MeasurementDataViewModel.h"
#include "presentation/viewmodels/ResultPageViewModel.h"
#include "presentation/viewmodels/SettingsViewModel.h"

#include <QtGlobal>
#include <QtQml>

// Q_INIT_RESOURCE declares the bundles' registration functions; it must be used
// outside any namespace.
static void registerResourceBundles()
{
    // Each name must match a resource bundle in the build, because Q_INIT_RESOURCE calls that
    // bundle's registration function; without it, that bundle's qrc paths don't resolve.
    Q_INIT_RESOURCE(sparkel_qml);
    Q_INIT_RESOURCE(sparkel_main);
    // Faces and sensor pictures, drawn at build time; the pages show them too.
    Q_INIT_RESOURCE(sparkel_pictures);
}

namespace {

// The plug-in's ten QML types in module com.norvane.sparkel 1.0, for its pages.
void registerQmlTypes()
{
    // Pages import this URI at version 1.0, and they use the registered names, three of which
    // differ from their class names.
    const char *uri = "com.norvane.sparkel";
    qmlRegisterType<Sparkel::ViewModels::BasicDataViewModel>(uri, 1, 0, "BasicDataViewModel");
    qmlRegisterType<Sparkel::ViewModels::BackgroundNoiseLevelViewModel>(uri, 1, 0, "BNLViewModel");
    qmlRegisterType<Sparkel::ViewModels::MeasurementDataViewModel>(uri, 1, 0, "MeasureDataViewModel");
    qmlRegisterType<Sparkel::ViewModels::AboutPageViewModel>(uri, 1, 0, "AboutPageViewModel");
    qmlRegisterType<Sparkel::ViewModels::ResultPageViewModel>(uri, 1, 0, "ResultPageViewModel");
    qmlRegisterType<Sparkel::ViewModels::MeasureSetListModel>(uri, 1, 0, "MeasureSetListModel");
    // QML knows this class as PpcHistoryPlot.
    qmlRegisterType<Sparkel::Plot::PdHistoryPlot>(uri, 1, 0, "PpcHistoryPlot");
    qmlRegisterType<Sparkel::Plot::PrpdPlot>(uri, 1, 0, "PrpdPlot");
    qmlRegisterType<Sparkel::ViewModels::SettingsViewModel>(uri, 1, 0, "SettingsViewModel");
    qmlRegisterType<Sparkel::Reports::ReportBuilder>(uri, 1, 0, "ReportBuilder");
}

} // namespace

struct SparkelPlugin::Private
{
    // The resource paths below share this id's text as their first path segment.
    QUuid id{QStringLiteral("{2e4f2a76-6951-4d64-b0ee-42e59c9b9075}")};
    QString name = QStringLiteral("Sparkel");
    QString category = QStringLiteral("Substation-Testing");
    QString workflowFile = QStringLiteral("qrc:/2e4f2a76-6951-4d64-b0ee-42e59c9b9075/Workflow/SparkelWorkflow.qml");
    QString icon = QStringLiteral("qrc:/2e4f2a76-6951-4d64-b0ee-42e59c9b9075/Icons/Sparkel.png");
    QUrl aboutPage{QStringLiteral("qrc:/2e4f2a76-6951-4d64-b0ee-42e59c9b9075/Pages/AboutPage.qml")};
    // Set in the constructor; QmlWorkflow returns a reference to it, so it must live as long as
    // the plug-in.
    QUrl workflowUrl;
    // Stays empty, like reportData; both are returned by reference.
    QString reportDefinition;
    QZV::Renderer::DiagramRenderer diagramRenderer;
    QMap<QString, QVariant> reportData;
    QZV::Workflow::Workflow workflow{nullptr};
    QUrl settingsPage{QStringLiteral("qrc:/2e4f2a76-6951-4d64-b0ee-42e59c9b9075/Pages/Settings.qml")};
    // Stays an empty URL.
    QUrl startPage;
    // Held for the plug-in's life, so loaded measure sets survive between runs
    // of the workflow.
    std::shared_ptr<Sparkel::Manager::MeasureManager> measureManager;
};

SparkelPlugin::SparkelPlugin()
    : d(std::make_unique<Private>())
{
    d->workflowUrl = QUrl(d->workflowFile);
    // Keeps the manager alive at least as long as the plug-in.
    d->measureManager = Sparkel::Manager::MeasureManager::Instance();
}

SparkelPlugin::~SparkelPlugin()
{
    // Drops the plug-in's reference before Private goes; the manager itself ends only when its
    // last holder lets go.
    d->measureManager.reset();
}

const QUuid &SparkelPlugin::Id()
{
    return d->id;
}
const QString &SparkelPlugin::Name()
{
    return d->name;
}
const QString &SparkelPlugin::Category()
{
    return d->category;
}
const QString &SparkelPlugin::Icon()
{
    return d->icon;
}
// Gives the platform an empty list on every call.
std::vector<std::shared_ptr<QZV::Data::Interfaces::IMeasure>> SparkelPlugin::Measures()
{
    return {};
}
const QZV::Renderer::Interfaces::IRenderer &SparkelPlugin::DiagramRenderer()
{
    return d->diagramRenderer;
}
// Claims no URL, and Parse also answers false without reading anything.
bool SparkelPlugin::CanParse(const QUrl &) const
{
    return false;
}
bool SparkelPlugin::Parse(const QUrl &)
{
    return false;
}
const QString &SparkelPlugin::ReportDefinition()
{
    return d->reportDefinition;
}
const QMap<QString, QVariant> &SparkelPlugin::ReportData()
{
    return d->reportData;
}
// There is nothing to reset, since Measures and ReportData hold nothing.
void SparkelPlugin::Clear() { }
const QUrl &SparkelPlugin::QmlWorkflow()
{
    return d->workflowUrl;
}
const QZV::Workflow::Interfaces::IWorkflow &SparkelPlugin::Workflow()
{
    return d->workflow;
}
const QUrl &SparkelPlugin::SettingsPage()
{
    return d->settingsPage;
}
const QUrl &SparkelPlugin::StartPage()
{
    return d->startPage;
}
const QUrl &SparkelPlugin::AboutPage()
{
    return d->aboutPage;
}

// The plug-in is usable whatever Init answers; false is what the platform has
// always been told.
bool SparkelPlugin::Init(QQmlEngine &)
{
    registerResourceBundles();
    registerQmlTypes();
    return false;
}
