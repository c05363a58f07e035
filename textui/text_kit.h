// The text-mode kit as one object: its state (attributes, window, key and mouse layers),
// the devices it draws on and reads from, and the few settings it follows. The settings are
// held by reference, so a change made in setup shows at once.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/speaker.h"

namespace textui {

// A rectangle of the screen saved by openWindow.
struct SavedRect {
    int top = 1, left = 1, height = 0, width = 0;
    std::vector<platform::Cell> cells;  // height x width, row by row
};

struct TextWindow {
    int x1 = 1, y1 = 1, x2 = platform::kScreenColumns, y2 = platform::kScreenRows;
};

struct KitState {
    std::array<std::uint8_t, 16> colorMap{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    std::uint8_t textAttr = 0x07;
    std::uint8_t previousAttr = 0x07;
    TextWindow window{};
    std::string statusText;  // last text shown on the status line
    int statusColumn = 10;   // further right only where the text before it needs the room
    bool mousePresent = false;
    // readEditKey translation and the mouse-as-keys layer.
    std::deque<std::uint8_t> keyQueue;  // at most 80 pending key characters
    bool scanCodePending = false;
    std::uint8_t lastKey = 0;
    int mouseAccumX = 0, mouseAccumY = 0;  // mickeys
};

// The settings the kit follows.
struct KitSettings {
    const bool& mono;            // monochrome colours
    const bool& soundOn;         // signals sound
    const bool& english;         // the language of the clock's date
    const bool& graphicsActive;  // mouse positions in pixels instead of cells
};

struct TextKit : KitState {
    TextKit(platform::Display& d, platform::Input& i, platform::Clock& c, platform::Speaker& sp,
            KitSettings settings)
        : display(d),
          input(i),
          clock(c),
          speaker(sp),
          mono(settings.mono),
          soundOn(settings.soundOn),
          english(settings.english),
          graphicsActive(settings.graphicsActive) {}
    TextKit(const TextKit&) = delete;
    TextKit& operator=(const TextKit&) = delete;

    // Back to the state of a fresh start; devices and settings stay.
    void resetState() { static_cast<KitState&>(*this) = KitState{}; }

    platform::Display& display;
    platform::Input& input;
    platform::Clock& clock;
    platform::Speaker& speaker;
    const bool& mono;
    const bool& soundOn;
    const bool& english;
    const bool& graphicsActive;
};

}  // namespace textui
