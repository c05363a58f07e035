// The question box and the message box in the middle of the screen, and the status line.
#include "textui/boxes.h"

#include <algorithm>

#include "platform/cp437.h"
#include "textui/console.h"
#include "textui/keyboard.h"
#include "textui/mouse.h"
#include "textui/windows.h"

namespace textui {

namespace {

// These limits keep the text on the box's single interior row. 50 characters give h = 25, a box
// over columns 13..67 and an interior of 53, enough for the text and a blank on each side.
constexpr std::size_t kMaxQuestionLength = 30;
constexpr std::size_t kMaxMessageLength = 50;
constexpr int kMessageMs = 3000;
// The box spans columns kBoxLeft - h .. kBoxRight + h for a text of length 2h or 2h + 1.
constexpr int kBoxLeft = 38, kBoxRight = 42, kBoxTop = 9, kBoxBottom = 11;
constexpr int kBoxTextColumn = 2;

constexpr int kStatusRow = 24;
constexpr int kScreenColumns = 80;
// From status column 10, 70 characters end in column 79, so the cursor stays on row 24 and
// clearToEndOfLine blanks the last cell.
constexpr std::size_t kMaxStatusLength = 70;

// Window, attributes and cursor, put back after a write elsewhere on the screen.
struct ConsoleSnapshot {
    // The cursor is held in absolute screen cells, so it does not depend on the window in force.
    TextWindow window;
    std::uint8_t textAttr, previousAttr;
    int cursorColumn, cursorRow;
};

ConsoleSnapshot takeSnapshot(const TextKit& kit) {
    return {kit.window, kit.textAttr, kit.previousAttr, kit.display.screen().cursorColumn,
            kit.display.screen().cursorRow};
}

void restoreSnapshot(TextKit& kit, const ConsoleSnapshot& snapshot) {
    // The fields are assigned directly because setWindow would move the cursor to the window's
    // corner and setColors would overwrite previousAttr.
    kit.window = snapshot.window;
    kit.textAttr = snapshot.textAttr;
    kit.previousAttr = snapshot.previousAttr;
    kit.display.screen().cursorColumn = snapshot.cursorColumn;
    kit.display.screen().cursorRow = snapshot.cursorRow;
}

void showBox(TextKit& kit, std::string_view text) {
    const int half = int(text.size()) / 2;
    if (kit.mono)
        setColors(kit, mapped(kit, 0), mapped(kit, 7));
    else
        setColors(kit, mapped(kit, 14), mapped(kit, 4));
    // drawFrame makes the interior the current window, so the text position below is relative to
    // the box.
    drawFrame(kit, kBoxLeft - half, kBoxTop, kBoxRight + half, kBoxBottom, "");
    writeAt(kit, kBoxTextColumn, 1, text);
}

// After a box: the colours of the screens below it, and the window as it was.
void leaveBox(TextKit& kit, const TextWindow& window) {
    if (kit.mono)
        setColors(kit, mapped(kit, 15), mapped(kit, 0));
    else
        setColors(kit, mapped(kit, 0), mapped(kit, 7));
    // setWindow puts the cursor in the window's top left corner, so a caller has to position it
    // again before writing. The cells under the box are not brought back here.
    setWindow(kit, window.x1, window.y1, window.x2, window.y2);
}

void setStatusColors(TextKit& kit) {
    if (kit.mono)
        setColors(kit, mapped(kit, 7), mapped(kit, 0));
    else
        setColors(kit, mapped(kit, 0), mapped(kit, 7));
}

}  // namespace

bool askYesNo(TextKit& kit, std::string_view question) {
    // Copied before showBox, which replaces kit.window.
    const TextWindow window = kit.window;
    showBox(kit, question.substr(0, kMaxQuestionLength));
    bool yes = false;
    for (;;) {
        const std::uint8_t key = readKey(kit);
        if (key == 0) {
            // The second byte has to be consumed, or a code such as 0x4E would be taken for the
            // letter N.
            readKey(kit);  // an extended key is no answer
            continue;
        }
        const std::uint8_t upper = platform::asciiUpper(key);
        // Both the German and the English letter count as yes, whatever the language.
        if (upper == 'J' || upper == 'Y') {
            yes = true;
            break;
        }
        // Enter and Esc mean no; other keys keep the box waiting.
        if (upper == 'N' || key == kEnter || key == kEsc) break;
    }
    leaveBox(kit, window);
    return yes;
}

void showMessage(TextKit& kit, std::string_view text) {
    const TextWindow window = kit.window;
    showBox(kit, text.substr(0, kMaxMessageLength));
    // Blocks for the full three seconds; no key is read to end it early.
    kit.clock.delayMs(kMessageMs);
    leaveBox(kit, window);
}

void showStatus(TextKit& kit, std::string_view text) {
    text = text.substr(
        0, std::min(kMaxStatusLength, std::size_t(kScreenColumns + 1 - kit.statusColumn)));
    // The comparison uses the shortened text, so texts that differ only beyond the cut count as
    // equal and are not redrawn.
    if (text == kit.statusText) return;
    kit.statusText = std::string(text);
    if (kit.graphicsActive) return;
    // Must come before setFullWindow, which already moves the cursor.
    const ConsoleSnapshot snapshot = takeSnapshot(kit);
    setFullWindow(kit);
    setStatusColors(kit);
    mouseHide(kit);
    writeAt(kit, kit.statusColumn, kStatusRow, text);
    // Removes what is left of a longer earlier text.
    clearToEndOfLine(kit);
    mouseShow(kit);
    restoreSnapshot(kit, snapshot);
}

void clearStatus(TextKit& kit) {
    if (kit.graphicsActive) return;
    const ConsoleSnapshot snapshot = takeSnapshot(kit);
    // With the full window in force, statusColumn and kStatusRow are absolute screen positions.
    setFullWindow(kit);
    setStatusColors(kit);
    mouseHide(kit);
    gotoXY(kit, kit.statusColumn, kStatusRow);
    clearToEndOfLine(kit);
    mouseShow(kit);
    restoreSnapshot(kit, snapshot);
}

}  // namespace textui
