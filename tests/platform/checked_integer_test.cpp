// Reals to integers without undefined conversions: out of range and NaN are caught (the
// sanitizer build reports any conversion that is not caught).
#include "platform/checked_integer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr long double kNan = std::numeric_limits<long double>::quiet_NaN();
constexpr long double kInf = std::numeric_limits<long double>::infinity();

// The fraction is cut toward zero before the range counts: -32768.5 still fits as -32768, while
// 32768 does not. Where nothing fits, clampedInteger gives the nearer end, and 0 for NaN, which
// has no nearer end.
TEST(CheckedInteger, OnlyValuesTheTypeHolds) {
    struct Case {
        long double value;
        std::optional<std::int16_t> asShort;
        std::int16_t clamped;
    } cases[] = {
        {12.9L, 12, 12},
        {-12.9L, -12, -12},
        {32767.99L, 32767, 32767},
        {-32768.5L, -32768, -32768},
        {32768, std::nullopt, 32767},
        {-1e30L, std::nullopt, -32768},
        {kInf, std::nullopt, 32767},
        {-kInf, std::nullopt, -32768},
        {kNan, std::nullopt, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::integerIfInRange<std::int16_t>(c.value), c.asShort) << double(c.value);
        EXPECT_EQ(platform::clampedInteger<std::int16_t>(c.value), c.clamped) << double(c.value);
    }
    constexpr long long kMax = std::numeric_limits<long long>::max();
    // 2^63 is one more than the largest long long. The next line's 2^63 - 1 stays exact only with
    // a mantissa of at least 63 bits; as a double it would round up to 2^63.
    EXPECT_EQ(platform::integerIfInRange<long long>(0x1p63L), std::nullopt);
    EXPECT_EQ(platform::integerIfInRange<long long>(0x1p63L - 1), kMax);
    EXPECT_EQ(platform::clampedInteger<long long>(1e30L), kMax);
}

}  // namespace
