// SGP4/SDP4 after the published equations: the initialisation of the near-Earth constants
// and of the deep-space lunar-solar and resonance terms, and the propagation of one instant.
// The deep-space resonance integrator steps from the epoch at every call (the result is the
// same as that of a run kept between calls, which repeats the same steps), so that the model
// holds no state.
#include "orbit/sgp4.h"

#include <cmath>
#include <numbers>

namespace orbit::sgp4 {

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = 2 * kPi;
constexpr double kTwoThirds = 2.0 / 3.0;
// WGS-72.
constexpr double kMu = 398600.8;  // km^3/s^2
constexpr double kJ2 = 0.001082616;
constexpr double kJ3 = -0.00000253881;
constexpr double kJ4 = -0.00000165597;
constexpr double kJ3OverJ2 = kJ3 / kJ2;
// Ties the model's units together: with the mean motion n in radians per minute and the axis a in
// earth radii, n = kXke / a^1.5. The axis computations here rest on that relation, so the gravity
// constant and the Earth radius have to change together.
const double kXke = 60.0 / std::sqrt(kEarthRadiusKm * kEarthRadiusKm * kEarthRadiusKm / kMu);
// Turns the model's speed unit into km/s; propagate applies it to the velocity at the very end.
const double kKmPerSecondPerUnit = kEarthRadiusKm * kXke / 60.0;
// Stands in for 1 + cos(inclination) when that vanishes. At 180 degrees the divisor would be 0,
// while the sine in the numerator is close to 0 as well, so the quotient stays finite.
constexpr double kSmall = 1.5e-12;
// One turn takes 2 pi / 0.00437527, about 1436.07 minutes: the sidereal day, not the solar one.
constexpr double kEarthRotationRadPerMin = 4.37526908801129966e-3;
// Lunar-solar constants.
constexpr double kZns = 1.19459e-5, kZes = 0.01675, kZnl = 1.5835218e-4, kZel = 0.05490;

double cube(double x) {
    return x * x * x;
}

// The lunar-solar constants' shared products of one body (the Sun or the Moon).
struct BodyTerms {
    // s3 is the body's strength divided by the satellite's mean motion, and s1, s2 and s4 are
    // scaled from it; s5 to s7 and the z values carry the geometry between the body's orbit and
    // the satellite's.
    double s1, s2, s3, s4, s5, s6, s7;
    double z1, z2, z3, z11, z12, z13, z21, z22, z23, z31, z32, z33;
};

// Passed from deepSpaceCommon to deepSpaceInit during initialisation and then dropped. What
// propagation needs later is written into the Model instead.
struct CommonTerms {
    BodyTerms sun, moon;
    double sinim, cosim, emsq, gam;
};

// The lunar-solar terms shared by the periodic and the secular parts (deep-space common).
CommonTerms deepSpaceCommon(const MeanElements& el, double meanMotion, Model& m) {
    // The same geometry runs twice, first with the Sun's orientation and then with the Moon's. The
    // coefficients for deepSpacePeriodic go into m; the products for the secular rates are
    // returned.
    constexpr double c1ss = 2.9864797e-6, c1l = 4.7968065e-7;
    constexpr double zsinis = 0.39785416, zcosis = 0.91744867;
    constexpr double zcosgs = 0.1945905, zsings = -0.98088458;
    const double nm = meanMotion, em = el.eccentricity;
    const double snodm = std::sin(el.raan), cnodm = std::cos(el.raan);
    const double sinomm = std::sin(el.argPerigee), cosomm = std::cos(el.argPerigee);
    const double sinim = std::sin(el.inclination), cosim = std::cos(el.inclination);
    const double emsq = em * em;
    const double betasq = 1 - emsq;
    const double rtemsq = std::sqrt(betasq);

    // The epoch counts days from Julian date 2433281.5; adding 18261.5 moves the origin back to
    // 2415020.0, on which the Sun and Moon expressions below are based.
    const double day = el.epochDays + 18261.5;
    // The Moon's node moves backwards by 9.2422029e-4 radians a day, one turn in about 6798 days
    // or 18.6 years.
    const double xnodce = std::fmod(4.5236020 - 9.2422029e-4 * day, kTwoPi);
    const double stem = std::sin(xnodce), ctem = std::cos(xnodce);
    // The cosine of the Moon's inclination to the equator swings between about 0.878 and 0.949,
    // that is between 28.6 and 18.3 degrees. The sine therefore stays well away from zero and can
    // be divided by below.
    const double zcosil = 0.91375164 - 0.03568096 * ctem;
    const double zsinil = std::sqrt(1 - zcosil * zcosil);
    const double zsinhl = 0.089683511 * stem / zsinil;
    const double zcoshl = std::sqrt(1 - zsinhl * zsinhl);
    const double gam = 5.8351514 + 0.0019443680 * day;
    double zx = 0.39785416 * stem / zsinil;
    const double zy = zcoshl * ctem + 0.91744867 * zsinhl * stem;
    zx = std::atan2(zx, zy);
    // Measures the Moon's perigee from its node on the equator instead of from its node on the
    // ecliptic, since the rotations in the loop work in the equatorial frame.
    zx = gam + zx - xnodce;
    const double zcosgl = std::cos(zx), zsingl = std::sin(zx);

    CommonTerms out{};
    // The first pass is the Sun's. Its path crosses the equator at the origin of right ascension,
    // so the node difference is simply the satellite's own node.
    double zcosg = zcosgs, zsing = zsings, zcosi = zcosis, zsini = zsinis;
    double zcosh = cnodm, zsinh = snodm, cc = c1ss;
    const double xnoi = 1 / nm;
    for (int body = 0; body < 2; ++body) {
        // a1 to a10 express the body's orbit axes in the frame of the satellite's orbit plane; x1
        // to x8 then turn them by the argument of perigee.
        const double a1 = zcosg * zcosh + zsing * zcosi * zsinh;
        const double a3 = -zsing * zcosh + zcosg * zcosi * zsinh;
        const double a7 = -zcosg * zsinh + zsing * zcosi * zcosh;
        const double a8 = zsing * zsini;
        const double a9 = zsing * zsinh + zcosg * zcosi * zcosh;
        const double a10 = zcosg * zsini;
        const double a2 = cosim * a7 + sinim * a8;
        const double a4 = cosim * a9 + sinim * a10;
        const double a5 = -sinim * a7 + cosim * a8;
        const double a6 = -sinim * a9 + cosim * a10;

        const double x1 = a1 * cosomm + a2 * sinomm;
        const double x2 = a3 * cosomm + a4 * sinomm;
        const double x3 = -a1 * sinomm + a2 * cosomm;
        const double x4 = -a3 * sinomm + a4 * cosomm;
        const double x5 = a5 * sinomm;
        const double x6 = a6 * sinomm;
        const double x7 = a5 * cosomm;
        const double x8 = a6 * cosomm;

        BodyTerms b{};
        b.z31 = 12 * x1 * x1 - 3 * x3 * x3;
        b.z32 = 24 * x1 * x2 - 6 * x3 * x4;
        b.z33 = 12 * x2 * x2 - 3 * x4 * x4;
        b.z1 = 3 * (a1 * a1 + a2 * a2) + b.z31 * emsq;
        b.z2 = 6 * (a1 * a3 + a2 * a4) + b.z32 * emsq;
        b.z3 = 3 * (a3 * a3 + a4 * a4) + b.z33 * emsq;
        b.z11 = -6 * a1 * a5 + emsq * (-24 * x1 * x7 - 6 * x3 * x5);
        b.z12 =
            -6 * (a1 * a6 + a3 * a5) + emsq * (-24 * (x2 * x7 + x1 * x8) - 6 * (x3 * x6 + x4 * x5));
        b.z13 = -6 * a3 * a6 + emsq * (-24 * x2 * x8 - 6 * x4 * x6);
        b.z21 = 6 * a2 * a5 + emsq * (24 * x1 * x5 - 6 * x3 * x7);
        b.z22 =
            6 * (a4 * a5 + a2 * a6) + emsq * (24 * (x2 * x5 + x1 * x6) - 6 * (x4 * x7 + x3 * x8));
        b.z23 = 6 * a4 * a6 + emsq * (24 * x2 * x6 - 6 * x4 * x8);
        // These three lines overwrite their own inputs and have to follow the uses above. For z1
        // the share of z31 becomes 2e^2 + (1 - e^2) = 1 + e^2.
        b.z1 = b.z1 + b.z1 + betasq * b.z31;
        b.z2 = b.z2 + b.z2 + betasq * b.z32;
        b.z3 = b.z3 + b.z3 + betasq * b.z33;
        // s3 comes first because s2 and s4 derive from it, and s1 from s4. With zero eccentricity
        // s1 is 0, so the body then causes no change of eccentricity.
        b.s3 = cc * xnoi;
        b.s2 = -0.5 * b.s3 / rtemsq;
        b.s4 = b.s3 * rtemsq;
        b.s1 = -15 * em * b.s4;
        b.s5 = x1 * x3 + x2 * x4;
        b.s6 = x2 * x3 + x1 * x4;
        b.s7 = x2 * x4 - x1 * x3;

        // After the Sun's pass the loop variables are switched to the Moon. The new zcosh and
        // zsinh are the cosine and sine of the satellite's node minus the Moon's node, by the
        // difference formulas.
        if (body == 0) {
            out.sun = b;
            zcosg = zcosgl;
            zsing = zsingl;
            zcosi = zcosil;
            zsini = zsinil;
            zcosh = zcoshl * cnodm + zsinhl * snodm;
            zsinh = snodm * zcoshl - cnodm * zsinhl;
            cc = c1l;
        } else {
            out.moon = b;
        }
    }
    // Mean anomalies of the Moon and the Sun at the epoch. deepSpacePeriodic advances them by kZnl
    // and kZns per minute, so they have to belong to the same instant as the elements.
    m.zmol = std::fmod(4.7199672 + 0.22997150 * day - gam, kTwoPi);
    m.zmos = std::fmod(6.2565837 + 0.017201977 * day, kTwoPi);

    const BodyTerms& s = out.sun;
    // In these names the ending 2 goes with the factor f2 in deepSpacePeriodic, 3 with f3, and 4
    // with the sine of the body's anomaly. The node terms sh2 and sh3 are not yet divided by the
    // sine of the inclination; that happens at each instant with the perturbed inclination.
    m.se2 = 2 * s.s1 * s.s6;
    m.se3 = 2 * s.s1 * s.s7;
    m.si2 = 2 * s.s2 * s.z12;
    m.si3 = 2 * s.s2 * (s.z13 - s.z11);
    m.sl2 = -2 * s.s3 * s.z2;
    m.sl3 = -2 * s.s3 * (s.z3 - s.z1);
    m.sl4 = -2 * s.s3 * (-21 - 9 * emsq) * kZes;
    m.sgh2 = 2 * s.s4 * s.z32;
    m.sgh3 = 2 * s.s4 * (s.z33 - s.z31);
    m.sgh4 = -18 * s.s4 * kZes;
    m.sh2 = -2 * s.s2 * s.z22;
    m.sh3 = -2 * s.s2 * (s.z23 - s.z21);

    const BodyTerms& l = out.moon;
    // The same coefficients for the Moon, with its own eccentricity kZel in the terms ending in 4.
    m.ee2 = 2 * l.s1 * l.s6;
    m.e3 = 2 * l.s1 * l.s7;
    m.xi2 = 2 * l.s2 * l.z12;
    m.xi3 = 2 * l.s2 * (l.z13 - l.z11);
    m.xl2 = -2 * l.s3 * l.z2;
    m.xl3 = -2 * l.s3 * (l.z3 - l.z1);
    m.xl4 = -2 * l.s3 * (-21 - 9 * emsq) * kZel;
    m.xgh2 = 2 * l.s4 * l.z32;
    m.xgh3 = 2 * l.s4 * (l.z33 - l.z31);
    m.xgh4 = -18 * l.s4 * kZel;
    m.xh2 = -2 * l.s2 * l.z22;
    m.xh3 = -2 * l.s2 * (l.z23 - l.z21);

    out.sinim = sinim;
    out.cosim = cosim;
    out.emsq = emsq;
    out.gam = gam;
    return out;
}

// The deep-space secular rates and the resonance terms.
void deepSpaceInit(const CommonTerms& ct, Model& m) {
    // Reads mdot, argpdot, nodedot and gsto from the model, so initialise has to set those before
    // the call.
    constexpr double q22 = 1.7891679e-6, q31 = 2.1460748e-6, q33 = 2.2123015e-7;
    constexpr double root22 = 1.7891679e-6, root44 = 7.3636953e-9, root54 = 2.1765803e-9;
    constexpr double root32 = 3.7393792e-7, root52 = 1.1428639e-7;
    const MeanElements& el = m.elements;
    const double nm = m.meanMotion, em = el.eccentricity, inclm = el.inclination;
    const double sinim = ct.sinim, cosim = ct.cosim;
    double emsq = ct.emsq;

    m.resonance = 0;
    // Class 1 covers periods between 1200 and 1800 minutes: a satellite at 0.004375 radians per
    // minute, one turn per sidereal day, falls into it.
    if (nm < 0.0052359877 && nm > 0.0034906585) m.resonance = 1;
    // Class 2 covers periods from about 680 to 761 minutes, and only with an eccentricity of 0.5
    // or more. A half-day orbit with eccentricity 0.7 qualifies; a nearly circular one stays at 0
    // and skips the integration.
    if (nm >= 8.26e-3 && nm <= 9.24e-3 && em >= 0.5) m.resonance = 2;

    const BodyTerms& s = ct.sun;
    const BodyTerms& l = ct.moon;
    const double ses = s.s1 * kZns * s.s5;
    const double sis = s.s2 * kZns * (s.z11 + s.z13);
    const double sls = -kZns * s.s3 * (s.z1 + s.z3 - 14 - 6 * emsq);
    const double sghs = s.s4 * kZns * (s.z31 + s.z33 - 6);
    double shs = -kZns * s.s2 * (s.z21 + s.z23);
    // The limit is 3 degrees from the equator, in either direction of motion. There the division
    // by the sine of the inclination would inflate the node rate, so the node terms are set to
    // zero.
    const bool nearEquatorial = inclm < 5.2359877e-2 || inclm > kPi - 5.2359877e-2;
    if (nearEquatorial) shs = 0;
    if (sinim != 0) shs = shs / sinim;
    const double sgs = sghs - cosim * shs;

    // Rates per minute, the Sun's share plus the Moon's. A node rate also shifts the perigee,
    // which is counted from the node, by minus the cosine of the inclination times that rate; sgs
    // and the correction of domdt below account for this.
    m.dedt = ses + l.s1 * kZnl * l.s5;
    m.didt = sis + l.s2 * kZnl * (l.z11 + l.z13);
    m.dmdt = sls - kZnl * l.s3 * (l.z1 + l.z3 - 14 - 6 * emsq);
    const double sghl = l.s4 * kZnl * (l.z31 + l.z33 - 6);
    double shll = -kZnl * l.s2 * (l.z21 + l.z23);
    if (nearEquatorial) shll = 0;
    m.domdt = sgs + sghl;
    m.dnodt = shs;
    if (sinim != 0) {
        m.domdt = m.domdt - cosim / sinim * shll;
        m.dnodt = m.dnodt + shll / sinim;
    }

    if (m.resonance == 0) return;
    const double theta = std::fmod(m.gsto, kTwoPi);
    // The reciprocal of the axis in earth radii. For one turn per sidereal day it is about 0.151,
    // an axis of about 6.61.
    const double aonv = std::pow(nm / kXke, kTwoThirds);
    if (m.resonance == 2) {
        const double cosisq = cosim * cosim;
        const double e = el.eccentricity;
        emsq = e * e;
        const double eoc = e * emsq;
        // The g values are polynomial fits in the eccentricity with separate branches, and the
        // limits differ: 0.65 for the first group, 0.715 within g520 and 0.7 for the last three.
        // With e = 0.68, g211 uses its upper fit, g520 the quadratic and g533 its lower fit.
        const double g201 = -0.306 - (e - 0.64) * 0.440;
        double g211, g310, g322, g410, g422, g520, g533, g521, g532;
        if (e <= 0.65) {
            g211 = 3.616 - 13.2470 * e + 16.2900 * emsq;
            g310 = -19.302 + 117.3900 * e - 228.4190 * emsq + 156.5910 * eoc;
            g322 = -18.9068 + 109.7927 * e - 214.6334 * emsq + 146.5816 * eoc;
            g410 = -41.122 + 242.6940 * e - 471.0940 * emsq + 313.9530 * eoc;
            g422 = -146.407 + 841.8800 * e - 1629.014 * emsq + 1083.4350 * eoc;
            g520 = -532.114 + 3017.977 * e - 5740.032 * emsq + 3708.2760 * eoc;
        } else {
            g211 = -72.099 + 331.819 * e - 508.738 * emsq + 266.724 * eoc;
            g310 = -346.844 + 1582.851 * e - 2415.925 * emsq + 1246.113 * eoc;
            g322 = -342.585 + 1554.908 * e - 2366.899 * emsq + 1215.972 * eoc;
            g410 = -1052.797 + 4758.686 * e - 7193.992 * emsq + 3651.957 * eoc;
            g422 = -3581.690 + 16178.110 * e - 24462.770 * emsq + 12422.520 * eoc;
            if (e > 0.715)
                g520 = -5149.66 + 29936.92 * e - 54087.36 * emsq + 31324.56 * eoc;
            else
                g520 = 1464.74 - 4664.75 * e + 3763.64 * emsq;
        }
        if (e < 0.7) {
            g533 = -919.22770 + 4988.6100 * e - 9064.7700 * emsq + 5542.21 * eoc;
            g521 = -822.71072 + 4568.6173 * e - 8491.4146 * emsq + 5337.524 * eoc;
            g532 = -853.66600 + 4690.2500 * e - 8624.7700 * emsq + 5341.4 * eoc;
        } else {
            g533 = -37995.780 + 161616.52 * e - 229838.20 * emsq + 109377.94 * eoc;
            g521 = -51752.104 + 218913.95 * e - 309468.16 * emsq + 146349.42 * eoc;
            g532 = -40023.880 + 170470.89 * e - 242699.48 * emsq + 115605.82 * eoc;
        }
        const double sini2 = sinim * sinim;
        // The f values depend on the inclination alone and the g values on the eccentricity alone;
        // each coefficient below multiplies one of each.
        const double f220 = 0.75 * (1 + 2 * cosim + cosisq);
        const double f221 = 1.5 * sini2;
        const double f321 = 1.875 * sinim * (1 - 2 * cosim - 3 * cosisq);
        const double f322 = -1.875 * sinim * (1 + 2 * cosim - 3 * cosisq);
        const double f441 = 35 * sini2 * f220;
        const double f442 = 39.3750 * sini2 * sini2;
        const double f522 =
            9.84375 * sinim *
            (sini2 * (1 - 2 * cosim - 5 * cosisq) + 0.33333333 * (-2 + 4 * cosim + 6 * cosisq));
        const double f523 = sinim * (4.92187512 * sini2 * (-2 - 4 * cosim + 10 * cosisq) +
                                     6.56250012 * (1 + 2 * cosim - 3 * cosisq));
        const double f542 =
            29.53125 * sinim * (2 - 8 * cosim + cosisq * (-12 + 8 * cosim + 10 * cosisq));
        const double f543 =
            29.53125 * sinim * (-2 - 8 * cosim + cosisq * (12 + 8 * cosim - 10 * cosisq));
        const double xno2 = nm * nm;
        const double ainv2 = aonv * aonv;
        // temp1 starts with the inverse axis squared and gains one more power before each
        // following group, so the groups have to stay in this order: 22, then 32, 44, and 52 with
        // 54.
        double temp1 = 3 * xno2 * ainv2;
        double temp = temp1 * root22;
        m.d2201 = temp * f220 * g201;
        m.d2211 = temp * f221 * g211;
        temp1 = temp1 * aonv;
        temp = temp1 * root32;
        m.d3210 = temp * f321 * g310;
        m.d3222 = temp * f322 * g322;
        temp1 = temp1 * aonv;
        temp = 2 * temp1 * root44;
        m.d4410 = temp * f441 * g410;
        m.d4422 = temp * f442 * g422;
        temp1 = temp1 * aonv;
        temp = temp1 * root52;
        m.d5220 = temp * f522 * g520;
        m.d5232 = temp * f523 * g532;
        temp = 2 * temp1 * root54;
        m.d5421 = temp * f542 * g521;
        m.d5433 = temp * f543 * g533;
        // The resonance angle for half-day orbits: mean anomaly plus twice the node minus twice
        // the Earth's rotation angle. deepSpaceSecular integrates this angle and solves it for the
        // mean anomaly, so both places have to use the same combination.
        m.xlamo = std::fmod(el.meanAnomaly + el.raan + el.raan - theta - theta, kTwoPi);
        // The mean motion is subtracted because the integrator adds its current value back: xni +
        // xfact is the rate of the resonance angle.
        m.xfact = m.mdot + m.dmdt + 2 * (m.nodedot + m.dnodt - kEarthRotationRadPerMin) - nm;
    } else {
        const double g200 = 1 + emsq * (-2.5 + 0.8125 * emsq);
        const double g310 = 1 + 2 * emsq;
        const double g300 = 1 + emsq * (-6 + 6.60937 * emsq);
        const double f220 = 0.75 * (1 + cosim) * (1 + cosim);
        const double f311 = 0.9375 * sinim * sinim * (1 + 3 * cosim) - 0.75 * (1 + cosim);
        const double f330 = 1.875 * cube(1 + cosim);
        // This local del1 is the common factor of the three coefficients, distinct from the member
        // m.del1.
        const double del1 = 3 * nm * nm * aonv * aonv;
        m.del2 = 2 * del1 * f220 * g200 * q22;
        m.del3 = 3 * del1 * f330 * g300 * q33 * aonv;
        m.del1 = del1 * f311 * g310 * q31 * aonv;
        // For one-day orbits the angle is mean anomaly plus node plus perigee minus the Earth's
        // rotation angle, each counted once, and xfact is the matching rate.
        m.xlamo = std::fmod(el.meanAnomaly + el.raan + el.argPerigee - theta, kTwoPi);
        m.xfact = m.mdot + (m.argpdot + m.nodedot) - kEarthRotationRadPerMin + m.dmdt + m.domdt +
                  m.dnodt - nm;
    }
}

// The mean axis (earth radii) at t, and a lower bound of the orbit's radius there: the mean
// perigee with the eccentricity's drag terms at their largest, less the short-period terms.
double meanAxisAt(const Model& m, double t) {
    const double t2 = t * t;
    // Has to remain the same polynomial as tempa in propagate, or the search for the orbit's end
    // would judge a different orbit.
    double tempa = 1 - m.cc1 * t;
    if (!m.simple) tempa -= m.d2 * t2 + m.d3 * t2 * t + m.d4 * t2 * t2;
    // Squaring hides the sign: a factor of -0.1 would give 0.01 of the axis instead of a vanished
    // orbit, hence the explicit zero.
    return tempa > 0 ? m.axis * tempa * tempa : 0;
}
double lowestRadiusAt(const Model& m, double t) {
    constexpr double kShortPeriodMargin = 0.002;
    const double bstar = std::fabs(m.elements.bstar);
    // Absolute values make the drag terms add up in the unfavourable direction. The sine
    // difference that propagate multiplies by cc5 lies between -2 and 2, which explains the factor
    // 2.
    const double e =
        m.elements.eccentricity + bstar * (std::fabs(m.cc4) * t + 2 * std::fabs(m.cc5));
    return meanAxisAt(m, t) * (1 - e) - kShortPeriodMargin;
}

// Stores the first minute within 60 days of the epoch at which propagate fails or the mean axis
// drops below one earth radius. It steps through propagate itself, so the model has to be complete
// before the call.
void findTheOrbitsEnd(Model& m) {
    constexpr double kScanMinutes = 60 * kMinutesPerDay, kStepMinutes = 1;
    constexpr double kSafeRadius = 1.02;  // earth radii: about 130 km above the surface
    // One cheap estimate at the far end of the scan spares higher orbits the minute-by-minute run,
    // which can take tens of thousands of propagations.
    if (lowestRadiusAt(m, kScanMinutes) > kSafeRadius) return;
    for (double t = 0; t <= kScanMinutes; t += kStepMinutes) {
        const Failure failure = propagate(m, t).failure;
        if (failure != Failure::None || meanAxisAt(m, t) < 1) {
            // propagate refuses times greater than this one, so the minute stored here still gets
            // the model's own answer. If the axis test ended the scan, endFailure keeps the value
            // it had.
            m.endMinutes = t;
            if (failure != Failure::None) m.endFailure = failure;
            return;
        }
    }
}

}  // namespace

double greenwichMeanSiderealAngle(double julianDateUt1, double fraction) {
    constexpr double kJ2000 = 2451545.0, kDaysPerCentury = 36525;
    // The large day number is reduced before the fraction is added, which preserves the digits of
    // the fraction.
    const double tut1 = ((julianDateUt1 - kJ2000) + fraction) / kDaysPerCentury;
    const double seconds = -6.2e-6 * tut1 * tut1 * tut1 + 0.093104 * tut1 * tut1 +
                           (876600.0 * 3600 + 8640184.812866) * tut1 + 67310.54841;
    // The sum is in seconds of time, and 240 of them make one degree: 86400 seconds give 360
    // degrees. At tut1 = 0 the angle is 67310.54841 / 240, about 280.46 degrees.
    double angle = std::fmod(seconds * (kPi / 180) / 240.0, kTwoPi);
    // std::fmod keeps the sign of its argument, so dates before the reference epoch can come out
    // negative; the result is brought into 0 to 2 pi.
    if (angle < 0) angle += kTwoPi;
    return angle;
}

// Takes angles in radians and the mean motion in radians per minute, and prepares what propagate
// needs so that each instant costs little. The eccentricity has to be below 1 and the mean motion
// positive, since the formulas divide by 1 - e^2 and by the mean motion. The order matters:
// secular rates, then the deep-space terms that use them, then the scan for the orbit's end.
Model initialise(const MeanElements& el) {
    Model m;
    m.elements = el;
    constexpr double kJulianDate1950 = 2433281.5;
    m.gsto = greenwichMeanSiderealAngle(kJulianDate1950, el.epochDays);

    // The Brouwer mean motion and axis from the set's Kozai mean motion.
    const double ecco = el.eccentricity;
    const double eccsq = ecco * ecco;
    const double omeosq = 1 - eccsq;
    const double rteosq = std::sqrt(omeosq);
    const double cosio = std::cos(el.inclination);
    const double cosio2 = cosio * cosio;
    // A first axis from the given mean motion yields a correction, the corrected axis a better
    // one, and that gives the final mean motion. For an equatorial orbit d1 is positive and the
    // result is slower than the given value; for a polar orbit d1 is negative and it is faster.
    const double ak = std::pow(kXke / el.meanMotion, kTwoThirds);
    const double d1 = 0.75 * kJ2 * (3 * cosio2 - 1) / (rteosq * omeosq);
    double del = d1 / (ak * ak);
    const double adel = ak * (1 - del * del - del * (1.0 / 3 + 134 * del * del / 81));
    del = d1 / (adel * adel);
    const double no = el.meanMotion / (1 + del);
    m.meanMotion = no;
    const double ao = std::pow(kXke / no, kTwoThirds);
    m.axis = ao;
    const double sinio = std::sin(el.inclination);
    const double po = ao * omeosq;
    const double con42 = 1 - 5 * cosio2;
    // Reduces to 3 cos^2(i) - 1, the form propagate uses when it recomputes the value for a
    // perturbed inclination.
    m.con41 = -con42 - cosio2 - cosio2;
    const double posq = po * po;
    const double rp = ao * (1 - ecco);

    if (!(omeosq >= 0 || no >= 0)) {
        m.initialFailure = Failure::MeanMotion;
        return m;
    }
    // With a perigee below 220 km the higher drag terms are left out, and propagate then skips the
    // matching block.
    m.simple = rp < 220 / kEarthRadiusKm + 1;
    double sfour = 78 / kEarthRadiusKm + 1;
    double qzms24 = std::pow((120 - 78) / kEarthRadiusKm, 4);
    const double perigeeKm = (rp - 1) * kEarthRadiusKm;
    // Low perigees move the reference height of the drag formula. Inside this block sfour is in km
    // until its last line: a perigee of 140 km gives 62, one of 90 km gives the floor of 20.
    // qzms24 has to be computed before sfour is converted to earth radii.
    if (perigeeKm < 156) {
        sfour = perigeeKm - 78;
        if (perigeeKm < 98) sfour = 20;
        qzms24 = std::pow((120 - sfour) / kEarthRadiusKm, 4);
        sfour = sfour / kEarthRadiusKm + 1;
    }
    const double pinvsq = 1 / posq;
    const double tsi = 1 / (ao - sfour);
    m.eta = ao * ecco * tsi;
    const double etasq = m.eta * m.eta;
    const double eeta = ecco * m.eta;
    // The absolute value keeps the base of the power 3.5 below from being negative, which would
    // give NaN.
    const double psisq = std::fabs(1 - etasq);
    const double coef = qzms24 * std::pow(tsi, 4);
    const double coef1 = coef / std::pow(psisq, 3.5);
    const double cc2 = coef1 * no *
                       (ao * (1 + 1.5 * etasq + eeta * (4 + etasq)) +
                        0.375 * kJ2 * tsi / psisq * m.con41 * (8 + 3 * etasq * (8 + etasq)));
    const double bstar = el.bstar;
    // cc1 already contains the drag coefficient, while cc4 and cc5 do not; propagate and
    // lowestRadiusAt multiply those by it.
    m.cc1 = bstar * cc2;
    double cc3 = 0;
    // Divides by the eccentricity, so nearly circular orbits leave the term at 0. xmcof below has
    // the same guard, because eeta shrinks with the square of the eccentricity.
    if (ecco > 1.0e-4) cc3 = -2 * coef * tsi * kJ3OverJ2 * no * sinio / ecco;
    m.x1mth2 = 1 - cosio2;
    m.cc4 =
        2 * no * coef1 * ao * omeosq *
        (m.eta * (2 + 0.5 * etasq) + ecco * (0.5 + 2 * etasq) -
         kJ2 * tsi / (ao * psisq) *
             (-3 * m.con41 * (1 - 2 * eeta + etasq * (1.5 - 0.5 * eeta)) +
              0.75 * m.x1mth2 * (2 * etasq - eeta * (1 + etasq)) * std::cos(2 * el.argPerigee)));
    m.cc5 = 2 * coef1 * ao * omeosq * (1 + 2.75 * (etasq + eeta) + eeta * etasq);
    const double cosio4 = cosio2 * cosio2;
    const double temp1 = 1.5 * kJ2 * pinvsq * no;
    const double temp2 = 0.5 * temp1 * kJ2 * pinvsq;
    const double temp3 = -0.46875 * kJ4 * pinvsq * pinvsq * no;
    // The mean motion and the steady drifts of perigee and node, per minute. The node's rate has
    // the cosine of the inclination as a factor, so the plane of an exactly polar orbit does not
    // turn.
    m.mdot = no + 0.5 * temp1 * rteosq * m.con41 +
             0.0625 * temp2 * rteosq * (13 - 78 * cosio2 + 137 * cosio4);
    m.argpdot = -0.5 * temp1 * con42 + 0.0625 * temp2 * (7 - 114 * cosio2 + 395 * cosio4) +
                temp3 * (3 - 36 * cosio2 + 49 * cosio4);
    const double xhdot1 = -temp1 * cosio;
    m.nodedot = xhdot1 + (0.5 * temp2 * (4 - 19 * cosio2) + 2 * temp3 * (3 - 7 * cosio2)) * cosio;
    m.omgcof = bstar * cc3 * std::cos(el.argPerigee);
    m.xmcof = 0;
    if (ecco > 1.0e-4) m.xmcof = -kTwoThirds * coef * bstar / eeta;
    m.nodecf = 3.5 * omeosq * xhdot1 * m.cc1;
    m.t2cof = 1.5 * m.cc1;
    const double cosioPlusOne = std::fabs(cosio + 1) > kSmall ? 1 + cosio : kSmall;
    m.xlcof = -0.25 * kJ3OverJ2 * sinio * (3 + 5 * cosio) / cosioPlusOne;
    m.aycof = -0.5 * kJ3OverJ2 * sinio;
    // The epoch values of two terms that propagate evaluates at t. Subtracting them there makes
    // both corrections exactly zero at the epoch.
    m.delmo = cube(1 + m.eta * std::cos(el.meanAnomaly));
    m.sinmao = std::sin(el.meanAnomaly);
    m.x7thm1 = 7 * cosio2 - 1;

    // A period of 225 minutes or more selects the deep-space model: a 100-minute orbit stays
    // near-Earth, a half-day orbit does not. It also forces the short drag form, so the block of
    // higher drag terms below is skipped.
    if (kTwoPi / no >= 225) {
        m.deepSpace = true;
        m.simple = true;
        const CommonTerms ct = deepSpaceCommon(el, no, m);
        deepSpaceInit(ct, m);
    }

    if (!m.simple) {
        // d2, d3 and d4 grow with the second, third and fourth power of cc1 and belong to the same
        // powers of time in propagate. The t3cof to t5cof values carry the same expansion into the
        // mean longitude.
        const double cc1sq = m.cc1 * m.cc1;
        m.d2 = 4 * ao * tsi * cc1sq;
        const double temp = m.d2 * tsi * m.cc1 / 3;
        m.d3 = (17 * ao + sfour) * temp;
        m.d4 = 0.5 * temp * ao * tsi * (221 * ao + 31 * sfour) * m.cc1;
        m.t3cof = m.d2 + 2 * cc1sq;
        m.t4cof = 0.25 * (3 * m.d3 + m.cc1 * (12 * m.d2 + 10 * cc1sq));
        m.t5cof = 0.2 * (3 * m.d4 + 12 * m.cc1 * m.d3 + 6 * m.d2 * m.d2 +
                         15 * cc1sq * (2 * m.d2 + cc1sq));
    }
    // Comes last because the scan calls propagate on this model.
    if (!m.deepSpace) findTheOrbitsEnd(m);
    return m;
}

namespace {

// propagate fills this by position, so the order of the members matters. nm is in radians per
// minute and departs from the model's mean motion only through resonance.
struct Mean {
    double em, argpm, inclm, nodem, mm, nm;
};

// The deep-space secular terms and the resonance integration from the epoch to t.
void deepSpaceSecular(const Model& m, double t, Mean& mean) {
    // Adds the steady lunar-solar drifts, then, for a resonant orbit, replaces the mean anomaly
    // and mean motion by integrated ones. It expects the node and perigee in mean to hold their
    // gravity and drag parts already.
    constexpr double fasx2 = 0.13130908, fasx4 = 2.8843198, fasx6 = 0.37448087;
    constexpr double g22 = 5.7686396, g32 = 0.95240898, g44 = 1.8014998, g52 = 1.0508330;
    constexpr double g54 = 4.4108898;
    // The step is 720 minutes, and half its square is 720 * 720 / 2 = 259200.
    constexpr double kStep = 720, kHalfStepSquared = 259200;

    const double theta = std::fmod(m.gsto + t * kEarthRotationRadPerMin, kTwoPi);
    mean.em += m.dedt * t;
    mean.inclm += m.didt * t;
    mean.argpm += m.domdt * t;
    mean.nodem += m.dnodt * t;
    mean.mm += m.dmdt * t;
    if (m.resonance == 0) return;

    const double no = m.meanMotion;
    // Times before the epoch are integrated backwards. The half-square term needs no sign, since
    // the square is the same in both directions.
    const double delt = t > 0 ? kStep : -kStep;
    double atime = 0, xni = no, xli = m.xlamo;
    double xndt = 0, xldot = 0, xnddt = 0, ft = 0;
    for (;;) {
        if (m.resonance != 2) {
            // xndt is the rate of change of the mean motion, xldot the rate of the resonance
            // angle, and xnddt the derivative of xndt, which by the chain rule needs the factor
            // xldot.
            xndt = m.del1 * std::sin(xli - fasx2) + m.del2 * std::sin(2 * (xli - fasx4)) +
                   m.del3 * std::sin(3 * (xli - fasx6));
            xldot = xni + m.xfact;
            xnddt = m.del1 * std::cos(xli - fasx2) + 2 * m.del2 * std::cos(2 * (xli - fasx4)) +
                    3 * m.del3 * std::cos(3 * (xli - fasx6));
            xnddt = xnddt * xldot;
        } else {
            // The half-day terms also depend on the perigee, which is moved to the integrator's
            // time atime, not to t.
            const double xomi = m.elements.argPerigee + m.argpdot * atime;
            const double x2omi = xomi + xomi;
            const double x2li = xli + xli;
            xndt = m.d2201 * std::sin(x2omi + xli - g22) + m.d2211 * std::sin(xli - g22) +
                   m.d3210 * std::sin(xomi + xli - g32) + m.d3222 * std::sin(-xomi + xli - g32) +
                   m.d4410 * std::sin(x2omi + x2li - g44) + m.d4422 * std::sin(x2li - g44) +
                   m.d5220 * std::sin(xomi + xli - g52) + m.d5232 * std::sin(-xomi + xli - g52) +
                   m.d5421 * std::sin(xomi + x2li - g54) + m.d5433 * std::sin(-xomi + x2li - g54);
            xldot = xni + m.xfact;
            xnddt = m.d2201 * std::cos(x2omi + xli - g22) + m.d2211 * std::cos(xli - g22) +
                    m.d3210 * std::cos(xomi + xli - g32) + m.d3222 * std::cos(-xomi + xli - g32) +
                    m.d5220 * std::cos(xomi + xli - g52) + m.d5232 * std::cos(-xomi + xli - g52) +
                    2 * (m.d4410 * std::cos(x2omi + x2li - g44) + m.d4422 * std::cos(x2li - g44) +
                         m.d5421 * std::cos(xomi + x2li - g54) +
                         m.d5433 * std::cos(-xomi + x2li - g54));
            xnddt = xnddt * xldot;
        }
        // Tested after the derivatives, so that the remainder is expanded with those valid at
        // atime. For t = 2000 the loop steps to 720 and 1440 and leaves ft = 560; for t = -1000 it
        // steps to -720 and leaves -280.
        if (!(std::fabs(t - atime) >= kStep)) {  // also ends on a non-finite t
            ft = t - atime;
            break;
        }
        xli = xli + xldot * delt + xndt * kHalfStepSquared;
        xni = xni + xndt * delt + xnddt * kHalfStepSquared;
        atime = atime + delt;
    }
    // A Taylor expansion over the remainder, shorter than one step, gives the mean motion and
    // resonance angle at t.
    const double nm = xni + xndt * ft + xnddt * ft * ft * 0.5;
    const double xl = xli + xldot * ft + xndt * ft * ft * 0.5;
    // Solves the definition of xlamo for the mean anomaly, with node, perigee and Earth rotation
    // taken at t. Each branch has to mirror the combination chosen in deepSpaceInit.
    if (m.resonance != 1)
        mean.mm = xl - 2 * mean.nodem + 2 * theta;
    else
        mean.mm = xl - mean.nodem - mean.argpm + theta;
    mean.nm = no + (nm - no);
}

// Filled by position in propagate, and the order differs from that of Mean: the inclination and
// node come before the perigee here.
struct Periodic {
    double ep, inclp, nodep, argpp, mp;
};

// The lunar-solar periodic terms at t.
void deepSpacePeriodic(const Model& m, double t, Periodic& p) {
    // The body's mean anomaly is advanced to t and turned into an approximate true anomaly by the
    // term 2e sin(M), which for the Moon reaches about 0.11 radians or 6.3 degrees.
    double zm = m.zmos + kZns * t;
    double zf = zm + 2 * kZes * std::sin(zm);
    double sinzf = std::sin(zf);
    // By the double-angle formulas f2 is -cos(2 zf) / 4 and f3 is -sin(2 zf) / 4, so these terms
    // repeat twice per revolution of the body.
    double f2 = 0.5 * sinzf * sinzf - 0.25;
    double f3 = -0.5 * sinzf * std::cos(zf);
    const double ses = m.se2 * f2 + m.se3 * f3;
    const double sis = m.si2 * f2 + m.si3 * f3;
    const double sls = m.sl2 * f2 + m.sl3 * f3 + m.sl4 * sinzf;
    const double sghs = m.sgh2 * f2 + m.sgh3 * f3 + m.sgh4 * sinzf;
    const double shs = m.sh2 * f2 + m.sh3 * f3;
    zm = m.zmol + kZnl * t;
    zf = zm + 2 * kZel * std::sin(zm);
    sinzf = std::sin(zf);
    f2 = 0.5 * sinzf * sinzf - 0.25;
    f3 = -0.5 * sinzf * std::cos(zf);
    const double sel = m.ee2 * f2 + m.e3 * f3;
    const double sil = m.xi2 * f2 + m.xi3 * f3;
    const double sll = m.xl2 * f2 + m.xl3 * f3 + m.xl4 * sinzf;
    const double sghl = m.xgh2 * f2 + m.xgh3 * f3 + m.xgh4 * sinzf;
    const double shll = m.xh2 * f2 + m.xh3 * f3;
    const double pe = ses + sel;
    const double pinc = sis + sil;
    const double pl = sls + sll;
    double pgh = sghs + sghl;
    double ph = shs + shll;

    // The inclination is updated first because the sine and cosine below, and the choice of
    // branch, use the perturbed value.
    p.inclp += pinc;
    p.ep += pe;
    const double sinip = std::sin(p.inclp), cosip = std::cos(p.inclp);
    // The limit of 0.2 radians is about 11.5 degrees; above it the division by the sine is
    // harmless. A perturbed inclination that has become negative takes the other branch.
    if (p.inclp >= 0.2) {
        ph /= sinip;
        pgh -= cosip * ph;
        p.argpp += pgh;
        p.nodep += ph;
        p.mp += pl;
    } else {
        // Near the equator by the Lyddane form.
        const double sinop = std::sin(p.nodep), cosop = std::cos(p.nodep);
        // sin(i) sin(node) and sin(i) cos(node) stay well defined as the inclination goes to zero,
        // so the changes are applied to them and the node is recovered with atan2.
        double alfdp = sinip * sinop;
        double betdp = sinip * cosop;
        const double dalf = ph * cosop + pinc * cosip * sinop;
        const double dbet = -ph * sinop + pinc * cosip * cosop;
        alfdp += dalf;
        betdp += dbet;
        p.nodep = std::fmod(p.nodep, kTwoPi);
        double xls = p.mp + p.argpp + cosip * p.nodep;
        const double dls = pl + pgh - pinc * p.nodep * sinip;
        xls += dls;
        const double xnoh = p.nodep;
        p.nodep = std::atan2(alfdp, betdp);
        // atan2 returns values between -pi and pi; a whole turn is added or removed to stay near
        // the former node. From 6.2 to -0.07 the jump exceeds pi, so the node becomes about 6.213.
        if (std::fabs(xnoh - p.nodep) > kPi) p.nodep += p.nodep < xnoh ? kTwoPi : -kTwoPi;
        p.mp += pl;
        // The perigee takes what is left of the perturbed sum xls, so the mean anomaly and the
        // node have to be final before this line.
        p.argpp = xls - p.mp - cosip * p.nodep;
    }
}

}  // namespace

// Gives the state t minutes after the epoch, or before it for negative t, without changing the
// model. The stages run in order: secular drift and drag, lunar-solar terms, long-period terms,
// Kepler's equation, short-period terms, orientation. The failures detected on the way return
// before a position is computed.
TemeState propagate(const Model& m, double t) {
    TemeState out;
    if (m.initialFailure != Failure::None) {
        out.failure = m.initialFailure;
        return out;
    }
    const MeanElements& el = m.elements;
    const double bstar = el.bstar;

    // Secular gravity and drag.
    const double xmdf = el.meanAnomaly + m.mdot * t;
    const double argpdf = el.argPerigee + m.argpdot * t;
    const double nodedf = el.raan + m.nodedot * t;
    const double t2 = t * t;
    Mean mean{el.eccentricity, argpdf, el.inclination, nodedf + m.nodecf * t2, xmdf, m.meanMotion};
    // Three drag factors: tempa scales the square root of the axis, tempe is taken off the
    // eccentricity, and templ advances the mean longitude in units of the mean motion.
    double tempa = 1 - m.cc1 * t;
    double tempe = bstar * m.cc4 * t;
    double templ = m.t2cof * t2;
    if (!m.simple) {
        const double delomg = m.omgcof * t;
        const double delm = m.xmcof * (cube(1 + m.eta * std::cos(xmdf)) - m.delmo);
        const double temp = delomg + delm;
        // The same amount is added to the anomaly and taken from the perigee, so their sum, the
        // place along the orbit, is unchanged by this correction.
        mean.mm = xmdf + temp;
        mean.argpm = argpdf - temp;
        const double t3 = t2 * t, t4 = t3 * t;
        tempa = tempa - m.d2 * t2 - m.d3 * t3 - m.d4 * t4;
        // Uses the anomaly just corrected, so this has to follow its assignment.
        tempe = tempe + bstar * m.cc5 * (std::sin(mean.mm) - m.sinmao);
        templ = templ + m.t3cof * t3 + t4 * (m.t4cof + t * m.t5cof);
    }
    if (m.deepSpace) deepSpaceSecular(m, t, mean);

    // Written as a negated comparison so that NaN is rejected too; the tests below follow the same
    // pattern.
    if (!(mean.nm > 0)) {
        out.failure = Failure::MeanMotion;
        return out;
    }
    // Past the zero of the drag's polynomial the axis would grow again from nothing: the orbit
    // has decayed for good (the published model leaves these times undefined; its reference
    // output ends before them).
    if (t > m.endMinutes) {
        out.failure = m.endFailure;
        return out;
    }
    if (!(tempa > 0)) {
        out.failure = Failure::Decayed;
        return out;
    }
    // With tempa = 0.99 the axis shrinks to 0.9801 of its undragged value, and the mean motion
    // recomputed from it rises by about 3 percent.
    const double am = std::pow(kXke / mean.nm, kTwoThirds) * tempa * tempa;
    const double nm = kXke / std::pow(am, 1.5);
    double em = mean.em - tempe;
    // Drag can carry a nearly circular orbit slightly below zero eccentricity. Down to -0.001 this
    // is accepted and raised to 1e-6 below; anything lower, 1 or more, or NaN fails.
    if (!(em < 1 && em >= -0.001)) {
        out.failure = Failure::Eccentricity;
        return out;
    }
    if (em < 1.0e-6) em = 1.0e-6;
    mean.mm = mean.mm + m.meanMotion * templ;
    // The sum is formed before the angles are reduced, and the anomaly is then recovered as sum
    // minus perigee minus node, which keeps the three consistent while taking out whole turns.
    double xlm = mean.mm + mean.argpm + mean.nodem;
    mean.nodem = std::fmod(mean.nodem, kTwoPi);
    mean.argpm = std::fmod(mean.argpm, kTwoPi);
    xlm = std::fmod(xlm, kTwoPi);
    mean.mm = std::fmod(xlm - mean.argpm - mean.nodem, kTwoPi);

    // Lunar-solar periodics.
    Periodic p{em, mean.inclm, mean.nodem, mean.argpm, mean.mm};
    double sinip = std::sin(mean.inclm), cosip = std::cos(mean.inclm);
    double aycof = m.aycof, xlcof = m.xlcof;
    double con41 = m.con41, x1mth2 = m.x1mth2, x7thm1 = m.x7thm1;
    if (m.deepSpace) {
        deepSpacePeriodic(m, t, p);
        // A negative inclination describes the same plane as the positive one with the node half a
        // turn further on; the perigee goes back by the same half turn to leave the satellite
        // where it was.
        if (p.inclp < 0) {
            p.inclp = -p.inclp;
            p.nodep += kPi;
            p.argpp -= kPi;
        }
        if (p.ep < 0 || p.ep > 1) {
            out.failure = Failure::PerturbedEccentricity;
            return out;
        }
        // The constants made at initialisation hold for the epoch's inclination, so a deep-space
        // orbit recomputes them with the perturbed one. The formulas have to match those in
        // initialise.
        sinip = std::sin(p.inclp);
        cosip = std::cos(p.inclp);
        aycof = -0.5 * kJ3OverJ2 * sinip;
        const double cosipPlusOne = std::fabs(cosip + 1) > kSmall ? 1 + cosip : kSmall;
        xlcof = -0.25 * kJ3OverJ2 * sinip * (3 + 5 * cosip) / cosipPlusOne;
        const double cosisq = cosip * cosip;
        con41 = 3 * cosisq - 1;
        x1mth2 = 1 - cosisq;
        x7thm1 = 7 * cosisq - 1;
    }

    // Long-period periodics.
    const double axnl = p.ep * std::cos(p.argpp);
    double temp = 1 / (am * (1 - p.ep * p.ep));
    const double aynl = p.ep * std::sin(p.argpp) + temp * aycof;
    const double xl = p.mp + p.argpp + p.nodep + temp * xlcof * axnl;

    // Kepler's equation, with the step limited while far from the root.
    const double u = std::fmod(xl - p.nodep, kTwoPi);
    double eo1 = u, sineo1 = 0, coseo1 = 0;
    // The starting value serves only to enter the loop. At most ten Newton steps follow, ending
    // early when a correction falls below 1e-12; the sine and cosine kept are those from before
    // the last correction.
    double tem5 = 9999.9;
    for (int k = 1; std::fabs(tem5) >= 1.0e-12 && k <= 10; ++k) {
        sineo1 = std::sin(eo1);
        coseo1 = std::cos(eo1);
        tem5 = 1 - coseo1 * axnl - sineo1 * aynl;
        tem5 = (u - aynl * coseo1 + axnl * sineo1 - eo1) / tem5;
        if (std::fabs(tem5) >= 0.95) tem5 = tem5 > 0 ? 0.95 : -0.95;
        eo1 += tem5;
    }

    // Short-period preliminaries.
    const double ecose = axnl * coseo1 + aynl * sineo1;
    const double esine = axnl * sineo1 - aynl * coseo1;
    const double el2 = axnl * axnl + aynl * aynl;
    const double pl = am * (1 - el2);
    // Turns negative when the long-period terms push the squared eccentricity above 1. It has to
    // be tested before the square roots of pl and 1 - el2 are taken.
    if (!(pl >= 0)) {
        out.failure = Failure::SemiLatusRectum;
        return out;
    }
    // The distance, the radial speed and the transverse speed of the plain ellipse, before the
    // short-period corrections.
    const double rl = am * (1 - ecose);
    const double rdotl = std::sqrt(am) * esine / rl;
    const double rvdotl = std::sqrt(pl) / rl;
    const double betal = std::sqrt(1 - el2);
    temp = esine / (1 + betal);
    // Sine and cosine of the satellite's angle from the node; atan2 then finds the quadrant.
    const double sinu = am / rl * (sineo1 - aynl - axnl * temp);
    const double cosu = am / rl * (coseo1 - axnl + aynl * temp);
    double su = std::atan2(sinu, cosu);
    const double sin2u = (cosu + cosu) * sinu;
    const double cos2u = 1 - 2 * sinu * sinu;
    temp = 1 / pl;
    const double temp1 = 0.5 * kJ2 * temp;
    const double temp2 = temp1 * temp;

    // Short-period periodics.
    const double mrt = rl * (1 - 1.5 * temp2 * betal * con41) + 0.5 * temp1 * x1mth2 * cos2u;
    su = su - 0.25 * temp2 * x7thm1 * sin2u;
    const double xnode = p.nodep + 1.5 * temp2 * cosip * sin2u;
    const double xinc = p.inclp + 1.5 * temp2 * cosip * sinip * cos2u;
    const double mvt = rdotl - nm * temp1 * x1mth2 * sin2u / kXke;
    const double rvdot = rvdotl + nm * temp1 * (x1mth2 * cos2u + 1.5 * con41) / kXke;

    // Orientation.
    const double sinsu = std::sin(su), cossu = std::cos(su);
    const double snod = std::sin(xnode), cnod = std::cos(xnode);
    const double sini = std::sin(xinc), cosi = std::cos(xinc);
    // u is the unit vector towards the satellite and v the one perpendicular to it in the orbit
    // plane, along the motion. At su = 0 the satellite crosses the equator: uz is 0 and vz is the
    // sine of the inclination.
    const double xmx = -snod * cosi, xmy = cnod * cosi;
    const double ux = xmx * sinsu + cnod * cossu;
    const double uy = xmy * sinsu + snod * cossu;
    const double uz = sini * sinsu;
    const double vx = xmx * cossu - cnod * sinsu;
    const double vy = xmy * cossu - snod * sinsu;
    const double vz = sini * cossu;

    const double r = mrt * kEarthRadiusKm;
    out.positionKm = {r * ux, r * uy, r * uz};
    out.velocityKmPerS = {(mvt * ux + rvdot * vx) * kKmPerSecondPerUnit,
                          (mvt * uy + rvdot * vy) * kKmPerSecondPerUnit,
                          (mvt * uz + rvdot * vz) * kKmPerSecondPerUnit};
    // Unlike the earlier failures this one is set after the position and velocity are filled, so
    // the result carries both the state and the Decayed mark when the radius is below one earth
    // radius.
    if (mrt < 1) out.failure = Failure::Decayed;
    return out;
}

}  // namespace orbit::sgp4
