#include "textui/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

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
        {-0.001L, 6, 2, " -0.00"},  // a negative value keeps its sign when it rounds to zero
        {-0.04L, 6, 1, "  -0.0"},     {-0.0L, 4, 1, " 0.0"},  // a zero of either sign has none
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
        // snprintf rounds ties to even; a value exactly on a tie is rare among these.
        const long double scaled = std::fabs(value) * std::pow(10.0L, decimals);
        if (std::fabs(scaled - std::floor(scaled) - 0.5L) < 1e-4L) continue;
        ASSERT_EQ(textui::fixed(value, 0, decimals), printed) << double(value) << ":" << decimals;
    }
}

// The short road of fixed must give the text of the full decimal expansion for every value:
// ties of every kind (exact, just beside, after the scaling's rounding), negative values that
// round to zero, values beside powers of ten, large and tiny magnitudes, widths of every size.
std::vector<long double> fixedProbeValues() {
    std::vector<long double> v = {0.0L,  -0.0L,   0.5L,    -0.5L,   1.5L,     2.5L,   -2.5L,
                                  0.05L, 0.005L,  -0.005L, 0.125L,  -0.125L,  1.005L, 2.675L,
                                  1e-7L, -4e-7L,  1e14L,   1e15L,   -1e15L,   9e15L,  1e19L,
                                  1e20L, 123.45L, -0.049L, 359.95L, 999999.5L};
    for (int e = -7; e <= 16; ++e) {
        const long double p = std::pow(10.0L, e);
        for (const long double x : {p, std::nextafter(p, 0.0L), std::nextafter(p, 2 * p)}) {
            v.push_back(x);
            v.push_back(-x);
        }
        // Just below and above the halves that round a 9 up to the next power.
        for (const long double half : {p - p / 20, p - p / 200, p - p / 2000000}) {
            v.push_back(half);
            v.push_back(std::nextafter(half, 0.0L));
            v.push_back(std::nextafter(half, 2 * p));
            v.push_back(-half);
        }
    }
    // Exact and near ties at every number of decimals: (k + 1/2) / 10^d and its neighbours.
    for (int d = 0; d <= 8; ++d) {
        const long double scale = std::pow(10.0L, d);
        for (long double k : {0.0L, 1.0L, 2.0L, 12.0L, 99.0L, 359.0L, 12345.0L, 99999999.0L}) {
            const long double tie = (k + 0.5L) / scale;
            for (const long double x :
                 {tie, std::nextafter(tie, 0.0L), std::nextafter(tie, 1e30L),
                  std::nextafter(std::nextafter(tie, 0.0L), 0.0L), tie * (1 + 1e-18L),
                  tie * (1 - 1e-18L), tie + 1e-7L / scale, tie - 1e-7L / scale, tie + 1e-6L / scale,
                  tie - 1e-6L / scale, tie + 3e-6L / scale, tie - 3e-6L / scale}) {
                v.push_back(x);
                v.push_back(-x);
            }
        }
    }
    // Beside ties of large scaled values, where a double's rounding errors come nearest to
    // the tie margin.
    for (int d = 0; d <= 6; ++d) {
        const long double scale = std::pow(10.0L, d);
        for (long double k = 1073741000; k < 1073741800; k += 37) {
            for (int j = -8; j <= 8; ++j) {
                const long double x = (k + 0.5L + j * 5e-8L) / scale;
                v.push_back(x);
                v.push_back(-x);
            }
        }
    }
    // The edge between double and extended precision, 2^31 after the scaling.
    for (int d = 0; d <= 6; ++d) {
        const long double edge = 0x1p31L / std::pow(10.0L, d);
        for (const long double x : {edge, std::nextafter(edge, 0.0L), std::nextafter(edge, 1e30L),
                                    edge - 0.5L / std::pow(10.0L, d)}) {
            v.push_back(x);
            v.push_back(-x);
        }
    }
    // Values with many fraction digits over the magnitudes of the screens and beyond.
    std::uint64_t x = 0x9E3779B97F4A7C15ULL;
    for (int i = 0; i < 60000; ++i) {
        x ^= x << 13, x ^= x >> 7, x ^= x << 17;
        const long double unit = static_cast<long double>(x >> 1) / 0x1p63L - 0.5L;
        v.push_back(unit * std::pow(10.0L, int(x % 23) - 6));
    }
    return v;
}

TEST(NumberText, FixedEqualsTheExactExpansionForEveryValueAndWidth) {
    constexpr int kWidths[] = {0, 1, 4, 7, 12, 25};
    const std::vector<long double> values = fixedProbeValues();
    for (std::size_t i = 0; i < values.size(); ++i) {
        const long double value = values[i];
        for (int decimals = -1; decimals <= 8; ++decimals) {
            const int width = kWidths[(i + std::size_t(decimals + 1)) % std::size(kWidths)];
            const std::string exact = textui::exactFixed(value, width, decimals);
            ASSERT_EQ(textui::fixed(value, width, decimals), exact)
                << std::scientific << double(value) << " " << width << ":" << decimals;
            std::string appended = "ab";
            textui::appendFixed(appended, value, width, decimals);
            ASSERT_EQ(appended, "ab" + exact);
        }
    }
}
