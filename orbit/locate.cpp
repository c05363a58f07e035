// The Keplerian orbit model: linear decay of the mean motion, secular J2 drift of node and
// perigee, an oblate Earth, and a simple sidereal time for the Earth-fixed frame.
#include "orbit/locate.h"

#include <array>
#include <cmath>

#include "geo/earth.h"
#include "orbit/look_angles_with.h"
#include "orbit/math_policy.h"
#include "orbit/observer_geometry.h"
#include "orbit/rounding.h"
#include "orbit/sgp4_elements.h"
#include "orbit/sgp4_locate.h"

namespace orbit {

namespace {

using geo::kEarthRadiusKm;
constexpr long double kKeplerConstant = 75369793000000.0L;  // km^3 per (rev/day)^2
constexpr long double kJ2RateDegPerDay = 9.95L;
constexpr long double kKeplerToleranceRad = 1e-06L;
// The second-order start settles in a few steps for every usable orbit.
constexpr int kMaxKeplerIterations = 50;
constexpr long double kSiderealRevPerDay = 1.0027379093L;
constexpr long double kSiderealReferenceDay = 5479.0L;  // 1993 January 0, 0h UT
constexpr long double kYearStartDeg = 99.6367L;
constexpr long double kYearStartDriftDegPerYear = 0.2387L;
constexpr long double kLeapDayDeg = 0.9856L;
constexpr long double kYearStartReferenceYear = 1989;
constexpr long double kPhaseUnitsPerRev = 256;

// The eccentric anomaly with its sine and cosine.
struct EccentricAnomaly {
    long double rad = 0, sine = 0, cosine = 0;
};

// Up to this angle a turn follows from the sine and cosine at hand by the angle sum with the
// series of the turn's sine and cosine, as far as their terms reach 2^-66 of the value: to
// d^3 and d^2 up to 2^-16 (the Newton corrections near the end), to d^5 and d^6 up to 2^-9
// (the start of a nearly circular orbit), to d^9 and d^10 up to 1/16.
constexpr long double kShortTurnLimitRad = 0x1p-16L;
constexpr long double kMiddleTurnLimitRad = 0x1p-9L;
constexpr long double kSeriesTurnLimitRad = 0.0625L;

template <class Math>
void turnBy(const Math& m, EccentricAnomaly& ek, long double d) {
    ek.rad += d;
    const long double size = std::fabs(d);
    if (!(size <= kSeriesTurnLimitRad)) {
        m.sineCosine(ek.rad, ek.sine, ek.cosine);
        return;
    }
    // Beyond the leading terms the coefficients need only double precision (their terms stay
    // below 2^-10 of the value), which the processor loads faster than extended constants.
    const long double d2 = d * d;
    long double sinD = 0, cosD = 0;
    if (size <= kShortTurnLimitRad) {
        sinD = d + d * d2 * (-1.0 / 6);
        cosD = 1 - d2 * 0.5;
    } else if (size <= kMiddleTurnLimitRad) {
        sinD = d + d * d2 * (-1.0 / 6 + d2 * (1.0 / 120));
        cosD = 1 + d2 * (-0.5 + d2 * (1.0 / 24 + d2 * (-1.0 / 720)));
    } else {
        sinD =
            d + d * d2 * (-1.0L / 6 + d2 * (1.0 / 120 + d2 * (-1.0 / 5040 + d2 * (1.0 / 362880))));
        cosD =
            1 + d2 * (-0.5 + d2 * (1.0 / 24 +
                                   d2 * (-1.0 / 720 + d2 * (1.0 / 40320 + d2 * (-1.0 / 3628800)))));
    }
    const long double sinE = ek.sine * cosD + ek.cosine * sinD;
    ek.cosine = ek.cosine * cosD - ek.sine * sinD;
    ek.sine = sinE;
}

// Kepler's equation by Newton's method from the second-order start; an element set the
// iteration cannot settle on (or a non-finite one) stops after a bounded number of steps.
template <class Math>
EccentricAnomaly eccentricAnomaly(const Math& m, long double meanAnomalyRad, long double e) {
    EccentricAnomaly ek{meanAnomalyRad, 0, 0};
    m.sineCosine(meanAnomalyRad, ek.sine, ek.cosine);
    const long double sin2M = 2 * ek.sine * ek.cosine;
    turnBy(m, ek, e * ek.sine + e * e / 2 * sin2M);
    for (int i = 0; i < kMaxKeplerIterations; ++i) {
        const long double f = ek.rad - e * ek.sine - meanAnomalyRad;
        turnBy(m, ek, -f / (1 - e * ek.cosine));  // the last correction is applied too
        if (!(std::fabs(f) >= kKeplerToleranceRad)) break;
    }
    return ek;
}

// The cube root of x: the double's root refined by one Newton step in extended precision.
long double cubeRoot(long double x) {
    const long double seed = std::cbrt(double(x));
    if (!std::isfinite(seed) || seed == 0) return std::cbrt(x);
    return seed - (seed * seed * seed - x) / (3 * seed * seed);
}

// The semi-major axis of an orbit of n rev/day (km).
long double semiMajorAxisKm(long double n) {
    // The cube root: the same value as exp(ln(keplerConstant / n^2) / 3).
    return cubeRoot(kKeplerConstant / (n * n));
}

// The J2 drift rate (degrees per day) at semi-major axis a for 1 / (1 - e^2)^2.
long double driftDegPerDay(long double a, long double driftDivisor) {
    // (R / a)^3.5 as a cube times a square root: the same value as exp(3.5 ln(R / a)).
    const long double radiusRatio = kEarthRadiusKm / a;
    const long double radiusRatioPower =
        radiusRatio * radiusRatio * radiusRatio * std::sqrt(radiusRatio);
    return kJ2RateDegPerDay * radiusRatioPower / driftDivisor;
}

// The mean motion changes so slowly that the axis and the drift follow from their values at
// the epoch: a ~ n^(-2/3) and the drift ~ a^(-3.5) ~ n^(7/3), so with n = n0 (1 + u) they
// are the epoch's values times (1 + u)^(-2/3) and (1 + u)^3 (1 + u)^(-2/3), the power by the
// binomial series to u^6 while |u| is at most 2^-10 (the rest is below 2^-68 of the value).
// Beyond it the direct computation runs.
constexpr long double kSeriesRatioLimit = 0x1p-10L;
struct BinomialSeries {
    long double first;             // p: its term u p needs the extended precision
    std::array<double, 5> higher;  // the coefficients of u^2 .. u^6
};
constexpr BinomialSeries binomialSeries(long double p) {
    BinomialSeries s{p, {}};
    long double c = p;
    for (int k = 2; k <= 6; ++k) {
        c = c * (p - (k - 1)) / k;
        s.higher[std::size_t(k - 2)] = double(c);
    }
    return s;
}
constexpr BinomialSeries kAxisSeries = binomialSeries(-2.0L / 3);

// (1 + u)^p for |u| <= kSeriesRatioLimit.
long double onePlusPower(const BinomialSeries& s, long double u) {
    long double sum = s.higher[4];
    for (int k = 3; k >= 0; --k) sum = sum * u + s.higher[std::size_t(k)];
    return 1 + u * (s.first + u * sum);
}

}  // namespace

long double yearStartAngle(long double year) {
    const long double years = year - kYearStartReferenceYear;
    return (kYearStartDeg - kYearStartDriftDegPerYear * years +
            wholePart(years / 4) * kLeapDayDeg) /
           360;
}

namespace {

// The angle from (t - reference) * rate + yearStart revolutions; 2 (x pi) is exact, so the
// result equals (revs - whole) * 2 * pi.
long double siderealAngle(long double t, long double yearStartRevs, long double twoPi) {
    const long double revs = (t - kSiderealReferenceDay) * kSiderealRevPerDay + yearStartRevs;
    return (revs - wholePart(revs)) * twoPi;
}

}  // namespace

long double greenwichAngle(const MathFunctions& m, long double t, long double epochYear) {
    return siderealAngle(t, yearStartAngle(1900 + epochYear), 2 * m.pi());
}

EarthRotation earthRotation(long double t, long double yearStartRevs, const MathFunctions& m) {
    EarthRotation r{t, yearStartRevs, m.sineCosine, m.pi, 0, 1};
    withMathOf(m, [&](const auto& math) {
        math.sineCosine(siderealAngle(t, yearStartRevs, 2 * math.pi()), r.sine, r.cosine);
    });
    return r;
}

ElementConstants elementConstants(const ElementSet& e, const MathFunctions& m) {
    ElementConstants c;
    c.inclination = e.inclination;
    c.eccentricity = e.eccentricity;
    c.epochYear = e.epochYear;
    c.epochRev = e.epochRev;
    c.meanAnomaly = e.meanAnomaly;
    c.sineCosine = m.sineCosine;
    c.pi = m.pi;
    c.startRev = e.epochRev + e.meanAnomaly / 360;
    m.sineCosine(e.inclination * kDegToRad, c.sinI, c.cosI);
    c.oneMinusE2 = 1 - e.eccentricity * e.eccentricity;
    c.sqrtOneMinusE2 = std::sqrt(c.oneMinusE2);
    c.driftDivisor = c.oneMinusE2 * c.oneMinusE2;
    c.perigeeFactor = 2.5L * c.cosI * c.cosI - 0.5L;
    c.yearStartRevs = yearStartAngle(1900 + e.epochYear);
    c.twoPi = 2 * m.pi();
    c.meanMotion = e.meanMotion;
    c.decayRate = e.decayRate;
    c.epochAxisKm = semiMajorAxisKm(e.meanMotion);
    c.epochDriftDegPerDay = driftDegPerDay(c.epochAxisKm, c.driftDivisor);
    c.decayRatioPerDay = e.decayRate / e.meanMotion;
    if (m.model == OrbitModel::Sgp4 && !e.keplerOnly) {
        c.sgp4Made = true;
        c.raan = e.raan;
        c.argPerigee = e.argPerigee;
        c.epoch = e.epoch;
        c.bstar = e.bstar;
        c.sgp4 = sgp4::initialise(sgp4Elements(e));
    }
    return c;
}

namespace {

// The model up to the Earth-fixed position: what every result needs.
struct ModelPoint {
    long double orbitNumber, phase, a, r;
    long double x, y, z;     // inertial, km
    long double xe, ye, ze;  // Earth-fixed, km
};

// The steps are inlined whole into their callers: the extended values then pass between them
// on the processor's register stack instead of through memory.
template <class Math>
[[gnu::always_inline]] inline ModelPoint modelPoint(const ElementSet& el, const ElementConstants& c,
                                                    long double t, const Math& m,
                                                    EarthRotation* rotation) {
    const long double twoPi = c.twoPi;

    const long double dt = t - el.epoch;
    const long double n = el.meanMotion + el.decayRate * dt;

    const long double rev = c.startRev + n * dt;
    const long double orbitNumber = wholePart(rev);
    const long double frac = rev - orbitNumber;
    const long double phase = wholePart(frac * kPhaseUnitsPerRev);
    const long double meanAnomalyRad = frac * twoPi;

    const long double e = el.eccentricity;
    const EccentricAnomaly ek = eccentricAnomaly(m, meanAnomalyRad, e);

    long double a = 0, drift = 0;
    const long double u = dt * c.decayRatioPerDay;
    if (std::fabs(u) <= kSeriesRatioLimit) {
        const long double axisRatio = onePlusPower(kAxisSeries, u);
        a = c.epochAxisKm * axisRatio;
        drift = c.epochDriftDegPerDay * (1 + u * (3 + u * (3 + u))) * axisRatio;
    } else {
        a = semiMajorAxisKm(n);
        drift = driftDegPerDay(a, c.driftDivisor);
    }

    const long double sinE = ek.sine, cosE = ek.cosine;
    const long double xw = a * (cosE - e);
    const long double yw = a * c.sqrtOneMinusE2 * sinE;
    const long double r = a * (1 - e * cosE);

    const long double sinI = c.sinI, cosI = c.cosI;
    const long double nodeDeg = el.raan - dt * drift * cosI;
    const long double perigeeDeg = el.argPerigee + dt * drift * c.perigeeFactor;

    long double sinW = 0, cosW = 0, sinO = 0, cosO = 0;
    m.sineCosine(perigeeDeg * kDegToRad, sinW, cosW);
    m.sineCosine(nodeDeg * kDegToRad, sinO, cosO);
    // X = xw Px + yw Qx and so on, with P and Q of the rotation by perigee, inclination and
    // node taken apart: the point turned by the perigee in the orbit plane (along the node
    // line, and across it), then tilted and turned by the node.
    const long double alongNode = xw * cosW - yw * sinW;
    const long double acrossNode = xw * sinW + yw * cosW;
    const long double acrossInPlane = acrossNode * cosI;
    const long double x = alongNode * cosO - acrossInPlane * sinO;
    const long double y = alongNode * sinO + acrossInPlane * cosO;
    const long double z = acrossNode * sinI;

    long double sinG = 0, cosG = 0;
    if (rotation && rotationHolds(*rotation, t, c)) {
        sinG = rotation->sine;
        cosG = rotation->cosine;
    } else {
        m.sineCosine(siderealAngle(t, c.yearStartRevs, twoPi), sinG, cosG);
        if (rotation) *rotation = {t, c.yearStartRevs, c.sineCosine, c.pi, sinG, cosG};
    }
    return {orbitNumber, phase, a, r, x, y, z, x * cosG + y * sinG, -x * sinG + y * cosG, z};
}

template <class Math>
[[gnu::always_inline]] inline SatState locateWith(const ElementSet& el, const ElementConstants& c,
                                                  const Observer& observer, long double t,
                                                  const Math& m, EarthRotation* rotation) {
    const ModelPoint p = modelPoint(el, c, t, m, rotation);

    const long double lonDeg = fullCircleAngleWith(m, p.ye, p.xe) * kRadToDeg;
    const long double subLongitude = lonDeg < 180 ? lonDeg : lonDeg - 360;
    const long double sinLatitude = p.ze / p.r;
    const long double subLatitude =
        m.arcsineOfRatio(p.ze, p.r, p.xe * p.xe + p.ye * p.ye) * kRadToDeg;

    const LookAngles look = lookAnglesWith(observer, p.xe, p.ye, p.ze, m);

    // cos(2 latitude) = 1 - 2 sin^2(latitude), with the sine at hand.
    const long double cosTwiceLatitude = 1 - 2 * sinLatitude * sinLatitude;
    const long double height =
        (p.r - kEarthRadiusKm) *
        (geo::kRadiusFactorBase + geo::kRadiusFactorSwing * cosTwiceLatitude);
    const long double phase = height < 0 ? -p.phase : p.phase;

    return {subLongitude,      subLatitude,     height, look.rangeKm,    p.orbitNumber,
            look.elevationDeg, look.azimuthDeg, phase,  {p.x, p.y, p.z}, p.a};
}

template <class Math>
long double elevationWith(const ElementSet& el, const ElementConstants& c, const Observer& observer,
                          long double t, const Math& m) {
    const ModelPoint p = modelPoint(el, c, t, m, nullptr);
    return elevationDegWith(observer, p.xe, p.ye, p.ze, m);
}

}  // namespace

SatState locate(const ElementSet& el, const ElementConstants& c, const Observer& observer,
                long double t, const MathFunctions& m, EarthRotation* rotation) {
    if (m.model == OrbitModel::Sgp4 && !el.keplerOnly) return locateSgp4(el, c, observer, t);
    return withMathOf(
        m, [&](const auto& math) { return locateWith(el, c, observer, t, math, rotation); });
}

long double elevationAt(const ElementSet& el, const ElementConstants& c, const Observer& observer,
                        long double t, const MathFunctions& m) {
    if (m.model == OrbitModel::Sgp4 && !el.keplerOnly)
        return elevationSgp4(c.sgp4, observer, el.epoch, t);
    return withMathOf(m, [&](const auto& math) { return elevationWith(el, c, observer, t, math); });
}

SatState locate(const ElementSet& el, const Observer& observer, long double t,
                const MathFunctions& m, EarthRotation* rotation) {
    ElementConstants made;
    return locate(el, constantsFor(el, m, made), observer, t, m, rotation);
}

long double elevationAt(const ElementSet& el, const Observer& observer, long double t,
                        const MathFunctions& m) {
    ElementConstants made;
    return elevationAt(el, constantsFor(el, m, made), observer, t, m);
}

}  // namespace orbit
