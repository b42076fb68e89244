// Writing a generated 100-page layout (40 texts per page, a header and a
// page-numbered footer) to PDF through the form engine, against drawing the same
// texts at the same places with a bare QPainter on a QPrinter in PDF format.
// Prints pages per second of both and their ratio; when either reports a failure
// (or writes a file without all its pages) it says so and exits non-zero,
// without a ratio.
#include "../support/LayoutFixture.h"
#include "decorator/construction/LayoutReader.h"
#include "decorator/entities/LayoutNode.h"
#include "formular/facade/QuillmarkFacade.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/LayoutManager.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "PdfPages.h"
#include "RatioReporter.h"
#include "RunLength.h"

#include <cstdio>
#include <map>
#include <string>

namespace {

// Page count the fixture generates, the count the bare run draws, and the exact count checkPages
// demands of each written PDF.
constexpr int pages = 100;
constexpr int linesPerPage = 40;
// Serves both as the QPrinter resolution and as the scale in px, so the bare run's millimetre
// positions land where the layout puts them.
constexpr double dpi = 600;

// Set by main to objects on its stack before any benchmark runs, and valid only while main runs.
QTemporaryDir *scratch = nullptr;
Report::Formular::Facade::QuillmarkFacade *facade = nullptr;
// Filled by record under the names "engine" and "bare", which main reads for the ratio.
std::map<std::string, double> pagesPerSecond;
// Holds the first failure reason only, so the message printed by main names the run that failed
// first.
std::string failure;

// A run that failed: benchmark reports it, main prints no ratio.
void fail(benchmark::State &state, const std::string &why)
{
    // A later failure does not overwrite the first reason.
    if (failure.empty())
        failure = why;
    state.SkipWithError(why.c_str());
}

// Empty when the file holds every page; otherwise what is wrong with it.
std::string checkPages(const QString &path)
{
    // A missing file also reports size 0, so this catches both an absent and an empty output.
    if (QFileInfo(path).size() <= 0)
        return "no file was written";
    const int found = pdfPageCount(path);
    if (found != pages)
        return QStringLiteral("the PDF has %1 pages instead of %2").arg(found).arg(pages).toStdString();
    return std::string();
}

double px(double millimetres)
{
    // Millimetres to device pixels at the printer resolution: 25.4 mm gives 600 px, and the 20 mm
    // margin gives about 472.4 px.
    return millimetres / 25.4 * dpi;
}

void record(benchmark::State &state, const std::string &name, double seconds)
{
    // Only the spans each loop measured with its own clock count, so page checks are excluded. For
    // example, 3 iterations of 100 pages in 1.5 s gives 200 pages/s. A zero time gives a rate of
    // 0, which main treats as a run that measured nothing.
    const double rate = seconds > 0 ? double(pages) * double(state.iterations()) / seconds : 0;
    state.counters["pages/s"] = rate;
    pagesPerSecond[name] = rate;
}

void enginePdf(benchmark::State &state)
{
    Report::Decorator::Construction::LayoutReader reader;
    // The layout is parsed and installed once, outside the loop, so each iteration times only the
    // PDF output.
    auto layout = reader.readString(LayoutFixture::layoutText(pages, linesPerPage));
    auto *fe = facade->manager();
    fe->layoutManager()->setLayout(layout);
    const QUrl target = QUrl::fromLocalFile(scratch->filePath(QStringLiteral("engine.pdf")));
    double seconds = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        // Deleting the previous iteration's file means a stale file cannot pass the page check.
        // The deletion lies inside the timed span.
        QFile::remove(target.toLocalFile());
        const bool ok = fe->pdf(target);
        seconds += clock.nsecsElapsed() / 1e9;
        if (!ok) {
            fail(state, "the engine could not write the PDF");
            return;
        }
        // The page check pauses the library's own timer. It is also outside `seconds`, which
        // stopped at the line above.
        state.PauseTiming();
        const std::string wrong = checkPages(target.toLocalFile());
        state.ResumeTiming();
        if (!wrong.empty()) {
            fail(state, "the engine reported a PDF, but " + wrong);
            return;
        }
    }
    record(state, "engine", seconds);
}

void barePainter(benchmark::State &state)
{
    const QString target = scratch->filePath(QStringLiteral("bare.pdf"));
    QFont body(QStringLiteral("Arial"));
    body.setPointSizeF(10);
    QFont header(QStringLiteral("Arial"));
    header.setPointSizeF(12);
    double seconds = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        // The printer is built and set up inside the timed span, as the engine is assumed to do
        // for each PDF.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setResolution(int(dpi));
        // Full-page mode measures coordinates from the paper edge, not the printable area, so the
        // margins in px match the layout's margins.
        printer.setFullPage(true);
        printer.setOutputFileName(target);
        QFile::remove(target);
        QPainter painter;
        if (!painter.begin(&printer)) {
            fail(state, "the bare painter could not start the PDF");
            return;
        }
        for (int page = 1; page <= pages; ++page) {
            // Header at the top margin, page band below it, footer at the bottom edge.
            painter.setFont(header);
            // The positions mirror LayoutFixture: top margin 20 mm plus the header text's posY of
            // 5. The lines start below the 30 mm header and are 5 mm apart. The footer sits at 297
            // − 20 mm plus its posY of 5, with its 40 mm box beginning 130 mm into the text width.
            painter.drawText(QRectF(px(20), px(20 + 5), px(120), px(10)), Qt::AlignLeft | Qt::AlignTop,
                             QString::fromLatin1(LayoutFixture::headerText));
            painter.setFont(body);
            for (int line = 1; line <= linesPerPage; ++line) {
                painter.drawText(QRectF(px(20), px(20 + 30 + 5 * (line - 1)), px(170), px(5)),
                                 Qt::AlignLeft | Qt::AlignTop, LayoutFixture::lineText(page, line));
            }
            painter.setFont(header);
            painter.drawText(QRectF(px(20 + 130), px(297 - 20 + 5), px(40), px(8)), Qt::AlignRight | Qt::AlignTop,
                             QStringLiteral("%1/%2").arg(page).arg(pages));
            // A new page only between pages avoids a trailing blank page, which would break the
            // exact page count.
            if (page != pages)
                printer.newPage();
        }
        // For a PDF printer, end() is where the file is finished, so its result stands for the
        // whole write.
        const bool ok = painter.end();
        seconds += clock.nsecsElapsed() / 1e9;
        if (!ok) {
            fail(state, "the bare painter could not write the PDF");
            return;
        }
        state.PauseTiming();
        const std::string wrong = checkPages(target);
        state.ResumeTiming();
        if (!wrong.empty()) {
            fail(state, "the bare painter ended its PDF, but " + wrong);
            return;
        }
    }
    record(state, "bare", seconds);
}

} // namespace

BENCHMARK(enginePdf)->Unit(benchmark::kMillisecond)->Apply(RunLength::seconds<3>);
BENCHMARK(barePainter)->Unit(benchmark::kMillisecond)->Apply(RunLength::seconds<3>);

int main(int argc, char **argv)
{
    // Defaults to the offscreen platform so the run needs no display, but an explicitly set
    // platform is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    scratch = &folder;
    QQmlEngine engine;
    Report::Formular::Facade::QuillmarkFacade theFacade;
    // The facade is published and stored before the benchmarks run, because enginePdf reaches the
    // engine through it.
    theFacade.initQml(engine.rootContext());
    facade = &theFacade;

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    // The reporter's own failure status is checked before the failure string, and either one ends
    // the run without a ratio.
    if (reporter.failed())
        return 1;
    if (!failure.empty()) {
        std::fprintf(stderr, "FAILED: %s; no ratio\n", failure.c_str());
        return 1;
    }
    // operator[] inserts 0 for a benchmark that never recorded, for example one left out by a
    // filter, and the check below catches that.
    const double engineRate = pagesPerSecond["engine"];
    const double bareRate = pagesPerSecond["bare"];
    if (engineRate <= 0 || bareRate <= 0) {
        std::fprintf(stderr, "FAILED: a run measured nothing; no ratio\n");
        return 1;
    }
    // bareRate / engineRate equals engine time per page over bare time per page: 50 engine pages/s
    // against 200 bare pages/s prints 4.00x.
    std::printf("PDF of %d pages x %d texts: engine %.1f pages/s, bare QPainter %.1f pages/s, "
                "engine takes %.2fx the bare time\n",
                pages, linesPerPage, engineRate, bareRate, bareRate / engineRate);
    return 0;
}
