// Start of the program to the first frame of its main window, against a minimal
// Qt Quick Controls 2 window in the same process, and step 3's load of one
// test-object folder to the first frame that shows its values and lists, against
// its floor in the same run: reading the same files (bytes and XML tokens) and
// drawing one frame of a bare window. Prints both ratios; a run that reports a
// failure ends the program with a message and no ratio.
// Runs on the offscreen platform with the software Qt Quick back end unless the
// environment says otherwise; the plug-in is copied into plugins/ beside it.

#include "Startup.h"
#include "TavoraEssentials.h"
#include "support/SampleFolders.h"

#include <QZV/Platform.h>

#include <benchmark/benchmark.h>

#include "RatioReporter.h"
#include "ReadAndTokenize.h"
#include "RunLength.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

// Waits (at most 10 s) for the next frame of `window`; false on time-out.
bool waitForFrame(QQuickWindow *window)
{
    QEventLoop loop;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(window, &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QObject::connect(&timeout, &QTimer::timeout, &loop, [&loop] { loop.exit(1); });
    timeout.start(10000);
    window->update();
    return loop.exec() == 0;
}

QQuickWindow *firstWindow(QQmlApplicationEngine &engine)
{
    return engine.rootObjects().isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().first());
}

void reportSeconds(benchmark::State &state, QElapsedTimer const &clock)
{
    state.SetIterationTime(std::chrono::duration<double>(clock.nsecsElapsed() / 1e9).count());
}

void BM_MinimalWindowFirstFrame(benchmark::State &state)
{
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        QQmlApplicationEngine engine;
        engine.loadData("import QtQuick 2.7\nimport QtQuick.Controls 2.2\n"
                        "ApplicationWindow { visible: true; width: 1400; height: 900; Label { text: \"ready\" } }");
        QQuickWindow *window = firstWindow(engine);
        if (!window || !waitForFrame(window)) {
            state.SkipWithError("the minimal window showed no frame");
            return;
        }
        reportSeconds(state, clock);
    }
}

void BM_ProgramFirstFrame(benchmark::State &state)
{
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        // Declared in the program's order, so that they go in its reverse order:
        // the help, then the engine with its pages (which still read the platform),
        // the platform last.
        std::shared_ptr<QZV::Platform::Platform> platform;
        QQmlApplicationEngine engine;
        Startup::EngineSetup setup = Startup::prepareEngine(engine);
        platform = std::move(setup.platform);
        engine.load(QUrl(QStringLiteral("qrc:/main.qml")));
        QQuickWindow *window = firstWindow(engine);
        if (!window || !waitForFrame(window)) {
            state.SkipWithError("the main window showed no frame");
            return;
        }
        reportSeconds(state, clock);
    }
}

// The test-object folder of step 3, written once.
QString stepThreeFolder(QTemporaryDir &scratch)
{
    const QString folder = scratch.path() + QStringLiteral("/object");
    SampleFolders::writeFolder(folder, {"tev", "hfct", "flex", "int"}, -28, 14);
    SampleFolders::writePicture(folder + QStringLiteral("/termination.png"), QColor("#e17055"));
    return folder;
}

// The measurement data page in a window that declares what the main window gives
// the pages; each iteration loads the folder into a fresh page.
const char stepThreeHost[] =
    "import QtQuick 2.7\nimport QtQuick.Controls 2.2\nimport Norvane.Components.Definitions 1.0 as D\n"
    "ApplicationWindow {\n"
    "  id: applicationWindow\n  property var lastFolder\n  signal closePopups()\n  signal workflowSelected()\n"
    "  visible: true; width: 1600; height: 1000\n"
    "  D.TavoraSettings { id: qzvSettings }\n  BusyIndicator { id: indicator; running: false }\n"
    "  Item { id: workflowPage; signal selected(int currentIndex) }\n"
    "  Loader { objectName: \"pageLoader\"; anchors.fill: parent;"
    " source: \"qrc:/2e4f2a76-6951-4d64-b0ee-42e59c9b9075/Pages/Page3.qml\" }\n"
    "}\n";

void BM_StepThreeFolderToFrame(benchmark::State &state)
{
    QTemporaryDir scratch;
    const QString folder = stepThreeFolder(scratch);

    // The program's order of going: the help, the engine, the platform last.
    std::shared_ptr<QZV::Platform::Platform> platform;
    QQmlApplicationEngine engine;
    Startup::EngineSetup setup = Startup::prepareEngine(engine);
    platform = std::move(setup.platform);
    engine.loadData(stepThreeHost);
    QQuickWindow *window = firstWindow(engine);
    auto *loader = window ? window->findChild<QQuickItem *>(QStringLiteral("pageLoader")) : nullptr;
    if (!loader) {
        state.SkipWithError("the measurement data page did not load");
        return;
    }
    for (auto _ : state) {
        loader->setProperty("active", false);
        loader->setProperty("active", true);
        QObject *page = loader->property("item").value<QObject *>();
        if (!page || !waitForFrame(window)) {
            state.SkipWithError("no page");
            return;
        }
        QElapsedTimer clock;
        clock.start();
        QMetaObject::invokeMethod(page->findChild<QObject *>(QStringLiteral("priv")), "folderChosen",
                                  Q_ARG(QVariant, QUrl::fromLocalFile(folder)));
        if (!page->property("dataLoaded").toBool() || !waitForFrame(window)) {
            state.SkipWithError("the folder was not shown");
            return;
        }
        reportSeconds(state, clock);
    }
}

// The least that showing the folder needs: read every file of it, tokenize its
// XML, and draw one frame of a bare window.
void BM_StepThreeFloor(benchmark::State &state)
{
    QTemporaryDir scratch;
    const QString folder = stepThreeFolder(scratch);
    QQmlApplicationEngine engine;
    engine.loadData("import QtQuick 2.7\nimport QtQuick.Window 2.2\n"
                    "Window { visible: true; width: 1600; height: 1000; Rectangle { anchors.fill: parent; "
                    "color: \"white\" } }");
    QQuickWindow *window = firstWindow(engine);
    if (!window || !waitForFrame(window)) {
        state.SkipWithError("the bare window showed no frame");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        qint64 tokens = 0;
        qint64 bytes = 0;
        QStringList files;
        QDirIterator entries(folder, QDir::Files, QDirIterator::Subdirectories);
        while (entries.hasNext())
            files << entries.next();
        if (!readAndTokenize(files, &bytes, &tokens)) {
            state.SkipWithError("a file of the folder could not be read");
            return;
        }
        benchmark::DoNotOptimize(tokens);
        benchmark::DoNotOptimize(bytes);
        if (!waitForFrame(window)) {
            state.SkipWithError("the bare window showed no frame");
            return;
        }
        reportSeconds(state, clock);
    }
}

BENCHMARK(BM_MinimalWindowFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Apply(RunLength::iterations<5>);
BENCHMARK(BM_ProgramFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Apply(RunLength::iterations<5>);
BENCHMARK(BM_StepThreeFolderToFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Apply(RunLength::iterations<10>);
BENCHMARK(BM_StepThreeFloor)->UseManualTime()->Unit(benchmark::kMillisecond)->Apply(RunLength::iterations<10>);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    Startup::setApplicationIdentity();
    QApplication app(argc, argv);
    TavoraEssentials::init();
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    double minimal = 0, program = 0, load = 0, floor = 0;
    if (reporter.failed() || !reporter.time("BM_MinimalWindowFirstFrame", &minimal)
        || !reporter.time("BM_ProgramFirstFrame", &program) || !reporter.time("BM_StepThreeFolderToFrame", &load)
        || !reporter.time("BM_StepThreeFloor", &floor))
        return 1;
    std::printf("\nstart to first frame: program %.0f ms, minimal window %.0f ms, ratio %.2f\n", program, minimal,
                program / minimal);
    std::printf("step 3, test-object folder to frame: page %.1f ms, floor (read + tokenize + one bare frame) "
                "%.1f ms, ratio %.2f\n",
                load, floor, load / floor);
    return 0;
}
