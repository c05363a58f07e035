/*
 * Checks three conversions the terminal display depends on: code page 437 bytes to Unicode and
 * plain ASCII, DOS attribute bytes to curses colours at three colour depths, and the wording of
 * the message for a terminal that is too small. The first two run through tables in which a row
 * holds one input and its expected result. A failed row prints its input and the loop goes on, so
 * one run shows all the wrong rows.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"
#include "platform/terminal_platform.h"

namespace {

using platform::ColourDepth;
using platform::TerminalStyle;

struct GlyphCase {
    std::uint8_t cp437;
    char32_t unicode;
    char ascii;
};

// A look-alike is a single char, so it fills the same one cell as the original: ß gives s, not ss.
// The German vowels lose their dots, and the arrows become ^ and v.
TEST(TerminalGlyphs, NamedCharactersInUnicodeAndTheirAsciiLookAlikes) {
    const GlyphCase cases[] = {
        {186, U'║', '|'}, {187, U'╗', '+'}, {188, U'╝', '+'}, {200, U'╚', '+'}, {201, U'╔', '+'},
        {205, U'═', '='}, {179, U'│', '|'}, {194, U'┬', '-'}, {196, U'─', '-'}, {24, U'↑', '^'},
        {25, U'↓', 'v'},  {248, U'°', 'o'}, {132, U'ä', 'a'}, {148, U'ö', 'o'}, {129, U'ü', 'u'},
        {142, U'Ä', 'A'}, {153, U'Ö', 'O'}, {154, U'Ü', 'U'}, {225, U'ß', 's'}, {'A', U'A', 'A'},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::kCp437ToUnicode[c.cp437], c.unicode) << int(c.cp437);
        EXPECT_EQ(platform::asciiLookAlike(c.cp437), c.ascii) << int(c.cp437);
    }
}

struct StyleCase {
    std::uint8_t attribute;
    ColourDepth depth;
    TerminalStyle expected;
};

// DOS and curses swap the bits for red and blue, so the numbers differ. In 0x1E the background 1
// is DOS blue, curses 4; the foreground 14 is 6 + 8, where 6 becomes curses 3, giving 11 with
// sixteen colours. With eight colours the 8 turns into the first flag and 3 remains. The last flag
// marks text that cannot be seen, as in 0x77; 0x08 with eight colours does not set it, because the
// first flag still sets the text apart.
TEST(TerminalStyle, DosAttributesInCursesColours) {
    // Curses numbers: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white.
    const StyleCase cases[] = {
        {0x07, ColourDepth::Sixteen, {7, 0, false, false, false}},
        {0x70, ColourDepth::Sixteen, {0, 7, false, false, false}},
        {0x1E, ColourDepth::Sixteen, {11, 4, false, false, false}},  // yellow on blue
        {0x4F, ColourDepth::Sixteen, {15, 1, false, false, false}},  // white on red
        {0x36, ColourDepth::Sixteen, {3, 6, false, false, false}},   // brown on cyan
        {0x08, ColourDepth::Sixteen, {8, 0, false, false, false}},   // dark grey
        {0x1E, ColourDepth::Eight, {3, 4, true, false, false}},
        {0x08, ColourDepth::Eight, {0, 0, true, false, false}},
        {0x00, ColourDepth::Eight, {0, 0, false, false, true}},
        {0x77, ColourDepth::Sixteen, {7, 7, false, false, true}},
        {0x70, ColourDepth::Monochrome, {7, 0, false, true, false}},
        {0x0F, ColourDepth::Monochrome, {7, 0, true, false, false}},
        {0x87, ColourDepth::Sixteen, {7, 0, false, false, false}},  // the blink bit is ignored
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::terminalStyleFor(c.attribute, c.depth), c.expected)
            << std::hex << int(c.attribute) << " depth " << int(c.depth);
}

TEST(TerminalSizeMessage, NamesTheNeededAndTheActualSize) {
    EXPECT_EQ(platform::terminalTooSmallMessage(60, 20),
              "Celvista needs a terminal of at least 80 x 25 characters (now 60x20)");
}

}  // namespace
