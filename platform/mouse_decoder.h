// The terminal's mouse reports (SGR 1006 and the older X10 form) and the DOS-style pointer
// state built from them: buttons as bits, the position in pixels (8 per cell), and motion
// counters in mickeys (8 per cell moved).
#pragma once

#include <optional>
#include <string_view>

#include "platform/input.h"
#include "platform/screen_buffer.h"

namespace platform {

// One report as the terminal sends it. Button code bits: the low two bits name the button
// (0 left, 1 middle, 2 right, 3 none), 32 marks motion, 64 the wheel; 4, 8, 16 modifiers.
struct TerminalMouseReport {
    int buttonCode = 0;
    int column = 1;  // cell, counted from 1
    int row = 1;
    bool released = false;  // SGR final 'm'
    friend bool operator==(const TerminalMouseReport&, const TerminalMouseReport&) = default;
};

// The parameters between "\e[<" and the final byte ('M' press or motion, 'm' release),
// e.g. "0;11;6". Nothing when they are malformed.
std::optional<TerminalMouseReport> parseSgrMouse(std::string_view parameters, char finalByte);
// The three bytes after "\e[M": button code, column and row, each offset by 32.
std::optional<TerminalMouseReport> parseX10Mouse(std::string_view threeBytes);

class MouseTracker {
  public:
    void apply(const TerminalMouseReport& report);
    // Buttons held now, plus any pressed since the previous reading: a click whose press
    // and release arrive between two readings is still seen once.
    MouseReading reading();
    MouseMotion takeMotion();  // counted since the previous call
    void moveTo(int xPixels, int yPixels);
    void setRange(int xMinPixels, int xMaxPixels, int yMinPixels, int yMaxPixels);
    bool hasReported() const { return hasReported_; }

  private:
    void clampPosition();

    int buttons_ = 0;
    int pressedSinceReading_ = 0;
    int xPixels_ = 0;
    int yPixels_ = 0;
    int xMinPixels_ = 0;
    int xMaxPixels_ = (kScreenColumns - 1) * kPixelsPerCell;
    int yMinPixels_ = 0;
    int yMaxPixels_ = (kScreenRows - 1) * kPixelsPerCell;
    int lastColumn_ = 0;
    int lastRow_ = 0;
    bool hasReported_ = false;
    int dxMickeys_ = 0;
    int dyMickeys_ = 0;
};

}  // namespace platform
