// ROTOR.INI is read when the rotator is first needed: at the start when ROTOR is on in
// SATELLIT.INI, or when the setup switches it on. A station without a rotator needs no file.
#pragma once

#include "rotor/rotor_drive.h"
#include "state/program_state.h"

namespace rotor {

// The devices of the drive: the backend's parallel port (the machine's own on a terminal)
// and the Hamlib daemons named in ROTOR.INI (their names are resolved at every connect).
RotorDevices configuredDevices(state::ProgramState& s);

// Reads ROTOR.INI, unless it has been read, and installs the drive on the devices it names;
// with `showWindow` the start screen's rule applies (a key held shows the configuration).
// Throws files::FatalError with the file's error line and leaves the configuration as it
// was when the file is missing or bad.
void readRotorConfigOnce(state::ProgramState& s, bool showWindow);

}  // namespace rotor
