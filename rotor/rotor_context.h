// What the rotator's call points use of the program, and the clock readings they work on:
// the real clock (the rotator follows the real sky, also while a prediction runs in
// simulated time) and the steady clock for the links' timers.
#pragma once

#include <functional>

#include "files/rotor_config.h"
#include "files/settings.h"
#include "files/transponder_file.h"
#include "orbit/sat_state.h"
#include "rotor/rotor_drive.h"
#include "state/program_state.h"

namespace rotor {

struct ClockReadings {
    long double realDay = 0;   // the real clock as a day number
    long double steadyMs = 0;  // the steady clock
};

// Where the followed satellite is for the station at a day number; heights and ranges in km.
using SatelliteLocator = std::function<orbit::SatState(long double day)>;

struct RotorContext {
    files::RotorConfig& config;
    RotorDrive& drive;
    files::Settings& settings;
    state::RunState& run;
    int satelliteCount = 0;
    SatelliteLocator locate;
    // The followed satellite's transponder (TRANSPON.DAT); null when it has none.
    const files::Transponder* transponder = nullptr;
};

// The context over the program state; its locator leaves the satellite's state in s.sat.
RotorContext rotorContext(state::ProgramState& s);
ClockReadings readClocks(state::ProgramState& s);

}  // namespace rotor
