// Whole parts of extended reals without touching the x87 control word.
//
// The compiler truncates or floors a long double by switching the coprocessor's rounding
// mode and back, which stalls the floating-point pipeline for dozens of cycles; in the orbit
// model and the number texts this happens several times per computed value. Here the
// instruction rounds in the default mode (to nearest) and the result is corrected by one,
// which gives exactly std::trunc and std::floor for every finite value, infinities and NaN.
#pragma once

#include <cmath>
#include <limits>

#include "platform/checked_integer.h"

namespace orbit {

#if (defined(__x86_64__) || defined(__i386__)) && __LDBL_MANT_DIG__ == 64
// x rounded to an integer in the current rounding mode (to nearest: it is never changed).
inline long double nearestWhole(long double x) {
    long double r;
    asm("frndint" : "=t"(r) : "0"(x));
    return r;
}

// The correction of a rounding to nearest that went past x: taken from a table by the
// comparison, since a branch on it goes either way at random.
inline constexpr double kRoundingCorrection[2] = {0.0, 1.0};

// Int of Pascal: x cut toward zero.
inline long double wholePart(long double x) {
    const long double r = nearestWhole(x);
    if (x >= 0) return r - kRoundingCorrection[r > x];
    if (!(x < 0)) return r;  // NaN
    const long double cut = r + kRoundingCorrection[r < x];
    return cut == 0 ? -0.0L : cut;  // the library keeps the sign of a negative zero
}

inline long double floorOf(long double x) {
    const long double r = nearestWhole(x);
    return r - kRoundingCorrection[r > x];
}
#else
inline long double wholePart(long double x) {
    return std::trunc(x);
}
inline long double floorOf(long double x) {
    return std::floor(x);
}
#endif

// An integer-valued extended real as an integer: through a double, which holds every whole
// number below 2^53 exactly and converts without a rounding-mode switch. Beyond the range
// of long long the value is held to its ends, and NaN gives 0.
inline long long wholeToInteger(long double whole) {
    return std::fabs(whole) < 0x1p53L ? (long long)(double)whole
                                      : platform::clampedInteger<long long>(whole);
}

// Trunc of Pascal: x cut toward zero as an integer. Below 2^52 through a double, without a
// rounding instruction: the conversion can round x onto the next whole number away from zero,
// never past it, and the comparison takes that one back.
inline long long truncToInteger(long double x) {
    if (!(std::fabs(x) < 0x1p52L)) return wholeToInteger(wholePart(x));
    auto whole = static_cast<long long>(static_cast<double>(x));
    if (x >= 0 ? whole > x : whole < x) whole += x >= 0 ? -1 : 1;
    return whole;
}

}  // namespace orbit
