#include "platform/whole_pixels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Each whole number is the library's of the extended value, also just beside a whole number,
// where rounding to a double reaches it.
TEST(WholePixels, AreTheLibrarysOfTheExtendedValue) {
    std::vector<long double> values = {0, -0.0L, 0.5L, -0.5L, 359.999L, 600, -1, 1e9L, -1e9L};
    for (const long double whole : {1.0L, 13.0L, 300.0L, 611.0L, 123456789.0L, -7.0L, -355.0L}) {
        for (const long double toward : {0.0L, 2 * whole}) {
            long double x = whole;
            for (int step = 0; step < 3; ++step) {
                values.push_back(x);
                x = std::nextafter(x, toward);
            }
        }
    }
    for (const long double x : values) {
        EXPECT_EQ(platform::truncatedWhole(x), (long long)std::trunc(x)) << double(x);
        EXPECT_EQ(platform::floorWhole(x), (long long)std::floor(x)) << double(x);
        EXPECT_EQ(platform::ceilWhole(x), (long long)std::ceil(x)) << double(x);
    }
}

}  // namespace
