#pragma once

// Measures and measure sets made in code, for the tests of the pages' view
// models and of the CSV export.

#include "data/entities/DiagramData.h"
#include "data/entities/MeasureSet.h"
#include "data/entities/SparkelMeasure.h"

#include <QList>

#include <memory>

namespace Builders {

using Kind = Sparkel::Entities::Enumerations::MeasureType;
using Sparkel::Entities::Measures::DiagramData;
using Sparkel::Entities::Measures::MeasureSet;
using Sparkel::Entities::Measures::PrpdPoint;
using Sparkel::Entities::Measures::SparkelMeasure;

inline const QList<Kind> allKinds = {Kind::Flex, Kind::Internal, Kind::Parabolic, Kind::ContactProbe,
                                     Kind::HFCT, Kind::TEV,      Kind::LRHR};

// A measure of one sensor, named by it; `withPattern` gives it one matrix cell.
inline std::shared_ptr<SparkelMeasure> measure(Kind kind, bool withPattern = false)
{
    auto made = std::make_shared<SparkelMeasure>();
    made->SetType(kind);
    // Fresh entries, named and filed as the measure-file reader leaves them.
    made->SetHistogramData(std::make_unique<DiagramData>());
    made->SetPrpdData(std::make_unique<DiagramData>());
    if (withPattern)
        made->SetPrpdPoints({PrpdPoint{1, 2, 3}});
    return made;
}

inline void place(MeasureSet &set, std::shared_ptr<SparkelMeasure> const &measure)
{
    switch (measure->Type()) {
    case Kind::Flex:
        set.SetFlex(measure);
        break;
    case Kind::Internal:
        set.SetInternal(measure);
        break;
    case Kind::Parabolic:
        set.SetParabolic(measure);
        break;
    case Kind::ContactProbe:
        set.SetContactProbe(measure);
        break;
    case Kind::HFCT:
        set.SetHFCT(measure);
        break;
    case Kind::TEV:
        set.SetTEV(measure);
        break;
    case Kind::LRHR:
        set.SetLRHR(measure);
        break;
    }
}

// A set holding one fresh measure of each kind; kinds in `withPattern` get a matrix.
inline std::shared_ptr<MeasureSet> measureSet(QList<Kind> const &kinds, QList<Kind> const &withPattern = {},
                                              QString const &folder = QStringLiteral("/data/object"))
{
    auto set = std::make_shared<MeasureSet>();
    set->SetFolder(folder);
    for (Kind kind : kinds)
        place(*set, measure(kind, withPattern.contains(kind)));
    return set;
}

} // namespace Builders
