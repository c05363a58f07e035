/*
 * Holds wholePart and floorOf to std::trunc and std::floor, and truncToInteger to a plain cast,
 * over one shared list of probe values. probeValues builds that list anew for each caller. The
 * integer test skips the values too large for a defined cast, and the last test passes
 * out-of-range values and NaN by hand. NaN is kept out of the list because it equals nothing,
 * itself included, so EXPECT_EQ would fail on a right result.
 */
#include "orbit/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Values around every case the correction by one must get right: halves (which round to
// even), values just beside whole numbers, negative zero, the edge of exact integers and
// beyond, and the non-finite ones.
std::vector<long double> probeValues() {
    std::vector<long double> v = {0.0L,
                                  -0.0L,
                                  0.5L,
                                  -0.5L,
                                  1.5L,
                                  -1.5L,
                                  2.5L,
                                  -2.5L,
                                  0.49999999999999999997L,
                                  -0.49999999999999999997L,
                                  1e-4000L,
                                  -1e-4000L,
                                  0x1p63L,
                                  -0x1p63L,
                                  0x1p63L - 1,
                                  0x1p64L + 2,
                                  1e300L,
                                  -1e300L,
                                  std::numeric_limits<long double>::infinity(),
                                  -std::numeric_limits<long double>::infinity()};
    for (long double whole : {1.0L, 2.0L, 7.0L, 255.0L, 14631.0L, 722527.0L, 0x1p52L, 0x1p53L}) {
        for (long double sign : {1.0L, -1.0L}) {
            const long double w = sign * whole;
            v.push_back(w);
            v.push_back(std::nextafter(w, 0.0L));
            // w * 2 lies farther from zero for either sign, so this is the neighbour on the outer
            // side: just above 7, just below -7.
            v.push_back(std::nextafter(w, w * 2));
            v.push_back(w + 0.25L);
            v.push_back(w - 0.75L);
        }
    }
    // The factor is a rounded third, so every third product falls on or right beside a whole
    // number, the rest well between two.
    for (int i = -2000; i <= 2000; ++i) v.push_back(i * 0.3333333333333333333L);
    return v;
}

TEST(Rounding, EqualsTheLibraryForEveryValue) {
    for (const long double x : probeValues()) {
        SCOPED_TRACE(static_cast<double>(x));
        const long double t = orbit::wholePart(x), f = orbit::floorOf(x);
        EXPECT_EQ(t, std::trunc(x));
        // EXPECT_EQ takes -0 and 0 as equal, so the sign needs its own check: -0.5 must cut to -0.
        EXPECT_EQ(std::signbit(t), std::signbit(std::trunc(x)));
        EXPECT_EQ(f, std::floor(x));
        EXPECT_EQ(std::signbit(f), std::signbit(std::floor(x)));
    }
    const long double nan = std::numeric_limits<long double>::quiet_NaN();
    EXPECT_TRUE(std::isnan(orbit::wholePart(nan)));
    EXPECT_TRUE(std::isnan(orbit::floorOf(nan)));
}

TEST(Rounding, IntegersCutTowardZero) {
    for (const long double x : probeValues()) {
        // A cast beyond long long is undefined, so large values are left out; infinity fails the
        // comparison too.
        if (!(std::fabs(x) < 0x1p62L)) continue;
        SCOPED_TRACE(static_cast<double>(x));
        EXPECT_EQ(orbit::truncToInteger(x), (long long)x);
    }
}

// Whole numbers beyond long long, and NaN, are held to the ends or 0, never converted
// out of range.
TEST(Rounding, WholeNumbersOutOfRangeAreHeldToTheEnds) {
    constexpr long double kNan = std::numeric_limits<long double>::quiet_NaN();
    EXPECT_EQ(orbit::wholeToInteger(1e30L), std::numeric_limits<long long>::max());
    EXPECT_EQ(orbit::wholeToInteger(-1e30L), std::numeric_limits<long long>::min());
    EXPECT_EQ(orbit::wholeToInteger(kNan), 0);
    EXPECT_EQ(orbit::wholeToInteger(-12345), -12345);
    EXPECT_EQ(orbit::truncToInteger(kNan), 0);
    EXPECT_EQ(orbit::truncToInteger(-1e4000L), std::numeric_limits<long long>::min());
}

}  // namespace
