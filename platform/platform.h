// The seam between the program and the machine: an 80 x 25 cell screen, DOS-style keys,
// a mouse in pixels, a clock, a delay, tones, a parallel-port data register.
// Everything above platform/ sees the machine only through this interface.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;
inline constexpr int kPixelsPerCell = 8;

// One character cell: a code page 437 character and an attribute byte
// (low 4 bits foreground colour, bits 4..6 background colour).
struct Cell {
    std::uint8_t ch = ' ';
    std::uint8_t attr = 0x07;
    friend bool operator==(const Cell&, const Cell&) = default;
};

enum class CursorShape { Normal, Block, Hidden };

// The text screen as video memory: the program writes cells, the backend shows them.
// Columns and rows count from 1, as everywhere in the program.
struct ScreenBuffer {
    std::array<Cell, kScreenColumns * kScreenRows> cells{};
    int cursorColumn = 1;
    int cursorRow = 1;
    CursorShape cursorShape = CursorShape::Normal;

    Cell& at(int column, int row) { return cells[(row - 1) * kScreenColumns + (column - 1)]; }
    const Cell& at(int column, int row) const {
        return cells[(row - 1) * kScreenColumns + (column - 1)];
    }
};

// Mouse buttons as bits: 1 left, 2 right, 4 middle.
struct MouseReading {
    int buttons = 0;
    int xPixels = 0;
    int yPixels = 0;
};

struct MouseMotion {
    int dxMickeys = 0;
    int dyMickeys = 0;
};

// Local civil date and time of day, read together as one reading.
struct LocalClockReading {
    int year = 1978;
    int month = 1;
    int day = 1;
    long double secondsOfDay = 0;  // 0 <= value < 86400
};

struct ToneEvent {
    int frequencyHz = 0;  // 0 = speaker off
    long double atMs = 0;  // virtual time of the event (headless backend)
};

class Platform {
public:
    virtual ~Platform() = default;

    // Screen. The program writes into screen(); the backend shows it when the program
    // polls or waits (keyPressed, readKey, delayMs, waitForInput, mouseState) or calls present().
    ScreenBuffer& screen() { return screen_; }
    const ScreenBuffer& screen() const { return screen_; }
    virtual void present() {}

    // Keyboard, DOS model: a character, or 0 followed by the scan code on the next read.
    virtual bool keyPressed() = 0;
    virtual std::uint8_t readKey() = 0;  // blocks until a key is there
    virtual void flushKeys() {
        while (keyPressed()) readKey();
    }

    // Waits until a key or a mouse event is available or the time has passed; lets
    // interactive loops follow the clock without spinning a core.
    virtual void waitForInput(int maxMs) { delayMs(maxMs); }

    // Mouse. Positions are pixels, 8 per text cell.
    virtual bool mousePresent() { return false; }
    virtual MouseReading mouseState() { return {}; }
    virtual MouseMotion mouseMotion() { return {}; }  // counted since the last call
    virtual void mouseShow() {}
    virtual void mouseHide() {}
    virtual void mouseMoveTo(int xPixels, int yPixels) {}
    virtual void mouseRange(int xMin, int xMax, int yMin, int yMax) {}

    // Clock and delay.
    virtual LocalClockReading localClock() = 0;
    virtual void delayMs(int ms) = 0;

    // Speaker.
    virtual void toneOn(int frequencyHz) {}
    virtual void toneOff() {}

    // Parallel port data register of LPT1 (1) or LPT2 (2).
    virtual void portWrite(int lpt, std::uint8_t value) {}

    // True when a person can answer (a terminal or a window); false for headless runs.
    virtual bool interactive() const { return false; }

    // Leaves the full screen (restores the terminal); safe to call more than once.
    virtual void shutdown() {}

private:
    ScreenBuffer screen_{};
};

}  // namespace platform
