#pragma once

#include <QString>

#include <memory>

class QQmlEngine;

namespace Report {
namespace Formular {
namespace Facade {
class QuillmarkFacade;
}
} // namespace Formular
} // namespace Report

namespace QZV {
namespace Platform {

class DataSourceManager;
class DeviceListModel;

// The platform object: set up once on the QML engine (QML modules, context
// objects, device plug-ins) and kept by the program until the very end. It may
// outlive the application object, so its destructor touches no Qt GUI state.
class Platform
{
public:
    ~Platform();
    Platform(const Platform &) = delete;
    Platform &operator=(const Platform &) = delete;

    // Sets the platform up on the engine and returns it. Calling it again while
    // the platform lives returns the same object.
    static std::shared_ptr<Platform> Initialize(QQmlEngine &engine);
    // The living platform object, empty before Initialize and after release.
    static std::shared_ptr<Platform> Instance();

    // The report form core's facade; may be empty.
    std::shared_ptr<Report::Formular::Facade::QuillmarkFacade> ReportFacade() const;

    // The user's logo picture as path or file URL (empty when none is set).
    QString Logo() const;
    // The user's address text for report headers.
    QString Address() const;
    // The unit text of temperatures, following the user's Fahrenheit preference.
    QString TemperatureUnit() const;

    // The loaded device plug-ins.
    DeviceListModel &Devices() const;

    // The user's data sources, published to QML as `dataSourceManager`.
    DataSourceManager &DataSources() const;

private:
    Platform();
    void releaseObjects();
    static void releaseApplicationObjects();

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace Platform
} // namespace QZV
