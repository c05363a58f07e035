/*
 * Checks that roundToReal48 rounds to the nearest number with 40 significant bits and leaves
 * values that already fit unchanged.
 */
#include "orbit/real48.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(Real48, KeepsFortyMantissaBits) {
    // 14631.123456789: 2^13 <= value < 2^14, so the last kept bit is 2^-26 day (about 1.3 ms).
    const long double value = 14631.123456789L;
    const long double rounded = orbit::roundToReal48(value);
    const long double ulp = std::ldexp(1.0L, 14 - 40);
    EXPECT_LE(std::fabs(rounded - value), ulp / 2);
    EXPECT_EQ(std::fmod(rounded / ulp, 1.0L), 0);
    EXPECT_EQ(orbit::roundToReal48(rounded), rounded);
}

TEST(Real48, ValuesThatFitStayExact) {
    // The last value is 2^40 - 1, the largest whole number whose 40 bits are all set.
    for (long double v : {0.0L, 1.0L, -2.5L, 14631.5L, 14631.0L + 1.0L / 1024, 1099511627775.0L}) {
        EXPECT_EQ(orbit::roundToReal48(v), v);
    }
}

TEST(Real48, RoundsToTheNearest) {
    const long double one = 1.0L;
    // From 1 to 2 the step is 2^-39; 0.6 of it rounds up and 0.4 down.
    const long double halfUlp = std::ldexp(1.0L, -40);
    EXPECT_EQ(orbit::roundToReal48(one + 0.6L * 2 * halfUlp), one + 2 * halfUlp);
    EXPECT_EQ(orbit::roundToReal48(one + 0.4L * 2 * halfUlp), one);
    EXPECT_EQ(orbit::roundToReal48(-(one + 0.6L * 2 * halfUlp)), -(one + 2 * halfUlp));
}

}  // namespace
