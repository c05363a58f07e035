// The whole part of a long double (std::trunc) without switching the x87 rounding mode,
// which costs more than the rest of a step of the orbit model.
#pragma once

#include <cmath>

namespace orbit {

// The same value as std::trunc for every argument, the sign of a zero included: below 2^63,
// adding and taking away 2^63 rounds to the nearest whole number, as the spacing of long
// doubles there is 1.
inline long double wholePart(long double x) {
    constexpr long double kTwoTo63 = 9223372036854775808.0L;
    const long double magnitude = std::fabs(x);
    if (!(magnitude < kTwoTo63)) return std::trunc(x);  // already whole, or not a number
    long double whole = (magnitude + kTwoTo63) - kTwoTo63;
    if (whole > magnitude) whole -= 1;
    return std::copysign(whole, x);
}

}  // namespace orbit
