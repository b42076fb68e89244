#pragma once

#include <QMetaType>

namespace Sparkel::Entities::Enumerations {

// Sensor kinds of the partial-discharge instrument. 0 means "no kind yet":
// a fresh measure carries it until its measure file names the sensor. The fixed
// underlying type keeps any other number a valid (unknown) kind.
enum MeasureType : int {
    Flex = 1,
    Internal = 2,
    Parabolic = 3,
    ContactProbe = 4,
    HFCT = 5,
    TEV = 6,
    LRHR = 7
};

} // namespace Sparkel::Entities::Enumerations

Q_DECLARE_METATYPE(Sparkel::Entities::Enumerations::MeasureType)
