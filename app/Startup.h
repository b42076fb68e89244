#pragma once

class QUrl;

namespace Startup {

// The program's whole life: assembles the process in its fixed start-up order,
// loads the main window from mainWindow, runs the event loop and tears down in
// reverse order, the platform object last. Returns -1 when the main window
// cannot be loaded, otherwise the event loop's result.
int run(int &argc, char **argv, const QUrl &mainWindow);

} // namespace Startup
