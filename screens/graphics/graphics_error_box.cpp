// A framed window in White on Red in the middle of the screen, closed by a key or a click.
#include "screens/graphics/graphics_error_box.h"

#include <string>
#include <string_view>
#include <vector>

#include "platform/cp437.h"
#include "textui/console.h"
#include "textui/keyboard.h"
#include "textui/windows.h"

namespace screens {

namespace {

using namespace platform::literals;

// Shows an error window over the text screen and holds the program until an event arrives. The two
// public functions choose the text by language and pass it to errorBox, which beeps, opens the
// window, writes the lines, waits, and puts the screen and its colours back. The map texts are
// broken into lines by hand; a refusal text can have any length and goes through wrapped first.
constexpr int kLeft = 20, kTop = 9, kRight = 60, kBottom = 15;
constexpr int kTextColumn = 4, kFileColumn = 6;
// The window has 60 - 20 - 1 = 39 inner columns; text starting in column 4 leaves 3 free on the
// left, and as many are kept on the right, which gives 33.
constexpr int kWrapWidth = kRight - kLeft - 1 - 2 * (kTextColumn - 1);
// 15 - 9 - 2 = 4 lines, in rows 2 to 5 below a blank first row.
constexpr int kMaxLines = kBottom - kTop - 2;
constexpr int kWhite = 15, kRed = 4, kYellow = 14, kBlack = 0, kLightGray = 7;
constexpr int kToneHz = 1000, kToneMs = 200, kAfterMs = 300;

// Words in lines of at most `width` characters; a longer word is cut.
std::vector<std::string> wrapped(std::string_view text, std::size_t width) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        // After the last space find returns npos, which min turns into the end of the text.
        const std::size_t end = std::min(text.find(' ', at), text.size());
        const std::string_view word = text.substr(at, std::min(end - at, width));
        // The 1 counts the space between: at width 10, five characters and a word of four make 10
        // and fit, a word of five starts a new line.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            lines.push_back(line);
            line.clear();
        }
        // Several spaces in a row give empty words, which are skipped, so they shrink to one.
        if (!word.empty()) line += (line.empty() ? "" : " ") + std::string(word);
        at = end + 1;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

void errorBox(state::ProgramState& s, const std::vector<std::string>& lines,
              std::string_view yellowLine) {
    textui::TextKit& kit = s.kit;
    textui::beep(kit, kToneHz, kToneMs);
    textui::setColors(kit, textui::mapped(kit, kWhite), textui::mapped(kit, kRed));
    textui::SavedRect saved;
    textui::openWindow(kit, kLeft, kTop, kRight, kBottom,
                       s.settings.english ? " Error!!! " : " Achtung!!! ", saved);
    int row = 2;
    // Lines beyond the limit are dropped without a sign; row ends just below the last one written,
    // where the yellow line goes.
    for (const std::string& line : lines)
        if (row - 2 < kMaxLines) textui::writeAt(kit, kTextColumn, row++, line);
    if (!yellowLine.empty()) {
        textui::setTextColor(kit, textui::mapped(kit, kYellow));
        textui::writeAt(kit, kFileColumn, row, yellowLine);
    }
    textui::Event event;
    textui::waitEvent(kit, event);
    textui::closeWindow(kit, saved);
    // Later text output must not inherit the box's window or its white on red.
    textui::setFullWindow(kit);
    textui::setColors(kit, textui::mapped(kit, kBlack), textui::mapped(kit, kLightGray));
    s.devices.clock.delayMs(kAfterMs);
}

}  // namespace

void showMissingMapBox(state::ProgramState& s) {
    if (s.settings.english)
        errorBox(s, {"No world map or not enough", "memory available!!!"},
                 "(see File \"WELT.MAP\")");
    else
        errorBox(s,
                 {std::string("Keine Kartendaten oder nicht"),
                  std::string("genügend Speicher vorhanden!!!"_cp)},
                 "(siehe Datei \"WELT.MAP\")");
}

void showNoGraphicsBox(state::ProgramState& s, const platform::GraphicsRefusal& refusal) {
    errorBox(s, wrapped(s.settings.english ? refusal.english : refusal.german, kWrapWidth), {});
}

}  // namespace screens
