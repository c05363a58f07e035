// The elementary functions of the orbit model, in a coprocessor and a software variant.
#pragma once

#include "geo/earth.h"

namespace orbit {

// The table of elementary functions the orbit model uses (radians throughout).
struct MathFunctions {
    long double (*sine)(long double) = nullptr;
    long double (*cosine)(long double) = nullptr;
    long double (*arctangent)(long double) = nullptr;
    long double (*arcsine)(long double) = nullptr;
    long double (*arccosine)(long double) = nullptr;
    long double (*pi)() = nullptr;
    void (*sineCosine)(long double, long double&, long double&) = nullptr;
};

MathFunctions coprocessorMathFunctions();
MathFunctions softwareMathFunctions();
MathFunctions mathFunctionsFor(bool coprocessor);

// Angle of (x, y) in radians, 0 <= angle < 2 pi.
long double fullCircleAngle(const MathFunctions& m, long double y, long double x);

inline constexpr long double kDegToRad = 0.017453292519943295L;
inline constexpr long double kRadToDeg = 57.29577951308232L;
using geo::kMileFactor;

}  // namespace orbit
