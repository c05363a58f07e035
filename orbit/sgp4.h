// The SGP4 and SDP4 models of the element sets (near-Earth and deep-space, with the corrections
// of Vallado, Crawford, Hujsak and Kelso, "Revisiting Spacetrack Report #3", 2006) in the
// improved mode, with the WGS-72 constants the element sets are made for. Positions and
// velocities are in the true-equator, mean-equinox frame (TEME) of the model.
//
// The model works in double precision, as the element sets' own reference computations do.
#pragma once

#include <array>
#include <cstdint>
#include <limits>

namespace orbit::sgp4 {

// The mean elements of a set as the model takes them.
struct MeanElements {
    double epochDays = 0;     // days since 1949 December 31, 0h UTC (JD 2433281.5)
    double bstar = 0;         // 1/earth radii
    double inclination = 0;   // radians
    double raan = 0;          // radians
    double eccentricity = 0;  // 0..1
    double argPerigee = 0;    // radians
    double meanAnomaly = 0;   // radians
    double meanMotion = 0;    // radians per minute (the set's Kozai mean motion)
};

// The model's own error states, with the codes of the published model.
enum class Failure : std::uint8_t {
    None = 0,
    Eccentricity = 1,           // mean eccentricity >= 1 or < -0.001
    MeanMotion = 2,             // mean motion not positive
    PerturbedEccentricity = 3,  // eccentricity out of 0..1 after the lunar-solar terms
    SemiLatusRectum = 4,        // semi-latus rectum below zero
    Decayed = 6,                // the orbit's radius below the Earth's
};

// What initialise derives from the elements once; propagate reads it only.
struct Model {
    MeanElements elements;
    bool deepSpace = false;
    bool simple = false;  // perigee below 220 km: the drag's higher terms left out
    int resonance = 0;    // 0 none, 1 one day, 2 half a day
    Failure initialFailure = Failure::None;
    double meanMotion = 0;  // Brouwer mean motion, radians per minute
    double axis = 0;        // earth radii
    double gsto = 0;        // Greenwich sidereal angle at the epoch, radians
    // Near-Earth constants.
    double eta = 0, cc1 = 0, cc4 = 0, cc5 = 0, d2 = 0, d3 = 0, d4 = 0, delmo = 0, sinmao = 0;
    double con41 = 0, x1mth2 = 0, x7thm1 = 0, aycof = 0, xlcof = 0;
    double mdot = 0, argpdot = 0, nodedot = 0, nodecf = 0, omgcof = 0, xmcof = 0;
    double t2cof = 0, t3cof = 0, t4cof = 0, t5cof = 0;
    // Deep-space lunar-solar periodic terms.
    double e3 = 0, ee2 = 0, se2 = 0, se3 = 0, sgh2 = 0, sgh3 = 0, sgh4 = 0, sh2 = 0, sh3 = 0;
    double si2 = 0, si3 = 0, sl2 = 0, sl3 = 0, sl4 = 0, xgh2 = 0, xgh3 = 0, xgh4 = 0, xh2 = 0;
    double xh3 = 0, xi2 = 0, xi3 = 0, xl2 = 0, xl3 = 0, xl4 = 0, zmol = 0, zmos = 0;
    // Deep-space secular rates and resonance terms.
    double dedt = 0, didt = 0, dmdt = 0, dnodt = 0, domdt = 0;
    double d2201 = 0, d2211 = 0, d3210 = 0, d3222 = 0, d4410 = 0, d4422 = 0, d5220 = 0;
    double d5232 = 0, d5421 = 0, d5433 = 0, del1 = 0, del2 = 0, del3 = 0, xfact = 0, xlamo = 0;
    // The first minute after the epoch at which the near-Earth model fails, where the drag
    // brings the orbit that low within 60 days: from then on the orbit has ended (the
    // published model may give states again later, as its axis and eccentricity terms run
    // on, but its reference output ends at the first failure).
    double endMinutes = std::numeric_limits<double>::infinity();
    Failure endFailure = Failure::Decayed;  // the failure found there, given from then on
};

Model initialise(const MeanElements& elements);

struct TemeState {
    std::array<double, 3> positionKm{0, 0, 0};
    std::array<double, 3> velocityKmPerS{0, 0, 0};
    Failure failure = Failure::None;
};

// The state `minutes` after the epoch. A failed state keeps the position of the step that
// failed where the model computed one (Decayed), else zeros; from endMinutes on every state
// fails with endFailure.
TemeState propagate(const Model& model, double minutes);

// The Greenwich mean sidereal angle of the IAU 1982 model at a Julian date of UT1, radians
// in 0..2 pi; the UT1 date may come in two parts for precision.
double greenwichMeanSiderealAngle(double julianDateUt1, double fraction = 0);

// The WGS-72 constants.
inline constexpr double kEarthRadiusKm = 6378.135;
inline constexpr double kMinutesPerDay = 1440;

}  // namespace orbit::sgp4
