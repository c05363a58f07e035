// Framed windows that save and restore what lies under them.
#pragma once

#include <string_view>

#include "state/program_state.h"

namespace textui {

void drawFrame(state::ProgramState& s, int x1, int y1, int x2, int y2, std::string_view title);
void openWindow(state::ProgramState& s, int x1, int y1, int x2, int y2, std::string_view title,
                state::SavedRect& saved);
void closeWindow(state::ProgramState& s, state::SavedRect& saved);
void discardWindow(state::SavedRect& saved);

}  // namespace textui
