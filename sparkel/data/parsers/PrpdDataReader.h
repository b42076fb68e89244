#pragma once

#include "data/entities/MeasureType.h"

#include <QtGlobal>

class QDataStream;

namespace Sparkel::Entities::Measures {
class MeasureSet;
class SparkelMeasure;
} // namespace Sparkel::Entities::Measures

namespace Sparkel::Parsers {

// Reads the binary phase-resolved data files of a measure set's folder into the
// set's measures of the same sensor kind.
class PrpdDataReader
{
public:
    using MeasureSet = Sparkel::Entities::Measures::MeasureSet;
    using SparkelMeasure = Sparkel::Entities::Measures::SparkelMeasure;
    using MeasureType = Sparkel::Entities::Enumerations::MeasureType;

    PrpdDataReader();
    ~PrpdDataReader();

    void ReadDataFiles(MeasureSet *measureSet);

    // Data files of this format version and older are read.
    static constexpr quint8 MaxSupportedVersion = 1;

private:
    void ReadData(QDataStream &stream, MeasureSet *measureSet, MeasureType type, quint8 version);
    void ReadVersion1(QDataStream &stream, SparkelMeasure &measure);
};

} // namespace Sparkel::Parsers
