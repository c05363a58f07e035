// Reals converted to integers only where the integer type holds them: a conversion out of
// range (or of a NaN) is undefined behaviour, so every such conversion goes through here.
#pragma once

#include <cmath>
#include <limits>
#include <optional>

namespace platform {

// The value cut toward zero, when the type holds it; nothing for NaN and out of range.
template <class Int>
std::optional<Int> integerIfInRange(long double value) {
    const long double cut = std::trunc(value);
    // Both limits are exact in long double (64-bit mantissa) for every type up to 64 bits.
    if (!(cut >= (long double)std::numeric_limits<Int>::min() &&
          cut <= (long double)std::numeric_limits<Int>::max()))
        return std::nullopt;
    return Int(cut);
}

// The value cut toward zero and held to the type's range; NaN gives `ifNan`.
template <class Int>
Int clampedInteger(long double value, Int ifNan = 0) {
    if (std::isnan(value)) return ifNan;
    const long double cut = std::trunc(value);
    if (cut <= (long double)std::numeric_limits<Int>::min()) return std::numeric_limits<Int>::min();
    if (cut >= (long double)std::numeric_limits<Int>::max()) return std::numeric_limits<Int>::max();
    return Int(cut);
}

}  // namespace platform
