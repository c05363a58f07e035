// SATELLIT.INI: the station and the options.
#pragma once

#include <string>

#include "state/program_state.h"

namespace files {

// Reads SATELLIT.INI from the current directory; throws state::FatalError with the error line.
void loadSettings(state::ProgramState& s);

// The fatal line "<file> : line  <n> : <message>" (German "Zeile "), thrown as FatalError.
std::string configErrorLine(const state::ProgramState& s, const std::string& fileName,
                            const std::string& message, int lineNumber);
[[noreturn]] void configError(const state::ProgramState& s, const std::string& fileName,
                              const std::string& message, int lineNumber);

}  // namespace files
