// When the rotator is due for an update, by each mode.
#include "rotor/update_rule.h"

#include <gtest/gtest.h>

namespace {

// Times are counted in days, so one second is 1/86400 and kNow - 1 is a whole day earlier.
constexpr long double kSecond = 1.0L / 86400;
constexpr long double kNow = 14630.5L;

// One row of the table: the last values go into the configuration, while now and the two current
// angles are the arguments of the call.
struct DueCase {
    const char* what;
    int mode;
    long double lastUpdate, lastAzimuthDeg, lastElevationDeg;
    long double now, azimuthDeg, elevationDeg;
    bool due;
};

TEST(RotorUpdateDue, TimerMovementAndEitherRules) {
    // The timer is due at exactly 30 s, but movement must exceed the step: 100 to 110 is not
    // enough, 110.1 is. Angles are subtracted plainly, so 355 to 5 counts as 350 and is due,
    // though the short way round is only 10. A last update in the future is due at once.
    const DueCase cases[] = {
        {"timer: 29 s", 0, kNow - 29 * kSecond, 0, 0, kNow, 0, 0, false},
        {"timer: 30 s", 0, kNow - 30 * kSecond, 0, 0, kNow, 0, 0, true},
        {"timer ignores movement", 0, kNow, 0, 0, kNow, 90, 45, false},
        {"timer: the clock went back", 0, kNow + kSecond, 0, 0, kNow, 0, 0, true},
        {"movement: 10 degrees is not more", 1, 0, 100, 20, kNow, 110, 30, false},
        {"movement: azimuth", 1, 0, 100, 20, kNow, 110.1L, 20, true},
        {"movement: elevation", 1, 0, 100, 20, kNow, 100, 9.9L, true},
        {"movement: 355 to 5 counts as 350", 1, 0, 355, 20, kNow, 5, 20, true},
        {"movement ignores the timer", 1, kNow - 1, 100, 20, kNow, 100, 20, false},
        {"movement: nothing sent yet", 1, 0, 1000, 1000, kNow, 0, 0, true},
        {"either: by time", 2, kNow - 31 * kSecond, 100, 20, kNow, 100, 20, true},
        {"either: by movement", 2, kNow, 100, 20, kNow, 120, 20, true},
        {"either: neither", 2, kNow, 100, 20, kNow, 105, 25, false},
    };
    for (const DueCase& c : cases) {
        // A new configuration for each case, so the steps of 10 degrees and the 30 s are the
        // defaults.
        files::RotorConfig config;
        config.mode = c.mode;
        config.lastUpdateTime = c.lastUpdate;
        config.lastAzimuthDeg = c.lastAzimuthDeg;
        config.lastElevationDeg = c.lastElevationDeg;
        EXPECT_EQ(rotor::rotorUpdateDue(config, c.now, c.azimuthDeg, c.elevationDeg), c.due)
            << c.what;
    }
}

// Each angle against its own step: 10 degrees of movement with a 5 and a 20 degree step.
TEST(RotorUpdateDue, EachAngleIsComparedWithItsOwnStep) {
    struct StepCase {
        long double horizontalStepDeg, verticalStepDeg;
        long double azimuthDeg, elevationDeg;
        bool due;
    };
    // The last position is 100/20 and one angle moves by 10, which exceeds a step of 5 but not one
    // of 20. If the steps were swapped, every row would give the opposite answer.
    const StepCase cases[] = {
        {5, 20, 110, 20, true},   // azimuth beyond its step
        {5, 20, 100, 30, false},  // elevation within its step
        {20, 5, 110, 20, false},  // azimuth within its step
        {20, 5, 100, 30, true},   // elevation beyond its step
    };
    for (const StepCase& c : cases) {
        files::RotorConfig config;
        config.mode = 1;
        config.horizontalStepDeg = c.horizontalStepDeg;
        config.verticalStepDeg = c.verticalStepDeg;
        config.lastAzimuthDeg = 100;
        config.lastElevationDeg = 20;
        EXPECT_EQ(rotor::rotorUpdateDue(config, kNow, c.azimuthDeg, c.elevationDeg), c.due)
            << "steps " << double(c.horizontalStepDeg) << "/" << double(c.verticalStepDeg) << " to "
            << double(c.azimuthDeg) << "/" << double(c.elevationDeg);
    }
}

TEST(RotorUpdateDue, UpdateAtOnceIsDueInEveryMode) {
    for (int mode : {0, 1, 2}) {
        files::RotorConfig config;
        config.mode = mode;
        config.lastUpdateTime = kNow;
        config.lastAzimuthDeg = 100;
        config.lastElevationDeg = 20;
        // Makes sure that it is forceUpdate which turns the answer, not the starting values.
        ASSERT_FALSE(rotor::rotorUpdateDue(config, kNow, 100, 20)) << mode;
        rotor::forceUpdate(config, kNow);
        EXPECT_TRUE(rotor::rotorUpdateDue(config, kNow, 100, 20)) << mode;
        // A day back satisfies the timer in modes 0 and 2. Mode 1 ignores the time, so forceUpdate
        // has to reach the movement rule by something other than this field.
        EXPECT_EQ(config.lastUpdateTime, kNow - 1);
    }
}

}  // namespace
