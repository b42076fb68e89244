// The phase-resolved pattern plot and the level/pulse-rate history plot:
// sample mapping, fixed scales, bar colours by threshold, pictures.
#include "data/entities/DiagramData.h"
#include "data/entities/SparkelMeasure.h"
#include "presentation/plot/HistoryPpcChartItem.h"
#include "presentation/plot/HistoryPpcScaleDraw.h"
#include "presentation/plot/PdHistoryPlot.h"
#include "presentation/plot/PrpdPlot.h"

#include <QApplication>
#include <QPainter>
#include <QSignalSpy>
#include <QtTest>

#include <qwt_column_symbol.h>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_spectrocurve.h>
#include <qwt_point_3d.h>
#include <qwt_scale_div.h>
#include <qwt_scale_widget.h>
#include <qwt_text.h>

#include <memory>

using Sparkel::Entities::Measures::DiagramData;
using Sparkel::Entities::Measures::PrpdPoint;
using Sparkel::Entities::Measures::SparkelMeasure;
using Sparkel::Plot::HistoryPpcChartItem;
using Sparkel::Plot::HistoryPpcScaleDraw;
using Sparkel::Plot::PdHistoryPlot;
using Sparkel::Plot::PrpdPlot;

namespace {

// Builds a pattern measure whose width×height cells cover xRange in time and yRange in level. The
// plot tests read these four values back as the scale of each cell.
std::unique_ptr<SparkelMeasure> prpdMeasure(double width, double height, double xRange, double yRange,
                                            const QList<PrpdPoint> &cells)
{
    // The caller owns the measure and keeps it for the whole test while the plot holds the entry
    // taken from PrpdData().
    auto measure = std::make_unique<SparkelMeasure>();
    measure->setPrpdWidth(width);
    measure->setPrpdHeight(height);
    measure->setPrpdXrange(xRange);
    measure->setPrpdYrange(yRange);
    measure->SetPrpdPoints(cells);
    return measure;
}

// Builds a history measure: one level and one pulse-per-cycle value per bar, the ok and bad
// thresholds that colour the bars, and the average level drawn as a line (10 unless given).
std::unique_ptr<SparkelMeasure> historyMeasure(const QList<double> &levels, const QList<double> &ppc, double levelOk,
                                               double levelBad, double average = 10)
{
    auto measure = std::make_unique<SparkelMeasure>();
    measure->SetHistLevel(levels);
    measure->SetHistPpC(ppc);
    measure->SetLevelOk(levelOk);
    measure->SetLevelBad(levelBad);
    measure->SetAvgLevel(average);
    return measure;
}

// A plot item of either kind, as QML and the report builder make them.
std::unique_ptr<QQuickPaintedItem> newPlotItem(bool history)
{
    if (history)
        return std::make_unique<PdHistoryPlot>();
    return std::make_unique<PrpdPlot>();
}

// True as soon as one pixel has the colour's red, green and blue. Converting to RGB32 first gives
// every image the same pixel layout, and the mask leaves alpha out of the comparison.
bool imageHolds(const QImage &image, const QColor &colour)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            if ((line[x] & 0xFFFFFF) == (colour.rgb() & 0xFFFFFF))
                return true;
        }
    }
    return false;
}

} // namespace

// Qt Test case for PrpdPlot and PdHistoryPlot. QTest::qExec runs each private slot, and each _data
// slot supplies the rows that its namesake then runs once per row.
class tst_Plots : public QObject
{
    Q_OBJECT

private:
    // What the offscreen plots hold, read through their Qwt items.
    static QVector<QwtPoint3D> samplesOf(const PrpdPlot &plot);
    // Returns null unless the plot holds exactly one bar chart item and that item is a
    // HistoryPpcChartItem.
    static HistoryPpcChartItem *barsOf(const PdHistoryPlot &plot);
    // Each entry is a lower-case "#rrggbb" string from QColor::name(), one per bar in sample
    // order.
    static QStringList barColours(const PdHistoryPlot &plot);
    // Returns the first curve whose title text matches, or null.
    static QwtPlotCurve *curveTitled(const PdHistoryPlot &plot, const QString &title);

private slots:
    void prpdMapsCellsToTimeAndLevel_data();
    void prpdMapsCellsToTimeAndLevel();
    void prpdSkipsEmptyCellsAndKeepsOrder();
    void prpdScalesStayFixed();
    void prpdSameMeasureTwiceSignalsOnce();
    void prpdForeignValueKeepsSamples();
    void prpdHighCountIsDrawnRed();
    void imageHasItemSizeAndFormat_data();
    void imageHasItemSizeAndFormat();
    void finerImageKeepsTheLayout();
    void paintWaitsForRenderAfterResize_data();
    void paintWaitsForRenderAfterResize();
    void firstRenderIsLaidOut();

    void historyBarColoursByThreshold_data();
    void historyBarColoursByThreshold();
    void historyBarColoursAppearInPicture();
    void historyRightAxisTop_data();
    void historyRightAxisTop();
    void historyBottomAxisAndLabels();
    void historyAverageLineSpansBeyondEnds();
    void historySecondMeasureRecolours();
    void historySameMeasureTwiceSignalsOnce();
    void scaleDrawLabels_data();
    void scaleDrawLabels();
};

QVector<QwtPoint3D> tst_Plots::samplesOf(const PrpdPlot &plot)
{
    QVector<QwtPoint3D> samples;
    const auto items = plot.plotWidget()->itemList(QwtPlotItem::Rtti_PlotSpectroCurve);
    // The result stays empty unless there is exactly one spectro curve, so a missing or doubled
    // curve shows up as a size mismatch in the callers.
    if (items.size() != 1)
        return samples;
    const auto *curve = static_cast<const QwtPlotSpectroCurve *>(items.first());
    // Qwt 6.1 makes the spectro curve's sample store a private base class; an
    // explicit conversion to a base class may pass over its access.
    const auto *store = (const QwtSeriesStore<QwtPoint3D> *)curve;
    // Samples are copied in store order, which the tests compare with the order of the input
    // cells.
    for (int i = 0; i < int(store->dataSize()); ++i)
        samples.append(store->sample(i));
    return samples;
}

HistoryPpcChartItem *tst_Plots::barsOf(const PdHistoryPlot &plot)
{
    const auto items = plot.plotWidget()->itemList(QwtPlotItem::Rtti_PlotBarChart);
    return items.size() == 1 ? dynamic_cast<HistoryPpcChartItem *>(items.first()) : nullptr;
}

// The colour of each bar, as the symbols that the chart hands Qwt give it.
QStringList tst_Plots::barColours(const PdHistoryPlot &plot)
{
    QStringList names;
    const auto *bars = barsOf(plot);
    for (int i = 0; bars && i < int(bars->dataSize()); ++i) {
        // The caller owns the symbol that specialSymbol hands back, hence the unique_ptr; its
        // Window colour is taken as the bar's colour.
        std::unique_ptr<QwtColumnSymbol> symbol(bars->specialSymbol(i, bars->sample(i)));
        names << symbol->palette().color(QPalette::Window).name();
    }
    return names;
}

QwtPlotCurve *tst_Plots::curveTitled(const PdHistoryPlot &plot, const QString &title)
{
    for (auto *item : plot.plotWidget()->itemList(QwtPlotItem::Rtti_PlotCurve)) {
        if (item->title().text() == title)
            return static_cast<QwtPlotCurve *>(item);
    }
    return nullptr;
}

// Rows follow time = column × xRange / width and level = (height − row) × yRange / height, so row
// 0 is the top of the level scale.
void tst_Plots::prpdMapsCellsToTimeAndLevel_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("xRange");
    QTest::addColumn<double>("yRange");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<double>("time");
    QTest::addColumn<double>("level");
    QTest::newRow("top row is level 100") << 100.0 << 100.0 << 20.0 << 100.0 << 0 << 0 << 0.0 << 100.0;
    // Row 99 of 100: (100 − 99) × 100 / 100 = 1.
    QTest::newRow("row 99 is level 1") << 100.0 << 100.0 << 20.0 << 100.0 << 0 << 99 << 0.0 << 1.0;
    // Column 51 of 255 over 20 ms: 51 × 20 / 255 = 4 ms.
    QTest::newRow("column c is c*r/w") << 255.0 << 255.0 << 20.0 << 100.0 << 51 << 0 << 4.0 << 100.0;
    // Column 254 gives 254 × 20 / 255 ≈ 19.92 ms, and row 127 gives (255 − 127) × 100 / 255 ≈
    // 50.2.
    QTest::newRow("last column, middle row")
        << 255.0 << 255.0 << 20.0 << 100.0 << 254 << 127 << 254 * 20.0 / 255 << (255.0 - 127) * 100 / 255;
}

void tst_Plots::prpdMapsCellsToTimeAndLevel()
{
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, xRange);
    QFETCH(double, yRange);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(double, time);
    QFETCH(double, level);
    // Cell coordinates are bytes, so table columns and rows must stay within 0..255; the count 7
    // becomes the sample's z value.
    auto measure = prpdMeasure(width, height, xRange, yRange, {PrpdPoint{quint8(column), quint8(row), 7}});
    PrpdPlot plot;
    plot.SetMeasure(QVariant::fromValue(measure->PrpdData()));
    const auto samples = samplesOf(plot);
    QCOMPARE(samples.size(), 1);
    // Adding 1 to both sides lets a time of exactly zero compare, since qFuzzyCompare fails
    // whenever one value is zero.
    QVERIFY2(qFuzzyCompare(1 + samples.first().x(), 1 + time), qPrintable(QString::number(samples.first().x())));
    QVERIFY2(qFuzzyCompare(samples.first().y(), level), qPrintable(QString::number(samples.first().y())));
    QCOMPARE(samples.first().z(), 7.0);
}

void tst_Plots::prpdSkipsEmptyCellsAndKeepsOrder()
{
    // On a 10×10 grid over 10 ms and level 10, a cell maps to (column, 10 − row, count), e.g.
    // {3,3,200} to (3,7,200). The zero-count cell {2,2,0} must be left out, and the rest keep
    // their input order.
    auto measure = prpdMeasure(10, 10, 10, 10, {{1, 1, 3}, {2, 2, 0}, {3, 3, 200}, {0, 9, 1}});
    PrpdPlot plot;
    plot.SetMeasure(QVariant::fromValue(measure->PrpdData()));
    const auto samples = samplesOf(plot);
    QCOMPARE(samples.size(), 3);
    QCOMPARE(samples.at(0), QwtPoint3D(1, 9, 3));
    QCOMPARE(samples.at(1), QwtPoint3D(3, 7, 200));
    QCOMPARE(samples.at(2), QwtPoint3D(0, 1, 1));
}

void tst_Plots::prpdScalesStayFixed()
{
    // Column 9 of 10 over 40 ms sits at 36 ms. The level range of 500 must not stretch the 0..100
    // level and quantity axes.
    auto measure = prpdMeasure(10, 10, 40, 500, {{9, 0, 3}});
    PrpdPlot plot;
    plot.setSize(QSizeF(300, 150));
    plot.SetMeasure(QVariant::fromValue(measure->PrpdData()));
    // The picture is rendered before the axes are read, so the checked scales are those of a drawn
    // plot.
    plot.image();
    const QwtPlot *widget = plot.plotWidget();
    QCOMPARE(widget->axisScaleDiv(QwtPlot::yLeft).interval(), QwtInterval(0, 100));
    QCOMPARE(widget->axisScaleDiv(QwtPlot::yRight).interval(), QwtInterval(0, 100));
    // The time axis follows the data (autoscale reaches the sample at 36 ms).
    QVERIFY(widget->axisScaleDiv(QwtPlot::xBottom).upperBound() >= 36);
    QCOMPARE(widget->axisTitle(QwtPlot::yLeft).text(), QStringLiteral("Level"));
    QCOMPARE(widget->axisTitle(QwtPlot::yRight).text(), QStringLiteral("Quantity"));
    QCOMPARE(widget->axisTitle(QwtPlot::xBottom).text(), QStringLiteral("t/ms"));
    QVERIFY(widget->axisWidget(QwtPlot::yRight)->isColorBarEnabled());
}

void tst_Plots::prpdSameMeasureTwiceSignalsOnce()
{
    auto measure = prpdMeasure(10, 10, 10, 10, {{1, 1, 3}});
    PrpdPlot plot;
    QSignalSpy changed(&plot, &PrpdPlot::measureChanged);
    const QVariant value = QVariant::fromValue(measure->PrpdData());
    plot.SetMeasure(value);
    // Setting an equal QVariant again emits nothing, and Measure() returns the value that was set.
    plot.SetMeasure(value);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(plot.Measure(), value);
}

void tst_Plots::prpdForeignValueKeepsSamples()
{
    auto measure = prpdMeasure(10, 10, 10, 10, {{1, 1, 3}});
    PrpdPlot plot;
    plot.SetMeasure(QVariant::fromValue(measure->PrpdData()));
    QSignalSpy changed(&plot, &PrpdPlot::measureChanged);
    DiagramData orphan; // an entry without a measurement as parent
    // An entry without a parent measurement and a plain integer are each taken as a new value with
    // one signal each, yet the samples of the earlier measure stay in the plot.
    plot.SetMeasure(QVariant::fromValue(&orphan));
    plot.SetMeasure(QVariant(42));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(samplesOf(plot).size(), 1);
}

void tst_Plots::prpdHighCountIsDrawnRed()
{
    // One cell far above the colour range fills the middle of the canvas in red.
    auto measure = prpdMeasure(10, 10, 10, 100, {{5, 5, 250}});
    PrpdPlot plot;
    plot.setSize(QSizeF(300, 150));
    plot.SetMeasure(QVariant::fromValue(measure->PrpdData()));
    const QImage picture = plot.image();
    QVERIFY(imageHolds(picture, QColor(Qt::red)));
}

void tst_Plots::imageHasItemSizeAndFormat_data()
{
    QTest::addColumn<bool>("history");
    QTest::addColumn<QSize>("size");
    // Two sizes of the pattern plot and one of the history plot check that the picture follows the
    // item size.
    QTest::newRow("pattern 300x150") << false << QSize(300, 150);
    QTest::newRow("history 300x150") << true << QSize(300, 150);
    QTest::newRow("pattern 640x480") << false << QSize(640, 480);
}

void tst_Plots::imageHasItemSizeAndFormat()
{
    QFETCH(bool, history);
    QFETCH(QSize, size);
    // Both measures are built on every row; only the one matching the plot kind under test is
    // used.
    auto prpd = prpdMeasure(10, 10, 20, 100, {{1, 1, 30}});
    auto hist = historyMeasure({10, 20, 30}, {1, 2, 3}, 15, 25);
    QImage picture;
    if (history) {
        PdHistoryPlot plot;
        plot.setSize(size);
        plot.SetMeasure(QVariant::fromValue(hist->HistogramData()));
        picture = plot.image();
    } else {
        PrpdPlot plot;
        plot.setSize(size);
        plot.SetMeasure(QVariant::fromValue(prpd->PrpdData()));
        picture = plot.image();
    }
    QCOMPARE(picture.size(), size);
    QCOMPARE(picture.format(), QImage::Format_ARGB32_Premultiplied);
    // The white window background covers the corners.
    QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::white));
    QCOMPARE(picture.pixelColor(size.width() - 1, size.height() - 1), QColor(Qt::white));
}

void tst_Plots::finerImageKeepsTheLayout()
{
    auto prpd = prpdMeasure(10, 10, 20, 100, {{1, 1, 30}});
    PrpdPlot plot;
    plot.setSize(QSizeF(300, 150));
    plot.SetMeasure(QVariant::fromValue(prpd->PrpdData()));
    // A scale factor of 2 doubles the pixel size and records ratio 2, so the picture covers the
    // same logical 300×150 area at twice the detail.
    const QImage fine = plot.image(2.0);
    QCOMPARE(fine.size(), QSize(600, 300));
    QCOMPARE(fine.devicePixelRatio(), 2.0);
    // The plain picture is unchanged by a finer one in between.
    QCOMPARE(plot.image().size(), QSize(300, 150));

    // Both pictures of the history plot, to look at (SPARKEL_PLOT_SAMPLES=<folder>).
    auto hist = historyMeasure({10, 30, 60}, {1, 2, 3}, 20, 50, 30);
    PdHistoryPlot history;
    history.setSize(QSizeF(300, 150));
    history.SetMeasure(QVariant::fromValue(hist->HistogramData()));
    const QImage coarse = history.image();
    const QImage finer = history.image(2.0);
    QCOMPARE(finer.size(), QSize(600, 300));
    // Files are written only for looking at; save() results are not checked.
    if (qEnvironmentVariableIsSet("SPARKEL_PLOT_SAMPLES")) {
        const QDir folder(qEnvironmentVariable("SPARKEL_PLOT_SAMPLES"));
        coarse.save(folder.filePath(QStringLiteral("history.png")));
        finer.save(folder.filePath(QStringLiteral("history@2.png")));
        fine.save(folder.filePath(QStringLiteral("prpd@2.png")));
        plot.image().save(folder.filePath(QStringLiteral("prpd.png")));
    }
}

void tst_Plots::paintWaitsForRenderAfterResize_data()
{
    QTest::addColumn<bool>("history");
    QTest::newRow("pattern") << false;
    QTest::newRow("history") << true;
}

void tst_Plots::paintWaitsForRenderAfterResize()
{
    QFETCH(bool, history);
    // The plot is held through its QQuickPaintedItem base, so paint() is reached as a scene would
    // call it.
    const auto plot = newPlotItem(history);
    // The first size and a resize: each time the first paint draws nothing and
    // schedules a render, the next one draws the picture of the new size.
    for (const QSize &size : {QSize(120, 80), QSize(200, 100)}) {
        plot->setSize(size);
        QImage target(size, QImage::Format_ARGB32_Premultiplied);
        // The plot's background is white, so a black corner after the first paint shows that
        // nothing was drawn.
        target.fill(Qt::black);
        {
            QPainter painter(&target);
            plot->paint(&painter);
        }
        QCOMPARE(target.pixelColor(0, 0), QColor(Qt::black));
        // This runs the render that the first paint scheduled; without it the second paint would
        // still have no picture of the new size.
        QCoreApplication::processEvents();
        {
            QPainter painter(&target);
            plot->paint(&painter);
        }
        QCOMPARE(target.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(target.pixelColor(size.width() - 1, size.height() - 1), QColor(Qt::white));
    }
}

void tst_Plots::firstRenderIsLaidOut()
{
    // The very first picture of a new plot must already have its scales laid
    // out for the new size: it equals every later picture of the same data.
    auto measure = historyMeasure({10, 30, 60}, {1, 2, 3}, 20, 50);
    PdHistoryPlot plot;
    plot.setSize(QSizeF(300, 150));
    plot.SetMeasure(QVariant::fromValue(measure->HistogramData()));
    const QImage first = plot.image();
    // QImage equality compares size, format and pixels, so any layout change between the first and
    // second render fails here.
    QCOMPARE(plot.image(), first);
    const QImage fine = plot.image(2.0);
    // The same must hold for the picture at scale 2.
    QCOMPARE(plot.image(2.0), fine);
}

// A level at or below ok (20) is green #007700, above ok and below bad (50) amber #f1b500, and at
// or above bad red #f00000. The rows probe each boundary from both sides.
void tst_Plots::historyBarColoursByThreshold_data()
{
    QTest::addColumn<double>("level");
    QTest::addColumn<QString>("colour");
    // Thresholds 20 (ok) and 50 (bad).
    QTest::newRow("below ok") << 5.0 << "#007700";
    QTest::newRow("equal to ok") << 20.0 << "#007700";
    QTest::newRow("just above ok") << 20.01 << "#f1b500";
    QTest::newRow("between") << 35.0 << "#f1b500";
    QTest::newRow("just below bad") << 49.99 << "#f1b500";
    QTest::newRow("equal to bad") << 50.0 << "#f00000";
    QTest::newRow("above bad") << 80.0 << "#f00000";
}

void tst_Plots::historyBarColoursByThreshold()
{
    QFETCH(double, level);
    QFETCH(QString, colour);
    // One bar of the given level with thresholds 20 and 50.
    auto measure = historyMeasure({level}, {1}, 20, 50);
    PdHistoryPlot plot;
    plot.SetMeasure(QVariant::fromValue(measure->HistogramData()));
    QCOMPARE(barColours(plot), QStringList{colour});
    // Outside the colour list: white.
    auto *bars = barsOf(plot);
    // Index 1 is past the one-bar list; the chart then gives white whatever the point's level.
    std::unique_ptr<QwtColumnSymbol> outside(bars->specialSymbol(1, QPointF(1, level)));
    QCOMPARE(outside->palette().color(QPalette::Window), QColor(Qt::white));
}

void tst_Plots::historyBarColoursAppearInPicture()
{
    auto measure = historyMeasure({10, 35, 60}, {1, 2, 3}, 20, 50);
    PdHistoryPlot plot;
    plot.setSize(QSizeF(300, 150));
    plot.SetMeasure(QVariant::fromValue(measure->HistogramData()));
    const QImage picture = plot.image();
    // Levels 10, 35 and 60 give one bar of each colour. QColor reads the upper-case names like
    // lower-case ones, and imageHolds ignores alpha.
    for (const char *colour : {"#007700", "#F1B500", "#F00000"})
        QVERIFY2(imageHolds(picture, QColor(colour)), colour);
}

// The right axis top is the largest pulse-per-cycle value cut to a whole number, plus 9: 25 → 34,
// 10.5 → 10 + 9 = 19, and an empty list counts as 0, giving 9.
void tst_Plots::historyRightAxisTop_data()
{
    QTest::addColumn<QList<double>>("ppc");
    QTest::addColumn<double>("top");
    QTest::newRow("largest 25") << QList<double>{3, 25, 7} << 34.0;
    QTest::newRow("largest 1") << QList<double>{1} << 10.0;
    QTest::newRow("none") << QList<double>{} << 9.0;
    QTest::newRow("largest 10.5") << QList<double>{10.5} << 19.0;
}

void tst_Plots::historyRightAxisTop()
{
    QFETCH(QList<double>, ppc);
    QFETCH(double, top);
    // With no levels, the right axis depends on the pulse-per-cycle values alone.
    auto measure = historyMeasure({}, ppc, 20, 50);
    PdHistoryPlot plot;
    plot.SetMeasure(QVariant::fromValue(measure->HistogramData()));
    // The scale is read without rendering a picture, so SetMeasure itself must set this fixed
    // scale.
    QCOMPARE(plot.plotWidget()->axisScaleDiv(QwtPlot::yRight).interval(), QwtInterval(0, top));
}

void tst_Plots::historyBottomAxisAndLabels()
{
    QList<double> ppc;
    // Twelve bars with values 0..11 serve as both levels and pulse-per-cycle values.
    for (int i = 0; i < 12; ++i)
        ppc << i;
    auto measure = historyMeasure(ppc, ppc, 20, 50);
    PdHistoryPlot plot;
    plot.setSize(QSizeF(300, 150));
    plot.SetMeasure(QVariant::fromValue(measure->HistogramData()));
    plot.image();
    const QwtPlot *widget = plot.plotWidget();
    // The bottom axis spans the bar indices 0..11.
    QCOMPARE(widget->axisScaleDiv(QwtPlot::xBottom).interval(), QwtInterval(0, 11));
    const QwtScaleDraw *draw = widget->axisScaleDraw(QwtPlot::xBottom);
    QVERIFY(dynamic_cast<const HistoryPpcScaleDraw *>(draw));
    // Labels are one-based bar numbers: index 0 reads "1", 11 reads "12", and index 12, one past
    // the last bar, has no label.
    QCOMPARE(draw->label(0).text(), QStringLiteral("1"));
    QCOMPARE(draw->label(11).text(), QStringLiteral("12"));
    QVERIFY(draw->label(12).isEmpty());
    QCOMPARE(widget->axisTitle(QwtPlot::yRight).text(), QStringLiteral("PpC"));
    QVERIFY(curveTitled(plot, QStringLiteral("PpcHistory")));
}

void tst_Plots::historyAverageLineSpansBeyondEnds()
{
    auto measure = historyMeasure({1, 2, 3, 4}, {1, 2, 3, 4}, 20, 50, 12.5);
    PdHistoryPlot plot;
    plot.SetMeasure(QVariant::fromValue(measure->HistogramData()));
    QwtPlotCurve *line = nullptr;
    // The average line is the curve without a title; the loop keeps the last untitled one.
    for (auto *item : plot.plotWidget()->itemList(QwtPlotItem::Rtti_PlotCurve)) {
        if (item->title().isEmpty())
            line = static_cast<QwtPlotCurve *>(item);
    }
    QVERIFY(line);
    // Four bars at 0..3 give six points from −1 through 4, one beyond each end, so the dotted line
    // runs past the outer bars.
    QCOMPARE(int(line->dataSize()), 6);
    QCOMPARE(line->sample(0), QPointF(-1, 12.5));
    QCOMPARE(line->sample(5), QPointF(4, 12.5));
    QCOMPARE(line->pen().style(), Qt::DotLine);
    QCOMPARE(line->pen().color(), QColor(Qt::blue));
}

void tst_Plots::historySecondMeasureRecolours()
{
    // Under the first thresholds (20, 50) the level 60 is red. The second measure's thresholds 5
    // and 65 make 10 and 60 amber and only 70 red, and its three bars replace the two.
    auto first = historyMeasure({10, 60}, {1, 2}, 20, 50);
    auto second = historyMeasure({10, 60, 70}, {1, 2, 3}, 5, 65);
    PdHistoryPlot plot;
    plot.SetMeasure(QVariant::fromValue(first->HistogramData()));
    plot.SetMeasure(QVariant::fromValue(second->HistogramData()));
    QCOMPARE(barColours(plot),
             (QStringList{QStringLiteral("#f1b500"), QStringLiteral("#f1b500"), QStringLiteral("#f00000")}));
}

void tst_Plots::historySameMeasureTwiceSignalsOnce()
{
    auto measure = historyMeasure({10}, {1}, 20, 50);
    PdHistoryPlot plot;
    QSignalSpy changed(&plot, &PdHistoryPlot::measureChanged);
    const QVariant value = QVariant::fromValue(measure->HistogramData());
    plot.SetMeasure(value);
    plot.SetMeasure(value);
    // A string is no entry, yet it still counts as a change and emits, making two signals, while
    // the single bar stays.
    plot.SetMeasure(QVariant(QStringLiteral("no entry")));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(int(barsOf(plot)->dataSize()), 1);
}

void tst_Plots::scaleDrawLabels_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("label");
    // The value is rounded to the nearest label index, with halves upward: 1.4 → 1 "b", 1.5 → 2
    // "c", −0.5 → 0 "a". Indices below 0 or from the list size on give an empty label.
    QTest::newRow("first") << 0.0 << "a";
    QTest::newRow("rounds down") << 1.4 << "b";
    QTest::newRow("half rounds up") << 1.5 << "c";
    QTest::newRow("past the end") << 3.0 << "";
    QTest::newRow("negative") << -1.0 << "";
    QTest::newRow("minus half rounds to zero") << -0.5 << "a";
}

void tst_Plots::scaleDrawLabels()
{
    QFETCH(double, value);
    QFETCH(QString, label);
    // Three labels a, b and c stand for indices 0, 1 and 2.
    HistoryPpcScaleDraw draw(Qt::Horizontal, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    QCOMPARE(draw.label(value).text(), label);
    // Horizontal draws keep labels upright and vertical ones turn them by −90°. No backbone is
    // drawn, and major ticks are 2 long.
    QCOMPARE(draw.labelRotation(), 0.0);
    QVERIFY(!draw.hasComponent(QwtAbstractScaleDraw::Backbone));
    QCOMPARE(draw.tickLength(QwtScaleDiv::MajorTick), 2.0);
    QCOMPARE(HistoryPpcScaleDraw(Qt::Vertical, {}).labelRotation(), -90.0);
}

int main(int argc, char *argv[])
{
    // Qwt's widgets need a QApplication.
    QApplication app(argc, argv);
    // qExec runs every private slot and returns nonzero if any test failed, which becomes the exit
    // code.
    tst_Plots test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_Plots.moc"
