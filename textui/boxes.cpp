// The question box and the message box in the middle of the screen, and the status line.
#include "textui/boxes.h"

#include "platform/cp437.h"
#include "textui/console.h"
#include "textui/keyboard.h"
#include "textui/mouse.h"
#include "textui/windows.h"

namespace textui {

namespace {

constexpr std::size_t kMaxQuestionLength = 30;
constexpr std::size_t kMaxMessageLength = 50;
constexpr int kMessageMs = 3000;
// The box spans columns kBoxLeft - h .. kBoxRight + h for a text of length 2h or 2h + 1.
constexpr int kBoxLeft = 38, kBoxRight = 42, kBoxTop = 9, kBoxBottom = 11;
constexpr int kBoxTextColumn = 2;

constexpr int kStatusRow = 24, kStatusColumn = 10;
constexpr std::size_t kMaxStatusLength = 70;

// Window, attributes and cursor, put back after a write elsewhere on the screen.
struct ConsoleSnapshot {
    state::TextWindow window;
    std::uint8_t textAttr, previousAttr;
    int cursorColumn, cursorRow;
};

ConsoleSnapshot takeSnapshot(const state::ProgramState& s) {
    return {s.kit.window, s.kit.textAttr, s.kit.previousAttr,
            s.devices.display.screen().cursorColumn, s.devices.display.screen().cursorRow};
}

void restoreSnapshot(state::ProgramState& s, const ConsoleSnapshot& snapshot) {
    s.kit.window = snapshot.window;
    s.kit.textAttr = snapshot.textAttr;
    s.kit.previousAttr = snapshot.previousAttr;
    s.devices.display.screen().cursorColumn = snapshot.cursorColumn;
    s.devices.display.screen().cursorRow = snapshot.cursorRow;
}

void showBox(state::ProgramState& s, std::string_view text) {
    const int half = int(text.size()) / 2;
    if (s.settings.mono)
        setColors(s, mapped(s, 0), mapped(s, 7));
    else
        setColors(s, mapped(s, 14), mapped(s, 4));
    drawFrame(s, kBoxLeft - half, kBoxTop, kBoxRight + half, kBoxBottom, "");
    writeAt(s, kBoxTextColumn, 1, text);
}

// After a box: the colours of the screens below it, and the window as it was.
void leaveBox(state::ProgramState& s, const state::TextWindow& window) {
    if (s.settings.mono)
        setColors(s, mapped(s, 15), mapped(s, 0));
    else
        setColors(s, mapped(s, 0), mapped(s, 7));
    setWindow(s, window.x1, window.y1, window.x2, window.y2);
}

void setStatusColors(state::ProgramState& s) {
    if (s.settings.mono)
        setColors(s, mapped(s, 7), mapped(s, 0));
    else
        setColors(s, mapped(s, 0), mapped(s, 7));
}

}  // namespace

bool askYesNo(state::ProgramState& s, std::string_view question) {
    const state::TextWindow window = s.kit.window;
    showBox(s, question.substr(0, kMaxQuestionLength));
    bool yes = false;
    for (;;) {
        const std::uint8_t key = readKey(s);
        if (key == 0) {
            readKey(s);  // an extended key is no answer
            continue;
        }
        const std::uint8_t upper = platform::asciiUpper(key);
        if (upper == 'J' || upper == 'Y') {
            yes = true;
            break;
        }
        if (upper == 'N' || key == kEnter || key == kEsc) break;
    }
    leaveBox(s, window);
    return yes;
}

void showMessage(state::ProgramState& s, std::string_view text) {
    const state::TextWindow window = s.kit.window;
    showBox(s, text.substr(0, kMaxMessageLength));
    s.devices.clock.delayMs(kMessageMs);
    leaveBox(s, window);
}

void showStatus(state::ProgramState& s, std::string_view text) {
    text = text.substr(0, kMaxStatusLength);
    if (text == s.kit.statusText) return;
    s.kit.statusText = std::string(text);
    if (s.run.graphicsActive) return;
    const ConsoleSnapshot snapshot = takeSnapshot(s);
    setFullWindow(s);
    setStatusColors(s);
    mouseHide(s);
    writeAt(s, kStatusColumn, kStatusRow, text);
    clearToEndOfLine(s);
    mouseShow(s);
    restoreSnapshot(s, snapshot);
}

void clearStatus(state::ProgramState& s) {
    if (s.run.graphicsActive) return;
    const ConsoleSnapshot snapshot = takeSnapshot(s);
    setFullWindow(s);
    setStatusColors(s);
    mouseHide(s);
    gotoXY(s, kStatusColumn, kStatusRow);
    clearToEndOfLine(s);
    mouseShow(s);
    restoreSnapshot(s, snapshot);
}

}  // namespace textui
