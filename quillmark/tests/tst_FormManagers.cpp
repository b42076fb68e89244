// The small editor managers: font, alignment, control flags, the selection
// frame and the line editor, and the engine's own state switches.
#include "formular/manager/AlignManager.h"
#include "formular/manager/ControlManager.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/FontManager.h"
#include "formular/manager/LineManager.h"
#include "formular/manager/SelectorManager.h"

#include <QSignalSpy>
#include <QtTest>

using namespace Report::Formular::Manager;

// The managers here are singletons reached through getInstance(). Their state outlives each slot,
// so every test sets up the values it relies on, and some restore them at the end.
class tst_FormManagers : public QObject
{
    Q_OBJECT

private slots:
    void alignment_data();
    void alignment();
    void alignmentFlagsAreIndependent();
    void fontBoldAndReset();
    void fontSetFontEmitsEverything();
    void freshControlManager();
    void selectorGeometry();
    void selectorWithoutControl();
    void lineHandlePosition();
    void zoomFactorComparesFuzzily();
    void changeFormularState_data();
    void changeFormularState();
};

void tst_FormManagers::alignment_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<QStringList>("signalsInOrder");

    // The order of signals is fixed by the manager: each flag that changes, then alignmentChanged
    // last.
    QTest::newRow("left + top") << int(Qt::AlignLeft | Qt::AlignTop) << QStringList{"left", "top", "alignment"};
    QTest::newRow("hcenter + bottom") << int(Qt::AlignHCenter | Qt::AlignBottom)
                                      << QStringList{"hCenter", "bottom", "alignment"};
    // Here vCenterChanged comes before rightChanged, whatever order the flags are written in.
    QTest::newRow("right + vcenter") << int(Qt::AlignRight | Qt::AlignVCenter)
                                     << QStringList{"vCenter", "right", "alignment"};
    // AlignLeft on its own raises only alignmentChanged, with no leftChanged, even though the flag
    // was just set to false.
    QTest::newRow("left alone") << int(Qt::AlignLeft) << QStringList{"alignment"};
}

void tst_FormManagers::alignment()
{
    QFETCH(int, value);
    QFETCH(QStringList, signalsInOrder);

    auto *align = AlignManager::getInstance();
    // Start from a clean manager state for each row.
    align->setAlignment(Qt::Alignment());
    for (const char *flag : {"left", "right", "top", "bottom", "hCenter", "vCenter"})
        align->setProperty(flag, false);

    QStringList emitted;
    // The lambdas hold emitted by reference. The singleton outlives this slot, so the connections
    // must be cut at the end, or later emissions would write to a stack variable that no longer
    // exists.
    QList<QMetaObject::Connection> connections;
    // Lambdas per signal keep the order of emission.
    connections << connect(align, &AlignManager::alignmentChanged, this, [&] { emitted << "alignment"; });
    connections << connect(align, &AlignManager::leftChanged, this, [&] { emitted << "left"; });
    connections << connect(align, &AlignManager::rightChanged, this, [&] { emitted << "right"; });
    connections << connect(align, &AlignManager::topChanged, this, [&] { emitted << "top"; });
    connections << connect(align, &AlignManager::bottomChanged, this, [&] { emitted << "bottom"; });
    connections << connect(align, &AlignManager::hCenterChanged, this, [&] { emitted << "hCenter"; });
    connections << connect(align, &AlignManager::vCenterChanged, this, [&] { emitted << "vCenter"; });

    align->setAlignment(Qt::Alignment(value));
    QCOMPARE(emitted, signalsInOrder);
    QCOMPARE(int(align->alignment()), value);
    emitted.clear();
    // Setting the same alignment again must emit nothing.
    align->setAlignment(Qt::Alignment(value));
    QVERIFY(emitted.isEmpty());
    for (const auto &connection : connections)
        disconnect(connection);
}

void tst_FormManagers::alignmentFlagsAreIndependent()
{
    auto *align = AlignManager::getInstance();
    align->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Flags set one by one do not feed back into alignment(). It keeps the value last passed to
    // setAlignment.
    align->setRight(true);
    QVERIFY(align->left());
    QVERIFY(align->right());
    QCOMPARE(align->alignment(), Qt::AlignLeft | Qt::AlignTop);
}

void tst_FormManagers::fontBoldAndReset()
{
    auto *fonts = FontManager::getInstance();
    QFont font(QStringLiteral("Liberation Sans"), 11);
    // A weight that bold() does not count as bold. Even so, setBold(false) must still emit once
    // and move the weight to QFont::Normal.
    font.setWeight(63);
    fonts->setFont(font);
    QVERIFY(!fonts->bold());
    QSignalSpy boldSpy(fonts, &FontManager::boldChanged);
    fonts->setBold(false);
    QCOMPARE(boldSpy.count(), 1);
    QCOMPARE(fonts->font().weight(), int(QFont::Normal));
    fonts->setBold(true);
    QVERIFY(fonts->bold());
    fonts->setPointSize(20);

    QSignalSpy sizeSpy(fonts, &FontManager::pointSizeChanged);
    boldSpy.clear();
    // The reset must give back size 11 and a weight that is not bold, with one signal each. The
    // second reset changes nothing, so it emits nothing.
    fonts->defaultReset();
    QCOMPARE(fonts->pointSize(), 11);
    QVERIFY(!fonts->bold());
    QCOMPARE(sizeSpy.count(), 1);
    QCOMPARE(boldSpy.count(), 1);
    fonts->defaultReset();
    QCOMPARE(sizeSpy.count(), 1);
    QCOMPARE(boldSpy.count(), 1);
}

void tst_FormManagers::fontSetFontEmitsEverything()
{
    auto *fonts = FontManager::getInstance();
    fonts->setFont(QFont(QStringLiteral("Liberation Sans"), 12));
    QSignalSpy fontSpy(fonts, &FontManager::fontChanged);
    QSignalSpy familySpy(fonts, &FontManager::familyChanged);
    QSignalSpy italicSpy(fonts, &FontManager::italicChanged);
    // The same font again raises no signal. A new family raises fontChanged, familyChanged and
    // italicChanged, even though italic stays false.
    fonts->setFont(QFont(QStringLiteral("Liberation Sans"), 12));
    QCOMPARE(fontSpy.count(), 0);
    fonts->setFont(QFont(QStringLiteral("Liberation Serif"), 12));
    QCOMPARE(fontSpy.count(), 1);
    QCOMPARE(familySpy.count(), 1);
    QCOMPARE(italicSpy.count(), 1);
    fonts->setItalic(true);
    QVERIFY(fonts->italic());
    QCOMPARE(italicSpy.count(), 2);
    // refresh re-announces the parts, not the font.
    fonts->refresh();
    QCOMPARE(fontSpy.count(), 1);
    QCOMPARE(familySpy.count(), 2);
}

void tst_FormManagers::freshControlManager()
{
    auto *controls = ControlManager::getInstance();
    // Checks the starting values, so it relies on no earlier slot having changed the
    // ControlManager singleton.
    QVERIFY(controls->selected());
    QCOMPARE(controls->currentType(), ItemType::UNKOWN);
    QSignalSpy widthSpy(controls, &ControlManager::borderWidthChanged);
    controls->setBorderWidth(0.0);
    QCOMPARE(widthSpy.count(), 0);
    controls->setBorderWidth(0.5);
    QCOMPARE(widthSpy.count(), 1);
    controls->setBorderWidth(0.0);
}

void tst_FormManagers::selectorGeometry()
{
    auto *selector = SelectorManager::getInstance();
    selector->setPosition(QRectF(0, 0, 50, 20));
    QSignalSpy xSpy(selector, &SelectorManager::xChanged);
    QSignalSpy ySpy(selector, &SelectorManager::yChanged);
    QSignalSpy widthSpy(selector, &SelectorManager::widthChanged);
    // Changing x leaves y and the size alone and emits only xChanged.
    selector->setX(10);
    QCOMPARE(selector->position(), QRectF(10, 0, 50, 20));
    QCOMPARE(xSpy.count(), 1);
    QCOMPARE(ySpy.count(), 0);
    QCOMPARE(widthSpy.count(), 0);
    selector->setWidth(60);
    QCOMPARE(selector->position(), QRectF(10, 0, 60, 20));
    // Setting a rectangle equal to the current one emits nothing, so xSpy stays at 1.
    selector->setPosition(QRectF(10, 0, 60, 20));
    QCOMPARE(xSpy.count(), 1);
    // No bounds: a rubber band dragged up and left has a negative size.
    selector->handlePosition(5, 5, -3, -4);
    QCOMPARE(selector->position(), QRectF(5, 5, -3, -4));
}

void tst_FormManagers::selectorWithoutControl()
{
    auto *selector = SelectorManager::getInstance();
    selector->defaultReset();
    QSignalSpy valueSpy(selector, &SelectorManager::valueChanged);
    // With no control behind the frame, setValue is dropped and no signal is sent.
    selector->setValue(QStringLiteral("ignored"));
    QCOMPARE(selector->value(), QString());
    QCOMPARE(valueSpy.count(), 0);
    // Without a control, every call to uuid() gives a new uuid.
    QVERIFY(selector->uuid() != selector->uuid());
    QVERIFY(!selector->removeControl());
    QVERIFY(!LineManager::getInstance()->removeControl());

    QSignalSpy removeSpy(selector, &SelectorManager::removeComponent);
    QSignalSpy stateSpy(selector, &SelectorManager::selectorStateChanged);
    // A reset while a control is selected asks for its removal once, clears the selection in
    // ControlManager, and leaves the selector state unannounced.
    ControlManager::getInstance()->setSelected(true);
    selector->defaultReset();
    QCOMPARE(removeSpy.count(), 1);
    QCOMPARE(stateSpy.count(), 0);
    QVERIFY(!ControlManager::getInstance()->selected());
}

void tst_FormManagers::lineHandlePosition()
{
    auto *lines = LineManager::getInstance();
    lines->defaultReset();
    QSignalSpy p1Spy(lines, &LineManager::p1Changed);
    QSignalSpy p2Spy(lines, &LineManager::p2Changed);
    // A new start makes a single point; the next move extends it.
    lines->handlePosition(QPointF(5, 5), QPointF(9, 9));
    QCOMPARE(lines->position(), QLineF(5, 5, 5, 5));
    QCOMPARE(p1Spy.count(), 1);
    QCOMPARE(p2Spy.count(), 1);
    // The same arguments on the second call move only p2, to the end point.
    lines->handlePosition(QPointF(5, 5), QPointF(9, 9));
    QCOMPARE(lines->position(), QLineF(5, 5, 9, 9));
    QCOMPARE(p1Spy.count(), 1);
    QCOMPARE(p2Spy.count(), 2);
    // A third identical call changes nothing, so no new p2Changed is sent.
    lines->handlePosition(QPointF(5, 5), QPointF(9, 9));
    QCOMPARE(p2Spy.count(), 2);

    QSignalSpy selectedSpy(lines, &LineManager::selectedChanged);
    lines->setSelected(true);
    // Setting the same selection again emits nothing.
    lines->setSelected(true);
    QCOMPARE(selectedSpy.count(), 1);
    lines->defaultReset();
    QVERIFY(!lines->selected());
    QCOMPARE(lines->position(), QLineF(0, 0, 0, 0));
}

void tst_FormManagers::zoomFactorComparesFuzzily()
{
    auto *fe = FEManager::getInstance();
    fe->setZoomFactor(1.0);
    QSignalSpy zoomSpy(fe, &FEManager::zoomFactorChanged);
    // The difference is below the fuzzy-compare threshold, so the zoom counts as unchanged.
    fe->setZoomFactor(1.0000000000001);
    QCOMPARE(zoomSpy.count(), 0);
    // From 1.0 to 0.0 is a real change. Setting 0.0 a second time emits nothing.
    fe->setZoomFactor(0.0);
    QCOMPARE(zoomSpy.count(), 1);
    fe->setZoomFactor(0.0);
    QCOMPARE(zoomSpy.count(), 1);
    // Puts the zoom back to 1.0 for later tests. Each new element uuid must differ from the last.
    fe->setZoomFactor(1.0);
    QVERIFY(fe->createElementUuid() != fe->createElementUuid());
}

void tst_FormManagers::changeFormularState_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<bool>("frameVisible");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("frameAfter");
    QTest::addColumn<int>("signalCount");

    // Going from DESIGN to FORMULAR hides the selection frame.
    QTest::newRow("design hides the frame")
        << int(FormularState::DESIGN) << true << int(FormularState::FORMULAR) << false << 1;
    // Going back from FORMULAR to DESIGN leaves the frame as it was.
    QTest::newRow("form view keeps the frame")
        << int(FormularState::FORMULAR) << true << int(FormularState::DESIGN) << true << 1;
    // PREVIEW is not switched: the state, the frame and the signal count all stay the same.
    QTest::newRow("preview stays") << int(FormularState::PREVIEW) << true << int(FormularState::PREVIEW) << true << 0;
}

void tst_FormManagers::changeFormularState()
{
    QFETCH(int, from);
    QFETCH(bool, frameVisible);
    QFETCH(int, to);
    QFETCH(bool, frameAfter);
    QFETCH(int, signalCount);

    auto *fe = FEManager::getInstance();
    // The start state is set before the spy exists, so only the signal from changeFormularState is
    // counted.
    fe->setFormularState(FormularState::FormularStat(from));
    SelectorManager::getInstance()->setVisible(frameVisible);
    QSignalSpy stateSpy(fe, &FEManager::formularStateChanged);
    fe->changeFormularState();
    QCOMPARE(int(fe->formularState()), to);
    QCOMPARE(SelectorManager::getInstance()->visible(), frameAfter);
    QCOMPARE(stateSpy.count(), signalCount);
    // Goes back to DESIGN so that later rows and tests begin from one known state.
    fe->setFormularState(FormularState::DESIGN);
}

QTEST_MAIN(tst_FormManagers)
#include "tst_FormManagers.moc"
