// The layout document model: identity and change states, attribute chains,
// child lists, control registration, geometry in page pixels and frame pens.
#include "decorator/attributes/AlignmentAttribute.h"
#include "decorator/attributes/FontAttribute.h"
#include "decorator/attributes/ImageAttribute.h"
#include "decorator/attributes/LineAttribute.h"
#include "decorator/attributes/PositionAttribute.h"
#include "decorator/controls/LineControl.h"
#include "decorator/controls/TextControl.h"
#include "decorator/entities/DataSourceNode.h"
#include "decorator/entities/DetailNode.h"
#include "decorator/entities/LayoutNode.h"
#include "decorator/entities/OptionNode.h"
#include "decorator/entities/PageHeaderFooterNode.h"
#include "decorator/entities/interfaces/IGroupNode.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/LayoutManager.h"
#include "formular/manager/LineManager.h"
#include "formular/manager/PrinterManager.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <type_traits>

using namespace Report::Decorator::Entities;
using Report::Decorator::Controls::LineControl;
using Report::Decorator::Controls::TextControl;
using Report::Formular::Manager::FEManager;
using Report::Formular::Manager::LayoutManager;
using Report::Formular::Manager::PrinterManager;
using CS = Enumerations::ControlState;
using AT = Enumerations::AttributeType;

// The group band interfaces are abstract and leave their implementers value
// semantics: copy, move and assignment.
static_assert(std::is_abstract_v<Interfaces::IGroupNode> && std::is_abstract_v<Interfaces::IGroupHeaderFooterNode>);
// Both assertions are checked when the file compiles, so losing copy or move assignment on either
// interface fails the build rather than a test.
static_assert(std::is_copy_assignable_v<Interfaces::IGroupNode> && std::is_move_assignable_v<Interfaces::IGroupNode>);
static_assert(std::is_copy_assignable_v<
                  Interfaces::IGroupHeaderFooterNode> && std::is_move_assignable_v<Interfaces::IGroupHeaderFooterNode>);

namespace {

// Opens the painting helpers of a control to the test.
class ProbeControl : public TextControl
{
public:
    using ControlItem::calculateLine;
    using ControlItem::calculateRectangle;
    using ControlItem::setPen4Design;
    using ControlItem::setPen4Formular;
    using ControlItem::setPenDependenceOnState;
    using TextControl::TextControl;
};

// Every test reaches this same layout manager through the FEManager singleton. Its layout, search
// and reading flags survive from one test to the next unless init resets them.
LayoutManager *layoutManager()
{
    return FEManager::getInstance()->layoutManager();
}

// A layout with the given options and band heights (negative: no such band).
std::shared_ptr<LayoutNode> layoutWith(bool options, double header, double footer)
{
    // This is the layout that geometry installs. The options, header and footer below supply the
    // margins and heights that the geometry rows trace.
    auto layout = std::make_shared<LayoutNode>();
    if (options) {
        auto option = std::make_shared<OptionNode>();
        // These margins of 20 on every side and the page height of 297 are the millimetre values
        // that geometry_data's expected pixels are worked from.
        option->setMargins(QMarginsF(20, 20, 20, 20));
        option->setPageHeight(297);
        layout->setOptions(option);
    }
    // Only a negative height leaves the band unset. A height of zero still creates a band.
    if (header >= 0) {
        auto band = std::make_shared<PageHeaderFooterNode>();
        band->setHeight(header);
        layout->setPageheader(band);
    }
    if (footer >= 0) {
        auto band = std::make_shared<PageHeaderFooterNode>();
        band->setHeight(footer);
        layout->setPagefooter(band);
    }
    return layout;
}

// Builds a one-link attribute chain holding only a position. The chain can serve as a control's
// attributes or be passed to the ControlItem constructor.
std::shared_ptr<PositionAttribute> rectangle(const QRectF &rect)
{
    auto position = std::make_shared<PositionAttribute>();
    position->setRect(rect);
    // The state is set explicitly, so later comparisons start from UNCHANGED whatever the
    // constructor leaves.
    position->setControlState(CS::UNCHANGED);
    return position;
}

} // namespace

// Qt Test runs each private slot as a test function; a slot ending in _data supplies the rows for
// the slot of the same name, and init runs before each test function.
class tst_LayoutModel : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void newNodes();
    void copiesAreSnapshots();
    void settersNotifyOnChange_data();
    void settersNotifyOnChange();
    void changeTracking_data();
    void changeTracking();
    void booleanWords_data();
    void booleanWords();
    void chainLookup();
    void childList();
    void controlSetters();
    void liveControlsRegisterAndUnregister();
    void geometry_data();
    void geometry();
    void pens_data();
    void pens();
    void options();
    void attributeSetters();
    void lineHitTest_data();
    void lineHitTest();
};

// Restores the shared singleton state that other tests change. Without it, the RENDER or PREVIEW
// state from geometry or pens, a layout, or a set search or reading flag would leak into later
// tests.
void tst_LayoutModel::init()
{
    auto *fe = FEManager::getInstance();
    fe->setFormularState(FormularState::DESIGN);
    // 254 dots per inch divided by 25.4 millimetres per inch gives 10.
    fe->printerManager()->setDpi(254); // 10 page pixels per millimetre while rendering
    layoutManager()->setLayout(nullptr);
    layoutManager()->setSearch(false);
    layoutManager()->setReading(false);
}

void tst_LayoutModel::newNodes()
{
    // Two default nodes must get distinct, non-null uuids. The equality check shows that nodes
    // with the same default fields still differ.
    DataSourceNode a;
    DataSourceNode b;
    QVERIFY(!a.uuid().isNull());
    QVERIFY(a.uuid() != b.uuid());
    QVERIFY(a != b);
    QCOMPARE(a.idN(), QString());
    QVERIFY(a.sequence().isNull());
    QCOMPARE(a.ControlState(), CS::UNCHANGED);
    QCOMPARE(a.type(), Enumerations::NodeType::DATASOURCE);
    QCOMPARE(a.openRole(), QStringLiteral("begin"));
    // The value starts as an empty but non-null string, while the delimiter and encoding start
    // null. The tests keep empty and null apart.
    QVERIFY(a.value().isEmpty() && !a.value().isNull());
    QVERIFY(a.columnDelimeter().isNull() && a.encoding().isNull());
}

void tst_LayoutModel::copiesAreSnapshots()
{
    DataSourceNode node;
    node.setIdN(QStringLiteral("ds1"));
    // Copy construction keeps the identity fields, so the copy compares equal, but it marks the
    // copy SNAP instead of copying the change state.
    const DataSourceNode copy(node);
    QVERIFY(copy == node);
    QCOMPARE(copy.idN(), QStringLiteral("ds1"));
    QCOMPARE(copy.ControlState(), CS::SNAP);

    auto chain = rectangle(QRectF(1, 2, 3, 4));
    // Building a control around a chain outside a file read also registers it, as
    // liveControlsRegisterAndUnregister shows.
    ControlItem live(chain, nullptr);
    live.addItem(std::make_shared<TextControl>());
    // A copied control keeps the uuid and the same attribute chain but not the children. A
    // snapshot therefore never shares the live child list.
    const ControlItem snap(live);
    QCOMPARE(snap.ControlState(), CS::SNAP);
    QCOMPARE(snap.uuid(), live.uuid());
    QVERIFY(snap.childs().empty());
    QCOMPARE(snap.attributes(), live.attributes());
}

void tst_LayoutModel::settersNotifyOnChange_data()
{
    // In each row, current must equal what a new DataSourceNode already holds. The first set then
    // counts as no change, and next is a different value.
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("current");
    QTest::addColumn<QVariant>("next");
    QTest::newRow("sequence") << "sequence" << QVariant(QString()) << QVariant(QStringLiteral("s"));
    QTest::newRow("NodeType") << "NodeType" << QVariant(int(Enumerations::NodeType::DATASOURCE)) << QVariant(3);
    QTest::newRow("state") << "state" << QVariant(0) << QVariant(2);
    QTest::newRow("idN") << "idN" << QVariant(QString()) << QVariant(QStringLiteral("id"));
}

void tst_LayoutModel::settersNotifyOnChange()
{
    QFETCH(QString, property);
    QFETCH(QVariant, current);
    QFETCH(QVariant, next);
    DataSourceNode node;
    // The property is looked up by name through the meta-object, so one test body covers every
    // row. Its notify signal is the one spied.
    const QMetaProperty meta = node.metaObject()->property(node.metaObject()->indexOfProperty(qPrintable(property)));
    QSignalSpy spy(&node, meta.notifySignal());
    // Set the same value, then a new one, then the new one again. Only the middle call may emit.
    QVERIFY(node.setProperty(qPrintable(property), current));
    QCOMPARE(spy.count(), 0);
    QVERIFY(node.setProperty(qPrintable(property), next));
    QCOMPARE(spy.count(), 1);
    QVERIFY(node.setProperty(qPrintable(property), next));
    QCOMPARE(spy.count(), 1);

    // The enumeration-typed setters store silently.
    QSignalSpy typeSpy(&node, &Node::NodeTypeChanged);
    QSignalSpy stateSpy(&node, &Node::stateChanged);
    // setProperty on "NodeType" or "state" emits, but these enumeration setters store the value
    // without emitting either signal.
    node.setType(Enumerations::NodeType::PAGE);
    node.setControlState(CS::DELETED);
    // NodeType reads the stored enumeration back as an int.
    QCOMPARE(node.NodeType(), int(Enumerations::NodeType::PAGE));
    QCOMPARE(typeSpy.count() + stateSpy.count(), 0);
}

void tst_LayoutModel::changeTracking_data()
{
    // Each row gives a start state, the search flag and the state expected after a real change.
    // UNCHANGED and ADDED become MODIFIED, READED, SNAP and DELETED keep their state, and
    // searching suppresses tracking.
    QTest::addColumn<int>("start");
    QTest::addColumn<bool>("search");
    QTest::addColumn<int>("expected");
    QTest::newRow("new node is modified") << int(CS::UNCHANGED) << false << int(CS::MODIFIED);
    QTest::newRow("added node is modified") << int(CS::ADDED) << false << int(CS::MODIFIED);
    QTest::newRow("read node stays read") << int(CS::READED) << false << int(CS::READED);
    QTest::newRow("copy stays a copy") << int(CS::SNAP) << false << int(CS::SNAP);
    QTest::newRow("deleted stays deleted") << int(CS::DELETED) << false << int(CS::DELETED);
    QTest::newRow("nothing while searching") << int(CS::UNCHANGED) << true << int(CS::UNCHANGED);
}

void tst_LayoutModel::changeTracking()
{
    QFETCH(int, start);
    QFETCH(bool, search);
    QFETCH(int, expected);
    // The flag lives on the shared layout manager, and init clears it again before the next test.
    layoutManager()->setSearch(search);

    TextControl control;
    control.setControlState(CS::ControlStat(start));
    QSignalSpy valueSpy(&control, &ControlItem::valueChanged);
    // A new control's value compares equal to an empty string, so this call is no change: no
    // signal, and the state is kept.
    control.setValue(QString());
    QCOMPARE(valueSpy.count(), 0);
    QCOMPARE(int(control.ControlState()), start);
    // A real change always emits. Only the state transition depends on the row.
    control.setValue(QStringLiteral("new"));
    QCOMPARE(valueSpy.count(), 1);
    QCOMPARE(int(control.ControlState()), expected);

    DetailNode band;
    band.setControlState(CS::ControlStat(start));
    // Band heights follow the same rule as control values: zero equals the new band's height, so
    // only 10.5 counts as a change.
    band.setHeight(0.0);
    QCOMPARE(int(band.ControlState()), start);
    band.setHeight(10.5);
    QCOMPARE(int(band.ControlState()), expected);
}

void tst_LayoutModel::booleanWords_data()
{
    // Only the exact lowercase word "true" maps to true. "True", "1" and an empty text all give
    // false.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("value");
    QTest::newRow("true") << "true" << true;
    QTest::newRow("True") << "True" << false;
    QTest::newRow("1") << "1" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_LayoutModel::booleanWords()
{
    QFETCH(QString, text);
    QFETCH(bool, value);
    QCOMPARE(Node::stringToBool(text), value);
    // The reverse direction is checked on every row and always gives the lowercase word.
    QCOMPARE(Node::boolToString(false), QStringLiteral("false"));
}

void tst_LayoutModel::chainLookup()
{
    auto font = std::make_shared<FontAttribute>();
    auto position = std::make_shared<PositionAttribute>();
    // Links the font as the next member of the position's chain. Lookups on the position then
    // continue into the font.
    position->setCore(font);
    // A lookup by attribute type walks the chain and returns the first member of that type.
    QCOMPARE(position->handBack(AT::FONT), std::static_pointer_cast<Interfaces::IItem>(font));
    QCOMPARE(position->handBack(AT::LINEEXT), nullptr);
    // A lookup by uuid finds the starting attribute itself as well as members linked after it.
    QCOMPARE(position->handBack(position->uuid()), std::static_pointer_cast<Interfaces::IItem>(position));
    QCOMPARE(position->handBack(font->uuid()), std::static_pointer_cast<Interfaces::IItem>(font));

    ControlItem control(position, nullptr);
    // A control's lookup goes only through its attribute chain, so the control's own uuid is not
    // found.
    QCOMPARE(control.handBack(control.uuid()), nullptr);
    // A control forwards type lookups to its chain, which here is the position linked to the font.
    QCOMPARE(control.handBack(AT::FONT), std::static_pointer_cast<Interfaces::IItem>(font));
    TextControl bare;
    // A control without a chain answers every lookup with nullptr.
    QCOMPARE(bare.handBack(AT::POS), nullptr);
}

void tst_LayoutModel::childList()
{
    DetailNode band;
    auto a = std::make_shared<TextControl>();
    auto b = std::make_shared<TextControl>();
    // a is listed twice. removeItem drops only its first occurrence and keeps the order of the
    // rest, leaving {b, a}.
    band.setChilds({a, b, a});
    band.removeItem(a);
    QCOMPARE(band.childs(), (std::vector<std::shared_ptr<Interfaces::IItem>>{b, a}));
    // Removing an item that is not listed, or nullptr, leaves the list as it is.
    band.removeItem(std::make_shared<TextControl>());
    band.removeItem(nullptr);
    QCOMPARE(int(band.childs().size()), 2);
}

void tst_LayoutModel::controlSetters()
{
    TextControl control;
    control.setControlState(CS::READED);
    QSignalSpy keySpy(&control, &ControlItem::keyChanged);
    // The key setter emits, but the control stays READED.
    control.setKey(QStringLiteral("k"));
    QCOMPARE(keySpy.count(), 1);
    QCOMPARE(control.ControlState(), CS::READED);

    // After the reset, the header and footer flags and the item type change nothing in the change
    // state.
    control.setControlState(CS::UNCHANGED);
    control.setIsHeader(true);
    control.setIsFooter(true);
    control.setItemType(ItemType::FIELD);
    QCOMPARE(control.ControlState(), CS::UNCHANGED);
    QSignalSpy borderSpy(&control, &ControlItem::borderWidthChanged);
    // Even 1e-13 counts as a change from a new control's border width, so no tolerance absorbs
    // tiny differences in this setter.
    control.setBorderWidth(1e-13);
    QCOMPARE(borderSpy.count(), 1);
    QCOMPARE(control.ControlState(), CS::MODIFIED);
}

void tst_LayoutModel::liveControlsRegisterAndUnregister()
{
    // The count is taken relative to what earlier tests left in the shared registry.
    const int before = layoutManager()->registeredControlCount();
    {
        // A control built around a chain outside a file read is live: it must
        // leave the registry when it goes, or the registry keeps a dangling pointer.
        auto control = std::make_unique<TextControl>();
        // Only the control built around a chain registers itself.
        ControlItem live(rectangle(QRectF()), nullptr);
        QVERIFY(layoutManager()->isRegistered(&live));
        QCOMPARE(layoutManager()->registeredControlCount(), before + 1);
        // Destroying the default-constructed TextControl leaves the count as it was, so a control
        // built without a chain is never registered.
        control.reset();
        QCOMPARE(layoutManager()->registeredControlCount(), before + 1);
    }
    // Leaving the scope destroys live, and its destructor takes it back out of the registry.
    QCOMPARE(layoutManager()->registeredControlCount(), before);

    // While the reading flag is set, controls built around a chain skip registration.
    layoutManager()->setReading(true);
    {
        ControlItem whileReading(rectangle(QRectF()), nullptr);
        QVERIFY(!layoutManager()->isRegistered(&whileReading));
    }
    // The flag is cleared again so the QML case below runs outside a file read.
    layoutManager()->setReading(false);

    // QML completion registers and marks the control a live instance.
    {
        TextControl fromQml;
        // Registration happens in componentComplete, after classBegin, the same order in which the
        // QML engine calls them.
        fromQml.classBegin();
        fromQml.componentComplete();
        QVERIFY(fromQml.isQmlInstance());
        QVERIFY(layoutManager()->isRegistered(&fromQml));
    }
    // The QML instance unregisters on destruction just like the chain-built control did.
    QCOMPARE(layoutManager()->registeredControlCount(), before);
}

void tst_LayoutModel::geometry_data()
{
    QTest::addColumn<bool>("options");
    QTest::addColumn<double>("header");
    QTest::addColumn<double>("footer");
    QTest::addColumn<int>("band"); // 0 page, 1 header, 2 footer
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<QLineF>("line");

    // Left and top margin 20, page height 297, 10 pixels per millimetre; a
    // control at (10, 5) of size 50 x 8, a line from (0, 0) to (100, 0).
    QTest::newRow("page band") << true << 30.0 << 15.0 << 0 << QRectF(300, 550, 500, 80) << QLineF(200, 500, 1200, 500);
    // In the header band the header height is not added, so y is 5 plus 20, which is 25 mm or 250
    // px, and the line sits at 20 mm.
    QTest::newRow("header") << true << 30.0 << 15.0 << 1 << QRectF(300, 250, 500, 80) << QLineF(200, 200, 1200, 200);
    // The footer band is placed from the page height without a margin. 297 minus the footer of 15
    // plus 5 is 287 mm or 2870 px, and the line sits at 282 mm.
    QTest::newRow("footer") << true << 30.0 << 15.0 << 2 << QRectF(300, 2870, 500, 80) << QLineF(200, 2820, 1200, 2820);
    // A missing header adds nothing, so the page band starts at the top margin. 20 plus 5 is 25
    // mm.
    QTest::newRow("page band, no header")
        << true << -1.0 << 15.0 << 0 << QRectF(300, 250, 500, 80) << QLineF(200, 200, 1200, 200);
    // A missing footer counts as height zero. 297 plus 5 is 302 mm or 3020 px.
    QTest::newRow("footer, no footer band")
        << true << 30.0 << -1.0 << 2 << QRectF(300, 3020, 500, 80) << QLineF(200, 2970, 1200, 2970);
    // Without options there are no margins. x is 10 mm or 100 px, y is the header of 30 plus 5,
    // which is 35 mm, and the line runs from 0 to 1000 px at 300 px.
    QTest::newRow("no options") << false << 30.0 << 15.0 << 0 << QRectF(100, 350, 500, 80) << QLineF(0, 300, 1000, 300);
}

void tst_LayoutModel::geometry()
{
    QFETCH(bool, options);
    QFETCH(double, header);
    QFETCH(double, footer);
    QFETCH(int, band);
    QFETCH(QRectF, rect);
    QFETCH(QLineF, line);

    // The rows assume the 10 pixels per millimetre that init's 254 dpi gives in this state.
    FEManager::getInstance()->setFormularState(FormularState::RENDER);
    layoutManager()->setLayout(layoutWith(options, header, footer));

    auto position = rectangle(QRectF(10, 5, 50, 8));
    position->setLine(QLineF(0, 0, 100, 0));
    ProbeControl control;
    control.setAttributes(position);
    // Band 0 sets neither flag, which places the control in the page band.
    control.setIsHeader(band == 1);
    control.setIsFooter(band == 2);
    QCOMPARE(control.calculateRectangle(), rect);
    QCOMPARE(control.calculateLine(), line);

    // Without a position link there is nothing to place.
    ProbeControl bare;
    QCOMPARE(bare.calculateRectangle(), QRectF());
    QCOMPARE(bare.calculateLine(), QLineF());
}

void tst_LayoutModel::pens_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<double>("borderWidth");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("style");
    QTest::addColumn<double>("width");
    // In design, a framed control draws a solid dark gray pen as wide as its border, and an
    // unframed one a dashed pen of width 1.
    QTest::newRow("design framed") << int(FormularState::DESIGN) << 0.5 << QColor(Qt::darkGray) << int(Qt::SolidLine)
                                   << 0.5;
    QTest::newRow("design unframed") << int(FormularState::DESIGN) << 0.0 << QColor(Qt::darkGray) << int(Qt::DashLine)
                                     << 1.0;
    // On the form, the frame is drawn at width 1 whatever the border width is. Without a frame,
    // the pen becomes a transparent, zero-width dotted pen.
    QTest::newRow("form framed") << int(FormularState::FORMULAR) << 0.5 << QColor(Qt::darkGray) << int(Qt::SolidLine)
                                 << 1.0;
    QTest::newRow("form unframed") << int(FormularState::FORMULAR) << 0.0 << QColor(Qt::transparent) << int(Qt::DotLine)
                                   << 0.0;
    // The row expects exactly the pen that pens installs before the call, so PREVIEW must leave
    // the painter's pen untouched.
    QTest::newRow("preview keeps the pen")
        << int(FormularState::PREVIEW) << 3.0 << QColor(Qt::green) << int(Qt::DotLine) << 7.0;
}

void tst_LayoutModel::pens()
{
    QFETCH(int, state);
    QFETCH(double, borderWidth);
    QFETCH(QColor, color);
    QFETCH(int, style);
    QFETCH(double, width);
    FEManager::getInstance()->setFormularState(FormularState::FormularStat(state));
    ProbeControl control;
    // A positive border width is what the rows count as framed.
    control.setBorderWidth(borderWidth);

    // An image is enough to give a working painter without a window. Its uninitialised pixels are
    // never read, only the pen.
    QImage image(10, 10, QImage::Format_ARGB32);
    QPainter painter(&image);
    // This pen makes it visible whether the call replaced the pen or kept it.
    painter.setPen(QPen(QBrush(Qt::green), 7, Qt::DotLine));
    control.setPenDependenceOnState(&painter);
    QCOMPARE(painter.pen().color(), color);
    QCOMPARE(int(painter.pen().style()), style);
    QCOMPARE(painter.pen().widthF(), width);
}

void tst_LayoutModel::options()
{
    OptionNode options;
    QCOMPARE(options.encoding(), QStringLiteral("utf8"));
    QCOMPARE(options.language(), QStringLiteral("00"));
    QCOMPARE(options.langRole(), QStringLiteral("0"));
    QCOMPARE(options.orientation(), QStringLiteral("portrait"));
    QCOMPARE(options.pageSize(), Enumerations::PageType::A4);
    QCOMPARE(options.pageDimension(), QSizeF(210, 297));
    QCOMPARE(options.margins(), QMarginsF(20, 20, 20, 20));
    QVERIFY(!options.backColor().isValid());
    QCOMPARE(options.htmlBodyStyle(), QStringLiteral("{DEFAULT}"));

    QSignalSpy width(&options, &OptionNode::pageWidthChanged);
    QSignalSpy height(&options, &OptionNode::pageHeightChanged);
    QSignalSpy dimension(&options, &OptionNode::pageDimensionChanged);
    QSignalSpy margins(&options, &OptionNode::marginsChanged);
    QSignalSpy right(&options, &OptionNode::rightMarginChanged);
    // All three calls repeat the defaults checked above, so none of them may emit.
    options.setPageWidth(210);
    options.setPageDimension(QSizeF(210, 297));
    options.setMargins(QMarginsF(20, 20, 20, 20));
    QCOMPARE(width.count() + height.count() + dimension.count() + margins.count(), 0);
    // Changing the width emits once and also updates the width held in the page dimension.
    options.setPageWidth(200);
    QCOMPARE(width.count(), 1);
    QCOMPARE(options.pageDimension(), QSizeF(200, 297));
    // Swapping the dimension emits its own signal, but the width and height sum stays at the 1
    // from setPageWidth, so the dimension setter emits no width or height signal.
    options.setPageDimension(QSizeF(297, 210));
    QCOMPARE(dimension.count(), 1);
    QCOMPARE(width.count() + height.count(), 1);
    // A change of only the right margin through setMargins emits marginsChanged but not
    // rightMarginChanged.
    options.setMargins(QMarginsF(20, 20, 25, 20));
    QCOMPARE(margins.count(), 1);
    QCOMPARE(right.count(), 0);

    // Through QML's float property, and without touching the change state.
    QVERIFY(options.setProperty("topMargin", 12.5f));
    QCOMPARE(options.topMargin(), 12.5);
    // The height reads 210 because the swapped dimension set it.
    QCOMPARE(options.property("pageHeight").toFloat(), 210.0f);
    // None of the option setters above moved the node away from UNCHANGED.
    QCOMPARE(options.ControlState(), CS::UNCHANGED);
}

void tst_LayoutModel::attributeSetters()
{
    FontAttribute font;
    QCOMPARE(font.fontName(), QStringLiteral("Arial Narrow"));
    QSignalSpy nameSpy(&font, &FontAttribute::fontNameChanged);
    // The font name setter emits but does not mark the attribute modified.
    font.setFontName(QStringLiteral("Arial"));
    QCOMPARE(nameSpy.count(), 1);
    QCOMPARE(font.ControlState(), CS::UNCHANGED);
    // The capitalised word is rejected and the weight word becomes empty, yet the state still
    // turns MODIFIED.
    font.setFontWeight(QStringLiteral("Bold"));
    QCOMPARE(font.fontWeight(), QString());
    QCOMPARE(font.ControlState(), CS::MODIFIED);
    font.setFontWeight(QStringLiteral("bold"));
    QCOMPARE(font.fontWeight(), QStringLiteral("bold"));
    QFont demiBold;
    demiBold.setWeight(QFont::DemiBold);
    // Setting a whole QFont whose weight is DemiBold maps to no weight word, so the word reads
    // back empty.
    font.setFont(demiBold);
    QCOMPARE(font.fontWeight(), QString());
    QFont oblique;
    oblique.setStyle(QFont::StyleOblique);
    // An oblique style counts as italic, and clearing italic afterwards resets the style to
    // normal.
    font.setFont(oblique);
    QVERIFY(font.fontItalic());
    font.setFontItalic(false);
    QCOMPARE(font.font().style(), QFont::StyleNormal);

    AlignmentAttribute alignment;
    // The alignment is held as the decimal text of Qt's flags. 128 is Qt::AlignVCenter, and 36 is
    // AlignTop (32) plus AlignHCenter (4).
    QCOMPARE(alignment.alignment(), QStringLiteral("128"));
    alignment.setAlignment(QStringLiteral("36"));
    QCOMPARE(alignment.alignmentFlag(), Qt::AlignTop | Qt::AlignHCenter);

    LineAttribute line;
    QCOMPARE(line.lineStyle(), QStringLiteral("solid"));
    QSignalSpy styleSpy(&line, &LineAttribute::lineStyleChanged);
    // An unknown style name reads back as "solid", yet the call still emits.
    line.setLineStyle(QStringLiteral("wavy"));
    QCOMPARE(line.lineStyle(), QStringLiteral("solid"));
    QCOMPARE(styleSpy.count(), 1);
    line.setLineStyle(QStringLiteral("dash"));
    // Repeating "dash" emits nothing, so the count rises only once, to 2.
    line.setLineStyle(QStringLiteral("dash"));
    QCOMPARE(styleSpy.count(), 2);
    QPen custom = line.pen();
    custom.setDashPattern({1, 2});
    // A custom dash pattern matches no style word, so the style reads back empty.
    line.setPen(custom);
    QCOMPARE(line.lineStyle(), QString());

    ImageAttribute image;
    QSignalSpy aspectSpy(&image, &ImageAttribute::aspectRatioChanged);
    // Setting "Keep" on a new image attribute is no change: no signal and no state change.
    image.setAspectRatio(QStringLiteral("Keep"));
    QCOMPARE(aspectSpy.count(), 0);
    QCOMPARE(image.ControlState(), CS::UNCHANGED);
    image.setTransformMode(QStringLiteral("smooth"));
    QSignalSpy transformSpy(&image, &ImageAttribute::transformModeChanged);
    // Clearing the mode after "smooth" emits, and the transform falls back to
    // Qt::FastTransformation.
    image.setTransformMode(QString());
    QCOMPARE(transformSpy.count(), 1);
    QCOMPARE(image.transform(), Qt::FastTransformation);

    PositionAttribute position;
    position.setPosX(0.0);
    QCOMPARE(position.ControlState(), CS::UNCHANGED);
    // Setting the line's start x leaves the rectangle at zero.
    position.setFromX(4);
    QCOMPARE(position.rect(), QRectF(0, 0, 0, 0));
    position.setControlState(CS::UNCHANGED);
    // The line flag is not change-tracked, whereas even the tiny 1e-9 shift of posX below is.
    position.setIsLine(true);
    QCOMPARE(position.ControlState(), CS::UNCHANGED);
    position.setPosX(1e-9);
    QCOMPARE(position.ControlState(), CS::MODIFIED);
    position.setRect(QRectF(3, 4, 5, 6));
    // setPosX moves only x and setWidth changes only the width. The other three values of the
    // rectangle are kept.
    position.setPosX(7);
    QCOMPARE(position.rect(), QRectF(7, 4, 5, 6));
    position.setWidth(9);
    QCOMPARE(position.rect(), QRectF(7, 4, 9, 6));
}

void tst_LayoutModel::lineHitTest_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<QLineF>("line");
    QTest::addColumn<bool>("hit");
    // Where the probe through the point met the line; null: not handed over.
    QTest::addColumn<QPointF>("crossing");
    const QLineF horizontal(0, 0, 10, 0);
    const QLineF slanted(2, 2, 8, 8);
    // With the margin of 1 set in lineHitTest, the crossing is the foot of the perpendicular from
    // the point onto the line.
    QTest::newRow("on the segment") << QPointF(5, 0) << horizontal << true << QPointF(5, 0);
    QTest::newRow("half a margin above") << QPointF(5, 0.5) << horizontal << true << QPointF(5, 0);
    // Projecting (5.3, 4.7) onto the diagonal gives ((5.3 + 4.7) / 2) for both coordinates, which
    // is (5, 5). The distance is about 0.42, within the margin.
    QTest::newRow("slanted, half a margin off") << QPointF(5.3, 4.7) << slanted << true << QPointF(5, 5);
    // At 1.5 from the line the point misses, but the crossing is still handed over.
    QTest::newRow("beyond the margin") << QPointF(5, 1.5) << horizontal << false << QPointF(5, 0);
    // The crossing is not clamped to the segment. At 0.8 past the end at x 10 the point still
    // hits, and the crossing is (10.8, 0).
    QTest::newRow("beside the segment, within the margin")
        << QPointF(10.8, 0) << horizontal << true << QPointF(10.8, 0);
    QTest::newRow("beside the segment, outside the margin")
        << QPointF(11.5, 0) << horizontal << false << QPointF(11.5, 0);
    // The hit lands at (0, 0), the null point, so the row expects the line manager left untouched.
    QTest::newRow("meets the line at the origin") << QPointF(0, 0.5) << horizontal << true << QPointF();
    // For a zero-length line only the distance to its point counts. (2.5, 2.5) is about 0.71 away
    // and hits, (4, 2) is 2 away and misses.
    QTest::newRow("zero length, inside") << QPointF(2.5, 2.5) << QLineF(2, 2, 2, 2) << true << QPointF();
    QTest::newRow("zero length, outside") << QPointF(4, 2) << QLineF(2, 2, 2, 2) << false << QPointF();
}

// The hit test hands where it met the line to the line manager, also for a
// miss and beside the segment; a crossing at the null point is not handed over.
void tst_LayoutModel::lineHitTest()
{
    QFETCH(QPointF, point);
    QFETCH(QLineF, line);
    QFETCH(bool, hit);
    QFETCH(QPointF, crossing);
    auto *lineManager = FEManager::getInstance()->lineManager();
    const double margin = lineManager->clickMargin();
    // The click margin lives on the shared line manager, which init does not reset, so the guard
    // restores it even when a check fails.
    const auto restore = qScopeGuard([lineManager, margin] { lineManager->setClickMargin(margin); });
    lineManager->setClickMargin(1.0);
    // This value shows whether the hit test wrote a crossing at all.
    const QPointF before(-99, -99);
    lineManager->setIntersectPoint(before);
    QSignalSpy changed(lineManager, &Report::Formular::Manager::LineManager::intersectPointChanged);

    PositionAttribute position;
    QCOMPARE(position.intersectionPoint(point, line), hit);
    // A null crossing means the manager must keep the value set above and emit nothing.
    if (crossing.isNull()) {
        QCOMPARE(lineManager->intersectPoint(), before);
        QCOMPARE(changed.count(), 0);
    } else {
        // A tolerance is used because the crossing comes from floating-point projection, as in the
        // slanted row.
        QVERIFY2(QLineF(lineManager->intersectPoint(), crossing).length() < 1e-9,
                 qPrintable(QStringLiteral("met at (%1, %2)")
                                .arg(lineManager->intersectPoint().x())
                                .arg(lineManager->intersectPoint().y())));
        QCOMPARE(changed.count(), 1);
    }
}

// Creates the application object that the tests need and runs every test slot. The moc include
// compiles the meta-object code for the Q_OBJECT class declared in this file.
QTEST_MAIN(tst_LayoutModel)
#include "tst_LayoutModel.moc"
