#include "QZV/Platform.h"

#include "DataSourceManager.h"
#include "DeviceListModel.h"
#include "DevicePluginLoader.h"
#include "LayoutSettingsModel.h"
#include "PlatformLog.h"
#include "QZV/Step.h"
#include "QZV/Workflow.h"
#include "TavoraLib.h"
#include "formular/facade/QuillmarkFacade.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QSettings>
#include <QtQml>

#include <mutex>

#include "FileSystemHelper.h"

#include <QCoreApplication>

namespace QZV {
namespace Platform {

namespace {

std::mutex instanceMutex;
std::weak_ptr<Platform> instance;

void registerQmlTypes()
{
    static std::once_flag once;
    std::call_once(once, [] {
        qmlRegisterType<QZV::Workflow::Workflow>("com.norvane.workflow", 1, 0, "Workflow");
        qmlRegisterType<QZV::Workflow::Step>("com.norvane.workflow", 1, 0, "Step");
    });
}

} // namespace

struct Platform::Private
{
    std::shared_ptr<Report::Formular::Facade::QuillmarkFacade> facade;
    std::unique_ptr<DeviceListModel> devices = std::make_unique<DeviceListModel>();
    std::unique_ptr<FileSystemHelper> fileHelper;
    std::unique_ptr<DataSourceManager> dataSources = std::make_unique<DataSourceManager>();
};

Platform::Platform()
    : d(std::make_unique<Private>())
{
}

// Runs after the QML engine and usually after the application object are gone:
// objects that need the event loop were released with the application already,
// and the plug-in libraries stay loaded (types they registered with QML may
// still be referenced until process exit).
Platform::~Platform()
{
    qRemovePostRoutine(&Platform::releaseApplicationObjects);
    releaseObjects();
}

void Platform::releaseObjects()
{
    if (d->fileHelper) {
        d->fileHelper->stopNotifier();
        d->fileHelper.reset();
    }
}

// Called while the application object is being destroyed, before its event
// dispatcher goes: the file helper's watchers must stop while it still exists.
void Platform::releaseApplicationObjects()
{
    std::shared_ptr<Platform> platform;
    {
        std::lock_guard<std::mutex> lock(instanceMutex);
        platform = instance.lock();
    }
    if (platform)
        platform->releaseObjects();
}

std::shared_ptr<Platform> Platform::Initialize(QQmlEngine &engine)
{
    std::lock_guard<std::mutex> lock(instanceMutex);
    if (auto existing = instance.lock())
        return existing;

    std::shared_ptr<Platform> platform(new Platform);
    registerQmlTypes();
    engine.addImportPath(QStringLiteral("qrc:/Modules"));
    QQmlContext *context = engine.rootContext();

    // The report form core's facade is published once on the root context,
    // before any form or plug-in QML exists.
    platform->d->facade = std::make_shared<Report::Formular::Facade::QuillmarkFacade>();
    platform->d->facade->initQml(context);

    platform->d->fileHelper = std::make_unique<FileSystemHelper>(nullptr);
    platform->d->fileHelper->startNotifier();
    context->setContextProperty(QStringLiteral("fileHelper"), platform->d->fileHelper.get());
    context->setContextProperty(QStringLiteral("dataSourceManager"), platform->d->dataSources.get());
    qAddPostRoutine(&Platform::releaseApplicationObjects);
    // The stored interface language, for the help viewer; dies with the engine.
    context->setContextProperty(QStringLiteral("TavoraLib"), new TavoraLib(&engine));

    // The stored report forms and the one in the editor; dies with the engine.
    context->setContextProperty(QStringLiteral("LayoutSettingsModel"), new LayoutSettingsModel(QString(), &engine));

    platform->d->devices->setDevices(DevicePluginLoader::load(DevicePluginLoader::defaultFolder(), engine));
    context->setContextProperty(QStringLiteral("platformDevices"), platform->d->devices.get());

    instance = platform;
    return platform;
}

std::shared_ptr<Platform> Platform::Instance()
{
    std::lock_guard<std::mutex> lock(instanceMutex);
    return instance.lock();
}

std::shared_ptr<Report::Formular::Facade::QuillmarkFacade> Platform::ReportFacade() const
{
    return d->facade;
}

QString Platform::Logo() const
{
    return QSettings().value(QStringLiteral("Platform/logo")).toString();
}

QString Platform::Address() const
{
    return QSettings().value(QStringLiteral("Platform/address")).toString();
}

QString Platform::TemperatureUnit() const
{
    // The same top-level key the user's preferences object keeps.
    const bool fahrenheit = QSettings().value(QStringLiteral("fahrenheit"), false).toBool();
    return fahrenheit ? QStringLiteral("°F") : QStringLiteral("°C");
}

DeviceListModel &Platform::Devices() const
{
    return *d->devices;
}

DataSourceManager &Platform::DataSources() const
{
    return *d->dataSources;
}

} // namespace Platform
} // namespace QZV
