// Rounding to the 40-bit mantissa of a Turbo Pascal 6-byte real.
#include "orbit/real48.h"

#include <cmath>

namespace orbit {

namespace {
constexpr int kReal48MantissaBits = 40;  // 39 stored bits and the hidden leading one
}

long double roundToReal48(long double value) {
    if (value == 0 || !std::isfinite(value)) return value;
    int exponent = 0;
    const long double mantissa = std::frexp(value, &exponent);  // 0.5 <= |mantissa| < 1
    const long double scaled = std::nearbyint(std::ldexp(mantissa, kReal48MantissaBits));
    return std::ldexp(scaled, exponent - kReal48MantissaBits);
}

}  // namespace orbit
