/*
 * Checks the great-circle distance on a sphere of radius 6372 km, taking longitude before
 * latitude, in degrees, and returning kilometres or miles. The expected values are worked out from
 * the same radius and the factor 0.621504, so a change to either constant fails here.
 */
#include "geo/great_circle.h"

#include <gtest/gtest.h>

namespace {

struct DistanceCase {
    long double lon1, lat1, lon2, lat2;
    bool miles;
    double expected;
    double tolerance;
};

TEST(GreatCircleDistance, KnownDistances) {
    const long double pi = 3.141592653589793238L;
    // Antipodes lie half a circumference apart, 6372 * pi or about 20018 km; equal points must
    // give 0, and a NaN would fail as well.
    const DistanceCase cases[] = {
        {10, 50, 10, 50, false, 0.0, 1e-9},
        {0, 0, 180, 0, false, double(6372.0L * pi), 1e-6},
        {0, 0, 180, 0, true, double(6372.0L * pi * 0.621504L), 1e-6},
        {0, 90, 0, -90, false, double(6372.0L * pi), 1e-6},
        {0, 0, 90, 0, false, double(6372.0L * pi / 2), 1e-6},
        // Hamburg to Munich, about 612 km on this sphere.
        {9.99L, 53.55L, 11.58L, 48.14L, false, 611.5, 2.0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(double(geo::greatCircleDistance(c.lon1, c.lat1, c.lon2, c.lat2, c.miles)),
                    c.expected, c.tolerance);
}

TEST(GreatCircleDistance, HundredKilometresShowAsMiles) {
    // 100 km along the equator.
    const long double lon = 100.0L / 6372.0L * 57.29577951308232L;
    EXPECT_NEAR(double(geo::greatCircleDistance(0, 0, lon, 0, true)), 62.1504, 1e-6);
}

TEST(GreatCircleDistance, IsSymmetric) {
    EXPECT_NEAR(double(geo::greatCircleDistance(-73.9L, 40.7L, 151.2L, -33.9L, false)),
                double(geo::greatCircleDistance(151.2L, -33.9L, -73.9L, 40.7L, false)), 1e-9);
}

}  // namespace
