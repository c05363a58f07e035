// The elementary functions as the orbit model's steps call them: through a table, or straight
// from one of the two variants, which lets the compiler keep the whole computation in
// registers. Each gives exactly the table's results.
#pragma once

#include "orbit/math_functions.h"
#include "orbit/math_kernels.h"

namespace orbit {

struct TableMath {
    const MathFunctions& m;
    void sineCosine(long double x, long double& s, long double& c) const { m.sineCosine(x, s, c); }
    long double arctangent(long double x) const { return m.arctangent(x); }
    long double arcsine(long double x) const { return m.arcsine(x); }
    long double pi() const { return m.pi(); }
};

struct CoprocessorMath {
    void sineCosine(long double x, long double& s, long double& c) const {
        coprocessor_math::sineCosine(x, s, c);
    }
    long double arctangent(long double x) const { return coprocessor_math::arctangent(x); }
    long double arcsine(long double x) const { return coprocessor_math::arcsine(x); }
    long double pi() const { return coprocessor_math::pi(); }
};

struct SoftwareMath {
    void sineCosine(long double x, long double& s, long double& c) const {
        software_math::sineCosine(x, s, c);
    }
    long double arctangent(long double x) const { return software_math::arctangent(x); }
    long double arcsine(long double x) const { return software_math::arcsine(x); }
    long double pi() const { return software_math::pi(); }
};

// Whether the table holds one variant's functions for everything the model calls.
template <class Variant>
bool tableIs(const MathFunctions& m);

template <>
inline bool tableIs<CoprocessorMath>(const MathFunctions& m) {
    using namespace coprocessor_math;
    return m.sineCosine == &sineCosine && m.arctangent == &arctangent && m.arcsine == &arcsine &&
           m.pi == &pi;
}

template <>
inline bool tableIs<SoftwareMath>(const MathFunctions& m) {
    using namespace software_math;
    return m.sineCosine == &sineCosine && m.arctangent == &arctangent && m.arcsine == &arcsine &&
           m.pi == &pi;
}

// Angle of (x, y) in radians, 0 <= angle < 2 pi.
template <class Math>
long double fullCircleAngleWith(const Math& m, long double y, long double x) {
    const long double pi = m.pi();
    if (x > 0) {
        if (y >= 0) return m.arctangent(y / x);
        const long double a = m.arctangent(y / x) + 2 * pi;
        return a < 2 * pi ? a : 0;  // a tiny negative angle must not round up to a full circle
    }
    if (x < 0) return m.arctangent(y / x) + pi;
    return y >= 0 ? pi / 2 : 3 * pi / 2;
}

}  // namespace orbit
