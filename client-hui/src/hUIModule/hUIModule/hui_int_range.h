#pragma once
// Host coordinates near the ends of the int range: arithmetic on them is done
// in double, which holds every sum of two ints exactly, and the result is held
// to the int range instead of overflowing.
#include <climits>
#include <cmath>

// base + extent, the extent (a size in points, may be negative) truncated
// toward zero first; saturated at the ends of the int range. A NaN extent
// counts as 0.
inline int ClampedOffset(int base, double extent) {
    const double sum = static_cast<double>(base) + (std::isnan(extent) ? 0.0 : std::trunc(extent));
    if (sum >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (sum <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(sum);
}
