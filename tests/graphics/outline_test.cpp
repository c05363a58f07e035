// Footprint and terminator outlines, and their edge cases.
#include "graphics/outline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

constexpr long double kDeg = std::numbers::pi_v<long double> / 180;

TEST(Outline, SatelliteAt800KmOverTheEquator) {
    // Distances count from the Earth's centre. cos(beta) = 6378.135 / 7178.135 = 0.8886, so the
    // circle has a radius of 27.31 degrees. The 50th of 100 points lies due south and the last due
    // north, so both extremes are met.
    const auto points = graphics::computeOutline(0, 0, 800 + 6378.135L, 100);
    ASSERT_EQ(points.size(), 100u);
    // Start values in radians beyond any latitude, so the first point replaces both.
    long double south = 10, north = -10;
    for (const auto& p : points)
        south = std::min(south, p.latitude), north = std::max(north, p.latitude);
    EXPECT_NEAR(double(north / kDeg), 27.31, 0.01);
    EXPECT_NEAR(double(south / kDeg), -27.31, 0.01);
    // The last point is due north of the sub-point.
    EXPECT_NEAR(double(points.back().longitude), 0, 1e-12);
    EXPECT_NEAR(double(points.back().latitude / kDeg), 27.31, 0.01);
}

TEST(Outline, CircleAroundThePoleTurnsThePointsBeyondIt) {
    // Latitude 80 with a radius of 20 degrees: the distance that gives beta = 20 degrees.
    const long double phi = 80 * kDeg;
    // The Earth's radius at latitude phi: the two factors add up to 1 at the equator, and at 80
    // degrees the formula gives about 6357.4 km, which makes the distance about 6765 km.
    const long double radius =
        6378.135L * (0.9983230480279045L + 0.0016769519720955192L * std::cos(2 * phi));
    const long double distance = radius / std::cos(20 * kDeg);
    const int n = 240;
    const auto points = graphics::computeOutline(0, phi, distance, n);
    ASSERT_EQ(points.size(), std::size_t(n));
    for (int k = 1; k <= n; ++k) {
        const long double theta = k * 360.0L / n;  // degrees
        const auto& p = points[std::size_t(k - 1)];
        // A point is 90 degrees of longitude away where cos(theta) = tan(10) / tan(20) = 0.4845,
        // that is at 61.02 degrees either side of north.
        const bool beyond = theta < 61.02L || 360 - theta < 61.02L;
        const bool nearLimit = std::fabs(theta - 61.02L) < 1 || std::fabs(360 - theta - 61.02L) < 1;
        // Rounding could tip a point right at the limit either way; with steps of 1.5 degrees this
        // skips theta 61.5 and 298.5 only.
        if (nearLimit) continue;
        // Points beyond the pole lie on the far side of the globe: |longitude| above 90 degrees.
        EXPECT_EQ(std::fabs(p.longitude) > 90 * kDeg, beyond) << theta;
    }
}

TEST(Outline, NoOutlineWithoutABodyAboveTheSurface) {
    struct Case {
        long double distanceKm;
        const char* what;
    } cases[] = {
        {6378.135L, "height 0 over the equator: the circle has no radius"},
        {6378.135L - 50, "decayed, negative height"},
        {0, "at the centre"},
        {-1e30L, "far below"},
        {std::numeric_limits<long double>::quiet_NaN(), "not a number"},
    };
    // Latitude 0 makes the radius 6378.135 km, so the first case has height 0.
    for (const auto& c : cases)
        EXPECT_TRUE(graphics::computeOutline(0.3L, 0, c.distanceKm, 50).empty()) << c.what;
    EXPECT_TRUE(graphics::computeOutline(std::numeric_limits<long double>::infinity(), 0, 7000, 50)
                    .empty());
}

TEST(Outline, ExtremeInputsGiveOnlyFinitePointsOnTheMap) {
    struct Case {
        long double lon, lat, distance;
    } cases[] = {
        {0, 90 * kDeg, 7000},
        {3, -90 * kDeg, 7000},
        {0, 0, 1e30L},
        {1, 89.999L * kDeg, 6378.2L},
        {-3.14L, 0.5L, 6378.135L * 1.0000001L},
        {std::numbers::pi_v<long double>, 0.01L, 42164},
    };
    for (const auto& c : cases) {
        for (const auto& p : graphics::computeOutline(c.lon, c.lat, c.distance, 255)) {
            // ASSERT comes before outlinePixel, so a point that isn't finite is never turned into
            // a pixel.
            ASSERT_TRUE(std::isfinite(p.longitude) && std::isfinite(p.latitude));
            const auto pixel = graphics::outlinePixel(p);
            EXPECT_TRUE(pixel.x >= 10 && pixel.x <= 610 && pixel.y >= 5 && pixel.y <= 355);
        }
    }
    EXPECT_EQ(graphics::computeOutline(0, 0, 7000, 1000).size(), 255u);  // at most 255 points
    EXPECT_TRUE(graphics::computeOutline(0, 0, 7000, -5).empty());
}

TEST(Outline, MilesAreTakenBackToKilometres) {
    EXPECT_NEAR(double(graphics::kilometres(497.2032L, true)), 800, 1e-9);
    EXPECT_EQ(graphics::kilometres(800, false), 800);
    int calls = 0;
    // 52 points bring 10 calls, which fits one call after each full five points.
    graphics::computeOutline(0, 0, 7178, 52, [&calls] { ++calls; });
    EXPECT_EQ(calls, 10);
}

TEST(Outline, PixelsOfTheCornersAndTheCentre) {
    constexpr long double pi = std::numbers::pi_v<long double>;
    // 300 pixels stand for pi of longitude and 175 for pi / 2 of latitude, with y growing
    // southwards.
    EXPECT_EQ(graphics::outlinePixel({0, 0}), (platform::PixelPoint{310, 180}));
    EXPECT_EQ(graphics::outlinePixel({-pi, pi / 2}), (platform::PixelPoint{10, 5}));
    EXPECT_EQ(graphics::outlinePixel({pi, -pi / 2}), (platform::PixelPoint{610, 355}));
}

}  // namespace
