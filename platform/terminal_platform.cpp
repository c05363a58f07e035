#include "platform/terminal_platform.h"

#include <langinfo.h>
#include <ncursesw/curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <deque>
#include <stdexcept>
#include <string_view>

#include "platform/cp437.h"
#include "platform/key_decoder.h"
#include "platform/mouse_decoder.h"
#include "platform/real_clock.h"
#include "platform/sdl_window.h"

namespace platform {

namespace {

// Signals that need the program's attention, noted by the handlers. Read and cleared only
// while these signals are blocked.
volatile std::sig_atomic_t terminationPending = 0;
volatile std::sig_atomic_t resizePending = 0;
volatile std::sig_atomic_t suspendPending = 0;
volatile std::sig_atomic_t continuePending = 0;

extern "C" void onTerminationSignal(int) {
    terminationPending = 1;
}
extern "C" void onResizeSignal(int) {
    resizePending = 1;
}
extern "C" void onSuspendSignal(int) {
    suspendPending = 1;
}
extern "C" void onContinueSignal(int) {
    continuePending = 1;
}

constexpr std::array kTerminationSignals = {SIGINT, SIGTERM, SIGHUP};

struct PendingSignals {
    bool termination = false;
    bool resize = false;
    bool suspend = false;
    bool resume = false;
    bool any() const { return termination || resize || suspend || resume; }
};

// Takes the noted signals; call only while they are blocked.
PendingSignals takePendingSignals() {
    PendingSignals p;
    p.termination = terminationPending != 0;
    p.resize = resizePending != 0;
    p.suspend = suspendPending != 0;
    p.resume = continuePending != 0;
    terminationPending = 0;
    resizePending = 0;
    suspendPending = 0;
    continuePending = 0;
    return p;
}

// Any-motion tracking (1003) includes the button reports of 1000 and 1002; SGR (1006)
// reports columns beyond 223 and tells which button was released.
constexpr std::string_view kMouseOn = "\x1b[?1000h\x1b[?1002h\x1b[?1003h\x1b[?1006h";
constexpr std::string_view kMouseOff = "\x1b[?1006l\x1b[?1003l\x1b[?1002l\x1b[?1000l";

constexpr std::int64_t kPollPresentIntervalMs = 20;
// While the graphics window is open, waits on the terminal are cut into slices of this
// length to look at the window's events too.
constexpr int kWindowPollIntervalMs = 10;

// Cursor styles of the terminal's cursor-style string.
constexpr int kTerminalDefaultCursor = 0, kSteadyBlock = 2, kSteadyUnderline = 4;

// Curses colour numbers of the DOS colours 0..7 (black, blue, green, cyan, red, magenta,
// brown, light grey).
constexpr std::array<int, 8> kCursesColourOfDos = {COLOR_BLACK,  COLOR_BLUE, COLOR_GREEN,
                                                   COLOR_CYAN,   COLOR_RED,  COLOR_MAGENTA,
                                                   COLOR_YELLOW, COLOR_WHITE};

std::int64_t monotonicMs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::int64_t(t.tv_sec) * 1000 + t.tv_nsec / 1'000'000;
}

void writeToTerminal(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes.remove_prefix(std::size_t(n));
    }
}

bool localeIsUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

// Terminals send UTF-8 even to programs in the plain C locale; only an ISO 8859 locale
// means that typed bytes from 0x80 up are single characters.
bool inputIsUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    return !(codeset && std::strncmp(codeset, "ISO-8859", 8) == 0);
}

// True when the locale can write the character in one cell.
bool localeShows(char32_t codePoint) {
    const auto wc = wchar_t(codePoint);
    char bytes[MB_LEN_MAX];
    std::mbstate_t state{};
    return std::wcrtomb(bytes, wc, &state) != std::size_t(-1) && ::wcwidth(wc) == 1;
}

// The line-drawing character of the terminal's alternate set that stands for a code page
// 437 box character, or 0. ACS_ names are only valid once curses has started.
// clang-format off
chtype alternateCharacterFor(std::uint8_t c) {
    switch (c) {
        case 196: case 205: return ACS_HLINE;
        case 179: case 186: return ACS_VLINE;
        case 218: case 201: case 213: case 214: return ACS_ULCORNER;
        case 191: case 187: case 184: case 183: return ACS_URCORNER;
        case 192: case 200: case 212: case 211: return ACS_LLCORNER;
        case 217: case 188: case 190: case 189: return ACS_LRCORNER;
        case 195: case 204: case 198: case 199: return ACS_LTEE;
        case 180: case 185: case 181: case 182: return ACS_RTEE;
        case 194: case 203: case 209: case 210: return ACS_TTEE;
        case 193: case 202: case 207: case 208: return ACS_BTEE;
        case 197: case 206: case 215: case 216: return ACS_PLUS;
        case 176: case 177: case 178: return ACS_CKBOARD;
        case 219: return ACS_BLOCK;
        case 248: return ACS_DEGREE;
        case 241: return ACS_PLMINUS;
        case 249: case 250: return ACS_BULLET;
        case 24: return ACS_UARROW;
        case 25: return ACS_DARROW;
        case 26: return ACS_RARROW;
        case 27: return ACS_LARROW;
        default: return 0;
    }
}
// clang-format on

// True when the terminal's description has the string capability (by its terminfo name).
bool hasCapability(const char* name) {
    const char* value = tigetstr(name);
    return value && value != reinterpret_cast<const char*>(-1);
}

// Splits a text into lines of at most `width` characters at blanks.
std::vector<std::string> wrapWords(const std::string& text, int width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        std::string word = text.substr(start, end - start);
        start = end + 1;
        while (int(word.size()) > width && width > 0) {
            if (!line.empty()) lines.push_back(std::move(line)), line.clear();
            lines.push_back(word.substr(0, std::size_t(width)));
            word.erase(0, std::size_t(width));
        }
        if (!line.empty() && int(line.size() + 1 + word.size()) > width) {
            lines.push_back(std::move(line));
            line.clear();
        }
        if (!line.empty()) line += ' ';
        line += word;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

}  // namespace

TerminalStyle terminalStyleFor(std::uint8_t attribute, ColourDepth depth) {
    const int fg = attribute & 0x0F;
    const int bg = (attribute >> 4) & 0x07;
    const bool bright = (fg & 8) != 0;
    TerminalStyle s;
    s.blank = (fg & 7) == bg && !bright;
    switch (depth) {
        case ColourDepth::Sixteen:
            s.foreground = kCursesColourOfDos[std::size_t(fg & 7)] + (bright ? 8 : 0);
            s.background = kCursesColourOfDos[std::size_t(bg)];
            break;
        case ColourDepth::Eight:
            s.foreground = kCursesColourOfDos[std::size_t(fg & 7)];
            s.background = kCursesColourOfDos[std::size_t(bg)];
            s.bold = bright;
            break;
        case ColourDepth::Monochrome:
            // As on a monochrome adapter: a lit background is inverse video.
            s.foreground = COLOR_WHITE;
            s.background = COLOR_BLACK;
            s.reverse = bg != 0;
            s.bold = bright;
            break;
    }
    return s;
}

// clang-format off
char asciiLookAlike(std::uint8_t c) {
    if (c >= 32 && c < 127) return char(c);
    switch (c) {
        case 132: case 131: case 133: case 134: case 160: return 'a';  // ä â à å á
        case 148: case 147: case 149: case 162: return 'o';
        case 129: case 150: case 151: case 163: return 'u';
        case 142: case 143: return 'A';
        case 153: return 'O';
        case 154: return 'U';
        case 225: return 's';  // ß
        case 130: case 136: case 137: case 138: return 'e';
        case 144: return 'E';
        case 135: return 'c';
        case 128: return 'C';
        case 139: case 140: case 141: case 161: return 'i';
        case 164: return 'n';
        case 165: return 'N';
        case 196: case 194: case 193: return '-';
        case 205: case 203: case 202: case 209: case 207: return '=';
        case 179: case 186: case 180: case 185: case 195: case 204: case 181: case 182:
        case 198: case 199: return '|';
        case 176: case 177: case 178: case 219: case 220: case 221: case 222: case 223:
            return '#';
        case 24: case 30: return '^';
        case 25: case 31: return 'v';
        case 26: case 16: return '>';
        case 27: case 17: return '<';
        case 248: return 'o';  // degree
        case 241: return '+';
        case 246: return '/';
        case 249: case 250: case 7: return '.';
        case 0: case 255: return ' ';
        default:
            if (c >= 176 && c <= 223) return '+';  // the remaining corners and crossings
            return '?';
    }
}
// clang-format on

std::string terminalTooSmallMessage(int columns, int rows) {
    return "Celvista needs a terminal of at least " + std::to_string(kScreenColumns) + " x " +
           std::to_string(kScreenRows) + " characters (now " + std::to_string(columns) + "x" +
           std::to_string(rows) + ")";
}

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

    void installSignalHandlers() {
        struct sigaction sa {};
        sa.sa_mask = handledSignals();  // handlers never interrupt each other
        sa.sa_handler = onResizeSignal;
        sigaction(SIGWINCH, &sa, &previousResize);
        // A stop from outside (kill -TSTP; Ctrl+Z is an ordinary key here) first gives the
        // terminal back to the shell; a continue takes it over again and redraws.
        sa.sa_handler = onSuspendSignal;
        sigaction(SIGTSTP, nullptr, &previousSuspend);
        if (previousSuspend.sa_handler != SIG_IGN) sigaction(SIGTSTP, &sa, nullptr);
        sa.sa_handler = onContinueSignal;
        sigaction(SIGCONT, &sa, &previousContinue);
        // A second termination signal takes the default action, in case the program
        // never comes back to read its input. Signals ignored from the start (nohup)
        // stay ignored.
        sa.sa_handler = onTerminationSignal;
        sa.sa_flags = SA_RESETHAND;
        for (std::size_t i = 0; i < kTerminationSignals.size(); ++i) {
            sigaction(kTerminationSignals[i], nullptr, &previousTermination[i]);
            if (previousTermination[i].sa_handler != SIG_IGN)
                sigaction(kTerminationSignals[i], &sa, nullptr);
        }
    }

    void restoreSignalHandlers() {
        sigaction(SIGWINCH, &previousResize, nullptr);
        sigaction(SIGTSTP, &previousSuspend, nullptr);
        sigaction(SIGCONT, &previousContinue, nullptr);
        for (std::size_t i = 0; i < kTerminationSignals.size(); ++i)
            sigaction(kTerminationSignals[i], &previousTermination[i], nullptr);
    }

    static sigset_t handledSignals() {
        sigset_t set;
        sigemptyset(&set);
        sigaddset(&set, SIGWINCH);
        sigaddset(&set, SIGTSTP);
        sigaddset(&set, SIGCONT);
        for (int s : kTerminationSignals) sigaddset(&set, s);
        return set;
    }

    void setUpColours() {
        if (!has_colors() || start_color() == ERR) return;
        if (COLORS >= 16 && COLOR_PAIRS > 16 * 8) {
            depth = ColourDepth::Sixteen;
            pairCount = 16 * 8;
        } else if (COLORS >= 8 && COLOR_PAIRS >= 8 * 8) {
            depth = ColourDepth::Eight;
            pairCount = std::min(8 * 8, COLOR_PAIRS - 1);
        } else {
            return;
        }
        const int foregrounds = depth == ColourDepth::Sixteen ? 16 : 8;
        for (int bg = 0; bg < 8; ++bg)
            for (int fg = 0; fg < foregrounds; ++fg) {
                const int pair = 1 + bg * foregrounds + fg;
                if (pair > pairCount) continue;
                const auto style = terminalStyleFor(std::uint8_t(bg << 4 | fg), depth);
                init_pair(short(pair), short(style.foreground), short(style.background));
            }
    }

    void setUpGlyphs(bool utf8) {
        for (int c = 0; c < 256; ++c) {
            const char32_t cp = kCp437ToUnicode[std::size_t(c)];
            const auto i = std::size_t(c);
            if ((utf8 || cp >= 0x80) && localeShows(cp)) {
                useWide[i] = true;
                wideGlyph[i] = wchar_t(cp);
            } else if (const chtype acs = alternateCharacterFor(std::uint8_t(c))) {
                narrowGlyph[i] = acs;
            } else {
                narrowGlyph[i] = chtype(std::uint8_t(asciiLookAlike(std::uint8_t(c))));
            }
        }
    }

    // Colour pair and attribute bits of a cell; `blank` when only a space must be drawn.
    void styleOf(std::uint8_t attribute, short& pair, attr_t& attrs, bool& blank) const {
        const TerminalStyle s = terminalStyleFor(attribute, depth);
        attrs = (s.bold ? A_BOLD : 0) | (s.reverse ? A_REVERSE : 0);
        blank = s.blank;
        pair = 0;
        if (depth == ColourDepth::Monochrome) return;
        const int fg = attribute & (depth == ColourDepth::Sixteen ? 0x0F : 0x07);
        const int bg = (attribute >> 4) & 0x07;
        int p = 1 + bg * (depth == ColourDepth::Sixteen ? 16 : 8) + fg;
        // With only 63 pairs (8-colour terminals) light grey on light grey borrows black on
        // light grey; without bold it shows nothing but the background anyway.
        if (p > pairCount) p = 1 + bg * 8;
        pair = short(p);
    }

    void drawCell(int column, int row, const Cell& cell) {
        short pair = 0;
        attr_t attrs = 0;
        bool blank = false;
        styleOf(cell.attr, pair, attrs, blank);
        const auto ch = blank ? std::uint8_t(' ') : cell.ch;
        if (useWide[ch]) {
            const wchar_t text[2] = {wideGlyph[ch], L'\0'};
            cchar_t cc{};
            setcchar(&cc, text, attrs, pair, nullptr);
            mvadd_wch(row - 1, column - 1, &cc);
        } else {
            mvaddch(row - 1, column - 1, narrowGlyph[ch] | attrs | COLOR_PAIR(pair));
        }
    }

    void setCursorVisibility(int visibility) {
        if (visibility == shownCursorVisibility) return;
        shownCursorVisibility = visibility;
        if (visibility == 0 || !cursorStyle) {
            if (curs_set(visibility) == ERR && visibility == 2) curs_set(1);
            return;
        }
        curs_set(1);
        pendingCursorStyle = visibility == 2 ? kSteadyBlock : kSteadyUnderline;
    }

    void flushFrame() {
        wnoutrefresh(stdscr);
        doupdate();
        if (pendingCursorStyle >= 0) {
            writeToTerminal(tiparm(cursorStyle, pendingCursorStyle));
            pendingCursorStyle = -1;
            cursorStyleChanged = true;
        }
    }

    void drawSizeMessage() {
        if (showingSizeMessage) return;
        erase();
        const auto lines = wrapWords(terminalTooSmallMessage(COLS, LINES), std::max(COLS, 1));
        for (std::size_t i = 0; i < lines.size() && int(i) < LINES; ++i)
            mvaddnstr(int(i), 0, lines[i].c_str(), COLS);
        setCursorVisibility(0);
        flushFrame();
        showingSizeMessage = true;
        shadowValid = false;
    }

    void present(const ScreenBuffer& buffer) {
        if (!active) return;
        // A program that only draws for a while still ends promptly on a termination signal.
        if (terminationPending != 0) leave();
        lastPresentMs = monotonicMs();
        if (terminalTooSmall()) {
            drawSizeMessage();
            return;
        }
        if (showingSizeMessage) {
            erase();
            showingSizeMessage = false;
        }
        bool changed = !shadowValid;
        for (int row = 1; row <= kScreenRows; ++row)
            for (int column = 1; column <= kScreenColumns; ++column) {
                const auto i = std::size_t((row - 1) * kScreenColumns + (column - 1));
                const Cell& cell = buffer.cells[i];
                if (shadowValid && shadow[i] == cell) continue;
                drawCell(column, row, cell);
                shadow[i] = cell;
                changed = true;
            }
        shadowValid = true;
        const int column = std::clamp(buffer.cursorColumn, 1, kScreenColumns);
        const int row = std::clamp(buffer.cursorRow, 1, kScreenRows);
        const int visibility = buffer.cursorShape == CursorShape::Hidden  ? 0
                               : buffer.cursorShape == CursorShape::Block ? 2
                                                                          : 1;
        if (column != shownCursorColumn || row != shownCursorRow ||
            visibility != shownCursorVisibility)
            changed = true;
        if (!changed) return;
        move(row - 1, column - 1);
        shownCursorColumn = column;
        shownCursorRow = row;
        setCursorVisibility(visibility);
        flushFrame();
    }

    void presentIfDue(const ScreenBuffer& buffer) {
        if (monotonicMs() - lastPresentMs >= kPollPresentIntervalMs) present(buffer);
    }

    void resize(const ScreenBuffer& buffer) {
        winsize ws{};
        if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
            resizeterm(ws.ws_row, ws.ws_col);
        erase();
        clearok(curscr, TRUE);
        shadowValid = false;
        showingSizeMessage = false;
        shownCursorColumn = 0;
        present(buffer);
    }

    // Leaves the full screen as on the way out, stops until continued, then takes the
    // terminal over again.
    void suspendToShell(const ScreenBuffer& buffer) {
        leaveFullScreen();
        struct sigaction stop {};
        stop.sa_handler = SIG_DFL;
        struct sigaction ours {};
        sigaction(SIGTSTP, &stop, &ours);
        raise(SIGTSTP);  // returns at once in an orphaned process group, which cannot stop
        sigaction(SIGTSTP, &ours, nullptr);
        continuePending = 0;  // the continue that ended this stop is handled right here
        resumeFullScreen(buffer);
    }

    // After a stop the terminal modes and the screen may have been changed by others.
    void resumeFullScreen(const ScreenBuffer& buffer) {
        reset_prog_mode();
        writeToTerminal(kMouseOn);
        shownCursorVisibility = -1;
        resize(buffer);
    }

    void absorb(DecodedInput&& input) {
        keys.insert(keys.end(), input.keyCodes.begin(), input.keyCodes.end());
        for (const auto& report : input.mouse) {
            mouse.apply(report);
            ++mouseReports;
        }
    }

    // Ends the program after the terminal went away or a termination signal came in.
    [[noreturn]] void leave() {
        shutdown();
        std::exit(1);
    }

    // Reads what the terminal has sent, waiting up to `timeoutMs` (negative: no limit) for
    // the first byte; handles signals that arrive meanwhile. True when bytes were read.
    bool pump(int timeoutMs, const ScreenBuffer& buffer) {
        if (!active) return false;
        const sigset_t handled = handledSignals();
        sigset_t previousMask;
        sigprocmask(SIG_BLOCK, &handled, &previousMask);
        PendingSignals signals = takePendingSignals();
        pollfd input{STDIN_FILENO, POLLIN, 0};
        int ready = 0;
        if (window && (timeoutMs < 0 || timeoutMs > kWindowPollIntervalMs))
            timeoutMs = kWindowPollIntervalMs;
        if (!signals.any()) {
            timespec timeout{timeoutMs / 1000, long(timeoutMs % 1000) * 1'000'000};
            ready = ppoll(&input, 1, timeoutMs < 0 ? nullptr : &timeout, &previousMask);
            signals = takePendingSignals();
        }
        sigprocmask(SIG_SETMASK, &previousMask, nullptr);

        if (signals.termination)
            leave();
        else if (signals.suspend)
            suspendToShell(buffer);
        else if (signals.resume)
            resumeFullScreen(buffer);
        else if (signals.resize)
            resize(buffer);
        bool readBytes = false;
        if (ready > 0) {
            if (input.revents & POLLIN) {
                char bytes[512];
                const ssize_t n = ::read(STDIN_FILENO, bytes, sizeof bytes);
                if (n > 0) {
                    absorb(decoder.feed(std::string_view(bytes, std::size_t(n)), monotonicMs()));
                    readBytes = true;
                } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
                    leave();
                }
            } else if (input.revents & (POLLHUP | POLLERR | POLLNVAL)) {
                leave();
            }
        }
        absorb(decoder.expire(monotonicMs()));
        if (window && !windowClosed && window->pump(0, keys)) {
            ++windowInputs;
            windowClosed = window->closed();
            readBytes = true;
        }
        if (window && window->exposed()) window->show(*display);
        return readBytes;
    }

    // Waits for input at most until `deadlineMs`, and no longer than an incomplete escape
    // sequence may stay open.
    void pumpUntil(std::int64_t deadlineMs, const ScreenBuffer& buffer) {
        std::int64_t until = deadlineMs;
        if (const auto escape = decoder.deadlineMs()) until = std::min(until, *escape);
        pump(int(std::clamp<std::int64_t>(until - monotonicMs(), 0, 1'000'000)), buffer);
    }

    // Mouse reporting off, the terminal's own cursor, the line mode and the normal screen.
    void leaveFullScreen() {
        writeToTerminal(kMouseOff);
        if (cursorStyleChanged) writeToTerminal(tiparm(cursorStyle, kTerminalDefaultCursor));
        curs_set(1);
        endwin();
    }

    void shutdown() {
        if (!active) return;
        active = false;
        window.reset();
        leaveFullScreen();
        restoreSignalHandlers();
    }
};

std::unique_ptr<TerminalPlatform> TerminalPlatform::open(std::string& error) {
    if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
        error = "the terminal backend needs a terminal on standard input and output";
        return nullptr;
    }
    // The user's locale for characters; numbers keep the "C" form (a decimal point),
    // which the file readers and the listings rely on.
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");
    const bool utf8 = localeIsUtf8();
    auto state = std::make_unique<State>(inputIsUtf8());
    // Our handlers go in first, so that curses leaves SIGWINCH and the termination
    // signals to us.
    state->installSignalHandlers();
    const char* term = std::getenv("TERM");
    const std::string termName = std::string("\"") + (term ? term : "") + "\"";
    state->screen = newterm(nullptr, stdout, stdin);
    if (!state->screen) {
        state->restoreSignalHandlers();
        error = "cannot use the terminal of type " + termName + " (unknown TERM?)";
        return nullptr;
    }
    // Without cursor addressing (TERM=dumb) a full screen cannot be drawn.
    if (!hasCapability("cup")) {
        endwin();
        delscreen(state->screen);
        state->restoreSignalHandlers();
        error = "the terminal of type " + termName + " cannot move the cursor";
        return nullptr;
    }
    state->active = true;
    raw();
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    typeahead(-1);  // never cut a frame short because a key is waiting
    state->setUpColours();
    state->setUpGlyphs(utf8);
    if (hasCapability("Ss")) state->cursorStyle = tigetstr("Ss");
    for (const auto& key : terminfoKeys()) {
        if (hasCapability(key.capability))
            state->decoder.addSequence(tigetstr(key.capability), key.key);
    }
    writeToTerminal(kMouseOn);
    auto platform = std::unique_ptr<TerminalPlatform>(new TerminalPlatform(std::move(state)));
    for (auto& c : platform->screen().cells) c = Cell{' ', 0x07};
    platform->present();
    return platform;
}

TerminalPlatform::TerminalPlatform(std::unique_ptr<State> state) : state_(std::move(state)) {
    state_->display = this;
}

TerminalPlatform::~TerminalPlatform() {
    state_->shutdown();
    if (state_->screen) delscreen(state_->screen);
}

void TerminalPlatform::present() {
    state_->present(screen());
    if (state_->window) state_->window->show(*this);
}

std::optional<GraphicsRefusal> TerminalPlatform::setMode(DisplayMode mode) {
    state_->windowClosed = false;
    if (mode == DisplayMode::Text) {
        state_->window.reset();  // the terminal's own screen is there all the time
        noteMode(mode);
        return std::nullopt;
    }
    if (!state_->window) {
        // Asked now, not at start-up: a display may have come or gone meanwhile.
        if (auto missing = windowDisplayMissing()) return missing;
        std::string error;
        state_->window = SdlWindow::open(DisplayMode::Graphics, error);
        if (!state_->window)
            return GraphicsRefusal{"No graphics window: " + cp437FromUtf8(error),
                                   cp437FromUtf8("Kein Grafikfenster: ") + cp437FromUtf8(error)};
    }
    noteMode(mode);
    present();
    return std::nullopt;
}

bool TerminalPlatform::graphicsClosed() const {
    return state_->windowClosed;
}

bool TerminalPlatform::keyPressed() {
    if (monotonicMs() - state_->lastPresentMs >= kPollPresentIntervalMs) present();
    state_->pump(0, screen());
    return !state_->keys.empty();
}

std::uint8_t TerminalPlatform::readKey() {
    present();
    while (state_->keys.empty()) {
        if (!state_->active) throw std::runtime_error("the terminal has been closed");
        if (const auto escape = state_->decoder.deadlineMs())
            state_->pumpUntil(*escape, screen());
        else
            state_->pump(-1, screen());
    }
    const std::uint8_t k = state_->keys.front();
    state_->keys.pop_front();
    return k;
}

void TerminalPlatform::flushKeys() {
    while (state_->pump(0, screen())) {
    }
    state_->keys.clear();
}

void TerminalPlatform::waitForInput(int maxMs) {
    present();
    const std::int64_t deadline = monotonicMs() + std::max(maxMs, 0);
    const int reportsBefore = state_->mouseReports;
    const int windowInputsBefore = state_->windowInputs;
    do {
        state_->pumpUntil(deadline, screen());
    } while (state_->active && state_->keys.empty() && state_->mouseReports == reportsBefore &&
             state_->windowInputs == windowInputsBefore && monotonicMs() < deadline);
}

bool TerminalPlatform::mousePresent() {
    return state_->window || state_->mouse.hasReported();
}

MouseReading TerminalPlatform::mouseState() {
    if (monotonicMs() - state_->lastPresentMs >= kPollPresentIntervalMs) present();
    state_->pump(0, screen());
    return state_->window ? state_->window->mouse() : state_->mouse.reading();
}

MouseMotion TerminalPlatform::mouseMotion() {
    state_->pump(0, screen());
    return state_->window ? state_->window->takeMotion() : state_->mouse.takeMotion();
}

void TerminalPlatform::mouseMoveTo(int xPixels, int yPixels) {
    if (state_->window)
        state_->window->moveMouseTo(xPixels, yPixels);
    else
        state_->mouse.moveTo(xPixels, yPixels);
}

void TerminalPlatform::mouseRange(int xMin, int xMax, int yMin, int yMax) {
    if (state_->window)
        state_->window->setMouseRange(xMin, xMax, yMin, yMax);
    else
        state_->mouse.setRange(xMin, xMax, yMin, yMax);
}

LocalClockReading TerminalPlatform::localClock() {
    return readRealLocalClock();
}

void TerminalPlatform::delayMs(int ms) {
    present();
    const std::int64_t deadline = monotonicMs() + std::max(ms, 0);
    do {
        state_->pumpUntil(deadline, screen());
    } while (state_->active && monotonicMs() < deadline);
}

void TerminalPlatform::shutdown() {
    state_->shutdown();
}

}  // namespace platform
