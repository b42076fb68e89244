// The page canvas: grid snapping, and presses and drags turned into the hit
// test and the rubber bands of the selection frame and the line editor.
#include "FormFixture.h"

#include "formular/handler/FormularHandler.h"
#include "formular/handler/PrivateFormularHandler.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/LayoutManager.h"
#include "formular/manager/LineManager.h"
#include "formular/manager/PrinterManager.h"
#include "formular/manager/SelectorManager.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Report::Formular::Handler::FormularHandler;
using Report::Formular::Handler::PrivateFormularHandler;
using Report::Formular::Manager::FEManager;
using Report::Formular::Manager::LineManager;
using Report::Formular::Manager::SelectorManager;

namespace {
void send(QQuickItem &item, QEvent::Type type, const QPointF &position)
{
    QMouseEvent event(type, position, position, position, Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&item, &event);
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

private:
    QTemporaryDir m_dir;
    FEManager *m_fe = nullptr;
};

void tst_FormularHandler::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir::setCurrent(m_dir.path()));
    m_fe = FEManager::getInstance();
}

void tst_FormularHandler::init()
{
    m_fe->setFormularState(FormularState::DESIGN);
    m_fe->setMode(ModeState::SELECTOR);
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
    QTest::newRow("(1.8, 1.8)") << QPointF(1.8, 1.8) << QPoint(0, 0);
    QTest::newRow("(-2, 5)") << QPointF(-2, 5) << QPoint(-3, 3);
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
    QCOMPARE(canvas.gridWidth(), 96 / 25.4);
    QCOMPARE(canvas.snapToGrid(in.x(), in.y()), out);
}

void tst_FormularHandler::noGridLeavesCoordinates()
{
    // No window has the focus: density 0, no grid, and no NaN either.
    QCOMPARE(m_fe->pixelDensity(), 0.0);
    PrivateFormularHandler grid;
    QCOMPARE(grid.snapToGrid(10.7, -3.2), QPoint(10, -3));
    const auto points = grid.fromToPoint(QPointF(1.5, 2.5), QPointF(3.5, 4.5));
    QCOMPARE(points.fromX, 1.5);
    QCOMPARE(points.toY, 4.5);
}

void tst_FormularHandler::registersWithTheEngine()
{
    const int before = m_fe->formularHandlerCount();
    {
        FormularHandler canvas;
        m_fe->registerFormularHandler(&canvas);
        QCOMPARE(m_fe->formularHandlerCount(), before + 1);
    }
    QCOMPARE(m_fe->formularHandlerCount(), before);
}

void tst_FormularHandler::dragOnEmptyCanvas_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("state");
    QTest::newRow("selection rubber band") << int(ModeState::SELECTOR) << int(FormularState::DESIGN);
    QTest::newRow("line rubber band") << int(ModeState::PAINT) << int(FormularState::DESIGN);
    QTest::newRow("no band in the form view") << int(ModeState::SELECTOR) << int(FormularState::FORMULAR);
}

void tst_FormularHandler::dragOnEmptyCanvas()
{
    QFETCH(int, mode);
    QFETCH(int, state);

    QWindow window;
    QVERIFY(FormFixture::focusWindow(window));
    m_fe->setMode(ModeState::ModeStat(mode));
    m_fe->setFormularState(FormularState::FormularStat(state));
    const double g = m_fe->dotsPerMilimeter();
    QVERIFY(g > 0);
    auto *selector = SelectorManager::getInstance();
    auto *lines = LineManager::getInstance();

    FormularHandler canvas;
    canvas.setSize(QSizeF(800, 1100));
    QSignalSpy moveSpy(&canvas, &FormularHandler::moveActiveChanged);
    // Press on an empty spot, then drag up and to the left.
    const QPointF press(40 * g, 60 * g);
    send(canvas, QEvent::MouseButtonPress, press);
    QVERIFY(canvas.moveActive());
    QCOMPARE(moveSpy.count(), 1);
    QVERIFY(!m_fe->layoutManager()->isLoaded());
    send(canvas, QEvent::MouseMove, press - QPointF(10 * g, 5 * g));
    send(canvas, QEvent::MouseMove, press - QPointF(20 * g, 10 * g));

    const QPointF from(PrivateFormularHandler::snap(press.x(), g), PrivateFormularHandler::snap(press.y(), g));
    const QPointF to(PrivateFormularHandler::snap(press.x() - 20 * g, g),
                     PrivateFormularHandler::snap(press.y() - 10 * g, g));
    if (state != int(FormularState::DESIGN)) {
        QVERIFY(!selector->visible());
        QVERIFY(!lines->visible());
    } else if (mode == int(ModeState::PAINT)) {
        QVERIFY(lines->visible());
        QVERIFY(!selector->visible());
        QCOMPARE(lines->p1(), from);
        QCOMPARE(lines->p2(), to);
    } else {
        QVERIFY(selector->visible());
        QVERIFY(!lines->visible());
        QCOMPARE(selector->x(), from.x());
        QCOMPARE(selector->y(), from.y());
        QVERIFY(selector->width() < 0);
        QVERIFY(selector->height() < 0);
        QCOMPARE(selector->width(), to.x() - from.x());
    }
    send(canvas, QEvent::MouseButtonRelease, press);
    QVERIFY(m_fe->layoutManager()->isLoaded());
}

void tst_FormularHandler::dragAfterAPressOnAControlMovesNothing()
{
    QWindow window;
    QVERIFY(FormFixture::focusWindow(window));
    m_fe->layoutManager()->setLayout(FormFixture::read(FormFixture::layoutText(
        {QStringLiteral("<text posX=\"10\" posY=\"10\" width=\"40\" height=\"20\">text</text>")})));
    m_fe->layoutManager()->setCurrentDetail(QStringLiteral("p1"));
    const double g = m_fe->dotsPerMilimeter();
    auto *selector = SelectorManager::getInstance();

    FormularHandler canvas;
    canvas.setSize(QSizeF(800, 1100));
    send(canvas, QEvent::MouseButtonPress, QPointF(35 * g, 65 * g));
    QVERIFY(!canvas.moveActive());
    const QRectF frame = selector->position();
    QVERIFY(selector->visible());
    send(canvas, QEvent::MouseMove, QPointF(80 * g, 90 * g));
    QCOMPARE(selector->position(), frame);
    QVERIFY(!LineManager::getInstance()->visible());
}

QTEST_MAIN(tst_FormularHandler)
#include "tst_FormularHandler.moc"
