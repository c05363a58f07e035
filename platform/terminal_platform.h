// The terminal backend: the 80 x 25 screen drawn with ncursesw in its colours, keys and
// mouse read as raw bytes from the terminal and decoded into the DOS model. Tones are
// silent (a terminal has no speaker to tune); their timing comes from the caller's delays.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/input.h"

namespace platform {

// How many colours the terminal shows: none, 8 (bright foregrounds as bold) or 16.
enum class ColourDepth { Monochrome, Eight, Sixteen };

// How a cell attribute is drawn: curses colour numbers (red 1, blue 4, ...) and flags.
struct TerminalStyle {
    int foreground = 7;
    int background = 0;
    bool bold = false;
    bool reverse = false;
    bool blank = false;  // foreground equals background: the character is invisible
    friend bool operator==(const TerminalStyle&, const TerminalStyle&) = default;
};

TerminalStyle terminalStyleFor(std::uint8_t attribute, ColourDepth depth);

// An ASCII stand-in for a code page 437 character, for terminals whose locale cannot
// show the character itself.
char asciiLookAlike(std::uint8_t cp437);

// The text shown while the terminal is smaller than the screen.
std::string terminalTooSmallMessage(int columns, int rows);

// The terminal is the display, the input and the clock (its delays keep reading the
// terminal, so that signals and resizes are served while the program waits). The graphics
// mode opens a window for its visit when a graphics display is there; while it is open the
// keys come from both the window and the terminal, and the mouse from the window.
class TerminalPlatform : public Display, public Input, public Clock {
  public:
    // Takes over the terminal on standard input and output; nothing, with the reason in
    // `error`, when that is not possible.
    static std::unique_ptr<TerminalPlatform> open(std::string& error);
    ~TerminalPlatform() override;
    TerminalPlatform(const TerminalPlatform&) = delete;
    TerminalPlatform& operator=(const TerminalPlatform&) = delete;

    void present() override;
    std::optional<GraphicsRefusal> setMode(DisplayMode mode) override;
    bool graphicsClosed() const override;
    bool keyPressed() override;
    std::uint8_t readKey() override;
    void flushKeys() override;
    void waitForInput(int maxMs) override;
    void serveSignals() override;
    bool mousePresent() override;
    MouseReading mouseState() override;
    MouseMotion mouseMotion() override;
    void mouseMoveTo(int xPixels, int yPixels) override;
    void mouseRange(int xMin, int xMax, int yMin, int yMax) override;
    LocalClockReading localClock() override;
    long double steadyMs() override;
    void delayMs(int ms) override;
    bool interactive() const override { return true; }
    void shutdown() override;

  private:
    struct State;  // ncurses, the decoder, the shadow screen
    explicit TerminalPlatform(std::unique_ptr<State> state);
    std::unique_ptr<State> state_;
};

}  // namespace platform
