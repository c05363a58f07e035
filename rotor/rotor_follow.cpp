#include "rotor/rotor_follow.h"

#include <algorithm>
#include <cmath>

#include "geo/earth.h"
#include "rotor/rotor_drive.h"
#include "rotor/update_rule.h"
#include "state/propagate.h"

namespace rotor {

namespace {

constexpr long double kSpeedOfLightKmS = 299792.458L;
constexpr long double kHzPerMHz = 1e6L;
// The range rate for the radio is taken over this interval around now, so the tracking
// list's own range-rate memory is left alone.
constexpr long double kRateIntervalSeconds = 1;

bool validSatellite(const state::ProgramState& s, int satellite) {
    return satellite >= 1 && satellite <= s.catalog.count();
}

void locate(state::ProgramState& s, long double now) {
    state::propagateInto(s, now, s.run.rotorSatellite, orbit::kStation1, false);
}

long double rangeKm(state::ProgramState& s, long double t) {
    locate(s, t);
    return s.settings.milesOn ? s.sat.range / geo::kMileFactor : s.sat.range;
}

void tuneRadio(state::ProgramState& s, RotorDrive& drive, long double now, long double nowMs) {
    if (!drive.hasRadio() || !s.run.rotorTracking || !validSatellite(s, s.run.rotorSatellite))
        return;
    // Worked out at most once a second; a clock that went back starts again.
    if (drive.lastDopplerMs >= 0 && nowMs >= drive.lastDopplerMs &&
        nowMs - drive.lastDopplerMs < kRadioTuningPeriodMs)
        return;
    drive.lastDopplerMs = nowMs;
    const long double halfDays = kRateIntervalSeconds / 2 / geo::kSecondsPerDay;
    const long double before = rangeKm(s, now - halfDays);
    const long double after = rangeKm(s, now + halfDays);
    locate(s, now);
    if (!(s.sat.elevation > 0)) return;
    const int index = std::clamp(s.rotor.rigDoppler, 1, 3) - 1;
    const auto hz = dopplerFrequencyHz(s.settings.dopplerFrequencyMHz[std::size_t(index)],
                                       (after - before) / kRateIntervalSeconds);
    if (hz) drive.tuneRadio(*hz);
}

}  // namespace

bool followRotor(state::ProgramState& s) {
    if (!s.settings.rotorOn || !s.run.rotorTracking || !validSatellite(s, s.run.rotorSatellite))
        return false;
    state::RotorConfig& config = s.rotor;
    const long double now = realClockTime(s);
    const bool predicting = s.run.predicting;
    s.run.predicting = false;  // the rotator follows the real sky
    if (config.mode != kByTimer) locate(s, now);
    bool updated = false;
    if (rotorUpdateDue(config, now, s.sat.azimuth, s.sat.elevation) &&
        !rotorDrive(s).portRetryWaiting(realClockMs(s))) {
        config.lastUpdateTime = now;
        if (config.mode == kByTimer) locate(s, now);
        pointRotor(s, s.sat.azimuth, s.sat.elevation);
        updated = true;
    }
    s.run.predicting = predicting;
    return updated;
}

void rotorUpdateAtOnce(state::ProgramState& s) {
    forceUpdate(s.rotor, realClockTime(s));
}

void switchRotorTracking(state::ProgramState& s, int satellite) {
    s.run.rotorTracking = !s.run.rotorTracking;
    s.run.rotorSatellite = satellite;
    rotorUpdateAtOnce(s);
}

void setRotorOn(state::ProgramState& s, bool on) {
    s.settings.rotorOn = on;
    if (!on) s.run.rotorTracking = false;
}

void serveRotorDrive(state::ProgramState& s) {
    if (!s.settings.rotorOn) return;
    RotorDrive& drive = rotorDrive(s);
    const long double now = realClockTime(s);
    const long double nowMs = realClockMs(s);
    const bool predicting = s.run.predicting;
    s.run.predicting = false;
    tuneRadio(s, drive, now, nowMs);
    s.run.predicting = predicting;
    drive.poll(nowMs);
}

std::optional<long long> dopplerFrequencyHz(long double frequencyMHz, long double rangeRateKmS) {
    if (!(frequencyMHz > 0) || !std::isfinite(rangeRateKmS)) return std::nullopt;
    const long double hz =
        std::round(frequencyMHz * kHzPerMHz * (1 - rangeRateKmS / kSpeedOfLightKmS));
    if (!(hz >= 1) || hz > 1e15L) return std::nullopt;
    return static_cast<long long>(hz);
}

std::string rotorStatusText(state::ProgramState& s) {
    return rotorDrive(s).statusText(s.rotor, s.settings.english);
}

std::optional<std::string> takeRotorStatusChange(state::ProgramState& s) {
    return rotorDrive(s).takeStatusChange(s.rotor, s.settings.english);
}

}  // namespace rotor
