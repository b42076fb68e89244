/*
 * Checks how BandGeometry places the header, page and footer bands on the paper, and how it
 * converts rectangles and lines between paper millimetres, band millimetres and paper pixels.
 * Every case uses one layout that initTestCase builds and m_layout keeps. Each test makes its own
 * BandGeometry from the layout's raw pointer. The expected values follow from the layout's
 * numbers: header top 15, page top 15 + 30 = 45, footer top 297 - 25 = 272. A missing layout, a
 * layout without options and the UNKOWN area all count their unknown parts as zero.
 */
#include "decorator/entities/BandGeometry.h"
#include "decorator/entities/LayoutNode.h"
#include "decorator/entities/OptionNode.h"
#include "decorator/entities/PageHeaderFooterNode.h"

#include <QtTest>

#include <memory>

using Report::Decorator::Entities::BandGeometry;
using Report::Decorator::Entities::LayoutNode;
using Report::Decorator::Entities::OptionNode;
using Report::Decorator::Entities::PageHeaderFooterNode;

// Lets QTest::addColumn and QFETCH carry the area enum as a data-row value.
Q_DECLARE_METATYPE(AreaState::AreaStat)

// Where the bands of a layout lie: one A4 layout with margins 10 (left), 15
// (top), 20 (bottom), a 30 mm header and a 25 mm footer.
class tst_BandGeometry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bandTop_data();
    void bandTop();
    void paperToBandAndBack_data();
    void paperToBandAndBack();
    void unknownBandHasNoY();
    void damagedLayoutCountsAsZero();
    void pageBandHeight();

private:
    // Shared by every slot and never changed after initTestCase, so the rows can share expected
    // numbers. The right margin is left unset.
    std::shared_ptr<LayoutNode> m_layout;
};

void tst_BandGeometry::initTestCase()
{
    auto options = std::make_shared<OptionNode>();
    options->setPageHeight(297.0);
    options->setLeftMargin(10.0);
    options->setTopMargin(15.0);
    options->setBottomMargin(20.0);
    auto header = std::make_shared<PageHeaderFooterNode>();
    header->setHeight(30.0);
    auto footer = std::make_shared<PageHeaderFooterNode>();
    footer->setHeight(25.0);
    m_layout = std::make_shared<LayoutNode>();
    m_layout->setOptions(options);
    m_layout->setPageheader(header);
    m_layout->setPagefooter(footer);
}

void tst_BandGeometry::bandTop_data()
{
    QTest::addColumn<AreaState::AreaStat>("area");
    QTest::addColumn<double>("top");

    QTest::newRow("header below the top margin") << AreaState::HEADER << 15.0;
    // 45 = top margin 15 + header height 30.
    QTest::newRow("page below the header") << AreaState::PAGE << 45.0;
    // 272 = 297 - 25 (footer height): this row expects the bottom margin of 20 to play no part in
    // the footer's top.
    QTest::newRow("footer at the paper's foot") << AreaState::FOOTER << 272.0;
    // UNKOWN has no band, so its top is 0.
    QTest::newRow("unknown band") << AreaState::UNKOWN << 0.0;
}

void tst_BandGeometry::bandTop()
{
    QFETCH(AreaState::AreaStat, area);
    QFETCH(double, top);
    QCOMPARE(BandGeometry(m_layout.get()).bandTop(area), top);
}

void tst_BandGeometry::paperToBandAndBack_data()
{
    QTest::addColumn<AreaState::AreaStat>("area");
    QTest::addColumn<QRectF>("paper");
    QTest::addColumn<QRectF>("band");

    // The x moves by the left margin of 10 and the y by the header top of 15: (12, 20) becomes (2,
    // 5). Sizes stay the same.
    QTest::newRow("header") << AreaState::HEADER << QRectF(12, 20, 40, 5) << QRectF(2, 5, 40, 5);
    // 60 - 10 = 50 and 100 - 45 = 55.
    QTest::newRow("page") << AreaState::PAGE << QRectF(60, 100, 30, 8) << QRectF(50, 55, 30, 8);
    // 10 - 10 = 0 and 280 - 272 = 8.
    QTest::newRow("footer") << AreaState::FOOTER << QRectF(10, 280, 50, 6) << QRectF(0, 8, 50, 6);
}

// Paper millimetres to band millimetres and, at 4 pixels a millimetre, back to
// paper pixels: rectangles and lines alike.
void tst_BandGeometry::paperToBandAndBack()
{
    QFETCH(AreaState::AreaStat, area);
    QFETCH(QRectF, paper);
    QFETCH(QRectF, band);
    const BandGeometry geometry(m_layout.get());
    const double dpm = 4.0;

    QCOMPARE(geometry.toBand(paper, area), band);
    // The way back adds the band offsets again and then scales all four values by dpm. For the
    // page row, (50, 55, 30, 8) becomes (60, 100, 30, 8) and then (240, 400, 120, 32).
    QCOMPARE(geometry.toPaperPixels(band, area, dpm),
             QRectF(paper.x() * dpm, paper.y() * dpm, paper.width() * dpm, paper.height() * dpm));

    const QLineF paperLine(paper.topLeft(), paper.bottomRight());
    const QLineF bandLine(band.topLeft(), band.bottomRight());
    // A line is converted point by point, the same way as the corners of the rectangle it spans.
    QCOMPARE(geometry.toBand(paperLine, area), bandLine);
    QCOMPARE(geometry.toPaperPixels(bandLine, area, dpm), QLineF(paperLine.p1() * dpm, paperLine.p2() * dpm));
}

void tst_BandGeometry::unknownBandHasNoY()
{
    const BandGeometry geometry(m_layout.get());
    // For UNKOWN only the left margin is taken off: 30 - 10 = 20. The y becomes 0 instead of being
    // moved by a band top.
    QCOMPARE(geometry.toBand(QRectF(30, 100, 5, 5), AreaState::UNKOWN), QRectF(20, 0, 5, 5));
    // Back: (20 + 10) * 2 = 60. The y stays 0 and the sizes double.
    QCOMPARE(geometry.toPaperPixels(QRectF(20, 40, 5, 5), AreaState::UNKOWN, 2.0), QRectF(60, 0, 10, 10));
}

void tst_BandGeometry::damagedLayoutCountsAsZero()
{
    // Without a layout, both offsets are 0, so toBand gives back the rectangle unchanged.
    const BandGeometry missing(nullptr);
    QCOMPARE(missing.bandTop(AreaState::PAGE), 0.0);
    QCOMPARE(missing.toBand(QRectF(3, 4, 5, 6), AreaState::PAGE), QRectF(3, 4, 5, 6));

    // A layout without options or bands: only the known parts count.
    LayoutNode bare;
    const BandGeometry geometry(&bare);
    QCOMPARE(geometry.bandTop(AreaState::FOOTER), 0.0);
    QCOMPARE(geometry.pageBandHeight(), 0.0);
}

void tst_BandGeometry::pageBandHeight()
{
    // 297 - 15 - 20 - 30: what margins and header leave of the paper.
    QCOMPARE(BandGeometry(m_layout.get()).pageBandHeight(), 232.0);
}

QTEST_MAIN(tst_BandGeometry)
#include "tst_BandGeometry.moc"
