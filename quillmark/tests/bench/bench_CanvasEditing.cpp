// Moving a selected text control on a page of 40 texts: each 1 mm step goes
// through the live control into the layout (the form core copies it) and the
// page is painted through the editor's canvas into a QImage. Against a bare
// QPainter drawing the same 40 texts into the same image. Set up as the designer
// does: the page's data source is the current one and the control has its uuid, so
// the form core keeps a copy of it in the layout; after each run the copy must hold
// the control's last position, and the painted page must show every text,
// else the run fails and no ratio is printed.
// Prints steps per second of both and their ratio (target: at most 3x).
#include "../support/LayoutFixture.h"
#include "decorator/attributes/PositionAttribute.h"
#include "decorator/construction/LayoutFactory.h"
#include "decorator/construction/LayoutReader.h"
#include "decorator/entities/BandGeometry.h"
#include "decorator/entities/LayoutNode.h"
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

#include "RatioReporter.h"
#include "RunLength.h"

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
std::string failure;
std::string layoutHolds;
const QString movingUuid = QStringLiteral("{6d0c1a52-0b7e-4c55-9a7e-2f4f1c2b9a01}");

QImage pageImage()
{
    auto *fe = Report::Formular::Manager::FEManager::getInstance();
    QImage image(QSize(int(fe->scalingWidth()), int(fe->scalingHeight())), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

// The text lines on a painted page: runs of pixel rows that hold dark ink (the
// grid's light lines are no ink). Texts 5 mm apart stay separate runs.
int inkedLines(const QImage &image)
{
    int lines = 0;
    bool inLine = false;
    for (int y = 0; y < image.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        bool ink = false;
        for (int x = 0; x < image.width() && !ink; ++x)
            ink = qGray(row[x]) < 128;
        if (ink && !inLine)
            ++lines;
        inLine = ink;
    }
    return lines;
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
    // As the designer: the page being edited is the current data source, so that a
    // live control is copied into that page of the layout.
    fe->layoutManager()->setCurrentDetail(QStringLiteral("ds1"));

    // The live control as the text body makes it, with the uuid the selector gives.
    QQmlComponent component(theEngine);
    component.setData("import Report.Decorator 1.0\n"
                      "TextControlHandler { value: \"Moving text\"\n"
                      "  positionAttribute: PositionAttributeHandler { posX: 10; posY: 200; width: 60; height: 6 }\n"
                      "  fontAttribute: FontAttributeHandler { fontName: \"Arial\"; fontSize: 10 } }",
                      QUrl());
    // The uuid goes in before the control completes: completing registers it.
    std::unique_ptr<QObject> live(component.beginCreate(theEngine->rootContext()));
    if (live) {
        live->setProperty("uuid", QUuid(movingUuid));
        component.completeCreate();
    }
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
    if (part != 1) {
        // The page's texts, its header and its footer (the moving text may run into one of them).
        const int lines = inkedLines(image);
        if (lines < texts + 2) {
            failure = QStringLiteral("the canvas painted %1 text lines, the page has at least %2")
                          .arg(lines)
                          .arg(texts + 2)
                          .toStdString();
            state.SkipWithError(failure.c_str());
            return;
        }
    }
    if (part != 2) {
        // The layout's copy of the control holds where the last step put it.
        // The designer's control keeps paper millimetres, the layout its band's.
        const QRectF paper(position->property("posX").toDouble(), position->property("posY").toDouble(),
                           position->property("width").toDouble(), position->property("height").toDouble());
        const Report::Decorator::Entities::BandGeometry geometry(fe->layoutManager()->layout().get());
        const double expected = geometry.toBand(paper, AreaState::PAGE).x();
        const auto copy = fe->layoutManager()->factory()->findItemByUuid(QUuid(movingUuid), QStringLiteral("ds1"));
        const auto copied = copy ? std::dynamic_pointer_cast<Report::Decorator::Entities::PositionAttribute>(
                                copy->handBack(Report::Decorator::Entities::Enumerations::AttributeType::POS))
                                 : nullptr;
        if (!copied) {
            failure = "the moved control has no copy in the layout";
            state.SkipWithError(failure.c_str());
            return;
        }
        const double held = copied->posX();
        layoutHolds = QStringLiteral("the moved control ends at x %1 mm on paper, %2 mm in its band; "
                                     "the layout's copy holds x %3 mm")
                          .arg(paper.x())
                          .arg(expected)
                          .arg(held)
                          .toStdString();
        if (qAbs(held - expected) > 0.01) {
            failure = "the layout does not hold the moved position: " + layoutHolds;
            state.SkipWithError(failure.c_str());
            return;
        }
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
            // The canvas paints over the page without clearing it first: nor does the floor.
            QPainter painter(&image);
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

BENCHMARK(canvasEditing)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Apply(RunLength::seconds<2>);
BENCHMARK(barePainter)->Unit(benchmark::kMillisecond)->Apply(RunLength::seconds<2>);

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
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    if (reporter.failed())
        return 1;
    if (!failure.empty()) {
        std::fprintf(stderr, "FAILED: %s; no ratio\n", failure.c_str());
        return 1;
    }
    const double canvasRate = stepsPerSecond["canvas"];
    const double bareRate = stepsPerSecond["bare"];
    if (canvasRate <= 0 || bareRate <= 0) {
        std::fprintf(stderr, "FAILED: a run measured nothing; no ratio\n");
        return 1;
    }
    std::printf("%s\n", layoutHolds.c_str());
    std::printf("%d steps of a text control on a page of %d texts: editor canvas %.0f steps/s, "
                "bare QPainter %.0f steps/s, the editor takes %.2fx the bare time (target: at most 3x)\n",
                steps, texts, canvasRate, bareRate, bareRate / canvasRate);
    std::printf("of which: copy into the layout alone %.0f steps/s, painting alone %.0f steps/s\n",
                stepsPerSecond["copy only"], stepsPerSecond["paint only"]);
    return 0;
}
