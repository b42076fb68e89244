// The layout factory: pages added and removed, live items copied into the
// band being edited with page millimetres turned into band millimetres, and
// the searches by position and uuid.
#include "FormFixture.h"

#include "decorator/attributes/AlignmentAttribute.h"
#include "decorator/attributes/FontAttribute.h"
#include "decorator/attributes/ImageAttribute.h"
#include "decorator/attributes/LineAttribute.h"
#include "decorator/attributes/PositionAttribute.h"
#include "decorator/construction/LayoutFactory.h"
#include "decorator/controls/FieldControl.h"
#include "decorator/controls/ImageControl.h"
#include "decorator/controls/LineControl.h"
#include "decorator/controls/TextControl.h"
#include "decorator/entities/DataSourceNode.h"
#include "decorator/entities/DetailNode.h"
#include "decorator/entities/PageHeaderFooterNode.h"
#include "formular/manager/FEManager.h"
#include "formular/manager/LayoutManager.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace Report::Decorator;
using Report::Decorator::Construction::LayoutFactory;
using Report::Formular::Manager::FEManager;
using Report::Formular::Manager::LayoutManager;

namespace {

// A live (QML-like) control: attribute objects as QML would bind them, in page millimetres.
struct LiveControl
{
    // The attributes are members and the control only gets pointers to them. Declared before
    // control, they are destroyed after it, so the control never points at a freed attribute.
    Entities::PositionAttribute position;
    Entities::FontAttribute font;
    Entities::AlignmentAttribute alignment;
    Entities::ImageAttribute image;
    Entities::LineAttribute line;
    // Holds a control of the concrete kind chosen in the constructor.
    std::unique_ptr<Entities::ControlItem> control;

    // Each kind gets just the attributes it is given here: text gets position and font; field adds
    // alignment; image gets position, alignment and picture; the default branch, which covers
    // lines, gets position and line.
    LiveControl(ItemType::ItemTyp type, const QRectF &rect)
    {
        switch (type) {
        case ItemType::TEXT: {
            auto text = std::make_unique<Controls::TextControl>();
            text->setPositionAttribute(&position);
            text->setFontAttribute(&font);
            control = std::move(text);
            break;
        }
        case ItemType::FIELD: {
            auto field = std::make_unique<Controls::FieldControl>();
            field->setPositionAttribute(&position);
            field->setFontAttribute(&font);
            field->setAlignmentAttribute(&alignment);
            control = std::move(field);
            break;
        }
        case ItemType::IMAGE: {
            auto picture = std::make_unique<Controls::ImageControl>();
            picture->setPositionAttribute(&position);
            picture->setAlignmentAttribute(&alignment);
            picture->setImageAttribute(&image);
            control = std::move(picture);
            break;
        }
        default: {
            auto stroke = std::make_unique<Controls::LineControl>();
            stroke->setPositionAttribute(&position);
            stroke->setLineAttribute(&line);
            control = std::move(stroke);
            break;
        }
        }
        // A line is stored as the segment from the rectangle's top-left to its bottom-right; every
        // other kind keeps the rectangle.
        if (type == ItemType::LINE)
            position.setLine(QLineF(rect.topLeft(), rect.bottomRight()));
        else
            position.setRect(rect);
    }
};

std::shared_ptr<Entities::PositionAttribute> positionOf(const std::shared_ptr<Entities::ControlItem> &control)
{
    // Null when the control hands back no position attribute or one of another type.
    return std::dynamic_pointer_cast<Entities::PositionAttribute>(
        control->handBack(Entities::Enumerations::AttributeType::POS));
}

} // namespace

class tst_LayoutFactory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void addDetail_data();
    void addDetail();
    void removeDetailKeepsTheLastPage();
    void liveItemToBand_data();
    void liveItemToBand();
    void noBandNoCopy();
    void findItemByPositionTakesTheFirstHit();
    void findItemByUuidThroughAnAttribute();
    void replacePlaceholderReplacesTheWholeValue();

private:
    std::shared_ptr<Entities::LayoutNode> useLayout(const QStringList &bodies)
    {
        auto layout = FormFixture::read(FormFixture::layoutText(bodies));
        m_layoutManager->setLayout(layout);
        // The test's own factory is cleared; the checks then look for its changes in the layout
        // set on the layout manager.
        m_factory.setLayout(nullptr);
        return layout;
    }

    QTemporaryDir m_dir;
    LayoutManager *m_layoutManager = nullptr;
    // A separate factory, not the one the layout manager holds.
    LayoutFactory m_factory;
};

void tst_LayoutFactory::initTestCase()
{
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir::setCurrent(m_dir.path()));
    m_layoutManager = FEManager::getInstance()->layoutManager();
}

void tst_LayoutFactory::init()
{
    // Tests that pick another band set it themselves; the page band is the starting point for the
    // rest.
    m_layoutManager->setArea(AreaState::PAGE);
}

void tst_LayoutFactory::addDetail_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("expectedAt");

    // The position is clamped to the list: with one page, 9 appends at index 1 and −3 inserts at
    // index 0.
    QTest::newRow("after the only page") << 1 << 1;
    QTest::newRow("before the first page") << 0 << 0;
    QTest::newRow("beyond the end appends") << 9 << 1;
    QTest::newRow("negative goes first") << -3 << 0;
}

void tst_LayoutFactory::addDetail()
{
    QFETCH(int, position);
    QFETCH(int, expectedAt);

    const auto layout = useLayout({QString()});
    QVERIFY(m_factory.addDetail(position));
    // A page and its data source are added together, so the two lists keep the same length.
    QCOMPARE(layout->details().size(), size_t(2));
    QCOMPARE(layout->datasources().size(), size_t(2));
    const auto page = layout->details().at(size_t(expectedAt));
    const auto source = layout->datasources().at(size_t(expectedAt));
    // The new page is named by its uuid in braces, and its data source uses that text as both its
    // id and its value.
    const QString name = page->uuid().toString();
    QVERIFY(name.startsWith(QLatin1Char('{')));
    QCOMPARE(page->dataSource(), name);
    QCOMPARE(source->idN(), name);
    QCOMPARE(source->value(), name);
    // 297 - 20 - 20 - 30 (header); the footer sits over the bottom margin.
    QCOMPARE(page->height(), 227.0);
}

void tst_LayoutFactory::removeDetailKeepsTheLastPage()
{
    const auto layout = useLayout({QString()});
    // The only page cannot be removed; the call fails and both lists keep one entry.
    QVERIFY(!m_factory.removeDetail(QStringLiteral("p1")));
    QCOMPARE(layout->details().size(), size_t(1));
    QCOMPARE(layout->datasources().size(), size_t(1));
}

void tst_LayoutFactory::liveItemToBand_data()
{
    QTest::addColumn<int>("area");
    QTest::addColumn<int>("type");
    QTest::addColumn<QRectF>("page");
    QTest::addColumn<QRectF>("band");

    // Rows give the live rectangle in page millimetres and the expected copy in band millimetres.
    // The page band starts 20 mm right and 50 mm down (20 mm margin plus 30 mm header): (30, 60)
    // becomes (10, 10).
    const auto text = int(ItemType::TEXT);
    QTest::newRow("text in the page band")
        << int(AreaState::PAGE) << text << QRectF(30, 60, 40, 8) << QRectF(10, 10, 40, 8);
    QTest::newRow("text in the header") << int(AreaState::HEADER) << text << QRectF(30, 25, 40, 8)
                                        << QRectF(10, 5, 40, 8);
    // The header starts at (20, 20) mm, the top-left margins, and the footer at (20, 277), 297
    // minus the 20 mm bottom margin: (30, 25) becomes (10, 5) and (30, 285) becomes (10, 8).
    QTest::newRow("text in the footer") << int(AreaState::FOOTER) << text << QRectF(30, 285, 40, 8)
                                        << QRectF(10, 8, 40, 8);
    QTest::newRow("field in the page band")
        << int(AreaState::PAGE) << int(ItemType::FIELD) << QRectF(25, 55, 20, 5) << QRectF(5, 5, 20, 5);
    QTest::newRow("image in the footer") << int(AreaState::FOOTER) << int(ItemType::IMAGE) << QRectF(20, 277, 30, 20)
                                         << QRectF(0, 0, 30, 20);
    // Lines: the rectangle's corners are the end points.
    const auto line = int(ItemType::LINE);
    // Both end points move by the band origin: (25, 100) to (75, 100) in the page band becomes (5,
    // 50) to (55, 50), so the length is kept.
    QTest::newRow("line in the page band") << int(AreaState::PAGE) << line << QRectF(QPointF(25, 100), QPointF(75, 100))
                                           << QRectF(QPointF(5, 50), QPointF(55, 50));
    QTest::newRow("line in the header") << int(AreaState::HEADER) << line << QRectF(QPointF(20, 20), QPointF(190, 50))
                                        << QRectF(QPointF(0, 0), QPointF(170, 30));
}

void tst_LayoutFactory::liveItemToBand()
{
    QFETCH(int, area);
    QFETCH(int, type);
    QFETCH(QRectF, page);
    QFETCH(QRectF, band);

    const auto layout = useLayout({QString()});
    // The current area decides which band receives the copy.
    m_layoutManager->setArea(AreaState::AreaStat(area));
    LiveControl live(ItemType::ItemTyp(type), page);
    live.control->setValue(QStringLiteral("live value"));

    QVERIFY(m_factory.addRegisteredItem(live.control.get(), QStringLiteral("p1")));

    // The band holding the copy is taken from the same area, so each row checks the band that was
    // meant to receive it.
    Entities::ChildItems *target = layout->details().front().get();
    if (area == int(AreaState::HEADER))
        target = layout->pageheader().get();
    else if (area == int(AreaState::FOOTER))
        target = layout->pagefooter().get();
    QCOMPARE(target->childs().size(), size_t(1));
    const auto copy = FormFixture::control(*target, 0);
    // A separate object with the same uuid and value; it is not marked as a QML instance.
    QVERIFY(copy.get() != live.control.get());
    QCOMPARE(copy->uuid(), live.control->uuid());
    QCOMPARE(copy->value(), QStringLiteral("live value"));
    QVERIFY(!copy->isQmlInstance());
    const auto position = positionOf(copy);
    QVERIFY(position);
    if (type == int(ItemType::LINE)) {
        QVERIFY(position->isLine());
        QCOMPARE(position->line(), QLineF(band.topLeft(), band.bottomRight()));
        // A line's copy also carries a LINEEXT attribute.
        QVERIFY(copy->handBack(Entities::Enumerations::AttributeType::LINEEXT));
    } else {
        QCOMPARE(position->rect(), band);
    }
    // The live item keeps its page millimetres.
    if (type != int(ItemType::LINE))
        QCOMPARE(live.position.rect(), page);
    // The copy's chain is its own: editing it leaves the live item alone.
    QVERIFY(position.get() != &live.position);
}

void tst_LayoutFactory::noBandNoCopy()
{
    // Three refusals, with no band selected, an unknown page name and a null control; all of them
    // leave the page empty.
    const auto layout = useLayout({QString()});
    LiveControl live(ItemType::TEXT, QRectF(30, 60, 40, 8));
    m_layoutManager->setArea(AreaState::UNKOWN);
    QVERIFY(!m_factory.addRegisteredItem(live.control.get(), QStringLiteral("p1")));
    m_layoutManager->setArea(AreaState::PAGE);
    QVERIFY(!m_factory.addRegisteredItem(live.control.get(), QStringLiteral("no such page")));
    QVERIFY(!m_factory.addRegisteredItem(nullptr, QStringLiteral("p1")));
    QVERIFY(layout->details().front()->childs().empty());
}

void tst_LayoutFactory::findItemByPositionTakesTheFirstHit()
{
    const auto layout =
        useLayout({QStringLiteral("<text posX=\"0\" posY=\"0\" width=\"50\" height=\"50\">first</text>"
                                  "<text posX=\"10\" posY=\"10\" width=\"50\" height=\"50\">second</text>"
                                  "<line fromX=\"100\" fromY=\"100\" toX=\"150\" toY=\"100\"/>")});
    const auto &page = *layout->details().front();
    // (20, 20) lies inside both texts, the first over 0–50 mm and the second over 10–60 mm; the
    // first in child order wins. (55, 55) lies only inside the second.
    QCOMPARE(m_factory.findItemByPosition(QPointF(20, 20), QStringLiteral("p1")), page.childs().at(0));
    QCOMPARE(m_factory.findItemByPosition(QPointF(55, 55), QStringLiteral("p1")), page.childs().at(1));
    // The line runs along y = 100 from x = 100 to 150; a point 1 mm off still hits it, one 10 mm
    // off does not.
    QCOMPARE(m_factory.findItemByPosition(QPointF(120, 101), QStringLiteral("p1")), page.childs().at(2));
    QVERIFY(!m_factory.findItemByPosition(QPointF(120, 110), QStringLiteral("p1")));
    // Only the band being edited is searched.
    m_layoutManager->setArea(AreaState::HEADER);
    // With the header selected the same point finds nothing, since only the band being edited is
    // searched.
    QVERIFY(!m_factory.findItemByPosition(QPointF(20, 20), QStringLiteral("p1")));
}

void tst_LayoutFactory::findItemByUuidThroughAnAttribute()
{
    const auto layout = useLayout({QStringLiteral("<text posX=\"0\" posY=\"0\" width=\"50\" height=\"50\">x</text>")});
    const auto control = FormFixture::control(*layout->details().front(), 0);
    // A font attribute's own uuid is used next, to show a search by uuid also reaches a control
    // through its attributes.
    const auto font = control->handBack(Entities::Enumerations::AttributeType::FONT);
    QVERIFY(font);
    QCOMPARE(m_factory.findItemByUuid(control->uuid(), QStringLiteral("p1")),
             layout->details().front()->childs().at(0));
    QCOMPARE(m_factory.findItemByUuid(font->uuid(), QStringLiteral("p1")), layout->details().front()->childs().at(0));
    // A newly made uuid matches nothing and gives a null pointer.
    QVERIFY(!m_factory.findItemByUuid(QUuid::createUuid(), QStringLiteral("p1")));

    // Removing the found item leaves the page with no children.
    QVERIFY(m_factory.removeRegisteredItem(layout->details().front()->childs().at(0), QStringLiteral("p1")));
    QVERIFY(layout->details().front()->childs().empty());
}

void tst_LayoutFactory::replacePlaceholderReplacesTheWholeValue()
{
    // The field's key is the token and its value only contains it inside other text.
    const auto layout = useLayout(
        {QStringLiteral("<field key=\"{SPT}\" posX=\"0\" posY=\"0\" width=\"50\" height=\"5\">Page {SPT}</field>")});
    const auto items = layout->details().front()->childs();
    // The whole value is replaced, giving "1/2" rather than "Page 1/2".
    QVERIFY(m_factory.replacePlaceholderWithValue(items, QStringLiteral("{SPT}"), QStringLiteral("1/2")));
    QCOMPARE(FormFixture::control(*layout->details().front(), 0)->value(), QStringLiteral("1/2"));
    // A second replace still works although the value no longer holds the token, so the match is
    // made on the key.
    QVERIFY(m_factory.replacePlaceholderWithValue(items, QStringLiteral("{SPT}"), QStringLiteral("2/2")));
    QCOMPARE(FormFixture::control(*layout->details().front(), 0)->value(), QStringLiteral("2/2"));
    // A token that no item carries replaces nothing and returns false.
    QVERIFY(!m_factory.replacePlaceholderWithValue(items, QStringLiteral("{SLN}"), QStringLiteral("x")));
}

QTEST_MAIN(tst_LayoutFactory)
#include "tst_LayoutFactory.moc"
