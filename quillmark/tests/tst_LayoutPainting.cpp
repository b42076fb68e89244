// Painting a layout: which pages are drawn in which engine state, page breaks
// on the printer, the page-number token, and what the controls leave behind.
#include "decorator/construction/LayoutReader.h"
#include "decorator/entities/ControlItem.h"
#include "decorator/entities/DetailNode.h"
#include "decorator/entities/LayoutNode.h"
#include "decorator/entities/PageHeaderFooterNode.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/LayoutManager.h"
#include "formular/manager/PrinterManager.h"

#include <QBuffer>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextItem>
#include <QWindow>
#include <QtTest>

using namespace Report::Decorator;
using Report::Formular::Manager::FEManager;
using Report::Formular::Manager::LayoutManager;

namespace {

// Records what reaches the device, page by page.
class RecordingEngine : public QPaintEngine
{
public:
    // Starts with one empty list so the first page has a slot before any page break; each nextPage
    // appends another, so after painting there is one list per page and texts.size() is one more
    // than the number of newPage calls.
    QVector<QStringList> texts{QStringList()};
    // Rectangles are kept per page in the same way as texts, so rects.first() holds only what
    // landed on page one.
    QVector<QVector<QRectF>> rects{QVector<QRectF>()};
    // A flat list across all pages with one entry per rectangle, in the order the rectangles reach
    // drawRects; the tests compare it as a whole, so order matters.
    QStringList rectKinds; // "frame <pen style> <pen colour>" or "fill <brush colour>"
    // Lines are not split by page; every drawLines call on any page adds to this one list.
    QVector<QLineF> lines;
    // Counts pixmap and image draws together, so a control painted through either path counts once
    // per call.
    int pictures = 0;
    // The pen and brush as last reported by updateState; drawRects reads them to tell a fill from
    // a frame.
    QPen pen;
    QBrush brush;

    // Claims every feature, so that QPainter hands over translucent fills as they are.
    RecordingEngine()
        : QPaintEngine(QPaintEngine::AllFeatures)
    {
    }

    // Always succeeds so that a QPainter can start on RecordingDevice without a real device behind
    // it.
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    // Copies the pen or brush only when its dirty flag is set; otherwise the previously recorded
    // one stays, matching what QPainter would use.
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & QPaintEngine::DirtyPen)
            pen = state.pen();
        if (state.state() & QPaintEngine::DirtyBrush)
            brush = state.brush();
    }
    // Pixmap and image draws both add to the same picture count.
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override { ++pictures; }
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override { ++pictures; }
    // Appends to the current page's list, which is whichever list nextPage added last.
    void drawTextItem(const QPointF &, const QTextItem &item) override { texts.last() << item.text(); }
    // Each rectangle is stored on the current page and classified from the recorded state, so a
    // rectangle drawn under a brush never counts as a frame.
    void drawRects(const QRectF *r, int count) override
    {
        for (int i = 0; i < count; ++i) {
            rects.last() << r[i];
            // Any brush other than NoBrush makes the entry a fill, whatever the pen is; the colour
            // uses HexArgb so alpha is kept, e.g. "fill #354682b4".
            if (brush.style() != Qt::NoBrush)
                rectKinds << QStringLiteral("fill %1").arg(brush.color().name(QColor::HexArgb));
            else
                rectKinds << QStringLiteral("frame %1 %2").arg(int(pen.style())).arg(pen.color().name(QColor::HexArgb));
        }
    }
    void drawLines(const QLineF *l, int count) override
    {
        for (int i = 0; i < count; ++i)
            lines << l[i];
    }
    Type type() const override { return QPaintEngine::User; }
    // Called only from RecordingDevice::newPage, so every page break opens fresh per-page lists.
    void nextPage()
    {
        texts << QStringList();
        rects << QVector<QRectF>();
    }
};

// Deprecation warnings are silenced only for the device class between this push and the matching
// pop.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
class RecordingDevice : public QPagedPaintDevice
{
public:
    // The device owns its engine; paintEngine hands out its address, and the const_cast is needed
    // because paintEngine is a const method.
    RecordingEngine engine;
    // Counts page breaks; a three-page render is expected to make two.
    int newPages = 0;

    // Returning true lets painting continue on the next page.
    bool newPage() override
    {
        ++newPages;
        engine.nextPage();
        return true;
    }
    QPaintEngine *paintEngine() const override { return const_cast<RecordingEngine *>(&engine); }

protected:
    // Describes an A4 page at 254 dpi, i.e. 10 px per mm: 210 mm becomes 2100 px and 297 mm
    // becomes 2970 px.
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return 2100;
        case PdmHeight:
            return 2970;
        case PdmWidthMM:
            return 210;
        case PdmHeightMM:
            return 297;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 254;
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // With a device pixel ratio of 1, this returns the scale factor itself as an integer.
            return int(devicePixelRatioFScale());
        }
        // Any metric not listed above reports 0.
        return 0;
    }
};
QT_WARNING_POP

const QString threePages = QStringLiteral(
    "<Quenlo version=\"1\" name=\"three\" type=\"report\">"
    "<options><topmargin>20</topmargin><leftmargin>20</leftmargin></options>"
    "<header height=\"30\"><field key=\"{SPT}\" posX=\"0\" posY=\"0\" width=\"40\" height=\"8\">Page {SPT}</field>"
    "<field key=\"other {SPT}\" posY=\"10\" width=\"40\" height=\"8\">second</field></header>"
    "<footer height=\"20\"/>"
    "<pages>"
    "<page datasource=\"p1\"><items><text posY=\"10\" width=\"80\" height=\"8\" fontSize=\"10\">body "
    "1</text></items></page>"
    "<page datasource=\"p2\"><items><text posY=\"10\" width=\"80\" height=\"8\" fontSize=\"10\">body "
    "2</text></items></page>"
    "<page datasource=\"p3\"><items><text posY=\"10\" width=\"80\" height=\"8\" fontSize=\"10\">body "
    "3</text></items></page>"
    "</pages></Quenlo>");

// Reads layout markup from a string with setForCustom(true) set before the read, and returns the
// resulting layout node.
std::shared_ptr<Entities::LayoutNode> readLayout(const QString &text)
{
    Construction::LayoutReader reader;
    reader.setForCustom(true);
    return reader.readString(text);
}

// Returns the i-th child of the page header as a ControlItem; if that child is not a ControlItem,
// the cast yields an empty pointer.
std::shared_ptr<Entities::ControlItem> headerControl(const std::shared_ptr<Entities::LayoutNode> &layout, int i)
{
    return std::dynamic_pointer_cast<Entities::ControlItem>(layout->pageheader()->childs().at(i));
}

} // namespace

// Each slot paints a layout onto RecordingDevice and checks what the engine recorded; all of them
// share the layout manager held by the FEManager singleton.
class tst_LayoutPainting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void renderPaintsEveryPage();
    void previewPaintsTheCurrentPage();
    void designShowsTheStoredValue();
    void emptyAndOutOfRange_data();
    void emptyAndOutOfRange();
    void pensCarryOverBetweenControls();
    void controlsInEveryState_data();
    void controlsInEveryState();

private:
    // Made the current directory for the whole run so scratch files land in it; QTemporaryDir
    // removes it when the test object goes away.
    QTemporaryDir m_dir;
    // Borrowed from the FEManager singleton and not owned here.
    LayoutManager *m_layoutManager = nullptr;
};

void tst_LayoutPainting::initTestCase()
{
    // Reading a text leaves the scratch file "inputFile" in the current directory.
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir::setCurrent(m_dir.path()));
    m_layoutManager = FEManager::getInstance()->layoutManager();
    // 254 dpi matches RecordingDevice, so millimetres map to 10 px on the device;
    // pensCarryOverBetweenControls changes this and sets it back.
    FEManager::getInstance()->printerManager()->setDpi(254);
}

void tst_LayoutPainting::init()
{
    // Runs before every test: it drops the previous layout and sets the current index back to 1,
    // so one test's state does not leak into the next.
    m_layoutManager->setLayout(nullptr);
    m_layoutManager->setCurrentIndex(1);
}

// In the RENDER state, a single paint call draws all three pages, fills the page token on each and
// breaks pages between them.
void tst_LayoutPainting::renderPaintsEveryPage()
{
    const auto layout = readLayout(threePages);
    m_layoutManager->setLayout(layout);
    FEManager::getInstance()->setFormularState(FormularState::RENDER);
    // The spy is made after setLayout, so it counts only the index changes that happen during
    // painting.
    QSignalSpy pageIndexSpy(m_layoutManager, &LayoutManager::pageIndexChanged);

    RecordingDevice device;
    QPainter painter(&device);
    layout->paint(&painter);
    painter.end();

    QCOMPARE(device.newPages, 2);
    QCOMPARE(device.engine.texts.size(), 3);
    for (int page = 1; page <= 3; ++page) {
        const QStringList texts = device.engine.texts.at(page - 1);
        // The token field shows "page/total", e.g. "2/3" on the second of three pages.
        QVERIFY2(texts.contains(QStringLiteral("%1/3").arg(page)), qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY2(texts.contains(QStringLiteral("body %1").arg(page)), qPrintable(texts.join(QLatin1Char('|'))));
        // Only the first control whose key holds the token is filled.
        QVERIFY(texts.contains(QStringLiteral("second")));
    }
    // The index moves at least twice while the pages are drawn and is back at 1 afterwards.
    QVERIFY(pageIndexSpy.count() >= 2);
    QCOMPARE(m_layoutManager->pageIndex(), 1);
    // The filled value stays in the document.
    QCOMPARE(headerControl(layout, 0)->value(), QStringLiteral("3/3"));
    // The key keeps the token even though the value was overwritten.
    QCOMPARE(headerControl(layout, 0)->key(), QStringLiteral("{SPT}"));
}

// In the PREVIEW state, only the page at the current index (here 2) is drawn, with no page breaks.
void tst_LayoutPainting::previewPaintsTheCurrentPage()
{
    const auto layout = readLayout(threePages);
    m_layoutManager->setLayout(layout);
    m_layoutManager->setCurrentIndex(2);
    FEManager::getInstance()->setFormularState(FormularState::PREVIEW);
    // The preview measures with the focused window's screen.
    QWindow window;
    // QTRY_VERIFY polls until the window has actually become the focus window, because activation
    // is asynchronous.
    window.show();
    window.requestActivate();
    QTRY_VERIFY(QGuiApplication::focusWindow());
    QVERIFY(FEManager::getInstance()->dotsPerMilimeter() > 0);

    RecordingDevice device;
    QPainter painter(&device);
    layout->paint(&painter);
    painter.end();

    QCOMPARE(device.newPages, 0);
    const QStringList texts = device.engine.texts.first();
    // Header fields come first in document order, then the page body; the token shows "2/3" for
    // page 2 of 3.
    QCOMPARE(texts, (QStringList{QStringLiteral("2/3"), QStringLiteral("second"), QStringLiteral("body 2")}));
    // The current detail is the data source of the page being previewed.
    QCOMPARE(m_layoutManager->currentDetail(), QStringLiteral("p2"));
}

// The DESIGN state draws the field's stored text with the token left in place, and the value is
// not rewritten.
void tst_LayoutPainting::designShowsTheStoredValue()
{
    const auto layout = readLayout(threePages);
    m_layoutManager->setLayout(layout);
    FEManager::getInstance()->setFormularState(FormularState::DESIGN);

    RecordingDevice device;
    QPainter painter(&device);
    layout->paint(&painter);
    painter.end();

    QVERIFY(device.engine.texts.first().contains(QStringLiteral("Page {SPT}")));
    QCOMPARE(headerControl(layout, 0)->value(), QStringLiteral("Page {SPT}"));
}

// Each row combines a layout, a current index and a state under which nothing should be painted.
void tst_LayoutPainting::emptyAndOutOfRange_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<int>("currentIndex");
    QTest::addColumn<int>("state");
    QTest::newRow("no pages") << QStringLiteral("<Quenlo/>") << 1 << int(FormularState::RENDER);
    // The layout has three pages, so index 4 is past the end; the next row tries 0, below the
    // first page.
    QTest::newRow("index past the end") << threePages << 4 << int(FormularState::PREVIEW);
    QTest::newRow("index zero") << threePages << 0 << int(FormularState::DESIGN);
    QTest::newRow("engine state unknown") << threePages << 1 << int(FormularState::UNKOWN);
}

void tst_LayoutPainting::emptyAndOutOfRange()
{
    QFETCH(QString, layout);
    QFETCH(int, currentIndex);
    QFETCH(int, state);
    const auto document = readLayout(layout);
    m_layoutManager->setLayout(document);
    m_layoutManager->setCurrentIndex(currentIndex);
    // The state travels through the data table as an int and is cast back to the enum here.
    FEManager::getInstance()->setFormularState(FormularState::FormularStat(state));

    RecordingDevice device;
    QPainter painter(&device);
    document->paint(&painter);
    painter.end();
    QCOMPARE(device.newPages, 0);
    QVERIFY(device.engine.texts.first().isEmpty());
    // Whatever the input, the page index is left at 1.
    QCOMPARE(m_layoutManager->pageIndex(), 1);
}

void tst_LayoutPainting::pensCarryOverBetweenControls()
{
    // A 1 mm line at 600 dpi leaves a pen about 23.6 px wide; the next text
    // control's frame is shrunk by 24 px at the right and the bottom.
    FEManager::getInstance()->printerManager()->setDpi(600);
    FEManager::getInstance()->setFormularState(FormularState::RENDER);
    const auto layout = readLayout(QStringLiteral(
        "<Quenlo><options><topmargin>0</topmargin><leftmargin>0</leftmargin></options><pages><page><items>"
        "<line fromX=\"0\" fromY=\"0\" toX=\"10\" toY=\"0\" lineWidth=\"1\"/>"
        "<text posX=\"0\" posY=\"0\" width=\"25.4\" height=\"25.4\" borderWidth=\"1\"/>"
        "</items></page></pages></Quenlo>"));
    m_layoutManager->setLayout(layout);

    RecordingDevice device;
    QPainter painter(&device);
    layout->paint(&painter);
    painter.end();
    // Set back before the checks, because a failing QCOMPARE returns early and would otherwise
    // leave 600 dpi for later tests.
    FEManager::getInstance()->printerManager()->setDpi(254);

    QCOMPARE(device.engine.lines.size(), 1);
    // At 600 dpi, 10 mm is 600 * 10 / 25.4 ≈ 236.2 px.
    QCOMPARE(device.engine.lines.first(), QLineF(0, 0, 600 * 10 / 25.4, 0));
    QCOMPARE(device.engine.rects.first().size(), 1);
    // 25.4 mm at 600 dpi is 600 px; after the 24 px shrink, the frame is 576 × 576.
    QCOMPARE(device.engine.rects.first().first(), QRectF(0, 0, 600 - 24, 600 - 24));
}

// Each row gives a single control, a state, the exact rectangle kinds expected in order, and the
// expected counts of pictures and lines.
void tst_LayoutPainting::controlsInEveryState_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("rects");
    QTest::addColumn<int>("pictures");
    QTest::addColumn<int>("lines");

    // Frames are stroked in opaque grey; only the pen style separates the dashed design frame from
    // the solid one.
    const QString dashFrame = QStringLiteral("frame %1 #ff808080").arg(int(Qt::DashLine));
    const QString solidFrame = QStringLiteral("frame %1 #ff808080").arg(int(Qt::SolidLine));
    // A translucent fill, whose alpha is 0x35.
    const QString tint = QStringLiteral("fill #354682b4");
    // The frame of a borderless control in the form view and the finished report.
    const QString invisibleFrame = QStringLiteral("frame %1 #00000000").arg(int(Qt::SolidLine));
    // An image value: the base64 text of a PNG file.
    QImage source(100, 50, QImage::Format_ARGB32);
    source.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    source.save(&buffer, "PNG");
    const QString picture = QString::fromLatin1(png.toBase64());

    const QString text = QStringLiteral("<text posX=\"1\" posY=\"1\" width=\"20\" height=\"5\">t</text>");
    const QString emptyText = QStringLiteral("<text posX=\"1\" posY=\"1\" width=\"20\" height=\"5\"/>");
    const QString fillInText =
        QStringLiteral("<text formular=\"true\" posX=\"1\" posY=\"1\" width=\"20\" height=\"5\">t</text>");
    // Has both a border and formular="true", so in the form state it gets a solid frame plus the
    // tint.
    const QString framedField = QStringLiteral(
        "<field formular=\"true\" borderWidth=\"1\" posX=\"1\" posY=\"1\" width=\"20\" height=\"5\">f</field>");
    const QString image =
        QStringLiteral("<image posX=\"1\" posY=\"1\" width=\"40\" height=\"40\">%1</image>").arg(picture);
    const QString emptyImage = QStringLiteral("<image posX=\"1\" posY=\"1\" width=\"40\" height=\"40\"/>");
    // Content that is not image data, used to check that nothing is drawn for it.
    const QString brokenImage =
        QStringLiteral("<image posX=\"1\" posY=\"1\" width=\"40\" height=\"40\">not a picture</image>");
    const QString line = QStringLiteral("<line fromX=\"0\" fromY=\"1\" toX=\"10\" toY=\"1\"/>");

    QTest::newRow("text, design") << text << int(FormularState::DESIGN) << QStringList{dashFrame} << 0 << 0;
    QTest::newRow("empty text, design") << emptyText << int(FormularState::DESIGN) << QStringList{dashFrame} << 0 << 0;
    QTest::newRow("fill-in text, design") << fillInText << int(FormularState::DESIGN) << QStringList{tint} << 0 << 0;
    // A borderless control strokes its frame with an invisible pen, like every other frame.
    QTest::newRow("text, form") << text << int(FormularState::FORMULAR) << QStringList{invisibleFrame} << 0 << 0;
    QTest::newRow("fill-in text, form") << fillInText << int(FormularState::FORMULAR) << QStringList{tint} << 0 << 0;
    QTest::newRow("fill-in text, preview")
        << fillInText << int(FormularState::PREVIEW) << QStringList{invisibleFrame} << 0 << 0;
    QTest::newRow("framed fill-in field, form")
        << framedField << int(FormularState::FORMULAR) << QStringList{solidFrame, tint} << 0 << 0;
    QTest::newRow("framed field, render")
        << framedField << int(FormularState::RENDER) << QStringList{solidFrame} << 0 << 0;
    // In the unknown state, a text control draws no rectangle at all.
    QTest::newRow("text, unknown state") << text << int(FormularState::UNKOWN) << QStringList() << 0 << 0;
    // A valid image draws one picture and no frame; an empty image instead gets the dashed design
    // frame, as in the next row.
    QTest::newRow("image, design") << image << int(FormularState::DESIGN) << QStringList() << 1 << 0;
    QTest::newRow("empty image, design") << emptyImage << int(FormularState::DESIGN) << QStringList{dashFrame} << 0
                                         << 0;
    QTest::newRow("image, render") << image << int(FormularState::RENDER) << QStringList() << 1 << 0;
    QTest::newRow("broken image, preview") << brokenImage << int(FormularState::PREVIEW) << QStringList() << 0 << 0;
    // In the NCREPORT state, no picture is drawn even for a valid image.
    QTest::newRow("image, ncreport") << image << int(FormularState::NCREPORT) << QStringList() << 0 << 0;
    // Lines are drawn even in the unknown and NCREPORT states, unlike the other controls.
    QTest::newRow("line, unknown state") << line << int(FormularState::UNKOWN) << QStringList() << 0 << 1;
    QTest::newRow("line, ncreport") << line << int(FormularState::NCREPORT) << QStringList() << 0 << 1;
}

void tst_LayoutPainting::controlsInEveryState()
{
    QFETCH(QString, control);
    QFETCH(int, state);
    QFETCH(QStringList, rects);
    QFETCH(int, pictures);
    QFETCH(int, lines);

    const auto layout =
        readLayout(QStringLiteral("<Quenlo><pages><page><items>%1</items></page></pages></Quenlo>").arg(control));
    m_layoutManager->setLayout(layout);
    FEManager::getInstance()->setFormularState(FormularState::FormularStat(state));
    // The screen states measure with the focused window's screen.
    QWindow window;
    window.show();
    window.requestActivate();
    QTRY_VERIFY(QGuiApplication::focusWindow());
    // Painted the way the page band paints it, whatever the state selects for pages.
    RecordingDevice device;
    QPainter painter(&device);
    // The painter starts with a black zero-width (cosmetic) pen before the control paints.
    painter.setPen(QPen(Qt::black, 0));
    // The first page node is painted directly, which skips the layout's choice of which pages the
    // state draws.
    layout->details().front()->paint(&painter);
    painter.end();

    // Compared as an ordered list, so both the number and the order of frames and fills count.
    QCOMPARE(device.engine.rectKinds, rects);
    QCOMPARE(device.engine.pictures, pictures);
    QCOMPARE(device.engine.lines.size(), lines);
}

// QTEST_MAIN provides a GUI application object, which the QWindow used in the preview and
// screen-state tests needs.
QTEST_MAIN(tst_LayoutPainting)
#include "tst_LayoutPainting.moc"
