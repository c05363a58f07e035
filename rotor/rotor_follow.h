// The rotator's call points in the screens: the automatic update, the switches of the
// tracking list, the graphics screen and the setup, and the radio's Doppler tuning.
#pragma once

#include <optional>
#include <string>

#include "files/rotor_config.h"
#include "files/settings.h"
#include "orbit/sat_state.h"
#include "rotor/rotor_context.h"
#include "state/program_state.h"

namespace rotor {

// The automatic update on the real clock: with `rotorOn` and `rotorTracking`, locates
// `rotorSatellite` and points the rotator when the update rule says so. The position pointed
// at when it did.
std::optional<orbit::SatState> followRotor(const RotorContext& c, const ClockReadings& now);

// Ctrl+R: switches automatic following over, to `satellite`, with an update at once.
void switchRotorTracking(files::RotorConfig& config, state::RunState& run, int satellite,
                         long double realDay);
// The next automatic check updates at once, whatever the mode.
void rotorUpdateAtOnce(files::RotorConfig& config, long double realDay);
// The setup's rotor switch: off also ends automatic following.
void setRotorOn(files::Settings& settings, state::RunState& run, bool on);

// Once in every pass of a screen's loop, with `rotorOn`: serves the daemons' links without
// waiting and, while the followed satellite is above the horizon, tunes the radio to the
// Doppler-shifted frequency (at most once a second by the steady clock).
void serveRotorDrive(const RotorContext& c, const ClockReadings& now);

// The radio's frequency for a range rate: the chosen Doppler frequency shifted, whole hertz;
// nothing when that frequency is 0 or below or the shifted one would be.
std::optional<long long> dopplerFrequencyHz(long double frequencyMHz, long double rangeRateKmS);

// A transponder's pair for a range rate (km/s, positive receding): the downlink as the
// station hears it, f (1 - v/c), and the uplink to send so the satellite hears its nominal
// one, f / (1 - v/c); whole hertz.
struct RadioPair {
    long long downlinkHz = 0;
    long long uplinkHz = 0;
};
std::optional<RadioPair> transponderFrequenciesHz(long double downlinkMHz, long double uplinkMHz,
                                                  long double rangeRateKmS);

// The drive's status, "" while everything works (at most 28 characters), and the same once
// per change of it (for the graphics screen's message list and the list's rotor row).
std::string rotorStatusText(const RotorContext& c);
std::optional<std::string> takeRotorStatusChange(const RotorContext& c);

}  // namespace rotor
