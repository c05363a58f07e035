// The mouse operations; all do nothing, or report no button, without a mouse.
#pragma once

#include "textui/text_kit.h"

namespace textui {

void detectMouse(TextKit& kit);  // sets kit.mousePresent; writes the two lines if none
// kit.mousePresent, which also turns on when the platform's mouse first reports after the
// start (a terminal's mouse is known only once it is used).
bool mouseAvailable(TextKit& kit);
void mouseShow(TextKit& kit);
void mouseHide(TextKit& kit);
void mouseState(TextKit& kit, int& buttons, int& xPixels, int& yPixels);
void mouseStateCells(TextKit& kit, int& buttons, int& column, int& row);
void mouseMoveTo(TextKit& kit, int xPixels, int yPixels);
void mouseMoveToCell(TextKit& kit, int column, int row);
void mouseRange(TextKit& kit, int xMin, int xMax, int yMin, int yMax);
void mouseRangeCells(TextKit& kit, int c1, int c2, int r1, int r2);

}  // namespace textui
