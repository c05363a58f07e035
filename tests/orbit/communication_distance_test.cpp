#include "orbit/communication_distance.h"

#include <gtest/gtest.h>

#include <cmath>

#include "orbit/math_functions.h"

namespace {

class CommunicationDistance : public ::testing::Test {
  protected:
    const orbit::MathFunctions m = orbit::mathFunctionsFor(true);
    bool milesOn = false;
};

// A satellite 800 km high (r = 7178.135 km); golden values from R * arccos(R / r).
TEST_F(CommunicationDistance, FootprintEdgeDistances) {
    constexpr long double kHeight = 800;
    const long double horizonRange = std::sqrt(7178.135L * 7178.135L - 6378.135L * 6378.135L);
    struct Case {
        const char* what;
        long double elevation, range, km;
    };
    const Case cases[] = {
        {"on the horizon: twice the footprint radius", 0, horizonRange, 6079.899761L},
        {"overhead: the footprint radius", 90, kHeight, 3039.949880L},
        {"below the horizon", -0.01L, horizonRange, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(orbit::communicationDistance(m, milesOn, c.elevation, kHeight, c.range), c.km,
                    1e-5)
            << c.what;

    // With miles on, SatState holds miles: the result is the kilometre value in miles, once.
    milesOn = true;
    for (const Case& c : cases)
        EXPECT_NEAR(
            orbit::communicationDistance(m, milesOn, c.elevation, kHeight * orbit::kMileFactor,
                                         c.range * orbit::kMileFactor),
            c.km * 0.621504L, 1e-5)
            << c.what;
}

}  // namespace
