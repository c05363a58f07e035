/*
 * Checks the conversion between six-character locators and longitude and latitude in degrees, in
 * both directions, and the test for a well-formed locator. Decoding gives the south-west corner of
 * a subsquare, so encoding is tried with points inside it as well as on its edges.
 */
#include "geo/locator.h"

#include <gtest/gtest.h>

namespace {

struct ValidityCase {
    const char* text;
    bool valid;
};

TEST(LocatorValid, AcceptsOnlySixCharactersInTheirRanges) {
    // The first pair runs from A to R, the second is digits, the third runs from A to X; lower
    // case is refused.
    const ValidityCase cases[] = {
        {"AA00AA", true},  {"RR99XX", true},   {"JO51MM", true},  {"jo51mm", false},
        {"JO51M", false},  {"JO51MMA", false}, {"SA00AA", false}, {"AS00AA", false},
        {"JO51MY", false}, {"JO51YM", false},  {"JOA1MM", false}, {"JO5AMM", false},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(geo::locatorValid(c.text), c.valid) << c.text;
}

struct ToLonLatCase {
    const char* locator;
    long double longitudeDeg, latitudeDeg;
};

TEST(LocatorToLonLat, GivesTheSouthWestCornerOfTheSubsquare) {
    // JO51MM: longitude 9 * 20 - 180 + 5 * 2 + 12 / 12 = 11, latitude 14 * 10 - 90 + 1 + 12 / 24 =
    // 51.5.
    const ToLonLatCase cases[] = {
        {"JO51MM", 11.0L, 51.5L},
        {"AA00AA", -180.0L, -90.0L},
        {"RR99XX", 178.0L + 23.0L / 12, 89.0L + 23.0L / 24},
        {"JJ00AA", 0.0L, 0.0L},
    };
    for (const auto& c : cases) {
        long double lon = 0, lat = 0;
        geo::locatorToLonLat(c.locator, lon, lat);
        EXPECT_NEAR(double(lon), double(c.longitudeDeg), 1e-12) << c.locator;
        EXPECT_NEAR(double(lat), double(c.latitudeDeg), 1e-12) << c.locator;
    }
}

TEST(LocatorToLonLat, ShortTextDoesNotReadPastItsEnd) {
    // Both start at 1, so an output left unset would fail; the absent characters add nothing to
    // the corner of JO.
    long double lon = 1, lat = 1;
    geo::locatorToLonLat("JO", lon, lat);
    EXPECT_NEAR(double(lon), 0.0, 1e-12);
    EXPECT_NEAR(double(lat), 50.0, 1e-12);
}

struct ToLocatorCase {
    long double longitudeDeg, latitudeDeg;
    const char* locator;
};

TEST(LonLatToLocator, MatchesKnownPoints) {
    // Longitude wraps, so 350 gives the same locator as -10, while 180, 90 is not held back and
    // gives S, a letter locatorValid refuses.
    const ToLocatorCase cases[] = {
        {0, 0, "JJ00AA"},      {-0.01L, -0.01L, "II99XX"},  {350, 10, "IK50AA"},
        {-10, 10, "IK50AA"},   {11.0L, 51.5L, "JO51MM"},    {13.4L, 52.52L, "JO62QM"},
        {-180, -90, "AA00AA"}, {179.99L, 89.99L, "RR99XX"}, {180, 90, "SS00AA"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(geo::lonLatToLocator(c.longitudeDeg, c.latitudeDeg), c.locator)
            << c.longitudeDeg << " " << c.latitudeDeg;
}

TEST(LonLatToLocator, RoundTripsWithTheCorner) {
    for (const char* locator : {"JO51MM", "FN31PR", "QF56OD", "AA00AA", "RR99XX", "IO91WM"}) {
        long double lon = 0, lat = 0;
        geo::locatorToLonLat(locator, lon, lat);
        // The corner itself may fall just below the edge in binary, so take the centre.
        EXPECT_EQ(geo::lonLatToLocator(lon + 1.0L / 24, lat + 1.0L / 48), locator);
    }
}

TEST(LonLatToLocator, AbsurdInputGivesSixCharactersWithoutOverflow) {
    for (long double v : {1e30L, -1e30L, 1e4000L, -1e4000L})
        EXPECT_EQ(geo::lonLatToLocator(v, v).size(), 6u);
}

}  // namespace
