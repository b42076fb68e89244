/*
 * Converts positions between a band's own millimetres, paper millimetres and paper pixels. The
 * constructor copies the margins, the page height and the band heights from a layout once. Every
 * other method is plain arithmetic on those six numbers, and bandTop and bandY undo each other for
 * the three known bands.
 */
#include "decorator/entities/BandGeometry.h"

#include "decorator/entities/LayoutNode.h"
#include "decorator/entities/OptionNode.h"
#include "decorator/entities/PageHeaderFooterNode.h"

namespace Report::Decorator::Entities {

namespace {
bool isBand(AreaState::AreaStat area)
{
    return area == AreaState::PAGE || area == AreaState::HEADER || area == AreaState::FOOTER;
}
} // namespace

// Fields the layout does not supply keep their default of 0.
BandGeometry::BandGeometry(const LayoutNode *layout)
{
    const auto options = layout ? layout->optionen() : nullptr;
    if (options) {
        leftMargin = options->leftMargin();
        topMargin = options->topMargin();
        bottomMargin = options->bottomMargin();
        pageHeight = options->pageHeight();
    }
    const auto header = layout ? layout->pageheader() : nullptr;
    const auto footer = layout ? layout->pagefooter() : nullptr;
    headerHeight = header ? header->height() : 0.0;
    footerHeight = footer ? footer->height() : 0.0;
}

double BandGeometry::bandTop(AreaState::AreaStat area) const
{
    switch (area) {
    case AreaState::PAGE:
        // Example: topMargin 15 and headerHeight 20 put the page band top at 35 mm; a footer 25
        // high on a 297 page starts at 272.
        return topMargin + headerHeight;
    case AreaState::HEADER:
        return topMargin;
    case AreaState::FOOTER:
        return pageHeight - footerHeight;
    default:
        return 0.0;
    }
}

double BandGeometry::pageBandHeight() const
{
    // Example: 297 - 15 - 10 - 20 leaves 252 mm; footerHeight is not subtracted here.
    return pageHeight - topMargin - bottomMargin - headerHeight;
}

double BandGeometry::bandY(double paperY, AreaState::AreaStat area) const
{
    switch (area) {
    case AreaState::PAGE:
        return paperY - topMargin - headerHeight;
    case AreaState::HEADER:
        return paperY - topMargin;
    case AreaState::FOOTER:
        return paperY - pageHeight + footerHeight;
    default:
        return 0.0;
    }
}

QRectF BandGeometry::toBand(const QRectF &paperRect, AreaState::AreaStat area) const
{
    // Only y depends on the band; x moves by the left margin, and the size stays in millimetres
    // unchanged.
    return QRectF(paperRect.x() - leftMargin, bandY(paperRect.y(), area), paperRect.width(), paperRect.height());
}

QLineF BandGeometry::toBand(const QLineF &paperLine, AreaState::AreaStat area) const
{
    return QLineF(paperLine.x1() - leftMargin, bandY(paperLine.y1(), area), paperLine.x2() - leftMargin,
                  bandY(paperLine.y2(), area));
}

double BandGeometry::paperPixelX(double bandX, double dotsPerMillimetre) const
{
    // Example: bandX 5 with leftMargin 10 at 4 dots per millimetre gives (5 + 10) * 4 = 60 pixels.
    return (bandX + leftMargin) * dotsPerMillimetre;
}

double BandGeometry::paperPixelY(double bandY, AreaState::AreaStat area, double dotsPerMillimetre) const
{
    // The isBand check makes an unknown band give 0 whatever bandY is, rather than bandY scaled.
    return isBand(area) ? (bandY + bandTop(area)) * dotsPerMillimetre : 0.0;
}

QRectF BandGeometry::toPaperPixels(const QRectF &bandRect, AreaState::AreaStat area, double dotsPerMillimetre) const
{
    return QRectF(paperPixelX(bandRect.x(), dotsPerMillimetre), paperPixelY(bandRect.y(), area, dotsPerMillimetre),
                  bandRect.width() * dotsPerMillimetre, bandRect.height() * dotsPerMillimetre);
}

QLineF BandGeometry::toPaperPixels(const QLineF &bandLine, AreaState::AreaStat area, double dotsPerMillimetre) const
{
    return QLineF(paperPixelX(bandLine.x1(), dotsPerMillimetre), paperPixelY(bandLine.y1(), area, dotsPerMillimetre),
                  paperPixelX(bandLine.x2(), dotsPerMillimetre), paperPixelY(bandLine.y2(), area, dotsPerMillimetre));
}

} // namespace Report::Decorator::Entities
