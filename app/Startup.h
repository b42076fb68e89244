#pragma once

#include <QObject>

#include <memory>

class QQmlEngine;
class QUrl;

namespace QZV {
namespace Platform {
class Platform;
}
} // namespace QZV

namespace Startup {

// What a prepared engine leaves to its caller. The help library's entry must go
// before the engine; the platform object after the application object.
struct EngineSetup
{
    std::shared_ptr<QZV::Platform::Platform> platform;
    std::unique_ptr<QObject> help;
};

// The program's organisation and application names (settings and data folders).
void setApplicationIdentity();

// Prepares a QML engine for the main window: the language loader type, the
// platform (QML modules, context objects, device plug-ins), the help library,
// the module import path and GlobalConfig. The program and the main window's
// tests both start through this one function.
EngineSetup prepareEngine(QQmlEngine &engine);

// The program's whole life: assembles the process in its fixed start-up order,
// loads the main window from mainWindow, runs the event loop and tears down in
// reverse order, the platform object last. Returns -1 when the main window
// cannot be loaded, otherwise the event loop's result.
int run(int &argc, char **argv, const QUrl &mainWindow);

} // namespace Startup
