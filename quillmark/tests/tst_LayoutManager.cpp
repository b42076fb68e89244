// The layout manager: the built-in form, paging, band geometry and the canvas
// hit test that hands controls to the selection frame and the line editor.
#include "FormFixture.h"

#include "decorator/attributes/AlignmentAttribute.h"
#include "decorator/attributes/FontAttribute.h"
#include "decorator/attributes/ImageAttribute.h"
#include "decorator/attributes/LineAttribute.h"
#include "decorator/attributes/PositionAttribute.h"
#include "decorator/construction/LayoutWriter.h"
#include "decorator/controls/FieldControl.h"
#include "decorator/controls/ImageControl.h"
#include "decorator/controls/LineControl.h"
#include "decorator/controls/TextControl.h"
#include "decorator/entities/DataSourceNode.h"
#include "decorator/entities/DetailNode.h"
#include "decorator/entities/PageHeaderFooterNode.h"
#include "formular/manager/AlignManager.h"
#include "formular/manager/ControlManager.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/FontManager.h"
#include "formular/manager/LayoutManager.h"
#include "formular/manager/LineManager.h"
#include "formular/manager/PrinterManager.h"
#include "formular/manager/SelectorManager.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

using namespace Report::Decorator;
using Report::Formular::Manager::AlignManager;
using Report::Formular::Manager::ControlManager;
using Report::Formular::Manager::FEManager;
using Report::Formular::Manager::FontManager;
using Report::Formular::Manager::LayoutManager;
using Report::Formular::Manager::LineManager;
using Report::Formular::Manager::SelectorManager;

namespace {
// Data source name that the built-in form gives its only page; the tests expect it both as that
// page's data source and as the id of its single source.
const QString builtInSource = QStringLiteral("{1bddc3d2-048d-4639-ba94-b4f1fd86d3c1}");

// Lists each page's data source, in page order; the tests use it as the identity of the pages,
// since the fixture names them p1, p2 and so on.
QStringList pageNames(const LayoutManager::LayoutPtr &layout)
{
    QStringList names;
    for (const auto &detail : layout->details())
        names << detail->dataSource();
    return names;
}

// Lists the id of each data source, in order; comparing it with pageNames checks that pages and
// sources stay paired index by index after adds and removes.
QStringList sourceNames(const LayoutManager::LayoutPtr &layout)
{
    QStringList names;
    for (const auto &source : layout->datasources())
        names << source->idN();
    return names;
}
} // namespace

// Every manager used here is a process-wide singleton, so state outlives each test function; init
// and cleanup put back the values that the tests below assume.
class tst_LayoutManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void freshManagerHoldsTheBuiltInForm();
    void newLayoutReplacesTheDocument();
    void readLayout_data();
    void readLayout();
    void readLayoutStartsTheFormAfresh();
    void addPageInsertsAfterTheCurrentPage();
    void addPageKeepsTheDataSourceInsideItsList();
    void removePage_data();
    void removePage();
    void setLayoutWithTheHeldLayoutEmitsNothing();
    void calculatePosition_data();
    void calculatePosition();
    void noDensityGivesNoPosition();
    void areaSetsTheBandFlags();
    void hitTest_data();
    void hitTest();
    void hitTestOfALine();
    void pressBesideAllControlsResets();
    void liveItemsRegisterOncePerUuid();
    void liveItemChangesReachTheDocument();
    void liveItemKeepsWhatNoEditorSets_data();
    void liveItemKeepsWhatNoEditorSets();

private:
    // In the RENDER state the density comes from the printer's 254 dpi, which gives 10 pixels per
    // millimetre without needing a focused window.
    void setRenderDensity() { FEManager::getInstance()->setFormularState(FormularState::RENDER); }

    // Made the current directory in initTestCase, so scratch and fixture files land in it and are
    // removed with it.
    QTemporaryDir m_dir;
    // Borrowed from the FEManager singleton, not owned; the same manager serves every test.
    LayoutManager *m_manager = nullptr;
    FEManager *m_fe = nullptr;
};

void tst_LayoutManager::initTestCase()
{
    // Reading a text leaves the scratch file "inputFile" in the current directory.
    QVERIFY(m_dir.isValid());
    // Without this, reading a layout would drop its scratch file in whatever directory the runner
    // started in.
    QVERIFY(QDir::setCurrent(m_dir.path()));
    m_fe = FEManager::getInstance();
    m_manager = m_fe->layoutManager();
    // 254 dpi while rendering: 10 page pixels per millimetre.
    m_fe->printerManager()->setDpi(254);
}

void tst_LayoutManager::init()
{
    // Dropping the held document makes the next layout() call build the built-in form again, which
    // freshManagerHoldsTheBuiltInForm counts on.
    m_manager->setLayout(nullptr);
    m_manager->setCurrentIndex(1);
    m_manager->setArea(AreaState::PAGE);
    m_manager->setCurrentDetail(QString());
    m_fe->setFormularState(FormularState::DESIGN);
    m_fe->setZoomFactor(1.0);
    m_fe->setMode(ModeState::UNKOWN);
    // The factory keeps its own document pointer; clearing it stops a document from an earlier
    // test from taking edits meant for the current one.
    m_manager->factory()->setLayout(nullptr);
}

void tst_LayoutManager::cleanup()
{
    // Hit tests leave the selection frame and line editor loaded and visible; resetting them keeps
    // one test's selection out of the next.
    SelectorManager::getInstance()->defaultReset();
    LineManager::getInstance()->defaultReset();
}

void tst_LayoutManager::freshManagerHoldsTheBuiltInForm()
{
    // With no document held, the first layout() call builds the built-in form and emits
    // layoutChanged once; the second call must emit nothing.
    QSignalSpy layoutSpy(m_manager, &LayoutManager::layoutChanged);
    const auto layout = m_manager->layout();
    QVERIFY(layout);
    QCOMPARE(layoutSpy.count(), 1);
    QCOMPARE(m_manager->pageCount(), 1);
    QCOMPARE(m_manager->currentIndex(), 1);
    QCOMPARE(layout->name(), QStringLiteral("Untitled"));
    QCOMPARE(pageNames(layout), QStringList{builtInSource});
    QCOMPARE(sourceNames(layout), QStringList{builtInSource});
    // The built-in heights add up to 30 + 227 + 20 = 277 mm, the space that calculatePosition's
    // expected values place between the 20 mm top edge and the footer's bottom.
    QCOMPARE(layout->pageheader()->height(), 30.0);
    QCOMPARE(layout->pagefooter()->height(), 20.0);
    QCOMPARE(layout->details().front()->height(), 227.0);
    // Asking again keeps the same document.
    QCOMPARE(m_manager->layout(), layout);
    QCOMPARE(layoutSpy.count(), 1);
}

void tst_LayoutManager::newLayoutReplacesTheDocument()
{
    // Starts from a two-page document on page 2 in TEXTAREA mode, so each value that newLayout
    // must reset differs from its default.
    m_manager->setLayout(FormFixture::read(FormFixture::layoutText({QString(), QString()})));
    m_manager->setCurrentIndex(2);
    m_fe->setMode(ModeState::TEXTAREA);
    QSignalSpy pages(m_manager, &LayoutManager::pageCountChanged);

    m_manager->newLayout();

    QCOMPARE(m_manager->pageCount(), 1);
    QCOMPARE(m_manager->currentIndex(), 1);
    QCOMPARE(pageNames(m_manager->layout()), QStringList{builtInSource});
    QCOMPARE(m_fe->mode(), ModeState::UNKOWN);
    QCOMPARE(pages.count(), 1);
    QVERIFY(!m_manager->reading());
}

void tst_LayoutManager::readLayout_data()
{
    // Each row gives the file's bytes, the document name expected after reading, and the expected
    // page count; an unreadable input falls back to the one-page built-in form named Untitled.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("pages");

    QTest::newRow("a layout") << FormFixture::layoutText({QString(), QString()}).toUtf8() << "fixture" << 2;
    // An empty content means no file is written at all, so readLayout gets a path that does not
    // exist.
    QTest::newRow("missing file") << QByteArray() << "Untitled" << 1;
    QTest::newRow("not a layout") << QByteArray("<html><body>no form</body></html>") << "Untitled" << 1;
    QTest::newRow("binary bytes") << QByteArray::fromHex("00fffe3c3c3c01") << "Untitled" << 1;
}

void tst_LayoutManager::readLayout()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, name);
    QFETCH(int, pages);

    const QString path = m_dir.filePath(QStringLiteral("read.xml"));
    // Removes the file from an earlier row so that the empty row really reads nothing.
    QFile::remove(path);
    if (!content.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QSignalSpy readingSpy(m_manager, &LayoutManager::readingChanged);
    // Any content that does not begin with the layout's root element is expected to log the "No
    // layout could be read" warning; ignoreMessage makes that warning required rather than a
    // failure.
    if (content.isEmpty() || !content.startsWith("<Quenlo"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^No layout could be read")));
    m_manager->readLayout(path);
    QVERIFY(!m_manager->reading());
    // Reading is flagged on and then off again, so at least two changes are seen even when the
    // read fails.
    QVERIFY(readingSpy.count() >= 2);
    QCOMPARE(m_manager->layout()->name(), name);
    QCOMPARE(m_manager->pageCount(), pages);
}

// Opening a stored form after editing another: the editor must land on the new
// document's first page with nothing selected, and further edits must go to it,
// not to the document held before.
void tst_LayoutManager::readLayoutStartsTheFormAfresh()
{
    // The earlier document has three pages and is also given to the factory, so an edit that still
    // went to it would show up in its page count.
    const auto previous = FormFixture::read(FormFixture::layoutText({QString(), QString(), QString()}));
    m_manager->setLayout(previous);
    m_manager->setCurrentIndex(3);
    m_manager->factory()->setLayout(previous);
    m_fe->setMode(ModeState::TEXTAREA);

    const QString path = m_dir.filePath(QStringLiteral("reopen.xml"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(FormFixture::layoutText({QString(), QString()}).toUtf8());
    }
    QSignalSpy layoutSpy(m_manager, &LayoutManager::layoutChanged);
    QSignalSpy countSpy(m_manager, &LayoutManager::pageCountChanged);
    QSignalSpy indexSpy(m_manager, &LayoutManager::currentIndexChanged);
    // The selection frame's removeComponent signal shows that any control held from the earlier
    // document was dropped.
    QSignalSpy removed(SelectorManager::getInstance(), &SelectorManager::removeComponent);

    m_manager->readLayout(path);

    const auto opened = m_manager->layout();
    QVERIFY(opened != previous);
    QCOMPARE(m_manager->currentIndex(), 1);
    QCOMPARE(m_manager->pageCount(), 2);
    QCOMPARE(m_fe->mode(), ModeState::UNKOWN);
    QVERIFY(layoutSpy.count() >= 1);
    QVERIFY(countSpy.count() >= 1);
    QVERIFY(indexSpy.count() >= 1);
    QVERIFY(removed.count() >= 1);
    QVERIFY(!SelectorManager::getInstance()->visible());

    // An added page goes into the opened document; the old one stays as it was.
    QVERIFY(m_manager->addPage());
    // The opened document grows from 2 to 3 pages, while the earlier one keeps the 3 it already
    // had.
    QCOMPARE(opened->details().size(), std::size_t(3));
    QCOMPARE(previous->details().size(), std::size_t(3));
    QCOMPARE(m_manager->pageCount(), 3);
}

void tst_LayoutManager::addPageInsertsAfterTheCurrentPage()
{
    const auto layout = m_manager->layout();
    QSignalSpy layoutSpy(m_manager, &LayoutManager::layoutChanged);
    QSignalSpy countSpy(m_manager, &LayoutManager::pageCountChanged);
    QSignalSpy indexSpy(m_manager, &LayoutManager::currentIndexChanged);

    // Page 1 of 1 is current, so the new page goes in as page 2 and becomes current; each of the
    // three signals fires exactly once.
    QVERIFY(m_manager->addPage());
    QCOMPARE(m_manager->pageCount(), 2);
    QCOMPARE(m_manager->currentIndex(), 2);
    QCOMPARE(layoutSpy.count(), 1);
    QCOMPARE(countSpy.count(), 1);
    QCOMPARE(indexSpy.count(), 1);

    // The new page's data source, the source's id and value are its own uuid.
    const auto added = layout->details().at(1);
    // A fresh page names its data source after its own uuid, and the matching source uses that
    // uuid string as both id and value.
    const QString name = added->uuid().toString();
    QCOMPARE(added->dataSource(), name);
    QCOMPARE(added->height(), 227.0);
    QCOMPARE(layout->datasources().at(1)->idN(), name);
    QCOMPARE(layout->datasources().at(1)->value(), name);

    // From page 1 a second page lands as page 2 and moves the other one to 3.
    m_manager->setCurrentIndex(1);
    // Adding from page 1 inserts at index 1, moving the page added above to index 2; the source
    // list shifts the same way, which the last compare checks.
    QVERIFY(m_manager->addPage());
    QCOMPARE(m_manager->currentIndex(), 2);
    const QStringList names = pageNames(layout);
    QCOMPARE(names.size(), 3);
    QCOMPARE(names.at(0), builtInSource);
    QCOMPARE(names.at(2), name);
    QCOMPARE(sourceNames(layout), names);
}

void tst_LayoutManager::addPageKeepsTheDataSourceInsideItsList()
{
    // Two pages and no data source: the current index lies beyond the source list.
    m_manager->setLayout(FormFixture::read(FormFixture::layoutText({QString(), QString()}, {}, {}, false)));
    m_manager->setCurrentIndex(2);
    QVERIFY(m_manager->addPage());
    const auto layout = m_manager->layout();
    // Three pages but only one source: the new source is appended as the only entry and carries
    // the data source of the new page at index 2.
    QCOMPARE(layout->details().size(), size_t(3));
    QCOMPARE(layout->datasources().size(), size_t(1));
    QCOMPARE(layout->datasources().front()->idN(), layout->details().at(2)->dataSource());
}

void tst_LayoutManager::removePage_data()
{
    // Rows give the page count, the current page, whether removePage reports a removal, the data
    // sources left, and the current index afterwards.
    QTest::addColumn<int>("pages");
    QTest::addColumn<int>("current");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QStringList>("left");
    QTest::addColumn<int>("index");

    // A single page is never removed, yet this row still expects each of the three signals exactly
    // once, like the rows that do remove.
    QTest::newRow("the last page stays") << 1 << 1 << false << QStringList{"p1"} << 1;
    QTest::newRow("page 1 of 2") << 2 << 1 << true << QStringList{"p2"} << 1;
    // Removing page 2 of 3 leaves p1 and p3 and moves the current index back to 1.
    QTest::newRow("page 2 of 3") << 3 << 2 << true << QStringList{"p1", "p3"} << 1;
}

void tst_LayoutManager::removePage()
{
    QFETCH(int, pages);
    QFETCH(int, current);
    QFETCH(bool, removed);
    QFETCH(QStringList, left);
    QFETCH(int, index);

    // One empty body per page; the fixture names each page's data source p1 to pN.
    QStringList bodies;
    for (int i = 0; i < pages; ++i)
        bodies << QString();
    m_manager->setLayout(FormFixture::read(FormFixture::layoutText(bodies)));
    m_manager->setCurrentIndex(current);
    // The painting of the current page names its data source.
    m_manager->setCurrentDetail(QStringLiteral("p%1").arg(current));
    QSignalSpy layoutSpy(m_manager, &LayoutManager::layoutChanged);
    QSignalSpy countSpy(m_manager, &LayoutManager::pageCountChanged);
    QSignalSpy indexSpy(m_manager, &LayoutManager::currentIndexChanged);

    QCOMPARE(m_manager->removePage(), removed);
    QCOMPARE(pageNames(m_manager->layout()), left);
    QCOMPARE(sourceNames(m_manager->layout()), left);
    QCOMPARE(m_manager->currentIndex(), index);
    QCOMPARE(layoutSpy.count(), 1);
    QCOMPARE(countSpy.count(), 1);
    QCOMPARE(indexSpy.count(), 1);
}

void tst_LayoutManager::setLayoutWithTheHeldLayoutEmitsNothing()
{
    const auto layout = m_manager->layout();
    QSignalSpy layoutSpy(m_manager, &LayoutManager::layoutChanged);
    QSignalSpy indexSpy(m_manager, &LayoutManager::currentIndexChanged);
    // Setting the held document and the index it already has is a no-op, so no signal may fire.
    m_manager->setLayout(layout);
    m_manager->setCurrentIndex(1);
    QCOMPARE(layoutSpy.count(), 0);
    QCOMPARE(indexSpy.count(), 0);
}

void tst_LayoutManager::calculatePosition_data()
{
    // Rows give a band, a zoom, a point in page millimetres and the same point expected in that
    // band's millimetres.
    QTest::addColumn<int>("area");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<QPointF>("pageMillimetres");
    QTest::addColumn<QPointF>("bandMillimetres");

    // With the page band from (40,50) to (20,0), the expected values put its origin at (20,50) mm:
    // a 20 mm edge plus the 30 mm header.
    QTest::newRow("page band") << int(AreaState::PAGE) << 1.0 << QPointF(40, 50) << QPointF(20, 0);
    QTest::newRow("page band zoomed") << int(AreaState::PAGE) << 2.0 << QPointF(40, 50) << QPointF(20, 0);
    // The header band starts at (20,20) mm, so (30,25) maps to (10,5).
    QTest::newRow("header band") << int(AreaState::HEADER) << 1.0 << QPointF(30, 25) << QPointF(10, 5);
    // The footer starts 227 mm below the page band, at y = 277 mm, so the paper's bottom edge at
    // 297 mm is 20 mm into the footer.
    QTest::newRow("footer: the paper's bottom edge")
        << int(AreaState::FOOTER) << 1.0 << QPointF(20, 297) << QPointF(0, 20);
    QTest::newRow("no band") << int(AreaState::UNKOWN) << 1.0 << QPointF(40, 50) << QPointF(20, 0);
}

void tst_LayoutManager::calculatePosition()
{
    QFETCH(int, area);
    QFETCH(double, zoom);
    QFETCH(QPointF, pageMillimetres);
    QFETCH(QPointF, bandMillimetres);

    setRenderDensity();
    m_fe->setZoomFactor(zoom);
    m_manager->setArea(AreaState::AreaStat(area));
    // Pixels per millimetre on the zoomed canvas: for zoom 2, (40,50) mm becomes (800,1000) px,
    // and the band point must still come out as (20,0), so calculatePosition divides the zoom out.
    const double scale = 10.0 * zoom;
    const QPointF band = m_manager->calculatePosition(pageMillimetres * scale);
    QCOMPARE(band, bandMillimetres);

    // Back to unzoomed canvas pixels.
    if (area != int(AreaState::UNKOWN)) {
        // The inverse ignores zoom: band x 20 mm in the page band gives 40 mm × 10 = 400 unzoomed
        // canvas pixels.
        QCOMPARE(m_manager->calulateDetailX(band.x()), pageMillimetres.x() * 10.0);
        QCOMPARE(m_manager->calulateDetailY(band.y()), pageMillimetres.y() * 10.0);
    } else {
        // Without a band only Y is checked, and it maps to 0.
        QCOMPARE(m_manager->calulateDetailY(band.y()), 0.0);
    }
}

void tst_LayoutManager::noDensityGivesNoPosition()
{
    // No window has the focus in this test: the screen density is 0.
    QVERIFY(!QGuiApplication::focusWindow());
    // In the DESIGN state the density comes from the focused window's screen; with none, it is 0.
    QCOMPARE(m_fe->dotsPerMilimeter(), 0.0);
    const QPointF position = m_manager->calculatePosition(QPointF(100, 100));
    // Dividing by a density of 0 would give an infinite or NaN point; the test requires a finite
    // (0,0) instead.
    QVERIFY(qIsFinite(position.x()) && qIsFinite(position.y()));
    QCOMPARE(position, QPointF(0, 0));
    // And a zoom of 0 behaves the same.
    setRenderDensity();
    // Render density is now 10 px/mm, so only the zoom of 0 can make the divisor zero.
    m_fe->setZoomFactor(0.0);
    QCOMPARE(m_manager->calculatePosition(QPointF(100, 100)), QPointF(0, 0));
}

void tst_LayoutManager::areaSetsTheBandFlags()
{
    auto *controls = ControlManager::getInstance();
    QSignalSpy areaSpy(m_manager, &LayoutManager::areaChanged);
    // Each band switch sets ControlManager's header and footer flags so that at most one is true,
    // and PAGE clears both.
    m_manager->setArea(AreaState::HEADER);
    QVERIFY(controls->isHeader());
    QVERIFY(!controls->isFooter());
    m_manager->setArea(AreaState::FOOTER);
    QVERIFY(!controls->isHeader());
    QVERIFY(controls->isFooter());
    m_manager->setArea(AreaState::PAGE);
    QVERIFY(!controls->isHeader());
    QVERIFY(!controls->isFooter());
    // init already set PAGE, so only HEADER, FOOTER and PAGE were changes; repeating PAGE adds no
    // emission, which leaves 3.
    m_manager->setArea(AreaState::PAGE);
    QCOMPARE(areaSpy.count(), 3);
}

void tst_LayoutManager::hitTest_data()
{
    // Rows give the form state, whether the control is marked as a form field, and whether a press
    // on it must pick it.
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("formField");
    QTest::addColumn<bool>("picked");

    QTest::newRow("design") << int(FormularState::DESIGN) << false << true;
    QTest::newRow("design, form field") << int(FormularState::DESIGN) << true << true;
    // The form view picks only form fields; preview and render pick nothing, even a form field.
    QTest::newRow("form view, plain control") << int(FormularState::FORMULAR) << false << false;
    QTest::newRow("form view, form field") << int(FormularState::FORMULAR) << true << true;
    QTest::newRow("preview") << int(FormularState::PREVIEW) << true << false;
    QTest::newRow("render") << int(FormularState::RENDER) << true << false;
}

void tst_LayoutManager::hitTest()
{
    QFETCH(int, state);
    QFETCH(bool, formField);
    QFETCH(bool, picked);

    // A focused window gives the DESIGN state a nonzero screen density, which the pixel positions
    // below depend on.
    QWindow window;
    QVERIFY(FormFixture::focusWindow(window));
    // The field sits at band (10,10) mm with size 40 × 20 mm; in the page band that is page
    // (30,60) mm.
    const QString field =
        QStringLiteral("<field posX=\"10\" posY=\"10\" width=\"40\" height=\"20\" formular=\"%1\" borderWidth=\"0.5\" "
                       "fontName=\"Arial\" fontSize=\"14\" fontWeight=\"bold\" alignment=\"33\">value</field>")
            .arg(formField ? QStringLiteral("true") : QStringLiteral("false"));
    const auto layout = FormFixture::read(FormFixture::layoutText({field}));
    m_manager->setLayout(layout);
    m_manager->setCurrentDetail(QStringLiteral("p1"));
    m_fe->setFormularState(FormularState::FormularStat(state));
    auto *selector = SelectorManager::getInstance();
    QSignalSpy loadSpy(selector, &SelectorManager::loadComponent);

    // 5 mm inside the control's corner: page millimetres (35, 65).
    const double dpm = m_fe->dotsPerMilimeter();
    QVERIFY(dpm > 0);
    const auto control = m_manager->searchControlItemHandler(QPointF(35 * dpm, 65 * dpm));

    // The search flag is off again once the hit test returns, whether or not a control was found.
    QVERIFY(!m_manager->search());
    QCOMPARE(bool(control), picked);
    if (!picked) {
        // A control that is not picked stays in the page band untouched.
        QCOMPARE(layout->details().front()->childs().size(), size_t(1));
        QVERIFY(!selector->visible());
        return;
    }
    // Handed to the selection frame and taken out of the band.
    QCOMPARE(selector->item(), control);
    QCOMPARE(loadSpy.count(), 1);
    QVERIFY(selector->visible());
    QCOMPARE(selector->selectorState(), SelectorState::CONTROL);
    QCOMPARE(m_fe->mode(), ModeState::TEXTFIELD);
    // The picked control is taken out of the band while the frame holds it, so the page has no
    // children left.
    QVERIFY(layout->details().front()->childs().empty());
    QVERIFY(m_manager->isLoaded());
    // The frame in unzoomed page pixels, measured from the paper's corner.
    QCOMPARE(selector->position(), QRectF(30 * dpm, 60 * dpm, 40 * dpm, 20 * dpm));
    auto *controls = ControlManager::getInstance();
    QCOMPARE(controls->currentType(), ItemType::FIELD);
    QCOMPARE(controls->formularControl(), formField);
    QCOMPARE(controls->borderWidth(), 0.5);
    QVERIFY(controls->selected());
    // The toolbar shows the control's font and alignment.
    QCOMPARE(FontManager::getInstance()->pointSize(), 14);
    QVERIFY(FontManager::getInstance()->bold());
    QCOMPARE(AlignManager::getInstance()->alignment(), Qt::AlignLeft | Qt::AlignTop);
}

void tst_LayoutManager::hitTestOfALine()
{
    // A line from band (0,10) to (50,10) mm lies at page y = 60 mm, from x = 20 to x = 70 mm.
    QWindow window;
    QVERIFY(FormFixture::focusWindow(window));
    const auto layout = FormFixture::read(FormFixture::layoutText(
        {QStringLiteral("<line fromX=\"0\" fromY=\"10\" toX=\"50\" toY=\"10\" lineWidth=\"2\"/>")}));
    m_manager->setLayout(layout);
    m_manager->setCurrentDetail(QStringLiteral("p1"));
    auto *lines = LineManager::getInstance();
    QSignalSpy loadSpy(lines, &LineManager::loadComponent);

    const double dpm = m_fe->dotsPerMilimeter();
    // 1 mm beside the line, within the click margin.
    const auto control = m_manager->searchControlItemHandler(QPointF(45 * dpm, 61 * dpm));
    QVERIFY(control);
    // A line goes to the line editor in PAINT mode, not to the selection frame, but the frame's
    // state is set to LINE.
    QCOMPARE(m_fe->mode(), ModeState::PAINT);
    QCOMPARE(lines->item(), control);
    QVERIFY(lines->selected());
    QVERIFY(lines->visible());
    QCOMPARE(loadSpy.count(), 1);
    QCOMPARE(SelectorManager::getInstance()->selectorState(), SelectorState::LINE);
    QCOMPARE(lines->position(), QLineF(20 * dpm, 60 * dpm, 70 * dpm, 60 * dpm));
    QVERIFY(layout->details().front()->childs().empty());
}

void tst_LayoutManager::pressBesideAllControlsResets()
{
    QWindow window;
    QVERIFY(FormFixture::focusWindow(window));
    // Builds the built-in form, whose page has no controls, so every press misses.
    m_manager->layout();
    m_manager->setCurrentDetail(builtInSource);
    auto *selector = SelectorManager::getInstance();
    selector->setVisible(true);
    selector->setSelectorState(SelectorState::CONTROL);
    QSignalSpy removeSpy(selector, &SelectorManager::removeComponent);

    // (50,50) px is 5 mm from the paper's corner, outside any band control; a miss hides the
    // frame, clears its state and emits removeComponent once.
    QVERIFY(!m_manager->searchControlItemHandler(QPointF(50, 50)));
    QVERIFY(!m_manager->isLoaded());
    QVERIFY(!selector->visible());
    QCOMPARE(selector->selectorState(), SelectorState::UNKOWN);
    QCOMPARE(removeSpy.count(), 1);
    // init does not reset the loaded flag, so it is set back here for the tests that follow.
    m_manager->setIsLoaded(true);
}

void tst_LayoutManager::liveItemsRegisterOncePerUuid()
{
    setRenderDensity();
    const auto layout = FormFixture::read(FormFixture::layoutText({QString()}));
    m_manager->setLayout(layout);
    m_manager->setCurrentDetail(QStringLiteral("p1"));
    const int before = m_manager->registeredControlCount();
    {
        // The attributes are declared before the controls, so they are destroyed after them: each
        // control keeps pointers to these objects.
        Entities::PositionAttribute position;
        Entities::FontAttribute font;
        position.setRect(QRectF(30, 60, 40, 8));
        Controls::TextControl first;
        Controls::TextControl second;
        for (auto *live : {&first, &second}) {
            live->setPositionAttribute(&position);
            live->setFontAttribute(&font);
        }
        // Both controls now share one uuid, so the second registration replaces the first rather
        // than adding a second entry.
        second.setUuid(first.uuid());

        m_manager->registerControlItemHandler(&first);
        m_manager->registerControlItemHandler(&second);
        QCOMPARE(m_manager->registeredControlCount(), before + 1);
        QVERIFY(m_manager->isRegistered(&second));
        QVERIFY(!m_manager->isRegistered(&first));
        // Only the first registration put a copy, in band millimetres, into the page.
        const auto &page = *layout->details().front();
        QCOMPARE(page.childs().size(), size_t(1));
        // The registered rect (30,60) in page millimetres is stored in band millimetres: minus the
        // page band origin (20,50) gives (10,10), with size unchanged.
        QCOMPARE(std::dynamic_pointer_cast<Entities::PositionAttribute>(
                     FormFixture::control(page, 0)->handBack(Entities::Enumerations::AttributeType::POS))
                     ->rect(),
                 QRectF(10, 10, 40, 8));
        // Unregistering drops the registry entry but leaves the copy written into the page, which
        // the check after the scope confirms.
        m_manager->unRegisterControlItemHandler(&second);
        QCOMPARE(m_manager->registeredControlCount(), before);
    }
    // The document keeps its last copy.
    QCOMPARE(layout->details().front()->childs().size(), size_t(1));
}

void tst_LayoutManager::liveItemChangesReachTheDocument()
{
    setRenderDensity();
    const auto layout = FormFixture::read(FormFixture::layoutText({QString()}));
    m_manager->setLayout(layout);
    m_manager->setCurrentDetail(QStringLiteral("p1"));
    Entities::PositionAttribute position;
    Entities::FontAttribute font;
    position.setRect(QRectF(30, 60, 40, 8));
    Controls::TextControl live;
    live.setPositionAttribute(&position);
    live.setFontAttribute(&font);
    // Registration writes a copy of the live control into the current page; later edits to the
    // live control replace that copy.
    m_manager->registerControlItemHandler(&live);

    live.setValue(QStringLiteral("edited"));
    const auto &page = *layout->details().front();
    QCOMPARE(page.childs().size(), size_t(1));
    QCOMPARE(FormFixture::control(page, 0)->value(), QStringLiteral("edited"));
    // Unregistered before the control and its attributes go out of scope, so the manager holds no
    // pointer to freed objects.
    m_manager->unRegisterControlItemHandler(&live);
}

void tst_LayoutManager::liveItemKeepsWhatNoEditorSets_data()
{
    // Rows give a stored control's body, the press point in page millimetres, and attribute texts
    // the written document must keep after a live control takes its place.
    QTest::addColumn<QString>("body");
    QTest::addColumn<QPointF>("hit");
    QTest::addColumn<QStringList>("expected");

    // Each control carries what no editor body sets; hit 5 mm inside it.
    QTest::newRow("text") << QStringLiteral("<text key=\"{SLN}\" placeholder=\"{SLN}\" borderWidth=\"2\" posX=\"10\" "
                                            "posY=\"10\" width=\"40\" height=\"20\" fontName=\"Arial\" fontSize=\"14\" "
                                            "fontUnderline=\"true\" fontItalic=\"true\">Station</text>")
                          << QPointF(35, 65)
                          << QStringList{QStringLiteral("key=\"{SLN}\""), QStringLiteral("placeholder=\"{SLN}\""),
                                         QStringLiteral("borderWidth=\"2\""), QStringLiteral("fontUnderline=\"true\""),
                                         QStringLiteral("fontItalic=\"true\"")};
    QTest::newRow("field") << QStringLiteral("<field key=\"{ONR}\" borderWidth=\"1.5\" posX=\"10\" posY=\"10\" "
                                             "width=\"40\" height=\"20\" alignment=\"132\" fontName=\"Arial\" "
                                             "fontSize=\"12\" fontItalic=\"true\">42</field>")
                           << QPointF(35, 65)
                           << QStringList{QStringLiteral("key=\"{ONR}\""), QStringLiteral("borderWidth=\"1.5\""),
                                          QStringLiteral("fontItalic=\"true\"")};
    QTest::newRow("image") << QStringLiteral("<image key=\"{LOG}\" borderWidth=\"1\" posX=\"10\" posY=\"10\" "
                                             "width=\"40\" height=\"20\" alignment=\"1\" scaling=\"true\" format=\"2\" "
                                             "aspectRatio=\"ignore\">AAAA</image>")
                           << QPointF(35, 65)
                           << QStringList{QStringLiteral("key=\"{LOG}\""), QStringLiteral("borderWidth=\"1\""),
                                          QStringLiteral("scaling=\"true\""), QStringLiteral("format=\"2\""),
                                          QStringLiteral("aspectRatio=\"ignore\"")};
    // The press at (45,61) mm is 1 mm off the line, as in hitTestOfALine.
    QTest::newRow("line") << QStringLiteral("<line key=\"{LIN}\" borderWidth=\"0\" fromX=\"0\" fromY=\"10\" toX=\"50\" "
                                            "toY=\"10\" lineColor=\"#ff0000\" lineStyle=\"dash\" lineWidth=\"2\"/>")
                          << QPointF(45, 61)
                          << QStringList{QStringLiteral("key=\"{LIN}\""), QStringLiteral("lineColor=\"#ff0000\""),
                                         QStringLiteral("lineStyle=\"dash\"")};
}

// A control taken from the form and stood for by a fresh live control (the
// editor's body or line editor) goes back into the form with every value that
// no editor sets; a live control of another uuid takes none of them.
void tst_LayoutManager::liveItemKeepsWhatNoEditorSets()
{
    QFETCH(QString, body);
    QFETCH(QPointF, hit);
    QFETCH(QStringList, expected);

    QWindow window;
    QVERIFY(FormFixture::focusWindow(window));
    const auto layout = FormFixture::read(FormFixture::layoutText({body}));
    m_manager->setLayout(layout);
    m_manager->setCurrentDetail(QStringLiteral("p1"));
    const double dpm = m_fe->dotsPerMilimeter();
    QVERIFY(dpm > 0);
    // The hit takes the control out of the page; until a live control is registered the page is
    // empty.
    const auto held = m_manager->searchControlItemHandler(hit * dpm);
    QVERIFY(held);
    const auto &page = *layout->details().front();
    QVERIFY(page.childs().empty());

    // Live controls with the attributes a body or the line editor gives them;
    // each live control has attribute objects of its own, as each body has.
    struct BodyAttributes
    {
        // One object per attribute kind; makeLive attaches only those the control's type uses.
        Entities::PositionAttribute position;
        Entities::FontAttribute font;
        Entities::AlignmentAttribute alignment;
        Entities::ImageAttribute image;
        Entities::LineAttribute line;
    };
    BodyAttributes liveBody;
    BodyAttributes freshBody;
    // The live defaults (smooth, keep, black, solid) differ from the stored values, so the written
    // document shows whether the held values won over them.
    const auto makeLive = [&](BodyAttributes &a) -> std::unique_ptr<Entities::ControlItem> {
        a.position.setRect(QRectF(30, 60, 40, 20));
        a.image.setTransformMode(QStringLiteral("smooth"));
        a.image.setAspectRatio(QStringLiteral("keep"));
        a.line.setLineColor(Qt::black);
        a.line.setLineStyle(QStringLiteral("solid"));
        // The switch follows the held control's type; the compare after the call checks that the
        // live control reports that same type.
        switch (held->itemType()) {
        case ItemType::TEXT: {
            auto live = std::make_unique<Controls::TextControl>();
            live->setPositionAttribute(&a.position);
            live->setFontAttribute(&a.font);
            return live;
        }
        case ItemType::FIELD: {
            auto live = std::make_unique<Controls::FieldControl>();
            live->setItemType(ItemType::FIELD);
            live->setPositionAttribute(&a.position);
            live->setFontAttribute(&a.font);
            live->setAlignmentAttribute(&a.alignment);
            return live;
        }
        case ItemType::IMAGE: {
            auto live = std::make_unique<Controls::ImageControl>();
            live->setItemType(ItemType::IMAGE);
            live->setPositionAttribute(&a.position);
            live->setAlignmentAttribute(&a.alignment);
            live->setImageAttribute(&a.image);
            return live;
        }
        default: {
            auto live = std::make_unique<Controls::LineControl>();
            // A line control takes its geometry from the position's line in page millimetres, here
            // the stored line's place on the page.
            a.position.setLine(QLineF(20, 60, 70, 60));
            live->setPositionAttribute(&a.position);
            live->setLineAttribute(&a.line);
            return live;
        }
        }
    };

    auto live = makeLive(liveBody);
    QCOMPARE(live->itemType(), held->itemType());
    // Sharing the held control's uuid makes the manager treat the live control as that control and
    // merge its stored values into the copy it writes.
    live->setUuid(held->uuid());
    m_manager->registerControlItemHandler(live.get());
    QCOMPARE(page.childs().size(), size_t(1));
    // Writing the whole document to text lets each expected attribute be found as a substring.
    const QString written = m_manager->writer()->writeToString(layout);
    for (const QString &attribute : expected)
        QVERIFY2(written.contains(attribute), qPrintable(attribute + QStringLiteral(" in ") + written));
    // Later copies (an edit of the live control) keep them too.
    live->setValue(QStringLiteral("edited"));
    const QString edited = m_manager->writer()->writeToString(layout);
    for (const QString &attribute : expected)
        QVERIFY2(edited.contains(attribute), qPrintable(attribute + QStringLiteral(" after an edit in ") + edited));
    m_manager->unRegisterControlItemHandler(live.get());

    // A new control (another uuid) takes nothing from the held one: none of the
    // listed attributes is written once more for it.
    auto fresh = makeLive(freshBody);
    m_manager->registerControlItemHandler(fresh.get());
    // The count and key are read before unregistering, and the compares come after it, because a
    // failed QCOMPARE returns at once and would leave a destroyed control registered.
    const size_t controls = page.childs().size();
    const QString freshKey = controls > 1 ? FormFixture::control(page, 1)->key() : QString();
    const QString withFresh = m_manager->writer()->writeToString(layout);
    m_manager->unRegisterControlItemHandler(fresh.get());
    QCOMPARE(controls, size_t(2));
    QVERIFY(freshKey.isEmpty());
    // Each expected attribute must appear as often as it did before the fresh control was added,
    // so the new control carries none of them.
    for (const QString &attribute : expected)
        QVERIFY2(withFresh.count(attribute) == edited.count(attribute),
                 qPrintable(attribute + QStringLiteral(" taken by the new control in ") + withFresh));
}

// Runs each private slot as a test inside a Qt application object, which the QWindow and focus
// checks need.
QTEST_MAIN(tst_LayoutManager)
#include "tst_LayoutManager.moc"
