#pragma once

#include <algorithm>
#include <cmath>

namespace Sparkel::Entities {

// Relative comparison as qFuzzyCompare does it: equal when the difference is at
// most a 1e-12 part of the smaller magnitude. NaN never compares equal, and two
// "not set" values (the most negative double) do.
inline bool relativelyEqual(double a, double b)
{
    return std::abs(a - b) * 1e12 <= std::min(std::abs(a), std::abs(b));
}

// The relative test with values near zero shifted by one, so that 0 and 1e-13
// count as the same measured value.
inline bool fuzzyEqualNearZero(double a, double b)
{
    if (std::abs(a) <= 1e-12 && std::abs(b) <= 1e-12)
        return relativelyEqual(a + 1.0, b + 1.0);
    return relativelyEqual(a, b);
}

} // namespace Sparkel::Entities
