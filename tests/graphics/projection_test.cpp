// Map and sky projections, with the inputs of WELT.MAP and umgebung.dat held to the picture.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graphics/map_projection.h"

namespace {

using graphics::PixelPoint;
constexpr float kFloatMax = std::numeric_limits<float>::max();
constexpr long double kNan = std::numeric_limits<long double>::quiet_NaN();

// Every pixel on a whole degree gives that degree exactly, and projects back onto itself.
TEST(Projection, MapPositionsOnTheGridPixelsAreExact) {
    // 5 pixels are 3 degrees of longitude (600 for 360) and 35 pixels are 18 degrees of latitude
    // (350 for 180), so whole-number arithmetic gives the expected values. x 400 gives 390 / 5 * 3
    // - 180 = 54.
    for (int x = 10; x <= 610; x += 5) {
        for (int y = 5; y <= 355; y += 35) {
            const auto [lon, lat] = graphics::mapPositionAt(x, y);
            EXPECT_EQ(lon, (x - 10) / 5 * 3 - 180) << x;
            EXPECT_EQ(lat, 90 - (y - 5) / 35 * 18) << y;
            EXPECT_EQ(graphics::projectMap(lon, lat), (PixelPoint{x, y})) << x << "," << y;
        }
    }
    EXPECT_EQ(graphics::mapPositionAt(400, 215).longitudeEastDeg, 54);
}

TEST(Projection, MapCases) {
    // Results are cut, not rounded: 190 wraps to -170, which is 10 + 10 * 5 / 3 = 26.7 and becomes
    // 26.
    struct Case {
        long double lon, lat;
        // An x of -1 stands for any column on the map, used where the longitude is too large for
        // its wrapped value to mean anything.
        PixelPoint expected;
    } cases[] = {
        {-180, 90, {10, 5}},
        {0, 0, {310, 180}},
        {180, -90, {610, 355}},
        {8.65L, 49.87L, {324, 83}},
        {-0.3L, 0.1L, {309, 179}},
        // Wrapped by 360 degrees, latitudes held to the poles.
        {190, 0, {26, 180}},
        {-540, 0, {10, 180}},
        {0, 1000, {310, 5}},
        {kFloatMax, -kFloatMax, {-1, 355}},
    };
    for (const auto& c : cases) {
        const auto p = graphics::projectMap(c.lon, c.lat);
        ASSERT_TRUE(p) << c.lon << " " << c.lat;
        if (c.expected.x >= 0) {
            EXPECT_EQ(*p, c.expected) << c.lon << " " << c.lat;
        } else {  // far out: somewhere on the map
            EXPECT_GE(p->x, 10);
            EXPECT_LE(p->x, 610);
            EXPECT_EQ(p->y, c.expected.y);
        }
    }
    EXPECT_FALSE(graphics::projectMap(kNan, 0));
    EXPECT_FALSE(graphics::projectMap(0, std::numeric_limits<long double>::infinity()));
    // A stored point keeps its longitude negated.
    EXPECT_EQ(*graphics::projectMapPoint({-10.5f, -20}), *graphics::projectMap(10.5L, -20));
}

TEST(Projection, SkyCases) {
    // Azimuth 0 is the middle column and angles past 180 wrap to the left half: 270 counts as -90
    // and gives 310 - 150 = 160. Elevation is held to 90 degrees either way, 262.5 pixels from row
    // 320.
    struct Case {
        long double az, el;
        PixelPoint expected;
    } cases[] = {
        {0, 0, {310, 320}},          {90, 0, {460, 320}},
        {270, 0, {160, 320}},        {0, 90, {310, 57}},
        {180, 0, {610, 320}},        {180.5L, 0, {10, 320}},
        {360, 0, {310, 320}},        {-90, 0, {160, 320}},
        {0, -kFloatMax, {310, 582}}, {kFloatMax, kFloatMax, {-1, 57}},
    };
    for (const auto& c : cases) {
        const auto p = graphics::projectSky(c.az, c.el);
        ASSERT_TRUE(p);
        if (c.expected.x >= 0) {
            EXPECT_EQ(*p, c.expected) << c.az << " " << c.el;
        } else {
            EXPECT_GE(p->x, 10);
            EXPECT_LE(p->x, 610);
            EXPECT_EQ(p->y, c.expected.y);
        }
    }
    EXPECT_FALSE(graphics::projectSky(kNan, 10));
}

TEST(Projection, SkylineAndSunPlaces) {
    // The skyline's zero line is row 315, 5 above projectSky's, and its azimuth is held at the
    // edges instead of wrapped. 10 degrees are 29.2 pixels, so 315 - 29.2 is cut to 285.
    EXPECT_EQ(*graphics::projectSkyline(-180, 0), (PixelPoint{10, 315}));
    EXPECT_EQ(*graphics::projectSkyline(0, 10), (PixelPoint{310, 285}));
    EXPECT_EQ(*graphics::projectSkyline(180, 0), (PixelPoint{610, 315}));
    EXPECT_EQ(*graphics::projectSkyline(kFloatMax, kFloatMax), (PixelPoint{610, 52}));
    EXPECT_EQ(*graphics::projectSkyline(-kFloatMax, -kFloatMax), (PixelPoint{10, 577}));
    EXPECT_FALSE(graphics::projectSkyline(0, kNan));
    // 10 pixels left of and 5 above projectSky's place for the same angles, (460, 320).
    EXPECT_EQ(*graphics::sunSymbolPlace(90, 0), (PixelPoint{450, 315}));
}

}  // namespace
