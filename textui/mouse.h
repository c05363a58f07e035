// The mouse operations; all do nothing, or report no button, without a mouse.
#pragma once

#include "state/program_state.h"

namespace textui {

void detectMouse(state::ProgramState& s);  // sets kit.mousePresent; writes the two lines if none
// kit.mousePresent, which also turns on when the platform's mouse first reports after the
// start (a terminal's mouse is known only once it is used).
bool mouseAvailable(state::ProgramState& s);
void mouseShow(state::ProgramState& s);
void mouseHide(state::ProgramState& s);
void mouseState(state::ProgramState& s, int& buttons, int& xPixels, int& yPixels);
void mouseStateCells(state::ProgramState& s, int& buttons, int& column, int& row);
void mouseMoveTo(state::ProgramState& s, int xPixels, int yPixels);
void mouseMoveToCell(state::ProgramState& s, int column, int row);
void mouseRange(state::ProgramState& s, int xMin, int xMax, int yMin, int yMax);
void mouseRangeCells(state::ProgramState& s, int c1, int c2, int r1, int r2);

}  // namespace textui
