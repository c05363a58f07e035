#include "orbit/math_functions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "orbit/math_kernels.h"
#include "orbit_test_support.h"
#include "state/model_setup.h"

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// The library's values at the precision of long double (see librarySine).
long double libraryArcsine(long double x) {
    if constexpr (orbit::kLongDoubleIsDouble) return std::asin(double(x));
    return std::asin(x);
}
long double libraryArccosine(long double x) {
    if constexpr (orbit::kLongDoubleIsDouble) return std::acos(double(x));
    return std::acos(x);
}

#define SKIP_UNLESS_EXTENDED_ROUTINES() \
    if (!orbit::kExtendedRoutines)      \
    GTEST_SKIP() << "long double is not the x87's extended real: the library's functions run"

// Both tables come straight from their factories, so comparing them needs no program state and no
// selection.
struct Variants {
    orbit::MathFunctions copro = orbit::coprocessorMathFunctions();
    orbit::MathFunctions software = orbit::softwareMathFunctions();
};

TEST(MathFunctions, BothVariantsAgree) {
    const Variants v;
    for (long double x : {-3.0L, -1.0L, -0.5L, 0.0L, 0.3L, 1.0L, 2.5L, 6.2L}) {
        SCOPED_TRACE(double(x));
        EXPECT_NEAR(double(v.copro.sine(x)), double(v.software.sine(x)), 1e-15);
        EXPECT_NEAR(double(v.copro.cosine(x)), double(v.software.cosine(x)), 1e-15);
        EXPECT_NEAR(double(v.copro.arctangent(x)), double(v.software.arctangent(x)), 1e-15);
        long double s1 = 0, c1 = 0, s2 = 0, c2 = 0;
        v.copro.sineCosine(x, s1, c1);
        v.software.sineCosine(x, s2, c2);
        EXPECT_NEAR(double(s1), double(s2), 1e-15);
        EXPECT_NEAR(double(c1), double(c2), 1e-15);
    }
    for (long double x : {-1.0L, -0.99L, -0.5L, 0.0L, 0.7L, 1.0L}) {
        SCOPED_TRACE(double(x));
        EXPECT_NEAR(double(v.copro.arcsine(x)), double(libraryArcsine(x)), 1e-15);
        EXPECT_NEAR(double(v.software.arcsine(x)), double(libraryArcsine(x)), 1e-15);
        EXPECT_NEAR(double(v.copro.arccosine(x)), double(libraryArccosine(x)), 1e-15);
        EXPECT_NEAR(double(v.software.arccosine(x)), double(libraryArccosine(x)), 1e-15);
    }
    EXPECT_NEAR(double(v.copro.pi()), double(v.software.pi()), 1e-15);
}

TEST(MathFunctions, ArcsineAndArccosineAreExactAtTheEnds) {
    const Variants v;
    for (const orbit::MathFunctions* m : {&v.copro, &v.software}) {
        EXPECT_NEAR(double(m->arccosine(-1)), double(kPi), 1e-15);
        // Exactly 0, with no rounding residue allowed.
        EXPECT_EQ(m->arccosine(1), 0);
        EXPECT_NEAR(double(m->arcsine(1)), double(kPi / 2), 1e-15);
        EXPECT_NEAR(double(m->arcsine(-1)), double(-kPi / 2), 1e-15);
        // A ratio that rounding pushed just past 1 still gives the end value, not NaN.
        EXPECT_NEAR(double(m->arcsine(1 + 1e-18L)), double(kPi / 2), 1e-15);
        // The excess of 1e-18 exists only in an extended long double, whose spacing just above 1
        // is about 1.1e-19; a double would round it back to 1 and test nothing.
        EXPECT_NEAR(double(m->arccosine(-1 - 1e-18L)), double(kPi), 1e-15);
    }
}

TEST(MathFunctions, SelectionFollowsTheCoprocessorSwitch) {
    orbit_test::OrbitState o;
    o.s.settings.copro387 = false;
    orbit::selectMathFunctions(o.s);
    EXPECT_EQ(o.s.math.pi(), orbit::kSoftwarePi);
    o.s.settings.copro387 = true;
    orbit::selectMathFunctions(o.s);
    EXPECT_EQ(o.s.math.pi(), kPi);
}

TEST(MathFunctions, AnUnsetTableIsInstalledOnFirstUse) {
    platform::HeadlessPlatform p;
    state::ProgramState s(p);
    // The state must start with an empty table, or the check below would not show that
    // mathFunctions fills it.
    ASSERT_EQ(s.math.sine, nullptr);
    EXPECT_NEAR(double(orbit::mathFunctions(s).sine(kPi / 2)), 1.0, 1e-15);
}

TEST(FullCircleAngle, CoversEveryQuadrantAndAxis) {
    struct Case {
        long double y, x, degrees;
    };
    // The angle runs from 0 up to, but not including, a full circle: (-1, -1) gives 225 degrees,
    // not -135. The origin gives 90. For y = -1e-30 the true angle lies so little below 360
    // degrees that it would round to the full circle; the result must be 0 instead.
    const Case cases[] = {
        {0, 1, 0},     {1, 1, 45},   {1, 0, 90},   {1, -1, 135}, {0, -1, 180},
        {-1, -1, 225}, {-1, 0, 270}, {-1, 1, 315}, {0, 0, 90},   {-1e-30L, 1, 0},
    };
    const Variants v;
    for (const orbit::MathFunctions* m : {&v.copro, &v.software}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(double(c.y)) + "," + std::to_string(double(c.x)));
            const long double a = orbit::fullCircleAngle(*m, c.y, c.x);
            EXPECT_NEAR(double(a * orbit::kRadToDeg), double(c.degrees), 1e-9);
            EXPECT_GE(a, 0);
            // The bound uses the table's own pi, since the two variants hold it to different
            // precision.
            EXPECT_LT(a, 2 * m->pi());
        }
    }
}

}  // namespace

namespace {

// The coprocessor variant's sine, cosine and arctangents against the library, to long double
// precision; its pi is the processor's, so that its arccosine and angles round the circle hold
// it too.
TEST(MathFunctions, CoprocessorVariantHoldsLongDoublePrecision) {
    SKIP_UNLESS_EXTENDED_ROUTINES();
    const orbit::MathFunctions m = orbit::coprocessorMathFunctions();
    constexpr long double kRelative = 4e-19L;
    const auto near = [](long double got, long double want, long double scale) {
        return std::fabs(got - want) <= kRelative * std::max(scale, std::fabs(want));
    };
    EXPECT_EQ(m.pi(), kPi);
    for (long double x = -40; x <= 40; x += 0.0123L) {
        long double s = 0, c = 0;
        m.sineCosine(x, s, c);
        ASSERT_TRUE(near(s, std::sin(x), 1)) << double(x);
        ASSERT_TRUE(near(c, std::cos(x), 1)) << double(x);
        ASSERT_TRUE(near(m.sine(x), s, 1) && near(m.cosine(x), c, 1)) << double(x);
        ASSERT_TRUE(near(m.arctangent(x), std::atan(x), 0)) << double(x);
    }
    // Near 1, 1 - x^2 loses digits of the arccosine's small result: there it holds to an
    // extended real's units of the circle.
    for (long double x = -1; x <= 1; x += 0.000731L) {
        ASSERT_TRUE(near(m.arcsine(x), std::asin(x), 0)) << double(x);
        ASSERT_TRUE(near(m.arccosine(x), std::acos(x), 1)) << double(x);
    }
    for (long double x : {-1.0L, -0.5L, 0.0L, 0.5L, 1.0L}) {
        ASSERT_TRUE(near(m.arcsine(x), std::asin(x), 0)) << double(x);
        ASSERT_TRUE(near(m.arccosine(x), std::acos(x), 0)) << double(x);
    }
    for (long double angle = 0; angle < 2 * kPi; angle += 0.00917L) {
        const long double y = 6378.135L * std::sin(angle), x = 6378.135L * std::cos(angle);
        long double want = std::atan2(y, x);
        if (want < 0) want += 2 * kPi;
        ASSERT_TRUE(near(orbit::fullCircleAngle(m, y, x), want, 1)) << double(angle);
    }
}

// The software routines against the library over many arguments, to long double precision.
TEST(MathFunctions, SoftwareRoutinesHoldLongDoublePrecision) {
    SKIP_UNLESS_EXTENDED_ROUTINES();
    const orbit::MathFunctions m = orbit::softwareMathFunctions();
    constexpr long double kRelative = 4e-19L;
    const auto near = [](long double got, long double want, long double scale) {
        return std::fabs(got - want) <= kRelative * std::max(scale, std::fabs(want));
    };
    for (long double x = -40; x <= 40; x += 0.0123L) {
        long double s = 0, c = 0;
        m.sineCosine(x, s, c);
        ASSERT_TRUE(near(s, std::sin(x), 1)) << double(x);
        ASSERT_TRUE(near(c, std::cos(x), 1)) << double(x);
        ASSERT_TRUE(near(m.sine(x), s, 1)) << double(x);
        ASSERT_TRUE(near(m.arctangent(x), std::atan(x), 0)) << double(x);
        ASSERT_TRUE(near(m.arctangent(x / 40), std::atan(x / 40), 0)) << double(x);
    }
    for (long double x = -0.9999L; x < 1; x += 0.000731L) {  // the ends give the table's pi
        ASSERT_TRUE(near(m.arcsine(x), std::asin(x), 0)) << double(x);
        // pi / 2 minus an arctangent, with the variant's pi of double precision.
        ASSERT_NEAR(double(m.arccosine(x)), double(std::acos(x)), 1e-15) << double(x);
    }
    // Angles of points all round the circle, at the sizes the model meets (the ratio's
    // arctangent is taken without forming the quotient).
    // Also sizes beyond a double's range, whose index the extended quotient gives.
    for (long double size : {1e-3L, 1.0L, 6378.135L, 4.2e4L, 1e-320L, 1e320L}) {
        for (long double angle = 0; angle < 2 * kPi; angle += 0.00917L) {
            const long double y = size * std::sin(angle), x = size * std::cos(angle);
            long double want = std::atan2(y, x);
            if (want < 0) want += 2 * kPi;
            const long double got = orbit::fullCircleAngle(m, y, x);
            // Beyond the first quadrant the variant's pi of double precision is added.
            if (x > 0 && y >= 0)
                ASSERT_TRUE(near(got, want, 1)) << double(angle);
            else
                ASSERT_NEAR(double(got), double(want), 2e-15) << double(angle);
        }
    }
    for (long double x : {1e-30L, -1e-12L, 0.0625L, 0.99999L, 1.00001L, 1e30L, -1e300L, 1e4000L,
                          -1e-4000L, 1.0L / 128, 63.5L / 64, 0.5L + 1.0L / 128}) {
        EXPECT_TRUE(near(m.arctangent(x), std::atan(x), 0)) << double(x);
        EXPECT_TRUE(near(m.sine(x), std::sin(x), 1)) << double(x);
    }
    EXPECT_TRUE(std::isnan(m.arctangent(std::numeric_limits<long double>::quiet_NaN())));
    // The ratio 0 / 0 has no angle: NaN, not a table index of one.
    EXPECT_TRUE(std::isnan(orbit::software_math::arctangentOfRatio(0, 0)));
    EXPECT_TRUE(std::isnan(
        orbit::software_math::arctangentOfRatio(1, std::numeric_limits<long double>::quiet_NaN())));
    EXPECT_NEAR(double(m.arctangent(std::numeric_limits<long double>::infinity())), double(kPi / 2),
                1e-18);
}

}  // namespace

namespace {

// Sine and cosine beyond the model's everyday arguments: over the whole range the reduction
// takes (a million radians), just below and at its limit, where the library takes over.
TEST(MathFunctions, SineAndCosineHoldUpToAndAtTheReductionLimit) {
    SKIP_UNLESS_EXTENDED_ROUTINES();
    constexpr long double kLimit = orbit::software_math::kReductionLimit;
    constexpr long double kAbsolute = 6e-19L;
    std::vector<long double> arguments;
    for (long double x = 40; x < kLimit; x *= 1.0137L) arguments.insert(arguments.end(), {x, -x});
    // Points next to multiples of the table's step and of pi, where the rest is smallest.
    for (long double k : {1e3L, 1e5L, 3.1e7L, 4.0743e7L}) {
        const long double x = k * (kPi / 128);
        arguments.insert(arguments.end(), {x, std::nextafter(x, 0.0L), -x});
    }
    for (long double x :
         {std::nextafter(kLimit, 0.0L), kLimit, -kLimit, std::nextafter(-kLimit, 0.0L),
          std::nextafter(kLimit, 2 * kLimit), 1e7L, 1e18L, 1e300L})
        arguments.push_back(x);
    const Variants v;
    for (const orbit::MathFunctions* m : {&v.copro, &v.software}) {
        for (long double x : arguments) {
            long double s = 0, c = 0;
            m->sineCosine(x, s, c);
            ASSERT_NEAR(double(s - std::sin(x)) * 1e18, 0, double(kAbsolute * 1e18)) << double(x);
            ASSERT_NEAR(double(c - std::cos(x)) * 1e18, 0, double(kAbsolute * 1e18)) << double(x);
        }
    }
    // At and beyond the limit the library's values themselves.
    long double s = 0, c = 0;
    orbit::software_math::sineCosine(kLimit, s, c);
    EXPECT_EQ(s, std::sin(kLimit));
    EXPECT_EQ(c, std::cos(kLimit));
}

}  // namespace
