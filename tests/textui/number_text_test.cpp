#include "textui/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

TEST(NumberText, FixedIsRightAlignedAndRoundedLikePascalStr) {
    struct Case {
        long double value;
        int width, decimals;
        const char* expected;
    };
    const Case cases[] = {
        {3.14159L, 7, 2, "   3.14"},  {2.5L, 3, 0, "  3"},      // half away from zero
        {-2.5L, 3, 0, " -3"},         {0.125L, 5, 2, " 0.13"},  // an exact tie
        {1.005L, 5, 2, " 1.00"},    // 1.005 is stored just below the tie
        {9.999L, 4, 2, "10.00"},    // needs more room and takes it
        {-0.001L, 6, 2, "  0.00"},  // no sign for a value that rounds to zero
        {-12.3456L, 0, 3, "-12.346"}, {359.99L, 5, 1, "360.0"},
        {0, 5, 0, "    0"},           {123456789.0L, 3, 0, "123456789"},
        {7.0L, 6, -1, "     7"},      {1e20L, 0, 0, "100000000000000000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(textui::fixed(c.value, c.width, c.decimals), c.expected)
            << double(c.value) << ":" << c.width << ":" << c.decimals;
}

TEST(NumberText, FixedShowsValuesThatAreNotNumbers) {
    EXPECT_EQ(textui::fixed(std::numeric_limits<long double>::quiet_NaN(), 5, 1), "  NAN");
    EXPECT_EQ(textui::fixed(-std::numeric_limits<long double>::infinity(), 5, 1), " -INF");
}

TEST(NumberText, IntegersDigitsAndPadding) {
    EXPECT_EQ(textui::integerText(42, 5), "   42");
    EXPECT_EQ(textui::integerText(-7), "-7");
    EXPECT_EQ(textui::integerText(123456, 3), "123456");
    EXPECT_EQ(textui::twoDigits(0), "00");
    EXPECT_EQ(textui::twoDigits(9), "09");
    EXPECT_EQ(textui::twoDigits(10), "10");
    EXPECT_EQ(textui::twoDigits(123), "123");
    EXPECT_EQ(textui::padRight("AO-7", 6), "AO-7  ");
    EXPECT_EQ(textui::padRight("OSCAR 10 LONG", 11), "OSCAR 10 LO");
    EXPECT_EQ(textui::padRight("x", 0), "");
}

// Values far from a tie are rounded without printing their exact expansion; those results
// must equal the exact ones.
TEST(NumberText, FixedGivesTheExactDigitsForManyValues) {
    std::uint64_t x = 88172645463325252ULL;
    for (int i = 0; i < 200000; ++i) {
        x ^= x << 13, x ^= x >> 7, x ^= x << 17;
        const int decimals = int(x % 5);
        const long double value =
            (static_cast<long double>(x >> 11) / static_cast<long double>(1ULL << 53) - 0.5L) *
            std::pow(10.0L, int((x >> 3) % 9));
        char text[256];
        std::snprintf(text, sizeof text, "%.*Lf", decimals, value);
        std::string printed = text;
        if (printed.find_first_not_of("-0.") == std::string::npos && printed[0] == '-')
            printed.erase(0, 1);  // no sign for a value that rounds to zero
        // snprintf rounds ties to even; a value exactly on a tie is rare among these.
        const long double scaled = std::fabs(value) * std::pow(10.0L, decimals);
        if (std::fabs(scaled - std::floor(scaled) - 0.5L) < 1e-4L) continue;
        ASSERT_EQ(textui::fixed(value, 0, decimals), printed) << double(value) << ":" << decimals;
    }
}
