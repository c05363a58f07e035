/*
 * Decides in each pass of a screen's loop whether the rotator must move and what the radio should
 * be tuned to. followRotor asks the update rule, plans the coming pass if the rotator wants one,
 * and points through pointRotor. serveRotorDrive works out the Doppler shift from the change in
 * range and then polls the links. Both work on the real clock for the sky and the steady clock for
 * waits, and both do nothing while the rotor switch is off. Each call of the locator may move
 * shared satellite state, so the order of those calls matters.
 */
#include "rotor/rotor_follow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "geo/earth.h"
#include "rotor/pass_plan.h"
#include "rotor/rotor_drive.h"
#include "rotor/update_rule.h"

namespace rotor {

namespace {

constexpr long double kSpeedOfLightKmS = 299792.458L;
constexpr long double kHzPerMHz = 1e6L;
// The range rate for the radio is taken over this interval around now, so the tracking
// list's own range-rate memory is left alone.
constexpr long double kRateIntervalSeconds = 1;

// The pass course: sampled this often, the next rise looked for this far ahead in these steps.
constexpr long double kCourseStepDays = 10.0L / 86400;
constexpr long double kRiseSearchStepDays = 30.0L / 86400;
constexpr long double kRiseSearchDays = 1;
constexpr long double kLongestPassDays = 1;  // a satellite that never sets: a day at a time

// The course from just before the next rise (or from now, when the satellite is up) to just
// after its set; empty when it does not rise within the search.
std::vector<CoursePoint> passCourse(const SatelliteLocator& locate, long double now) {
    std::vector<CoursePoint> course;
    long double start = now;
    // Written as a negation so that an elevation that is not a number counts as below the horizon.
    if (!(locate(now).elevation > 0)) {
        long double t = now;
        while (!(locate(t).elevation > 0)) {
            t += kRiseSearchStepDays;
            if (t > now + kRiseSearchDays) return course;
        }
        // One step back, the satellite was still down. If it is first seen up 600 s from now, the
        // course starts at 570 s.
        start = std::max(now, t - kRiseSearchStepDays);
    }
    bool risen = false;
    for (long double t = start; t <= start + kLongestPassDays; t += kCourseStepDays) {
        const orbit::SatState seen = locate(t);
        course.push_back({t, seen.azimuth, seen.elevation});
        // Samples before the rise must not end the course, so only a sample below the horizon
        // after `risen` does. That sample is already stored, so the course runs to just after the
        // set.
        if (seen.elevation > 0)
            risen = true;
        else if (risen)
            break;
    }
    return course;
}

void planPassWhenDue(const RotorContext& c, long double now) {
    if (!c.drive.plansPasses() || c.drive.planHolds(c.run.rotorSatellite, now)) return;
    const std::vector<CoursePoint> course = passCourse(c.locate, now);
    // The plan holds until its last sample. With no rise found it holds for a day, which keeps the
    // long search from running again at every update.
    c.drive.planPass(c.config, course, c.run.rotorSatellite,
                     course.empty() ? now + kRiseSearchDays : course.back().day);
}

bool following(const RotorContext& c) {
    return c.run.rotorTracking && c.run.rotorSatellite >= 1 &&
           c.run.rotorSatellite <= c.satelliteCount;
}

void tuneRadio(const RotorContext& c, const ClockReadings& now) {
    RotorDrive& drive = c.drive;
    if (!drive.hasRadio() || !following(c)) return;
    // Worked out at most once a second.
    if (drive.lastDopplerMs >= 0 && now.steadyMs - drive.lastDopplerMs < kRadioTuningPeriodMs)
        return;
    // Set before the horizon test, so a satellite that is down also costs these locator calls only
    // once per period.
    drive.lastDopplerMs = now.steadyMs;
    const long double halfDays = kRateIntervalSeconds / 2 / geo::kSecondsPerDay;
    const long double before = c.locate(now.realDay - halfDays).range;
    const long double after = c.locate(now.realDay + halfDays).range;
    // The present moment is located last, so the shared state ends on now and not half a second
    // beside it.
    if (!(c.locate(now.realDay).elevation > 0)) return;
    // Positive when receding: 1000 km before and 1007 km after give 7 km/s.
    const long double rangeRateKmS = (after - before) / kRateIntervalSeconds;
    if (c.config.rigDoppler == files::kRigDopplerTransponder) {
        if (!c.transponder) return;
        const files::Transponder& t = *c.transponder;
        // Only a passband with some width can be followed. A single-frequency transponder, or a
        // station with an uplink radio, goes on to the fixed pair below.
        if (t.down.highMHz > t.down.lowMHz &&
            drive.followTransponder(t, 1 - rangeRateKmS / kSpeedOfLightKmS))
            return;
        // The operator hears the downlink's centre; the uplink on the transponder's line, so
        // the satellite hears it there.
        const long double downMHz = c.transponder->down.centreMHz();
        const auto pair =
            transponderFrequenciesHz(downMHz, c.transponder->uplinkForMHz(downMHz), rangeRateKmS);
        if (pair) drive.tuneRadios(pair->downlinkHz, pair->uplinkHz);
        return;
    }
    // Settings 1 to 3 become indexes 0 to 2, and the clamp keeps other values inside them: 0 gives
    // index 0, 7 gives index 2.
    const int index = std::clamp(c.config.rigDoppler, 1, 3) - 1;
    const auto hz = dopplerFrequencyHz(c.settings.dopplerFrequencyMHz[std::size_t(index)],
                                       (after - before) / kRateIntervalSeconds);
    if (hz) drive.tuneRadio(*hz);
}

}  // namespace

std::optional<orbit::SatState> followRotor(const RotorContext& c, const ClockReadings& now) {
    if (!c.settings.rotorOn || !following(c)) return std::nullopt;
    files::RotorConfig& config = c.config;
    orbit::SatState seen;
    // By timer the angles play no part in the rule, so the satellite is not located until an
    // update is due.
    if (config.mode != kByTimer) seen = c.locate(now.realDay);
    // The wait for the port is tested before lastUpdateTime is set, so the update stays due and is
    // made when the wait ends.
    if (!rotorUpdateDue(config, now.realDay, seen.azimuth, seen.elevation) ||
        c.drive.portRetryWaiting(now.steadyMs))
        return std::nullopt;
    config.lastUpdateTime = now.realDay;
    planPassWhenDue(c, now.realDay);
    // Planning runs the locator far ahead, so the satellite is located again for now before
    // pointing.
    if (config.mode == kByTimer || c.drive.plansPasses()) seen = c.locate(now.realDay);
    pointRotor(config, c.drive, seen.azimuth, seen.elevation, now.steadyMs, now.realDay);
    return seen;
}

void rotorUpdateAtOnce(files::RotorConfig& config, long double realDay) {
    forceUpdate(config, realDay);
}

void switchRotorTracking(files::RotorConfig& config, state::RunState& run, int satellite,
                         long double realDay) {
    run.rotorTracking = !run.rotorTracking;
    run.rotorSatellite = satellite;
    // Forgetting the last time and angles keeps the old satellite's position from delaying the
    // first update for the new one.
    rotorUpdateAtOnce(config, realDay);
}

void setRotorOn(files::Settings& settings, state::RunState& run, bool on) {
    settings.rotorOn = on;
    // Switching on again does not resume following; that takes switchRotorTracking.
    if (!on) run.rotorTracking = false;
}

void serveRotorDrive(const RotorContext& c, const ClockReadings& now) {
    if (!c.settings.rotorOn) return;
    // Tuning comes first, so the poll that follows already works with the new frequency.
    tuneRadio(c, now);
    c.drive.poll(now.steadyMs);
}

std::optional<RadioPair> transponderFrequenciesHz(long double downlinkMHz, long double uplinkMHz,
                                                  long double rangeRateKmS) {
    const auto down = dopplerFrequencyHz(downlinkMHz, rangeRateKmS);
    // The downlink's result also vouches for the range rate: it is finite and below the speed of
    // light, so the division below cannot be by zero.
    if (!down || !(uplinkMHz > 0)) return std::nullopt;
    // At 7 km/s receding, an uplink of 435 MHz is sent as 435010157 Hz, and a downlink of 145.9
    // MHz is heard at 145896593 Hz.
    const long double up =
        std::round(uplinkMHz * kHzPerMHz / (1 - rangeRateKmS / kSpeedOfLightKmS));
    if (!(up >= 1) || up > 1e15L) return std::nullopt;
    return RadioPair{*down, static_cast<long long>(up)};
}

std::optional<long long> dopplerFrequencyHz(long double frequencyMHz, long double rangeRateKmS) {
    if (!(frequencyMHz > 0) || !std::isfinite(rangeRateKmS)) return std::nullopt;
    const long double hz =
        std::round(frequencyMHz * kHzPerMHz * (1 - rangeRateKmS / kSpeedOfLightKmS));
    // The negated test also catches a value that is not a number, and the upper bound keeps the
    // cast within long long.
    if (!(hz >= 1) || hz > 1e15L) return std::nullopt;
    return static_cast<long long>(hz);
}

std::string rotorStatusText(const RotorContext& c) {
    return c.drive.statusText(c.config, c.settings.english);
}

std::optional<std::string> takeRotorStatusChange(const RotorContext& c) {
    return c.drive.takeStatusChange(c.config, c.settings.english);
}

}  // namespace rotor
