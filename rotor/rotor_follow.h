// The rotator's call points in the screens: the automatic update, the switches of the
// tracking list, the graphics screen and the setup, and the status the screens show.
#pragma once

#include <optional>
#include <string>

#include "state/program_state.h"

namespace rotor {

// The automatic update on the real clock, also while a prediction runs: with `rotorOn` and
// `rotorTracking`, computes `rotorSatellite` for the station and points the rotator when the
// update rule says so. True when it did; s.sat then holds the satellite's position.
bool followRotor(state::ProgramState& s);

// Ctrl+R: switches automatic following over, to `satellite`, with an update at once.
void switchRotorTracking(state::ProgramState& s, int satellite);
// The next automatic check updates at once, whatever the mode.
void rotorUpdateAtOnce(state::ProgramState& s);
// The setup's rotor switch: off also ends automatic following.
void setRotorOn(state::ProgramState& s, bool on);

// Once in every pass of a screen's loop, with `rotorOn`: serves the daemons' links without
// waiting and, while the followed satellite is above the horizon, tunes the radio to the
// Doppler-shifted frequency (at most once a second). Changes s.sat.
void serveRotorDrive(state::ProgramState& s);

// The radio's frequency for a range rate: the chosen Doppler frequency shifted, whole hertz;
// nothing when that frequency is 0 or below or the shifted one would be.
std::optional<long long> dopplerFrequencyHz(long double frequencyMHz, long double rangeRateKmS);

// The drive's status, "" while everything works (at most 28 characters), and the same once
// per change of it (for the graphics screen's message list and the list's rotor row).
std::string rotorStatusText(state::ProgramState& s);
std::optional<std::string> takeRotorStatusChange(state::ProgramState& s);

}  // namespace rotor
