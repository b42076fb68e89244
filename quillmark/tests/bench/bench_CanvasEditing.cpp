// Moving a selected text control on a page of 40 texts: each 1 mm step goes
// through the live control into the layout (the form core copies it) and the
// page is painted through the editor's canvas into a QImage. Against a bare
// QPainter drawing the same 40 texts into the same image. Prints steps per
// second of both and their ratio.
#include "../support/LayoutFixture.h"
#include "decorator/construction/LayoutReader.h"
#include "formular/facade/QuillmarkFacade.h"
#include "formular/handler/FormularHandler.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/LayoutManager.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr int steps = 1000;
constexpr int texts = 40;

QQmlEngine *theEngine = nullptr;
QQuickWindow *window = nullptr;
std::map<std::string, double> stepsPerSecond;

QImage pageImage()
{
    auto *fe = Report::Formular::Manager::FEManager::getInstance();
    QImage image(QSize(int(fe->scalingWidth()), int(fe->scalingHeight())), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

void record(benchmark::State &state, const std::string &name, double seconds)
{
    const double rate = seconds > 0 ? double(steps) * double(state.iterations()) / seconds : 0;
    state.counters["steps/s"] = rate;
    stepsPerSecond[name] = rate;
}

// What one step costs: 0 both, 1 only the copy into the layout, 2 only the painting.
void canvasEditing(benchmark::State &state)
{
    const int part = int(state.range(0));
    auto *fe = Report::Formular::Manager::FEManager::getInstance();
    Report::Decorator::Construction::LayoutReader reader;
    fe->layoutManager()->setLayout(reader.readString(LayoutFixture::layoutText(1, texts)));
    fe->layoutManager()->setCurrentIndex(1);

    // The live control as the text body makes it.
    QQmlComponent component(theEngine);
    component.setData("import Report.Decorator 1.0\n"
                      "TextControlHandler { value: \"Moving text\"\n"
                      "  positionAttribute: PositionAttributeHandler { posX: 10; posY: 200; width: 60; height: 6 }\n"
                      "  fontAttribute: FontAttributeHandler { fontName: \"Arial\"; fontSize: 10 } }",
                      QUrl());
    std::unique_ptr<QObject> live(component.create());
    if (!live) {
        state.SkipWithError(qPrintable(component.errorString()));
        return;
    }
    QObject *position = live->property("positionAttribute").value<QObject *>();

    Report::Formular::Handler::FormularHandler canvas(window->contentItem());
    canvas.setSize(QSizeF(fe->scalingWidth(), fe->scalingHeight()));
    QImage image = pageImage();

    double seconds = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        for (int step = 0; step < steps; ++step) {
            if (part != 2)
                position->setProperty("posX", 10 + step % 100);
            if (part != 1) {
                QPainter painter(&image);
                canvas.paint(&painter);
            }
        }
        seconds += clock.nsecsElapsed() / 1e9;
    }
    record(state, part == 0 ? "canvas" : part == 1 ? "copy only" : "paint only", seconds);
}

void barePainter(benchmark::State &state)
{
    auto *fe = Report::Formular::Manager::FEManager::getInstance();
    const double dpm = fe->dotsPerMilimeter();
    QImage image = pageImage();
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(10);
    double seconds = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        for (int step = 0; step < steps; ++step) {
            QPainter painter(&image);
            painter.fillRect(image.rect(), Qt::white);
            painter.setFont(font);
            for (int line = 1; line <= texts; ++line)
                painter.drawText(QRectF(20 * dpm, (50 + 5 * (line - 1)) * dpm, 170 * dpm, 5 * dpm),
                                 Qt::AlignLeft | Qt::AlignTop, LayoutFixture::lineText(1, line));
        }
        seconds += clock.nsecsElapsed() / 1e9;
    }
    record(state, "bare", seconds);
}

} // namespace

BENCHMARK(canvasEditing)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(barePainter)->Unit(benchmark::kMillisecond)->MinTime(2.0);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
        qputenv("QT_QUICK_BACKEND", "software");
    QGuiApplication app(argc, argv);
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    QQmlEngine engine;
    Report::Formular::Facade::QuillmarkFacade facade;
    facade.initQml(engine.rootContext());
    theEngine = &engine;

    // The canvas's units come from the focused window's screen.
    QQuickWindow focused;
    focused.resize(400, 300);
    focused.show();
    focused.requestActivate();
    QElapsedTimer wait;
    wait.start();
    while (Report::Formular::Manager::FEManager::getInstance()->dotsPerMilimeter() <= 0 && wait.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (Report::Formular::Manager::FEManager::getInstance()->dotsPerMilimeter() <= 0) {
        std::fprintf(stderr, "no screen density: the window never got the focus\n");
        return 1;
    }
    window = &focused;

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    const double canvasRate = stepsPerSecond["canvas"];
    const double bareRate = stepsPerSecond["bare"];
    if (canvasRate > 0 && bareRate > 0) {
        std::printf("%d steps of a text control on a page of %d texts: editor canvas %.0f steps/s, "
                    "bare QPainter %.0f steps/s, the editor takes %.2fx the bare time\n",
                    steps, texts, canvasRate, bareRate, bareRate / canvasRate);
        std::printf("of which: copy into the layout alone %.0f steps/s, painting alone %.0f steps/s\n",
                    stepsPerSecond["copy only"], stepsPerSecond["paint only"]);
    }
    return 0;
}
