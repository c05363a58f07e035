// The rotator's path for a whole pass: one equivalent chosen for the pass when one fits the
// range, one unwinding where the satellite is lowest when none does.
#include "rotor/pass_plan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using rotor::CoursePoint;
using rotor::RotatorRange;

constexpr RotatorRange kDummyRange{-180, 450, 0, 90};  // Hamlib's dummy rotator

// A course through the given azimuths and elevations, one point a minute.
std::vector<CoursePoint> course(const std::vector<std::pair<long double, long double>>& points) {
    std::vector<CoursePoint> c;
    long double day = 18000;
    for (const auto& [azimuth, elevation] : points)
        c.push_back({day += 1.0L / 1440, azimuth, elevation});
    return c;
}

// An SL-14 R/B pass from 356 degrees across north to 145 degrees.
std::vector<CoursePoint> northCrossing() {
    return course({{356, 0},
                   {358, 5},
                   {2, 12},
                   {10, 22},
                   {25, 30},
                   {60, 38},
                   {95, 30},
                   {115, 20},
                   {130, 10},
                   {140, 4},
                   {145, 0}});
}

TEST(PassPlan, ANorthCrossingPassOnAWideRotatorStartsBelowNorthAndNeverSwings) {
    const auto plan = rotor::planAzimuths(northCrossing(), kDummyRange, std::nullopt);
    ASSERT_TRUE(plan);
    const std::vector<long double> expected{-4, -2, 2, 10, 25, 60, 95, 115, 130, 140, 145};
    EXPECT_EQ(*plan, expected);
}

TEST(PassPlan, AmongFittingPathsTheOneStartingNearestTheRotator) {
    // 300 -> 80 across north fits as 300..440 and as -60..80.
    const auto points = course({{300, 0}, {340, 30}, {20, 40}, {80, 0}});
    EXPECT_EQ(rotor::planAzimuths(points, kDummyRange, std::nullopt)->front(), 300);
    EXPECT_EQ(rotor::planAzimuths(points, kDummyRange, 10.0L)->front(), -60);
    EXPECT_EQ(rotor::planAzimuths(points, kDummyRange, 280.0L)->back(), 440);
}

TEST(PassPlan, WhereNoPathFitsItUnwindsOnceWhereTheSatelliteIsLowest) {
    // 0..400 degrees: 300 -> 420 fits neither as it is nor a turn back; the top is at 340.
    const RotatorRange range{0, 400, 0, 90};
    const auto points =
        course({{300, 10}, {320, 40}, {340, 60}, {0, 40}, {20, 25}, {40, 15}, {60, 5}});
    const auto plan = rotor::planAzimuths(points, range, std::nullopt);
    ASSERT_TRUE(plan);
    const std::vector<long double> expected{300, 320, 340, 360, 380, 400, 60};
    EXPECT_EQ(*plan, expected);
}

TEST(PassPlan, APlainRotatorUnwindsAtNorthAndAnImpossibleCourseHasNoPlan) {
    const auto plan = rotor::planAzimuths(northCrossing(), RotatorRange{}, std::nullopt);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->at(1), 358);
    EXPECT_EQ(plan->at(2), 2);
    const RotatorRange half{0, 180, 0, 90};
    EXPECT_FALSE(rotor::planAzimuths(course({{10, 0}, {170, 50}, {300, 0}}), half, std::nullopt));
    EXPECT_FALSE(rotor::planAzimuths({}, kDummyRange, std::nullopt));
}

TEST(PassPlan, TheAzimuthAtAnInstantIsThePlannedEquivalent) {
    rotor::PassPlan plan{northCrossing(), {}};
    plan.commandedDeg = *rotor::planAzimuths(plan.course, kDummyRange, std::nullopt);
    const long double minute = 1.0L / 1440;
    const long double first = plan.course.front().day;
    EXPECT_EQ(plan.azimuthAt(first + minute / 2, 357), -3);
    EXPECT_EQ(plan.azimuthAt(first + 4.5L * minute, 40), 40);
    EXPECT_FALSE(plan.azimuthAt(first - minute, 356)) << "before the course";
    EXPECT_FALSE(plan.azimuthAt(plan.course.back().day + minute, 145)) << "after it";
}

}  // namespace
