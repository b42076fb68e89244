// Building the report of a long day (20 measure sets of 7 sensors, full 255 x 255
// phase-resolved matrices, both diagrams of every sensor selected) and writing it
// to PDF, against the floor: the same plots drawn with bare Qwt calls into
// opaque images, and the same texts, lines and images put on a PDF printer with a
// bare QPainter. Prints both times, their ratio and the size of the report's PDF.
// Every build must succeed and give the pages of the plan (taken from a first
// build that holds a place for every plot), and every PDF must have as many
// pages; otherwise the run fails and no ratio is printed.

#include "QZV/Platform.h"
#include "data/entities/DiagramData.h"
#include "data/entities/MeasureSet.h"
#include "data/entities/SparkelMeasure.h"
#include "data/manager/MeasureManager.h"
#include "decorator/attributes/PositionAttribute.h"
#include "decorator/entities/ControlItem.h"
#include "decorator/entities/DetailNode.h"
#include "decorator/entities/LayoutNode.h"
#include "decorator/entities/PageHeaderFooterNode.h"
#include "formular/facade/QuillmarkFacade.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/LayoutManager.h"
#include "presentation/reports/ReportBuilder.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QQmlEngine>
#include <QTemporaryDir>
#include <QUrl>

#include <qwt_color_map.h>
#include <qwt_plot.h>
#include <qwt_plot_barchart.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_spectrocurve.h>
#include <qwt_scale_widget.h>

#include <benchmark/benchmark.h>

#include "PdfPages.h"
#include "RatioReporter.h"
#include "RunLength.h"

#include <algorithm>
#include <cstdio>
#include <map>

using Report::Decorator::Entities::ControlItem;
using Report::Decorator::Entities::PositionAttribute;
using Report::Decorator::Entities::Enumerations::AttributeType;
using Sparkel::Entities::Enumerations::MeasureType;
using Sparkel::Entities::Measures::DiagramData;
using Sparkel::Entities::Measures::MeasureSet;
using Sparkel::Entities::Measures::PrpdPoint;
using Sparkel::Entities::Measures::SparkelMeasure;

namespace {

// The day's size; plotsPerDay follows as 20 * 7 * 2 = 280 plots, which main checks against the
// plot places of the first build.
constexpr int setCount = 20;
// Width and height of every phase-resolved matrix: 255 * 255 = 65025 cells per sensor, and with
// 140 sensors about 9.1 million cells per day.
constexpr int matrixSize = 255;
// Seven sensors a set, a histogram and a phase-resolved plot each.
constexpr int plotsPerDay = setCount * 7 * 2;

// One temporary directory for the whole run; both PDFs go into it, and it is removed when the
// static is destroyed at exit.
QTemporaryDir &scratch()
{
    static QTemporaryDir dir;
    return dir;
}

// The form engine behind the platform's report facade; the builder fills it and pdf() writes what
// it holds. main must have initialized the platform before any call.
Report::Formular::Manager::FEManager *formEngine()
{
    return QZV::Platform::Platform::Instance()->ReportFacade()->manager();
}

// Builds a sensor measure with both diagrams and every value the report reads; seed varies the
// numbers so the sets differ, e.g. seed 3 gives max level 43, average level 33 and criticality 3.
std::shared_ptr<SparkelMeasure> sensor(MeasureType type, int seed)
{
    auto m = std::make_shared<SparkelMeasure>();
    m->SetType(type);
    m->SetHistogramData(std::make_unique<DiagramData>());
    m->SetPrpdData(std::make_unique<DiagramData>());
    m->PrpdData()->SetSelected(true);
    m->SetMaxLevel(40 + seed % 20);
    m->SetAvgLevel(30 + seed % 10);
    m->SetMaxPulse(7);
    m->SetAvgPulse(3);
    m->SetCriticality(seed % 60);
    m->SetCriticOk(20);
    m->SetCriticBad(50);
    m->SetLevelOk(30);
    m->SetLevelBad(60);
    QList<double> levels;
    QList<double> ppc;
    // 100 bars per histogram, levels in 0..79 and HistPpC values in 0..24.
    for (int i = 0; i < 100; ++i) {
        levels << (i * 37 + seed) % 80;
        ppc << (i * 13 + seed) % 25;
    }
    m->SetHistLevel(levels);
    m->SetHistPpC(ppc);
    m->setPrpdWidth(matrixSize);
    m->setPrpdHeight(matrixSize);
    m->setPrpdXrange(20);
    m->setPrpdYrange(100);
    QList<PrpdPoint> cells;
    cells.reserve(matrixSize * matrixSize);
    // One cell per matrix position, in row order, valued (7x + 3y + seed) mod 256; x = 1, y = 2,
    // seed 0 gives 13.
    for (int y = 0; y < matrixSize; ++y) {
        for (int x = 0; x < matrixSize; ++x)
            cells.append(PrpdPoint{quint8(x), quint8(y), quint8((x * 7 + y * 3 + seed) % 256)});
    }
    m->SetPrpdPoints(cells);
    m->SetTemperature(21.5);
    m->SetHumidity(45);
    return m;
}

// Replaces whatever the manager holds with the day's 20 sets, each sensor seeded from the set
// index plus 0 to 6. BM_Floor reads the sets back from the manager, and main calls this before the
// plan build.
void loadDay()
{
    auto manager = Sparkel::Manager::MeasureManager::Instance();
    // Clearing first keeps a repeated call from adding a second day.
    manager->Clear();
    for (int s = 0; s < setCount; ++s) {
        auto set = std::make_shared<MeasureSet>();
        set->SetObjectType(QStringLiteral("Cable end %1").arg(s + 1));
        set->SetDescription(QStringLiteral("Phase L%1").arg(s % 3 + 1));
        set->SetFlex(sensor(MeasureType::Flex, s));
        set->SetInternal(sensor(MeasureType::Internal, s + 1));
        set->SetParabolic(sensor(MeasureType::Parabolic, s + 2));
        set->SetContactProbe(sensor(MeasureType::ContactProbe, s + 3));
        set->SetHFCT(sensor(MeasureType::HFCT, s + 4));
        set->SetTEV(sensor(MeasureType::TEV, s + 5));
        set->SetLRHR(sensor(MeasureType::LRHR, s + 6));
        manager->AddMeasureSet(set);
    }
}

// Numbers the benchmarks leave behind for main to print after all runs: both PDF sizes and the
// report's page count.
std::map<std::string, double> &results()
{
    static std::map<std::string, double> values;
    return values;
}

// What the report's pages hold, taken once from a built report: per page the
// texts, lines and image places (mm on the page).
struct Element
{
    // A text, a line or an image place taken from a positioned control.
    enum Kind {
        Text,
        Line,
        Image
    } kind;
    // For a line the rect runs from its start point to its end point, so its width or height may
    // be negative; for texts and images it is the place itself, in mm.
    QRectF rect;
    // Empty for lines and images, so two plans compare equal whatever the images show.
    QString text;

    // Exact comparison, the floating-point rects included: a build matches the plan only if every
    // element sits exactly where it did.
    bool operator==(const Element &other) const
    {
        return kind == other.kind && rect == other.rect && text == other.text;
    }
};
using Page = QVector<Element>;

// Filled once in main before the benchmarks run; empty until then.
QVector<Page> &pagePlan()
{
    static QVector<Page> plan;
    return plan;
}

// The image places tall enough for a plot; the smaller ones hold icons.
bool isPlotPlace(const Element &element)
{
    // The 40 mm cut between plot and icon places; BM_Floor's image case uses the same bound.
    return element.kind == Element::Image && element.rect.height() >= 40;
}

// Lists one page per detail of the layout, each with the header, the detail and the footer items,
// shifted to page coordinates. A null layout gives an empty plan.
QVector<Page> planOf(const std::shared_ptr<Report::Decorator::Entities::LayoutNode> &layout)
{
    QVector<Page> plan;
    if (!layout)
        return plan;
    // Items that are not ControlItems, or whose POS attribute is missing, are left out, so a page
    // holds only placed controls.
    const auto place = [](const std::vector<std::shared_ptr<Report::Decorator::Entities::Interfaces::IItem>> &items,
                          QPointF origin, Page &page) {
        for (const auto &item : items) {
            const auto control = std::dynamic_pointer_cast<ControlItem>(item);
            const auto pos =
                control ? std::dynamic_pointer_cast<PositionAttribute>(control->handBack(AttributeType::POS)) : nullptr;
            if (!pos)
                continue;
            if (pos->isLine()) {
                page.append(
                    {Element::Line,
                     QRectF(QPointF(pos->fromX(), pos->fromY()) + origin, QPointF(pos->toX(), pos->toY()) + origin),
                     QString()});
            } else {
                const QRectF rect(pos->posX() + origin.x(), pos->posY() + origin.y(), pos->width(), pos->height());
                const bool image = control->itemType() == ItemType::IMAGE;
                page.append({image ? Element::Image : Element::Text, rect, image ? QString() : control->value()});
            }
        }
    };
    for (const auto &detail : layout->details()) {
        Page page;
        // The header, detail and footer positions are shifted by (20, 19), (20, 45) and (20, 269);
        // a detail item at (10, 5) lands at (30, 50).
        place(layout->pageheader()->childs(), QPointF(20, 19), page);
        place(detail->childs(), QPointF(20, 45), page);
        place(layout->pagefooter()->childs(), QPointF(20, 269), page);
        plan.append(page);
    }
    return plan;
}

// Times a full build plus the PDF write per iteration; taking the plan and counting the PDF's
// pages are paused out of the timing, while the plan comparison is timed.
void BM_ReportToPdf(benchmark::State &state)
{
    const QString file = scratch().filePath(QStringLiteral("day.pdf"));
    Sparkel::Reports::ReportBuilder builder;
    // A failed build leaves the form engine with the form it had: without this,
    // the old report would be written and timed as if it were new.
    QString failure;
    QObject::connect(&builder, &Sparkel::Reports::ReportBuilder::reportFailed,
                     [&failure](const QString &message) { failure = message; });
    for (auto _ : state) {
        builder.createReport();
        if (!failure.isEmpty()) {
            state.SkipWithError(qPrintable(QStringLiteral("the report was not built: ") + failure));
            return;
        }
        state.PauseTiming();
        const QVector<Page> built = planOf(formEngine()->layoutManager()->layout());
        state.ResumeTiming();
        // Compared before the PDF is written: writing it changes the form it writes.
        if (built != pagePlan()) {
            state.SkipWithError("the report's pages differ from the plan");
            return;
        }
        // The old file goes first, so the size check below sees only what this write produced.
        QFile::remove(file);
        if (!formEngine()->pdf(QUrl::fromLocalFile(file)) || QFileInfo(file).size() <= 0) {
            state.SkipWithError("the report's PDF was not written");
            return;
        }
        state.PauseTiming();
        const int pdfPages = pdfPageCount(file);
        state.ResumeTiming();
        if (pdfPages != pagePlan().size()) {
            state.SkipWithError(qPrintable(
                QStringLiteral("the report's PDF has %1 pages, the plan %2").arg(pdfPages).arg(pagePlan().size())));
            return;
        }
    }
    // The size and the sample copy come from the last iteration's file.
    results()["pdfBytes"] = double(QFileInfo(file).size());
    // To look at the report: SPARKEL_REPORT_SAMPLE=<file.pdf>.
    if (qEnvironmentVariableIsSet("SPARKEL_REPORT_SAMPLE")) {
        QFile::remove(qEnvironmentVariable("SPARKEL_REPORT_SAMPLE"));
        QFile::copy(file, qEnvironmentVariable("SPARKEL_REPORT_SAMPLE"));
    }
    // The page count is read from the layout the form engine holds after the last write.
    results()["pages"] = double(formEngine()->layoutManager()->layout()->details().size());
}

// --- The floor -------------------------------------------------------------

// A plot's picture as the report shows it: 300 x 150 at a pixel ratio of 1.6. The
// picture is opaque, so the least that gives it is an opaque image filled white.
QImage bareImage(QwtPlot &plot)
{
    // 480 x 240 pixels at a ratio of 1.6 make 300 x 150 device-independent pixels, the plot's
    // size, so the rendered plot fills the image.
    QImage image(480, 240, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDevicePixelRatio(1.6);
    plot.resize(300, 150);
    plot.replot();
    QPainter painter(&image);
    plot.render(&painter);
    return image;
}

QImage barePrpd(const SparkelMeasure &m)
{
    // Draws the non-zero cells as points coloured green to red over 0..100, with the matching
    // colour bar on the right axis.
    QwtPlot plot;
    plot.setCanvasBackground(Qt::white);
    auto *grid = new QwtPlotGrid;
    grid->attach(&plot);
    auto *curve = new QwtPlotSpectroCurve;
    curve->setColorMap(new QwtLinearColorMap(Qt::green, Qt::red));
    curve->setColorRange(QwtInterval(0, 100));
    curve->setPenWidth(4);
    QVector<QwtPoint3D> samples;
    // The scales turn cell indices into axis units. Rows are flipped through PrpdHeight - y, so
    // row 0 lands at the top end of the axis and higher rows lie lower.
    const double xScale = m.PrpdWidth() / m.PrpdXrange();
    const double yScale = m.PrpdHeight() / m.PrpdYrange();
    for (const auto &cell : m.PrpdPoints()) {
        // With the day's formula about one cell in 256 is zero; those add no sample.
        if (cell.value)
            samples.append(QwtPoint3D(cell.x / xScale, (m.PrpdHeight() - cell.y) / yScale, cell.value));
    }
    curve->setSamples(samples);
    curve->attach(&plot);
    plot.enableAxis(QwtPlot::yRight);
    plot.axisWidget(QwtPlot::yRight)->setColorBarEnabled(true);
    plot.axisWidget(QwtPlot::yRight)->setColorMap(QwtInterval(0, 100), new QwtLinearColorMap(Qt::green, Qt::red));
    plot.setAxisScale(QwtPlot::yLeft, 0, 100);
    plot.setAxisScale(QwtPlot::yRight, 0, 100);
    return bareImage(plot);
}

// The HistLevel values as bars on the left axis and the HistPpC values as a curve on the right
// axis, one point per bar index.
QImage bareHistory(const SparkelMeasure &m)
{
    QwtPlot plot;
    plot.setCanvasBackground(Qt::white);
    auto *bars = new QwtPlotBarChart;
    bars->setSamples(m.HistLevel().toVector());
    bars->attach(&plot);
    auto *ppc = new QwtPlotCurve;
    QVector<QPointF> points;
    const auto values = m.HistPpC();
    for (int i = 0; i < values.size(); ++i)
        points.append(QPointF(i, values.at(i)));
    ppc->setSamples(points);
    ppc->setYAxis(QwtPlot::yRight);
    ppc->attach(&plot);
    plot.enableAxis(QwtPlot::yRight);
    return bareImage(plot);
}

// The least work for the same PDF content: render every plot with bare Qwt calls, then draw the
// plan's texts, lines and images onto an A4 PDF printer. The sets are read once, outside the timed
// loop.
void BM_Floor(benchmark::State &state)
{
    const QString file = scratch().filePath(QStringLiteral("floor.pdf"));
    const auto sets = Sparkel::Manager::MeasureManager::Instance()->MeasureSets();
    QImage icon(64, 64, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::darkCyan);
    for (auto _ : state) {
        QVector<QImage> plots;
        for (const auto &set : sets) {
            // Each sensor gives its histogram, then its phase-resolved plot, in this sensor order:
            // 20 * 7 * 2 = 280 images per iteration.
            for (const auto &m : {set->ContactProbe(), set->Flex(), set->HFCT(), set->Internal(), set->LRHR(),
                                  set->Parabolic(), set->TEV()}) {
                plots.append(bareHistory(*m));
                plots.append(barePrpd(*m));
            }
        }
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setFullPage(true);
        QPainter painter;
        if (!painter.begin(&printer)) {
            state.SkipWithError("the floor could not start its PDF");
            return;
        }
        // After this scale the painter works in millimetres, the plan's unit; a printer resolution
        // of 1200 dpi would give about 47.24 dots per mm.
        const double dotsPerMm = printer.resolution() / 25.4;
        painter.scale(dotsPerMm, dotsPerMm);
        // The font size is set in millimetres because of the scale: 9 pt becomes 9 * 25.4 / 72 =
        // 3.175 mm.
        QFont font(QStringLiteral("MS Shell Dlg 2"));
        font.setPointSizeF(9 * 25.4 / 72); // points in millimetre units
        painter.setFont(font);
        // A 0.2 mm pen for the plan's lines.
        painter.setPen(QPen(QColor(QStringLiteral("#bdbebf")), 0.2));
        // Counts the plot images placed; places beyond the last image get the icon, and the check
        // after the pages needs every image placed.
        int plot = 0;
        bool firstPage = true;
        // newPage comes before every page but the first, so the PDF gets one page per plan entry.
        for (const Page &page : pagePlan()) {
            if (!firstPage)
                printer.newPage();
            firstPage = false;
            for (const Element &element : page) {
                switch (element.kind) {
                case Element::Text:
                    painter.drawText(element.rect, Qt::AlignLeft | Qt::AlignBottom, element.text);
                    break;
                case Element::Line:
                    painter.drawLine(element.rect.topLeft(), element.rect.bottomRight());
                    break;
                case Element::Image:
                    // The plot images of the image rows, the icons elsewhere.
                    if (element.rect.height() >= 40 && plot < plots.size())
                        painter.drawImage(element.rect, plots.at(plot++));
                    else
                        painter.drawImage(element.rect, icon);
                    break;
                }
            }
        }
        // end() finishes the PDF file; a false result means it was not written.
        if (!painter.end()) {
            state.SkipWithError("the floor could not write its PDF");
            return;
        }
        state.PauseTiming();
        const int pdfPages = pdfPageCount(file);
        state.ResumeTiming();
        // The floor must place all 280 plots and give as many pages as the plan, so that its time
        // covers the same content as the report's.
        if (plot != plots.size() || pdfPages != pagePlan().size()) {
            state.SkipWithError(qPrintable(QStringLiteral("the floor put %1 of %2 plots on %3 pages, the plan has %4")
                                               .arg(plot)
                                               .arg(plots.size())
                                               .arg(pdfPages)
                                               .arg(pagePlan().size())));
            return;
        }
    }
    results()["floorBytes"] = double(QFileInfo(file).size());
}

// Both benchmarks use the same run length and millisecond unit, so their times compare directly in
// the ratio.
BENCHMARK(BM_ReportToPdf)->Unit(benchmark::kMillisecond)->Apply(RunLength::iterations<2>);
BENCHMARK(BM_Floor)->Unit(benchmark::kMillisecond)->Apply(RunLength::iterations<2>);

} // namespace

int main(int argc, char **argv)
{
    // Without a platform set, Qt runs offscreen, so no screen is needed; a value already set is
    // kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qwt's widgets need a QApplication.
    QApplication app(argc, argv);
    if (!scratch().isValid())
        return 1;
    // The engine lives until main returns and the platform is created with it; a missing platform
    // or report facade ends the run with 1 before anything is timed.
    QQmlEngine engine;
    const auto platform = QZV::Platform::Platform::Initialize(engine);
    if (!platform || !platform->ReportFacade())
        return 1;
    loadDay();
    {
        // One build outside the measurement gives the floor and the timed builds
        // their page plan: a place for each of the day's plots, on a first page,
        // a measure page and image pages per set.
        Sparkel::Reports::ReportBuilder builder;
        QString failure;
        QObject::connect(&builder, &Sparkel::Reports::ReportBuilder::reportFailed,
                         [&failure](const QString &message) { failure = message; });
        builder.createReport();
        if (!failure.isEmpty()) {
            std::fprintf(stderr, "FAILED: the report was not built: %s; no ratio\n", qPrintable(failure));
            return 1;
        }
        // The plan is taken from the layout before any PDF is written, the same point at which
        // BM_ReportToPdf compares its builds.
        pagePlan() = planOf(formEngine()->layoutManager()->layout());
        int places = 0;
        for (const Page &page : pagePlan())
            places += int(std::count_if(page.cbegin(), page.cend(), isPlotPlace));
        // The day needs 280 plot places and at least 1 + 2 * 20 = 41 pages, a first page plus a
        // measure page and an image page per set.
        if (places != plotsPerDay || pagePlan().size() < 1 + 2 * setCount) {
            std::fprintf(stderr, "FAILED: the report has %d pages with %d plot places, for %d plots; no ratio\n",
                         int(pagePlan().size()), places, plotsPerDay);
            return 1;
        }
    }

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    double report = 0;
    double floor = 0;
    // A failed run or a missing time prints no ratio and makes the exit code 1.
    const bool measured =
        !reporter.failed() && reporter.time("BM_ReportToPdf", &report) && reporter.time("BM_Floor", &floor);
    if (measured) {
        // The ratio is report time over floor time; 900 ms against 600 ms prints 1.50.
        std::printf("\n%d sets, %.0f pages: report + PDF %.0f ms, floor %.0f ms, ratio %.2f (target <= 2)\n", setCount,
                    results()["pages"], report, floor, report / floor);
        std::printf("report PDF %.1f MB (target < 15 MB), floor PDF %.1f MB\n", results()["pdfBytes"] / 1e6,
                    results()["floorBytes"] / 1e6);
    }
    // The manager is cleared while the platform, engine and application still exist, as they are
    // destroyed only after main's return.
    Sparkel::Manager::MeasureManager::Instance()->Clear();
    return measured ? 0 : 1;
}
