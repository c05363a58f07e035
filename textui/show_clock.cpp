// The date and time at the top right of the text screens.
#include "textui/show_clock.h"

#include "textui/console.h"
#include "textui/time_text.h"

namespace textui {

namespace {
// The 24 characters of dateTimeText fill columns 57 to 80.
constexpr int kClockColumn = 57, kClockRow = 1;
}

void showClock(TextKit& kit, long double dayNumber) {
    // Window, cursor and previous colours are kept so that text output under way elsewhere on the
    // screen can go on as if nothing had been drawn.
    const TextWindow window = kit.window;
    const int cursorColumn = kit.display.screen().cursorColumn;
    const int cursorRow = kit.display.screen().cursorRow;
    const std::uint8_t previousAttr = kit.previousAttr;

    setFullWindow(kit);
    if (kit.mono)
        setColors(kit, mapped(kit, 0), mapped(kit, 7));
    else
        setColors(kit, mapped(kit, 7), mapped(kit, 1));
    writeAt(kit, kClockColumn, kClockRow, dateTimeText(dayNumber, kit.english));
    restoreColor(kit);

    // Put back after restoreColor, so the caller's value survives the colour calls above.
    kit.previousAttr = previousAttr;
    kit.window = window;
    kit.display.screen().cursorColumn = cursorColumn;
    kit.display.screen().cursorRow = cursorRow;
}

}  // namespace textui
