// Picks the devices of the rotator and radio drive: the backend's parallel port (the
// machine's own on a terminal) and the Hamlib daemons named in ROTOR.INI.
#pragma once

#include "rotor/rotor_drive.h"
#include "state/program_state.h"

namespace app {

// Resolves the daemons' host names now, once, before the tracking loop starts.
rotor::RotorDevices rotorDevices(state::ProgramState& s);

}  // namespace app
