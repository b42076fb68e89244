// The page canvas: grid snapping, and presses and drags turned into the hit
// test and the rubber bands of the selection frame and the line editor.
#include "FormFixture.h"

#include "formular/handler/FormularHandler.h"
#include "formular/handler/GridCache.h"
#include "formular/handler/PrivateFormularHandler.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/LayoutManager.h"
#include "formular/manager/LineManager.h"
#include "formular/manager/PrinterManager.h"
#include "formular/manager/SelectorManager.h"

#include <QMouseEvent>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Report::Formular::Handler::FormularHandler;
using Report::Formular::Handler::GridCache;
using Report::Formular::Handler::PrivateFormularHandler;
using Report::Formular::Manager::FEManager;
using Report::Formular::Manager::LineManager;
using Report::Formular::Manager::SelectorManager;

namespace {
// The event carries the same point as its local, scene and global position, so the canvas sees one
// coordinate however it maps them. On release the held-buttons state is NoButton because the left
// button has just come up, while press and move report it held. sendEvent delivers at once, so
// each check right after a call already sees the handler's reaction.
void send(QQuickItem &item, QEvent::Type type, const QPointF &position)
{
    QMouseEvent event(type, position, position, position, Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&item, &event);
}

// Where two images first differ, for the failure message.
QString firstDifference(const QImage &a, const QImage &b)
{
    // Checked first because the pixel loop walks only a's width and height and would read outside
    // b if the sizes differed.
    if (a.size() != b.size() || a.format() != b.format())
        return QStringLiteral("size or format differs");
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            // Scans row by row and reports the first mismatch only, with both QRgb values as eight
            // hex digits (alpha, red, green, blue); identical images give an empty string.
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("(%1, %2): %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(b.pixel(x, y), 8, 16, QLatin1Char('0'));
        }
    }
    return QString();
}

// Counts exact matches only; the tests pass opaque white 0xffffffff to tell whether anything at
// all was painted on a white page.
int pixelsOf(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour ? 1 : 0;
    }
    return count;
}

// The buffer has size × ratio device pixels but carries that ratio, so painters still work in
// logical units: a 420 × 300 page at ratio 2 is an 840 × 600 image that is painted as 420 × 300.
QImage whitePage(const QSize &size, qreal ratio = 1)
{
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    return image;
}

// The canvas's grid as it used to be painted: the lines straight onto the page.
QImage directGrid(const QSize &page, const QSizeF &canvas, double zoom, double grid, const QPen &pen,
                  const QPointF &offset = QPointF(), bool antialiased = false, qreal ratio = 1)
{
    QImage image = whitePage(page, ratio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, antialiased);
    // Translation comes before scaling, so the offset is in unzoomed page pixels while the canvas
    // size and grid step are multiplied by the zoom; cache.draw is given the painter in the same
    // state, so both images go through the same transform.
    painter.translate(offset);
    painter.scale(zoom, zoom);
    painter.setPen(pen);
    GridCache::drawLines(&painter, canvas, grid);
    return image;
}

// canvasGridFollowsTheZoom compares the canvas's own paint with a grid drawn by the default pen,
// so these defaults have to match the pen the canvas uses.
QPen gridPen(const QColor &colour = Qt::lightGray, double width = 0.5)
{
    QPen pen;
    pen.setColor(colour);
    pen.setWidthF(width);
    return pen;
}
} // namespace

class tst_FormularHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void snapToGrid_data();
    void snapToGrid();
    void noGridLeavesCoordinates();
    void registersWithTheEngine();
    void dragOnEmptyCanvas_data();
    void dragOnEmptyCanvas();
    void dragAfterAPressOnAControlMovesNothing();
    void cachedGridEqualsDirectGrid_data();
    void cachedGridEqualsDirectGrid();
    void gridIsRedrawnOnlyWhenItsShapeChanges();
    void canvasGridFollowsTheZoom();

private:
    // initTestCase makes this folder the working directory, so any file the engine writes by
    // relative name lands in it and is deleted with it.
    QTemporaryDir m_dir;
    // FEManager is a singleton shared by every test function here, which is why init resets its
    // state before each one.
    FEManager *m_fe = nullptr;
};

void tst_FormularHandler::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir::setCurrent(m_dir.path()));
    m_fe = FEManager::getInstance();
}

// Mode, state, layout and the selector and line bands live in singletons, so without this reset a
// row that leaves PAINT mode, the form view or a visible band would change the outcome of the next
// test.
void tst_FormularHandler::init()
{
    m_fe->setFormularState(FormularState::DESIGN);
    m_fe->setMode(ModeState::SELECTOR);
    // Both the layout manager and its factory hold a layout; both are cleared so no control from
    // dragAfterAPressOnAControlMovesNothing can be hit by a later press.
    m_fe->layoutManager()->setLayout(nullptr);
    m_fe->layoutManager()->factory()->setLayout(nullptr);
    m_fe->layoutManager()->setArea(AreaState::PAGE);
    SelectorManager::getInstance()->defaultReset();
    LineManager::getInstance()->defaultReset();
}

void tst_FormularHandler::snapToGrid_data()
{
    QTest::addColumn<QPointF>("in");
    QTest::addColumn<QPoint>("out");

    // 96 dots per inch: one grid step is 3.7795... pixels.
    QTest::newRow("(10, 10)") << QPointF(10, 10) << QPoint(11, 11);
    // 1.8 is just under half a step (1.8898), so it rounds to zero steps. The other rows show that
    // the stepped value is then cut toward zero: 10 is 2.65 steps, rounded to 3 steps, 11.34, cut
    // to 11; −2 is −0.53 steps, rounded to −1 step, −3.78, cut to −3.
    QTest::newRow("(1.8, 1.8)") << QPointF(1.8, 1.8) << QPoint(0, 0);
    QTest::newRow("(-2, 5)") << QPointF(-2, 5) << QPoint(-3, 3);
    // Exactly half a step goes up on both axes: +0.5 becomes one step, 3.78, cut to 3, and −0.5
    // becomes zero steps.
    QTest::newRow("half a step rounds up") << QPointF(96 / 25.4 / 2, -96 / 25.4 / 2) << QPoint(3, 0);
}

void tst_FormularHandler::snapToGrid()
{
    QFETCH(QPointF, in);
    QFETCH(QPoint, out);

    // While rendering the density is the printer manager's resolution.
    m_fe->printerManager()->setDpi(96);
    m_fe->setFormularState(FormularState::RENDER);
    FormularHandler canvas;
    // 96 dots per inch divided by 25.4 millimetres per inch gives 3.7795 pixels per millimetre, so
    // the grid is one millimetre; QCOMPARE on doubles allows for rounding.
    QCOMPARE(canvas.gridWidth(), 96 / 25.4);
    QCOMPARE(canvas.snapToGrid(in.x(), in.y()), out);
}

void tst_FormularHandler::noGridLeavesCoordinates()
{
    // No window has the focus: density 0, no grid, and no NaN either.
    QCOMPARE(m_fe->pixelDensity(), 0.0);
    // With density 0 there is no grid step to divide by, so coordinates are only cut toward zero
    // (10.7 to 10, −3.2 to −3), and fromToPoint passes both points through unsnapped.
    PrivateFormularHandler grid;
    QCOMPARE(grid.snapToGrid(10.7, -3.2), QPoint(10, -3));
    const auto points = grid.fromToPoint(QPointF(1.5, 2.5), QPointF(3.5, 4.5));
    QCOMPARE(points.fromX, 1.5);
    QCOMPARE(points.toY, 4.5);
}

void tst_FormularHandler::registersWithTheEngine()
{
    // The count is taken relative to the value before, since the singleton may still hold handlers
    // registered by earlier tests.
    const int before = m_fe->formularHandlerCount();
    {
        FormularHandler canvas;
        m_fe->registerFormularHandler(&canvas);
        QCOMPARE(m_fe->formularHandlerCount(), before + 1);
    }
    // No unregister call is made; the count must fall back once the canvas is destroyed at the end
    // of the block.
    QCOMPARE(m_fe->formularHandlerCount(), before);
}

void tst_FormularHandler::dragOnEmptyCanvas_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("state");
    QTest::addColumn<double>("zoom");
    // Mode and state travel as ints and are cast back in the test. Zoom rows check that the
    // pointer's zoomed pixels are divided back to zoom 1 before snapping.
    QTest::newRow("selection rubber band") << int(ModeState::SELECTOR) << int(FormularState::DESIGN) << 1.0;
    QTest::newRow("selection rubber band, zoom 1.5") << int(ModeState::SELECTOR) << int(FormularState::DESIGN) << 1.5;
    QTest::newRow("selection rubber band, zoom 2") << int(ModeState::SELECTOR) << int(FormularState::DESIGN) << 2.0;
    QTest::newRow("line rubber band") << int(ModeState::PAINT) << int(FormularState::DESIGN) << 1.0;
    QTest::newRow("line rubber band, zoom 1.5") << int(ModeState::PAINT) << int(FormularState::DESIGN) << 1.5;
    // In the form view a drag on empty space must show neither band, although the mode is still
    // SELECTOR.
    QTest::newRow("no band in the form view") << int(ModeState::SELECTOR) << int(FormularState::FORMULAR) << 1.0;
}

void tst_FormularHandler::dragOnEmptyCanvas()
{
    QFETCH(int, mode);
    QFETCH(int, state);
    QFETCH(double, zoom);

    QWindow window;
    // A focused window gives the engine a screen density; without one dotsPerMilimeter is 0, as
    // noGridLeavesCoordinates shows, and nothing would snap.
    QVERIFY(FormFixture::focusWindow(window));
    m_fe->setMode(ModeState::ModeStat(mode));
    m_fe->setFormularState(FormularState::FormularStat(state));
    const double oldZoom = m_fe->zoomFactor();
    // The zoom is not reset by init, so the guard restores it even when a failing QVERIFY returns
    // early.
    const auto restoreZoom = qScopeGuard([this, oldZoom] { m_fe->setZoomFactor(oldZoom); });
    m_fe->setZoomFactor(zoom);
    const double g = m_fe->dotsPerMilimeter();
    QVERIFY(g > 0);
    auto *selector = SelectorManager::getInstance();
    auto *lines = LineManager::getInstance();

    FormularHandler canvas;
    // The canvas is grown with the zoom so the zoomed press point stays inside it.
    canvas.setSize(QSizeF(800, 1100) * zoom);
    QSignalSpy moveSpy(&canvas, &FormularHandler::moveActiveChanged);
    // Press on an empty spot, then drag up and to the left; the pointer moves
    // in zoomed canvas pixels.
    const QPointF press(40 * g * zoom, 60 * g * zoom);
    send(canvas, QEvent::MouseButtonPress, press);
    // A press on empty space starts a drag: moveActive turns on and moveActiveChanged fires
    // exactly once.
    QVERIFY(canvas.moveActive());
    QCOMPARE(moveSpy.count(), 1);
    // The layout counts as not loaded while the drag runs; the release at the end must load it
    // again.
    QVERIFY(!m_fe->layoutManager()->isLoaded());
    // Two moves go up and to the left; only the second, 20 mm left and 10 mm up, is checked.
    send(canvas, QEvent::MouseMove, press - QPointF(10 * g, 5 * g) * zoom);
    send(canvas, QEvent::MouseMove, press - QPointF(20 * g, 10 * g) * zoom);

    // Both managers hold grid-snapped pixels at zoom 1.
    const QPointF from(PrivateFormularHandler::snap(40 * g, g), PrivateFormularHandler::snap(60 * g, g));
    const QPointF to(PrivateFormularHandler::snap(20 * g, g), PrivateFormularHandler::snap(50 * g, g));
    if (state != int(FormularState::DESIGN)) {
        QVERIFY(!selector->visible());
        QVERIFY(!lines->visible());
    } else if (mode == int(ModeState::PAINT)) {
        QVERIFY(lines->visible());
        QVERIFY(!selector->visible());
        QCOMPARE(lines->p1(), from);
        QCOMPARE(lines->p2(), to);
    } else {
        // The rectangle between the two points, with a positive size.
        QVERIFY(selector->visible());
        QVERIFY(!lines->visible());
        // The drag went up and left, so the band's top-left is the current point and the width and
        // height are from minus to; the rectangle is normalised to a positive size.
        QCOMPARE(selector->x(), to.x());
        QCOMPARE(selector->y(), to.y());
        QCOMPARE(selector->width(), from.x() - to.x());
        QCOMPARE(selector->height(), from.y() - to.y());
    }
    // The release point does not matter here; only the reloaded layout is checked.
    send(canvas, QEvent::MouseButtonRelease, press);
    QVERIFY(m_fe->layoutManager()->isLoaded());
}

void tst_FormularHandler::dragAfterAPressOnAControlMovesNothing()
{
    QWindow window;
    QVERIFY(FormFixture::focusWindow(window));
    // One text control sits at (10, 10) mm with a size of 40 × 20 mm in the band of page p1; the
    // press below lands on it.
    m_fe->layoutManager()->setLayout(FormFixture::read(FormFixture::layoutText(
        {QStringLiteral("<text posX=\"10\" posY=\"10\" width=\"40\" height=\"20\">text</text>")})));
    m_fe->layoutManager()->setCurrentDetail(QStringLiteral("p1"));
    const double g = m_fe->dotsPerMilimeter();
    auto *selector = SelectorManager::getInstance();

    FormularHandler canvas;
    canvas.setSize(QSizeF(800, 1100));
    send(canvas, QEvent::MouseButtonPress, QPointF(35 * g, 65 * g));
    // A press on a control starts no rubber-band drag; the selector frames the hit control
    // instead.
    QVERIFY(!canvas.moveActive());
    const QRectF frame = selector->position();
    QVERIFY(selector->visible());
    // The move after that press must leave the frame where it was and show no line band.
    send(canvas, QEvent::MouseMove, QPointF(80 * g, 90 * g));
    QCOMPARE(selector->position(), frame);
    QVERIFY(!LineManager::getInstance()->visible());
}

void tst_FormularHandler::cachedGridEqualsDirectGrid_data()
{
    QTest::addColumn<double>("zoom");
    QTest::addColumn<double>("grid");
    QTest::addColumn<QPen>("pen");
    QTest::addColumn<QPointF>("offset");
    QTest::addColumn<bool>("antialiased");
    QTest::addColumn<qreal>("ratio");

    // Steps of one millimetre at 96 and 300 dots per inch: 3.78 and 11.81 pixels.
    const double screen = 96 / 25.4;
    const double printer = 300 / 25.4;
    QTest::newRow("zoom 1") << 1.0 << screen << gridPen() << QPointF() << false << qreal(1);
    QTest::newRow("zoom 1.35") << 1.35 << screen << gridPen() << QPointF() << false << qreal(1);
    QTest::newRow("zoom 2") << 2.0 << screen << gridPen() << QPointF() << false << qreal(1);
    QTest::newRow("coarse step") << 1.0 << printer << gridPen() << QPointF() << false << qreal(1);
    QTest::newRow("wide dark pen") << 1.5 << screen << gridPen(Qt::darkBlue, 1.5) << QPointF() << false << qreal(1);
    QTest::newRow("half-transparent pen")
        << 1.0 << screen << gridPen(QColor(255, 0, 0, 100)) << QPointF() << false << qreal(1);
    // The offset rows cover whole-pixel, fractional and off-page translations, where a cached
    // bitmap could land a pixel or part of one away from lines drawn directly.
    QTest::newRow("whole-pixel offset") << 1.2 << screen << gridPen() << QPointF(17, -9) << false << qreal(1);
    QTest::newRow("offset past the page") << 1.0 << screen << gridPen() << QPointF(-250, 140) << false << qreal(1);
    QTest::newRow("fractional offset") << 1.0 << screen << gridPen() << QPointF(3.5, 0.25) << false << qreal(1);
    QTest::newRow("antialiased") << 1.25 << screen << gridPen() << QPointF() << true << qreal(1);
    QTest::newRow("device pixel ratio 2") << 1.0 << screen << gridPen() << QPointF() << false << qreal(2);
}

void tst_FormularHandler::cachedGridEqualsDirectGrid()
{
    QFETCH(double, zoom);
    QFETCH(double, grid);
    QFETCH(QPen, pen);
    QFETCH(QPointF, offset);
    QFETCH(bool, antialiased);
    QFETCH(qreal, ratio);

    const QSize page(420, 300);
    const QSizeF canvas(300, 260);
    const QImage expected = directGrid(page, canvas, zoom, grid, pen, offset, antialiased, ratio);
    // The reference must show some grid pixel, so a row whose lines all fall off the page cannot
    // pass just because two blank pages compare equal.
    QVERIFY(pixelsOf(expected, 0xffffffff) < expected.width() * expected.height());

    // Twice from the same cache: drawn into the image, then only blitted.
    GridCache cache;
    // Round one fills the cache and round two reuses it; both must match the direct drawing pixel
    // for pixel.
    for (int round = 1; round <= 2; ++round) {
        QImage cached = whitePage(page, ratio);
        QPainter painter(&cached);
        painter.setRenderHint(QPainter::Antialiasing, antialiased);
        painter.translate(offset);
        painter.scale(zoom, zoom);
        painter.setPen(pen);
        cache.draw(&painter, canvas, grid);
        painter.end();
        QVERIFY2(cached == expected,
                 qPrintable(QStringLiteral("round %1: %2").arg(round).arg(firstDifference(cached, expected))));
    }
    // Two identical paints may render at most once; zero is also accepted.
    QVERIFY(cache.renderCount() <= 1);
}

void tst_FormularHandler::gridIsRedrawnOnlyWhenItsShapeChanges()
{
    // Each row is one paint; renders is the expected total renderCount after it, not the count for
    // that paint alone.
    struct Paint
    {
        const char *what;
        double zoom;
        double grid;
        QSizeF canvas;
        QColor colour;
        QSize page;
        int renders;
    };
    const double g = 96 / 25.4;
    // Each change of zoom, step, canvas size, pen colour or target size adds exactly one render,
    // and an unchanged repeat adds none. "zoom back" renders again, so only the latest grid is
    // kept, not one per zoom.
    const Paint paints[] = {
        {"first paint", 1.0, g, QSizeF(300, 200), Qt::lightGray, QSize(320, 240), 1},
        {"unchanged", 1.0, g, QSizeF(300, 200), Qt::lightGray, QSize(320, 240), 1},
        {"zoom", 1.5, g, QSizeF(300, 200), Qt::lightGray, QSize(320, 240), 2},
        {"zoom back", 1.0, g, QSizeF(300, 200), Qt::lightGray, QSize(320, 240), 3},
        {"dots per millimetre", 1.0, 300 / 25.4, QSizeF(300, 200), Qt::lightGray, QSize(320, 240), 4},
        {"canvas size", 1.0, 300 / 25.4, QSizeF(280, 200), Qt::lightGray, QSize(320, 240), 5},
        {"colour", 1.0, 300 / 25.4, QSizeF(280, 200), Qt::gray, QSize(320, 240), 6},
        {"target size", 1.0, 300 / 25.4, QSizeF(280, 200), Qt::gray, QSize(200, 240), 7},
        {"unchanged again", 1.0, 300 / 25.4, QSizeF(280, 200), Qt::gray, QSize(200, 240), 7},
    };
    GridCache cache;
    for (const Paint &paint : paints) {
        QImage image = whitePage(paint.page);
        QPainter painter(&image);
        painter.scale(paint.zoom, paint.zoom);
        painter.setPen(gridPen(paint.colour));
        cache.draw(&painter, paint.canvas, paint.grid);
        painter.end();
        QVERIFY2(cache.renderCount() == paint.renders, paint.what);
        // A cheap repaint must still equal the direct drawing, so a skipped render can never leave
        // stale lines.
        const QImage expected = directGrid(paint.page, paint.canvas, paint.zoom, paint.grid, gridPen(paint.colour));
        QVERIFY2(image == expected,
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(paint.what), firstDifference(image, expected))));
    }
}

void tst_FormularHandler::canvasGridFollowsTheZoom()
{
    QWindow window;
    QVERIFY(FormFixture::focusWindow(window));
    const double g = m_fe->dotsPerMilimeter();
    QVERIFY(g > 0);
    const double oldZoom = m_fe->zoomFactor();

    // One canvas painted at one zoom after another, as the zoomer drives it: each
    // paint shows the grid of its own zoom, never the one of the paint before.
    FormularHandler canvas;
    // The canvas is 120 × 90 mm and the page 130 × 100 mm, so the whole grid fits with room to
    // spare.
    canvas.setSize(QSizeF(120 * g, 90 * g));
    const QSize page(int(130 * g), int(100 * g));
    // Repeated 1.6, a return to 1.0 and the small step to 1.05 are each cases where a stale grid
    // from the paint before would show.
    for (double zoom : {1.0, 1.6, 1.6, 1.0, 2.0, 1.05}) {
        m_fe->setZoomFactor(zoom);
        QImage painted = whitePage(page);
        QPainter painter(&painted);
        // The painter is left unscaled; the canvas applies the engine's zoom itself, while the
        // reference scales explicitly by zoom with the canvas's unzoomed size.
        canvas.paint(&painter);
        painter.end();
        const QImage expected = directGrid(page, canvas.size(), zoom, g, gridPen());
        QVERIFY2(painted == expected,
                 qPrintable(QStringLiteral("zoom %1: %2").arg(zoom).arg(firstDifference(painted, expected))));
    }

    // Outside the designer there is no grid.
    m_fe->setFormularState(FormularState::FORMULAR);
    QImage plain = whitePage(page);
    QPainter painter(&plain);
    canvas.paint(&painter);
    painter.end();
    // Every pixel still white means the form view painted no grid at all.
    QCOMPARE(pixelsOf(plain, 0xffffffff), plain.width() * plain.height());
    // The zoom is put back by hand here; the FORMULAR state is undone by init before the next
    // test.
    m_fe->setZoomFactor(oldZoom);
}

QTEST_MAIN(tst_FormularHandler)
#include "tst_FormularHandler.moc"
