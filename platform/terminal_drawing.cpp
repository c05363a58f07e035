// Drawing the cell screen on the terminal: colours and attributes, changed cells only, the
// cursor, and the message shown while the terminal is too small.
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/terminal_state.h"

namespace platform {

namespace {

// Turns a buffer of character cells into curses output, touching only what differs. present()
// compares each cell with a shadow of what was last drawn, draws the differing ones in a style
// worked out from their attribute, places the cursor and flushes if anything changed. Colour pairs
// have to be registered beforehand, because drawing recomputes their numbers by the same formula.
// On a terminal that is too small a message takes the screen; that, like a resize, invalidates the
// shadow, so the next full frame draws every cell.
constexpr std::int64_t kPollPresentIntervalMs = 20;

// Curses colour numbers of the DOS colours 0..7 (black, blue, green, cyan, red, magenta,
// brown, light grey).
constexpr std::array<int, 8> kCursesColourOfDos = {COLOR_BLACK,  COLOR_BLUE, COLOR_GREEN,
                                                   COLOR_CYAN,   COLOR_RED,  COLOR_MAGENTA,
                                                   COLOR_YELLOW, COLOR_WHITE};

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
        // A word wider than the line is cut into pieces: at width 4, "abcdefghij" gives the lines
        // "abcd" and "efgh", and "ij" goes on as an ordinary word. Without the test for a positive
        // width the loop would cut off nothing and never end.
        while (int(word.size()) > width && width > 0) {
            if (!line.empty()) lines.push_back(std::move(line)), line.clear();
            lines.push_back(word.substr(0, std::size_t(width)));
            word.erase(0, std::size_t(width));
        }
        // The 1 is the blank between the words: at width 10, "hello" and "word" need 5 + 1 + 4 and
        // just fit.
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

// Cursor styles of the terminal's cursor-style string.
constexpr int kTerminalDefaultCursor = 0, kSteadyBlock = 2, kSteadyUnderline = 4;

}  // namespace

// The low four bits are the foreground, the next three the background, and the top bit is ignored.
// For 0x1E the foreground is 14, bright yellow, and the background 1, blue: with sixteen colours
// that gives curses colour 3 + 8 = 11 on 4, with eight it gives 3 on 4 in bold.
TerminalStyle terminalStyleFor(std::uint8_t attribute, ColourDepth depth) {
    const int fg = attribute & 0x0F;
    const int bg = (attribute >> 4) & 0x07;
    const bool bright = (fg & 8) != 0;
    TerminalStyle s;
    // Text in its own background colour is invisible, so it must be drawn as a blank. In
    // monochrome, 0x11 would otherwise appear as readable inverse text.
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

std::string terminalTooSmallMessage(int columns, int rows) {
    return "Celvista needs a terminal of at least " + std::to_string(kScreenColumns) + " x " +
           std::to_string(kScreenRows) + " characters (now " + std::to_string(columns) + "x" +
           std::to_string(rows) + ")";
}

void TerminalPlatform::State::setUpColours() {
    if (!has_colors() || start_color() == ERR) return;
    // Pair 0 cannot be redefined, so the 128 combinations take the numbers 1 to 128, and the
    // terminal must offer more than 128 pairs.
    if (COLORS >= 16 && COLOR_PAIRS > 16 * 8) {
        depth = ColourDepth::Sixteen;
        pairCount = 16 * 8;
    } else if (COLORS >= 8 && COLOR_PAIRS >= 8 * 8) {
        depth = ColourDepth::Eight;
        // With exactly 64 pairs only 1 to 63 can be set, so the last combination, background 7
        // with foreground 7, would be number 1 + 56 + 7 = 64 and is left out.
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

void TerminalPlatform::State::styleOf(std::uint8_t attribute, short& pair, attr_t& attrs,
                                      bool& blank) const {
    const TerminalStyle s = terminalStyleFor(attribute, depth);
    attrs = (s.bold ? A_BOLD : 0) | (s.reverse ? A_REVERSE : 0);
    blank = s.blank;
    pair = 0;
    if (depth == ColourDepth::Monochrome) return;
    // With eight colours brightness is carried by bold, so the bright bit must not enter the pair
    // number; it would run into the pairs of the next background.
    const int fg = attribute & (depth == ColourDepth::Sixteen ? 0x0F : 0x07);
    const int bg = (attribute >> 4) & 0x07;
    int p = 1 + bg * (depth == ColourDepth::Sixteen ? 16 : 8) + fg;
    // With only 63 pairs (8-colour terminals) light grey on light grey borrows black on
    // light grey; without bold it shows nothing but the background anyway.
    if (p > pairCount) p = 1 + bg * 8;
    pair = short(p);
}

void TerminalPlatform::State::drawCell(int column, int row, const Cell& cell) {
    short pair = 0;
    attr_t attrs = 0;
    bool blank = false;
    styleOf(cell.attr, pair, attrs, blank);
    const auto ch = blank ? std::uint8_t(' ') : cell.ch;
    if (useWide[ch]) {
        const wchar_t text[2] = {wideGlyph[ch], L'\0'};
        cchar_t cc{};
        // The wide call takes the pair as a separate argument, while the narrow one below has it
        // packed into the character. Both count rows and columns from 0, the cells from 1.
        setcchar(&cc, text, attrs, pair, nullptr);
        mvadd_wch(row - 1, column - 1, &cc);
    } else {
        mvaddch(row - 1, column - 1, narrowGlyph[ch] | attrs | COLOR_PAIR(pair));
    }
}

void TerminalPlatform::State::setCursorVisibility(int visibility) {
    if (visibility == shownCursorVisibility) return;
    shownCursorVisibility = visibility;
    if (visibility == 0 || !cursorStyle) {
        // Visibility 2 asks for a very visible cursor; a terminal that lacks one reports an error
        // and gets the normal cursor instead.
        if (curs_set(visibility) == ERR && visibility == 2) curs_set(1);
        return;
    }
    curs_set(1);
    // The shape is only noted here and is written by the next flushFrame().
    pendingCursorStyle = visibility == 2 ? kSteadyBlock : kSteadyUnderline;
}

void TerminalPlatform::State::flushFrame() {
    wnoutrefresh(stdscr);
    doupdate();
    if (pendingCursorStyle >= 0) {
        // This string bypasses curses, so it follows doupdate(), which has sent its own output by
        // then.
        writeToTerminal(tiparm(cursorStyle, pendingCursorStyle));
        pendingCursorStyle = -1;
        cursorStyleChanged = true;
    }
}

void TerminalPlatform::State::drawSizeMessage() {
    // The message is drawn once and then left standing; resize() clears the flag so that the new
    // size is shown.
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

void TerminalPlatform::State::present(const ScreenBuffer& buffer) {
    if (!active) return;
    // A program that only draws for a while still ends promptly on a termination signal.
    if (terminationNoted()) leave();
    lastPresentMs = monotonicMs();
    if (terminalTooSmall()) {
        drawSizeMessage();
        return;
    }
    if (showingSizeMessage) {
        erase();
        showingSizeMessage = false;
    }
    // After a message or a resize the frame must be flushed even if the cursor has not moved.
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
    if (column != shownCursorColumn || row != shownCursorRow || visibility != shownCursorVisibility)
        changed = true;
    if (!changed) return;
    // Drawing cells moves the curses cursor, so it is put in its place last, just before the
    // flush.
    move(row - 1, column - 1);
    shownCursorColumn = column;
    shownCursorRow = row;
    setCursorVisibility(visibility);
    flushFrame();
}

// Limits redrawing for callers that poll in a tight loop: keyPressed() and mouseState() present at
// most about once every 20 ms, however often they are called.
bool TerminalPlatform::State::presentDue() const {
    return monotonicMs() - lastPresentMs >= kPollPresentIntervalMs;
}

void TerminalPlatform::State::resize(const ScreenBuffer& buffer) {
    winsize ws{};
    // If the size cannot be read or is reported as zero, curses keeps the size it had.
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0)
        resizeterm(ws.ws_row, ws.ws_col);
    erase();
    clearok(curscr, TRUE);
    shadowValid = false;
    showingSizeMessage = false;
    // Shown columns start at 1, so 0 matches none and the cursor is placed anew.
    shownCursorColumn = 0;
    present(buffer);
}

void TerminalPlatform::State::leaveFullScreen() {
    writeToTerminal(kMouseOff);
    if (cursorStyleChanged) writeToTerminal(tiparm(cursorStyle, kTerminalDefaultCursor));
    curs_set(1);
    endwin();
}

}  // namespace platform
