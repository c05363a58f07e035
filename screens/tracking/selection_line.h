// The selection line: what Enter would do, shown on the status line.
#pragma once

#include <string>

#include "state/program_state.h"

namespace screens {

std::string selectionText(bool english, int menuItem, bool predicting, bool twoSiteMode,
                          const std::string& satelliteName);
// For the current menu item and the cursor satellite.
std::string selectionText(const state::ProgramState& s);

}  // namespace screens
