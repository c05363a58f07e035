// The date and time at the top right of the text screens.
#include "textui/show_clock.h"

#include "state/current_time.h"
#include "textui/console.h"
#include "textui/time_text.h"

namespace textui {

namespace {
constexpr int kClockColumn = 57, kClockRow = 1;
}

void showClock(state::ProgramState& s) {
    const state::TextWindow window = s.kit.window;
    const int cursorColumn = s.devices.display.screen().cursorColumn;
    const int cursorRow = s.devices.display.screen().cursorRow;
    const std::uint8_t previousAttr = s.kit.previousAttr;

    setFullWindow(s);
    if (s.settings.mono)
        setColors(s, mapped(s, 0), mapped(s, 7));
    else
        setColors(s, mapped(s, 7), mapped(s, 1));
    writeAt(s, kClockColumn, kClockRow,
            textui::dateTimeText(orbit::currentTime(s), s.settings.english));
    restoreColor(s);

    s.kit.previousAttr = previousAttr;
    s.kit.window = window;
    s.devices.display.screen().cursorColumn = cursorColumn;
    s.devices.display.screen().cursorRow = cursorRow;
}

}  // namespace textui
