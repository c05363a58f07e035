// Text written straight into the screen's cells in the current attribute: it stops at the
// right edge, never scrolls and leaves the cursor where it is.
#pragma once

#include <string_view>

#include "state/program_state.h"

namespace screens {

void putText(state::ProgramState& s, int column, int row, std::string_view text);
// Blanks from the column to the end of the row in the current attribute.
void clearRowFrom(state::ProgramState& s, int column, int row);

}  // namespace screens
