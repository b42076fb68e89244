#pragma once

#include <QtGlobal>

#include <cmath>

namespace Report::Decorator::Entities {

// Qt's relative comparison of doubles: |a - b| * 1e12 <= min(|a|, |b|), so 0
// equals only 0. Unlike qFuzzyCompare it is also defined for NaN (never equal
// unless both are NaN), so a damaged file cannot make a setter loop or flap.
inline bool fuzzyEqual(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    if (a == b)
        return true;
    return std::fabs(a - b) * 1000000000000. <= qMin(std::fabs(a), std::fabs(b));
}

} // namespace Report::Decorator::Entities
