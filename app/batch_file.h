// The batch file named on the command line: the satellite and the parameters of the one
// prediction a batch job writes.
#pragma once

#include <string>

#include "state/program_state.h"

namespace app {

// Fills s.batch from the file of that name, or, for a name without an extension, of that name
// with ".INI"; every error ends the program through batchError. INCREMENT also sets Settings'
// incrementSeconds.
void readBatchFile(state::ProgramState& s, const std::string& name);
// Throws the fatal line "Batchdatei : line  <n> : <message>" (German "Zeile ").
[[noreturn]] void batchError(const state::ProgramState& s, const std::string& message,
                             int lineNumber);

}  // namespace app
