// The mouse operations over the platform's mouse; positions are pixels, 8 per cell.
#include "textui/mouse.h"

#include "platform/cp437.h"
#include "textui/console.h"

namespace textui {

using namespace platform::literals;

namespace {

// Cells count from 1 and pixels from 0: at 8 pixels per cell, cell 3 starts at pixel 16.
int cellToPixel(int cell) {
    return (cell - 1) * platform::kPixelsPerCell;
}
// The division drops the offset within the cell, so pixels 16 to 23 all give cell 3.
int pixelToCell(int pixel) {
    return pixel / platform::kPixelsPerCell + 1;
}

}  // namespace

void detectMouse(TextKit& kit) {
    kit.mousePresent = kit.input.mousePresent();
    if (kit.mousePresent) return;
    // In German whatever the language: SATELLIT.INI has not been read yet.
    writeLine(kit, "kein Maustreiber installiert!!!"_cp);
    writeLine(kit, "Bedienung erfolgt über Tastatur..."_cp);
}

bool mouseAvailable(TextKit& kit) {
    // Until the flag is set the platform is asked again on each call; this line only raises the
    // flag.
    if (!kit.mousePresent && kit.input.mousePresent()) kit.mousePresent = true;
    return kit.mousePresent;
}

void mouseShow(TextKit& kit) {
    if (mouseAvailable(kit)) kit.input.mouseShow();
}

void mouseHide(TextKit& kit) {
    if (mouseAvailable(kit)) kit.input.mouseHide();
}

void mouseState(TextKit& kit, int& buttons, int& xPixels, int& yPixels) {
    if (!mouseAvailable(kit)) {
        // The position stays as the caller passed it, which mouseStateCells relies on.
        buttons = 0;
        return;
    }
    const platform::MouseReading reading = kit.input.mouseState();
    buttons = reading.buttons;
    xPixels = reading.xPixels;
    yPixels = reading.yPixels;
}

void mouseStateCells(TextKit& kit, int& buttons, int& column, int& row) {
    // Column and row are inputs too: without a mouse they go to pixels and back unchanged (5 to 32
    // to 5), so the caller must set them first.
    int x = cellToPixel(column), y = cellToPixel(row);
    mouseState(kit, buttons, x, y);
    column = pixelToCell(x);
    row = pixelToCell(y);
}

void mouseMoveTo(TextKit& kit, int xPixels, int yPixels) {
    if (mouseAvailable(kit)) kit.input.mouseMoveTo(xPixels, yPixels);
}

void mouseMoveToCell(TextKit& kit, int column, int row) {
    mouseMoveTo(kit, cellToPixel(column), cellToPixel(row));
}

void mouseRange(TextKit& kit, int xMin, int xMax, int yMin, int yMax) {
    if (mouseAvailable(kit)) kit.input.mouseRange(xMin, xMax, yMin, yMax);
}

void mouseRangeCells(TextKit& kit, int c1, int c2, int r1, int r2) {
    // The upper limits are the first pixels of the last cells: column 80 gives 632.
    mouseRange(kit, cellToPixel(c1), cellToPixel(c2), cellToPixel(r1), cellToPixel(r2));
}

}  // namespace textui
