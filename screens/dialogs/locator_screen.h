// The locator calculation: a locator typed in gives its coordinates, coordinates typed in
// give the locator, and both the distance from the station. Runs inside a window that the
// caller opens. Built into the screens library, as it needs the text kit.
#pragma once

#include <string>
#include <string_view>

#include "state/program_state.h"

namespace screens {

// The point of the last entry that succeeded as a whole is handed back in the three in/out
// values; the locator handed back always passes locatorValid. `stationLocator` only decides
// whether the distance is shown as exactly 0.
void locatorCalculation(state::ProgramState& s, long double& longitudeDeg, long double& latitudeDeg,
                        std::string& locator, const std::string& stationLocator);

// At the cursor: the rest of the row cleared, the text, a tone, the cursor hidden, a pause.
void showInputError(state::ProgramState& s, std::string_view text);

// The locator of a point; 180 degrees east and 90 degrees north, which lie on the grid's far
// edges, give the locator of the square beside them.
std::string locatorOfPoint(long double longitudeDeg, long double latitudeDeg);

}  // namespace screens
