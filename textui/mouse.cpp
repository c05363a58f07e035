// The mouse operations over the platform's mouse; positions are pixels, 8 per cell.
#include "textui/mouse.h"

#include "platform/cp437.h"
#include "textui/console.h"

namespace textui {

using namespace platform::literals;

namespace {

int cellToPixel(int cell) {
    return (cell - 1) * platform::kPixelsPerCell;
}
int pixelToCell(int pixel) {
    return pixel / platform::kPixelsPerCell + 1;
}

}  // namespace

void detectMouse(state::ProgramState& s) {
    s.kit.mousePresent = s.devices.input.mousePresent();
    if (s.kit.mousePresent) return;
    // In German whatever the language: SATELLIT.INI has not been read yet.
    writeLine(s, "kein Maustreiber installiert!!!"_cp);
    writeLine(s, "Bedienung erfolgt über Tastatur..."_cp);
}

bool mouseAvailable(state::ProgramState& s) {
    if (!s.kit.mousePresent && s.devices.input.mousePresent()) s.kit.mousePresent = true;
    return s.kit.mousePresent;
}

void mouseShow(state::ProgramState& s) {
    if (mouseAvailable(s)) s.devices.input.mouseShow();
}

void mouseHide(state::ProgramState& s) {
    if (mouseAvailable(s)) s.devices.input.mouseHide();
}

void mouseState(state::ProgramState& s, int& buttons, int& xPixels, int& yPixels) {
    if (!mouseAvailable(s)) {
        buttons = 0;
        return;
    }
    const platform::MouseReading reading = s.devices.input.mouseState();
    buttons = reading.buttons;
    xPixels = reading.xPixels;
    yPixels = reading.yPixels;
}

void mouseStateCells(state::ProgramState& s, int& buttons, int& column, int& row) {
    int x = cellToPixel(column), y = cellToPixel(row);
    mouseState(s, buttons, x, y);
    column = pixelToCell(x);
    row = pixelToCell(y);
}

void mouseMoveTo(state::ProgramState& s, int xPixels, int yPixels) {
    if (mouseAvailable(s)) s.devices.input.mouseMoveTo(xPixels, yPixels);
}

void mouseMoveToCell(state::ProgramState& s, int column, int row) {
    mouseMoveTo(s, cellToPixel(column), cellToPixel(row));
}

void mouseRange(state::ProgramState& s, int xMin, int xMax, int yMin, int yMax) {
    if (mouseAvailable(s)) s.devices.input.mouseRange(xMin, xMax, yMin, yMax);
}

void mouseRangeCells(state::ProgramState& s, int c1, int c2, int r1, int r2) {
    mouseRange(s, cellToPixel(c1), cellToPixel(c2), cellToPixel(r1), cellToPixel(r2));
}

}  // namespace textui
