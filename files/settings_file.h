// SATELLIT.INI: the station and the options.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "files/settings.h"
#include "orbit/math_functions.h"
#include "orbit/observer.h"

namespace files {

// Reads SATELLIT.INI from the current directory into the settings, the two stations (1 and 2
// of `observers`; their derived values are left to prepareObserver) and the prediction step,
// and installs the math functions COPRO387 chooses; throws FatalError with the error line.
void loadSettings(Settings& settings, std::array<orbit::Observer, 3>& observers,
                  long double& incrementMinutes, orbit::MathFunctions& math);

// The orbit model a MODEL value names (KEPLER or SGP4, in any case), and its name.
std::optional<orbit::OrbitModel> orbitModelNamed(std::string_view text);
std::string_view orbitModelName(orbit::OrbitModel model);

// The fatal line "<file> : line  <n> : <message>" (German "Zeile "), thrown as FatalError.
std::string configErrorLine(bool english, const std::string& fileName, const std::string& message,
                            int lineNumber);
[[noreturn]] void configError(bool english, const std::string& fileName, const std::string& message,
                              int lineNumber);

}  // namespace files
