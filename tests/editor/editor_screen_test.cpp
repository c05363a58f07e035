// What the editor shows: the text area in the caller's window with control characters in
// red, the status line, its rows, and nothing written outside the window.
#include <gtest/gtest.h>

#include "editor/edit_text.h"
#include "platform/cp437.h"
#include "tests/editor/editor_fixture.h"
#include "textui/console.h"

namespace {

using namespace platform::literals;
using namespace std::string_literals;
using editor_testing::keys;

// The editor over a text in a window from column 11, row 3, `width` x `height` cells.
struct Screen {
    // The whole editing session runs inside this constructor, so a test builds a Screen and then
    // checks what the finished run left in p, list, column, row and line. Keys are given one per
    // read. With the default size the window covers columns 11 to 50 and rows 3 to 22.
    Screen(const std::string& text, const std::string& script, int width = 40, int height = 20,
           bool statusLine = true, bool mono = false, bool english = false)
        : p(keys(script), true) {
        s.settings.mono = mono;
        s.settings.english = english;
        // Dots go over the full screen before the editor starts, so a cell it never wrote can be
        // told from one it filled with a blank.
        for (auto& cell : p.screen().cells) cell = platform::Cell{'.', 0x07};
        textui::setWindow(s.kit, 11, 3, 10 + width, 2 + height);
        std::size_t at = 0;
        // Splits at LF and keeps the piece after the last one: "a\n" gives two nodes, the second
        // empty, while an empty text adds none. When no further LF is found, end is text.size()
        // and at lands one past it, which ends the loop.
        while (at <= text.size() && !text.empty()) {
            const std::size_t end = std::min(text.find('\n', at), text.size());
            list.append(text.substr(at, end - at), editor::LineEnd::LF);
            at = end + 1;
        }
        // Screens are collected during the run because a prompt is gone again by the time the
        // editor returns.
        const editor::EditorProbe probe = [this](const editor::EditorState&,
                                                 const editor::LineList&) {
            screens.push_back(p.screenText());
        };
        platform::FileCalls files;
        editor::editTextProbed({s.kit, s.editor, s.memoryBudgetBytes, s.settings.english}, list,
                               column, row, line, width, height, statusLine, files, probe);
    }
    // Takes the column before the row, the reverse of rowText.
    std::string at(int x, int y, int width) const { return p.rowText(y, x, width); }

    // Must stay declared before s, whose initializer uses it.
    editor_testing::DripPlatform p;
    state::ProgramState s{p};
    editor::LineList list;
    int column = 1, row = 1, line = 1;
    std::vector<std::string> screens;
};

// The last line gets no LF, so Screen makes exactly `count` nodes and no empty one after them.
std::string lines(int count) {
    std::string out;
    for (int i = 1; i <= count; ++i) out += "line " + std::to_string(i) + (i < count ? "\n" : "");
    return out;
}

TEST(EditorScreen, StatusLineAndEighteenTextRowsInAWindowOfTwenty) {
    Screen screen(lines(30), "{Esc}");
    // 25 cells up to the mode word, 8 for the word and 7 blanks fill the window's 40.
    EXPECT_EQ(screen.at(11, 3, 40),
              "   Zeile 1    Spalte 1   "s + std::string("Einfügen"_cp) + "       ");
    EXPECT_EQ(screen.at(11, 4, 10), "line 1    ");
    EXPECT_EQ(screen.at(11, 21, 10), "line 18   ");
    EXPECT_EQ(screen.at(11, 22, 10), "..........");  // the window's last row is not text
    EXPECT_EQ(screen.p.attrAt(11, 4), 31);
}

TEST(EditorScreen, WithoutStatusLineTheTextStartsOnTheFirstRow) {
    Screen screen(lines(30), "{Esc}", 40, 20, false);
    EXPECT_EQ(screen.at(11, 3, 10), "line 1    ");
    // Rows 3 to 21 are 19 text rows, one more than with the status line.
    EXPECT_EQ(screen.at(11, 21, 10), "line 19   ");
}

TEST(EditorScreen, ControlCharactersShowAsRedLettersAndMonoIsWhiteOnBlack) {
    Screen screen("a\x01z", "{Esc}", 40, 20, true, true);
    // The control character 1 shows as 'A', which is 1 + 64. It stays red (4) in mono too; only
    // the ordinary text changes to 15.
    EXPECT_EQ(screen.at(11, 4, 3), "aAz");
    EXPECT_EQ(screen.p.attrAt(12, 4), 4);
    EXPECT_EQ(screen.p.attrAt(11, 4), 15);
}

TEST(EditorScreen, ModeWordAndLineAndColumnNumbers) {
    Screen screen(lines(30), "{Down}{Down}{Right}{Ins}{Esc}");
    EXPECT_EQ(screen.at(11, 3, 40),
              "   Zeile 3    Spalte 2   "s + std::string("Überschreiben"_cp) + "  ");
}

// A line number needs six digits from line 100 000 on: the rest of the status line moves
// one column right, and back once the number is short again.
TEST(EditorScreen, ALineNumberOfSixDigitsTakesTheRoomItNeeds) {
    const std::string mode(std::string("Einfügen"_cp));
    Screen atEnd(lines(100000), "^QC{Esc}");
    EXPECT_EQ(atEnd.at(11, 3, 40), "   Zeile 100000Spalte 12  " + mode + "      ");
    Screen back(lines(100000), "^QC^E{Esc}");
    EXPECT_EQ(back.at(11, 3, 40), "   Zeile 99999Spalte 12  " + mode + "       ");
    Screen english(lines(100000), "^QC{Ins}{Esc}", 40, 20, true, false, true);
    EXPECT_EQ(english.at(11, 3, 40), "    Line 100000   Col 12  Overwrite     ");
}

TEST(EditorScreen, EnglishStatusLineAndPromptsKeepTheirPlaces) {
    Screen status(lines(30), "{Down}{Down}{Right}{Ins}{Esc}", 40, 20, true, false, true);
    EXPECT_EQ(status.at(11, 3, 40), "    Line 3       Col 2   Overwrite      ");
    // The third Enter leaves the options empty, and the single Y replaces just the first match,
    // hence "b b a".
    Screen screen("a b a", "^QAa{Enter}b{Enter}{Enter}Y{Esc}", 40, 20, true, false, true);
    const auto shown = [&](const std::string& text) {
        for (const auto& s : screen.screens)
            if (s.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(shown("Find: a"));
    EXPECT_TRUE(shown("Replace with: b"));
    EXPECT_TRUE(shown("Options: "));
    EXPECT_TRUE(shown("Replace (Y/N)? "));
    EXPECT_EQ(screen.list.begin()->text, "b b a");
}

TEST(EditorScreen, PromptsOnTheStatusRow) {
    Screen screen("a b a", "^QAa{Enter}b{Enter}{Enter}N{Esc}");
    const auto shown = [&](const std::string& text) {
        for (const auto& s : screen.screens)
            if (s.find(text) != std::string::npos) return true;
        return false;
    };
    // The typed letter is part of the expected text, so this matches a screen taken after the
    // letter and before the Enter that closes the prompt.
    EXPECT_TRUE(shown("Suchen: a"));
    EXPECT_TRUE(shown("Ersetzen durch: b"));
    EXPECT_TRUE(shown("Options: "));
    EXPECT_TRUE(shown("Ersetzen (J/N)? "));
    EXPECT_EQ(screen.at(11, 3, 8), "   Zeile");  // restored afterwards
}

// A width larger than the window (a caller's mistake) is clipped to the window.
TEST(EditorScreen, CellsOutsideTheWindowAreNeverWritten) {
    testing_files::TempDir dir;
    // The end of a line of 200 characters cannot fit in 20 columns, so the view has to scroll
    // sideways; the two PgDn then move it down.
    Screen screen(std::string(200, 'x') + "\n" + lines(40), "^QD{PgDn}{PgDn}{Esc}", 20, 10);
    // The window spans columns 11..30 and rows 3..12 — but the editor was told width 20.
    for (int row = 1; row <= platform::kScreenRows; ++row) {
        EXPECT_EQ(screen.at(1, row, 10), "..........") << row;
        if (row < 3 || row > 12) {
            EXPECT_EQ(screen.at(11, row, 20), std::string(20, '.')) << row;
        }
        // 10 columns on the left, 20 in the window and these 50 make up the 80 of a row.
        EXPECT_EQ(screen.at(31, row, 50), std::string(50, '.')) << row;
    }
}

TEST(EditorScreen, TheCallerLearnsWhereTheCursorEnded) {
    // Two steps down and two right from 1,1 give 3 for each value; row and line agree because the
    // view has not scrolled.
    Screen screen(lines(30), "{Down}{Down}{Right}{Right}^KD");
    EXPECT_EQ(screen.column, 3);
    EXPECT_EQ(screen.row, 3);
    EXPECT_EQ(screen.line, 3);
}

}  // namespace
