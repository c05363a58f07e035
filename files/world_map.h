// WELT.MAP: the vector world map of the graphics screen.
#pragma once

#include "state/program_state.h"

namespace files {

// Reads welt.map into s.worldMap, starting from an empty map; false (and an empty map) when
// the file is missing. A coordinate that is not a number throws state::FatalError.
bool readWorldMap(state::ProgramState& s);
void freeWorldMap(state::ProgramState& s);

}  // namespace files
