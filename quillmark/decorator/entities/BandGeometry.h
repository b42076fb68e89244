#pragma once

#include "formular/enumerations/AreaState.h"

#include <QLineF>
#include <QRectF>

namespace Report::Decorator::Entities {

class LayoutNode;

// Where the bands of a layout lie on the paper, in millimetres: the margins, the
// page height and the heights of header and footer. A damaged layout without
// options or bands contributes 0 instead of being dereferenced.
//
// A band position is measured from the band's own top-left corner; a paper
// position from the paper's. A position in an unknown band has the y of 0.
struct BandGeometry
{
    double leftMargin = 0.0;
    double topMargin = 0.0;
    double bottomMargin = 0.0;
    double pageHeight = 0.0;
    double headerHeight = 0.0;
    double footerHeight = 0.0;

    BandGeometry() = default;
    explicit BandGeometry(const LayoutNode *layout);

    // Millimetres from the paper's top edge to the top of a band (0 for an unknown one).
    double bandTop(AreaState::AreaStat area) const;
    // The height a new page band gets: what header and margins leave of the paper.
    double pageBandHeight() const;

    // Paper millimetres to band millimetres.
    double bandY(double paperY, AreaState::AreaStat area) const;
    QRectF toBand(const QRectF &paperRect, AreaState::AreaStat area) const;
    QLineF toBand(const QLineF &paperLine, AreaState::AreaStat area) const;

    // Band millimetres to pixels on the paper.
    double paperPixelX(double bandX, double dotsPerMillimetre) const;
    double paperPixelY(double bandY, AreaState::AreaStat area, double dotsPerMillimetre) const;
    QRectF toPaperPixels(const QRectF &bandRect, AreaState::AreaStat area, double dotsPerMillimetre) const;
    QLineF toPaperPixels(const QLineF &bandLine, AreaState::AreaStat area, double dotsPerMillimetre) const;
};

} // namespace Report::Decorator::Entities
