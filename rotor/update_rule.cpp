/*
 * Decides when the rotator is due for a new position: after a time, after enough movement, or
 * after either. The rules only compare against the last time and angles in the configuration; the
 * callers record new ones.
 */
#include "rotor/update_rule.h"

#include <cmath>

namespace rotor {

namespace {
constexpr long double kSecondsPerDay = 86400;
constexpr long double kUnknownAngleDeg = 1000;  // differs from every real angle by far

bool timerDue(const files::RotorConfig& config, long double now) {
    const long double sinceDays = now - config.lastUpdateTime;
    // A clock set back gives a negative span and counts as due, or updates would stall until it
    // caught up.
    return sinceDays < 0 || sinceDays >= config.timerSeconds / kSecondsPerDay;
}

// Plain differences: 355 to 5 degrees counts as 350.
bool movementDue(const files::RotorConfig& config, long double azimuthDeg,
                 long double elevationDeg) {
    // A change of exactly one step is not yet due.
    return std::fabs(azimuthDeg - config.lastAzimuthDeg) > config.horizontalStepDeg ||
           std::fabs(elevationDeg - config.lastElevationDeg) > config.verticalStepDeg;
}
}  // namespace

bool rotorUpdateDue(const files::RotorConfig& config, long double now, long double azimuthDeg,
                    long double elevationDeg) {
    switch (config.mode) {
        case kByTimer:
            return timerDue(config, now);
        case kByMovement:
            return movementDue(config, azimuthDeg, elevationDeg);
        default:
            return timerDue(config, now) || movementDue(config, azimuthDeg, elevationDeg);
    }
}

void forceUpdate(files::RotorConfig& config, long double now) {
    // One day back satisfies timers up to 86400 s. The angle of 1000 is at least 640 from azimuths
    // of 0 to 360, so the movement rule is met too.
    config.lastUpdateTime = now - 1;
    config.lastAzimuthDeg = kUnknownAngleDeg;
    config.lastElevationDeg = kUnknownAngleDeg;
}

}  // namespace rotor
