// The elementary functions as the orbit model's steps call them: through a table, or straight
// from one of the two variants, which lets the compiler keep the whole computation in
// registers. Both take the arctangent of a ratio without forming the quotient, and an arcsine
// of a point's component from its distance across: within rounding of the table's results.
#pragma once

#include <cmath>

#include "orbit/math_functions.h"
#include "orbit/math_kernels.h"

namespace orbit {

// Each variant gives sine and cosine together, the arctangent of a ratio y / x, the arcsine,
// pi, and arcsineOfRatio: arcsin(y / r) of a point whose other components' squares add up to
// acrossSquared (r^2 - y^2).
// The two variants share the routines of sine, cosine and arctangent; each has its own
// arcsine and pi.
template <long double (*Arcsine)(long double), long double (*Pi)()>
struct RoutineMath {
    void sineCosine(long double x, long double& s, long double& c) const {
        software_math::sineCosine(x, s, c);
    }
    // One division fewer than the arctangent of the quotient; the same within rounding.
    long double arctangentOfRatio(long double y, long double x) const {
        return software_math::arctangentOfRatio(y, x);
    }
    long double arcsine(long double x) const { return Arcsine(x); }
    // The arctangent of y over the point's distance across, with one division in place of
    // two and no 1 - x^2; the same within rounding.
    long double arcsineOfRatio(long double y, long double, long double acrossSquared) const {
        return software_math::arctangentOfRatio(y, librarySquareRoot(acrossSquared));
    }
    long double pi() const { return Pi(); }

    // Whether the table holds these functions for everything the model calls.
    static bool heldBy(const MathFunctions& m) {
        return m.sineCosine == &software_math::sineCosine &&
               m.arctangent == &software_math::arctangent && m.arcsine == Arcsine && m.pi == Pi;
    }
};

using CoprocessorMath = RoutineMath<coprocessor_math::arcsine, coprocessor_math::pi>;
using SoftwareMath = RoutineMath<software_math::arcsine, software_math::pi>;

// The variant's inlined functions: the table is always one of the two (mathFunctionsFor).
template <class Step>
auto withMathOf(const MathFunctions& m, Step step) {
    if (CoprocessorMath::heldBy(m)) return step(CoprocessorMath{});
    return step(SoftwareMath{});
}

// Angle of (x, y) in radians, 0 <= angle < 2 pi.
template <class Math>
long double fullCircleAngleWith(const Math& m, long double y, long double x) {
    const long double pi = m.pi();
    if (x > 0) {
        if (y >= 0) return m.arctangentOfRatio(y, x);
        const long double a = m.arctangentOfRatio(y, x) + 2 * pi;
        return a < 2 * pi ? a : 0;  // a tiny negative angle must not round up to a full circle
    }
    if (x < 0) return m.arctangentOfRatio(y, x) + pi;
    return y >= 0 ? pi / 2 : 3 * pi / 2;
}

}  // namespace orbit
