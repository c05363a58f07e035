// The terminal backend's shared state: curses, the colours and glyphs, the key decoder and
// the mouse, the shadow of what the terminal shows, and the signal handlers it installed.
// Private to the terminal backend's files (terminal_*.cpp).
#pragma once

#include <ncursesw/curses.h>
#include <signal.h>

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string_view>

#include "platform/key_decoder.h"
#include "platform/mouse_decoder.h"
#include "platform/sdl_window.h"
#include "platform/terminal_platform.h"
#include "platform/terminal_signals.h"

namespace platform {

std::int64_t monotonicMs();
void writeToTerminal(std::string_view bytes);

// Any-motion tracking (1003) includes the button reports of 1000 and 1002; SGR (1006)
// reports columns beyond 223 and tells which button was released.
constexpr std::string_view kMouseOn = "\x1b[?1000h\x1b[?1002h\x1b[?1003h\x1b[?1006h";
constexpr std::string_view kMouseOff = "\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l";

struct TerminalPlatform::State {
    SCREEN* screen = nullptr;
    bool active = false;
    ColourDepth depth = ColourDepth::Monochrome;
    int pairCount = 0;
    // How each code page 437 byte is drawn: a wide character, or else an alternate-set
    // or ASCII character.
    std::array<wchar_t, 256> wideGlyph{};
    std::array<chtype, 256> narrowGlyph{};
    std::array<bool, 256> useWide{};

    KeyDecoder decoder;
    std::deque<std::uint8_t> keys;
    MouseTracker mouse;
    int mouseReports = 0;

    // The window of the graphics mode, open only for its visit.
    std::unique_ptr<SdlWindow> window;
    bool windowClosed = false;
    int windowInputs = 0;
    const Display* display = nullptr;  // the platform itself, whose screens the window shows

    // What the terminal shows now; valid only while `shadowValid`.
    std::array<Cell, kScreenColumns * kScreenRows> shadow{};
    bool shadowValid = false;
    int shownCursorColumn = 0;
    int shownCursorRow = 0;
    int shownCursorVisibility = -1;  // curs_set value: 0 hidden, 1 normal, 2 block
    // The terminal's cursor-style string (DECSCUSR), or null; with it the normal cursor is
    // an underline and the block a block, as on the PC, whatever curs_set(2) would do.
    // Written straight to the terminal after curses has flushed its frame, to keep the order.
    const char* cursorStyle = nullptr;
    int pendingCursorStyle = -1;
    bool cursorStyleChanged = false;
    bool showingSizeMessage = false;
    std::int64_t lastPresentMs = 0;

    struct sigaction previousResize {};
    struct sigaction previousSuspend {};
    struct sigaction previousContinue {};
    std::array<struct sigaction, kTerminationSignals.size()> previousTermination{};

    explicit State(bool utf8) : decoder(utf8) {}

    bool terminalTooSmall() const { return COLS < kScreenColumns || LINES < kScreenRows; }

    void installSignalHandlers();
    void restoreSignalHandlers();
    static sigset_t handledSignals();
    void setUpColours();
    void setUpGlyphs(bool utf8);
    // Colour pair and attribute bits of a cell; `blank` when only a space must be drawn.
    void styleOf(std::uint8_t attribute, short& pair, attr_t& attrs, bool& blank) const;
    void drawCell(int column, int row, const Cell& cell);
    void setCursorVisibility(int visibility);
    void flushFrame();
    void drawSizeMessage();
    void present(const ScreenBuffer& buffer);
    // True when the screen has not been shown for a while (polls show it then).
    bool presentDue() const;
    void resize(const ScreenBuffer& buffer);
    // Leaves the full screen as on the way out, stops until continued, then takes the
    // terminal over again.
    void suspendToShell(const ScreenBuffer& buffer);
    // After a stop the terminal modes and the screen may have been changed by others.
    void resumeFullScreen(const ScreenBuffer& buffer);
    void absorb(DecodedInput&& input);
    // Ends the program after the terminal went away or a termination signal came in.
    [[noreturn]] void leave();
    // Reads what the terminal has sent, waiting up to `timeoutMs` (negative: no limit) for
    // the first byte; handles signals that arrive meanwhile. True when bytes were read.
    bool pump(int timeoutMs, const ScreenBuffer& buffer);
    // Waits for input at most until `deadlineMs`, and no longer than an incomplete escape
    // sequence may stay open.
    void pumpUntil(std::int64_t deadlineMs, const ScreenBuffer& buffer);
    // Mouse reporting off, the terminal's own cursor, the line mode and the normal screen.
    void leaveFullScreen();
    void shutdown();
};

}  // namespace platform
