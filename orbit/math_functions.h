// The elementary functions of the orbit model, in a coprocessor and a software variant.
#pragma once

#include <cstdint>

#include "geo/earth.h"

namespace orbit {

// The orbit model locate computes with: the model of the element window's fields (Kepler orbit
// with J2 drift and linear decay) or SGP4/SDP4. Chosen once with the table below, so that
// every user of positions goes through the one locate and no caller chooses.
enum class OrbitModel : std::uint8_t { Kepler, Sgp4 };

// The table of elementary functions the orbit model uses (radians throughout).
struct MathFunctions {
    long double (*sine)(long double) = nullptr;
    long double (*cosine)(long double) = nullptr;
    long double (*arctangent)(long double) = nullptr;
    long double (*arcsine)(long double) = nullptr;
    long double (*arccosine)(long double) = nullptr;
    long double (*pi)() = nullptr;
    void (*sineCosine)(long double, long double&, long double&) = nullptr;
    OrbitModel model = OrbitModel::Kepler;
};

MathFunctions coprocessorMathFunctions();
MathFunctions softwareMathFunctions();
MathFunctions mathFunctionsFor(bool coprocessor, OrbitModel model = OrbitModel::Kepler);

// Angle of (x, y) in radians, 0 <= angle < 2 pi.
long double fullCircleAngle(const MathFunctions& m, long double y, long double x);

inline constexpr long double kDegToRad = 0.017453292519943295L;
inline constexpr long double kRadToDeg = 57.29577951308232L;
using geo::kMileFactor;

}  // namespace orbit
