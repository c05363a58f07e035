// Golden edit scripts: file bytes and keys in, file bytes and bells out. Every script runs
// twice, with all keys queued (so that key repetition cuts redrawing short) and with one
// key per read; both runs must end alike, screen included.
#include <gtest/gtest.h>

#include "tests/editor/editor_fixture.h"

namespace {

using editor_testing::keys;
using editor_testing::runEdit;

// One row of the table below. Rows are initialised by position and leave out trailing fields that
// keep their defaults, so a new field belongs at the end, with a default.
struct Script {
    // Also becomes the test's name through caseName(), so it must stay unique once its punctuation
    // is replaced.
    const char* name;
    std::string in;
    std::string keyScript;  // readable form, see keys()
    // The whole file after the session, line ends included.
    std::string out;
    // Expected exactly, in each run made, so the default 0 also checks that nothing was refused.
    // The row on joins past 255 characters expects 3: one each for Del, Backspace and Ctrl+T.
    int bells = 0;
    // Keys typed ahead reach a command that polls the keyboard only when they are queued:
    // a script about that runs with the keys queued alone, and one that needs the keys to
    // come after such a command with one key per read alone.
    enum class Runs { Both, Queued, OneByOne } runs = Runs::Both;
};

// A row that names its runs has to write out the bell count before them, even when it is 0.
constexpr auto kQueued = Script::Runs::Queued;
// Needed where a key must arrive after a G N replacement has finished: queued, it would be
// swallowed by the replacement, as the kQueued rows show with their "Q" that never reaches the
// text.
constexpr auto kOneByOne = Script::Runs::OneByOne;

// Repeats text and key scripts alike: rep("^D", 19) is 19 presses of Ctrl+D. A count of 0 gives an
// empty string.
std::string rep(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
}

// Lines L01, L02 ... with CR LF.
std::string numbered(int count) {
    std::string out;
    // The padding keeps the names three characters wide up to L99, which the rows that replace
    // three characters in the result rely on.
    for (int i = 1; i <= count; ++i) out += (i < 10 ? "L0" : "L") + std::to_string(i) + "\r\n";
    return out;
}

// The result of numbered(count) with the text of one line, counted from 1, replaced:
// numberedWith(60, 31, "!L31") is what 30 times Down and a "!" leave. The text comes without its
// line end.
std::string numberedWith(int count, int changed, const std::string& text) {
    std::string out;
    for (int i = 1; i <= count; ++i) {
        // Must build the same names as numbered(), or the untouched lines would differ from the
        // input.
        const std::string name = (i < 10 ? "L0" : "L") + std::to_string(i);
        out += (i == changed ? text : name) + "\r\n";
    }
    return out;
}

// In the row deleting within a line, two Ctrl+X lead to the third line, the marks stand after 4
// and 8 characters, and "4567" goes: "012389" is left.
const std::string kDigits3 = "0123456789\r\n0123456789\r\n0123456789\r\n";
// 255 characters is the longest line the editor holds, so kA255 + kB45, 300 characters, is edited
// as pieces of 255 and 45. kA254 is the first piece with one character gone. These constants have
// to stay above kScripts, which reads them while it is initialised; within a file that happens in
// the order of definition.
const std::string kA255 = rep("A", 255), kA254 = rep("A", 254), kB45 = rep("B", 45);

const Script kScripts[] = {
    {"viewing changes nothing", "line 1\r\nline 2\r\n", "{Down}{PgDn}{End}{Up}{Esc}",
     "line 1\r\nline 2\r\n"},
    {"typing beyond the end pads with blanks", "hello\r\n", rep("^D", 19) + "X^KD",
     "hello" + std::string(14, ' ') + "X\r\n"},
    {"leaving a line without typing keeps it", "hello\r\nw\r\n", rep("^D", 19) + "^X^KD",
     "hello\r\nw\r\n"},
    {"Ctrl+T deletes a word and its blank", "abc defgh xyz\n", "^D^D^D^D^T^KD", "abc xyz\n"},
    {"Ctrl+P A inserts code 1, Ctrl+P M nothing", "x", "^PA^PM^KD", "\x01x"},
    {"a 300-character line edits as two and saves as one", rep("A", 300) + "\r\n", "^XZ^KD",
     rep("A", 255) + "Z" + rep("A", 45) + "\r\n"},
    {"Del at the end joins the next line", "ab\r\ncd\r\n", "{End}{Del}^KD", "abcd\r\n"},
    {"Del at the end of the last line does nothing", "ab\r\n", "{End}{Del}^KD", "ab\r\n"},
    {"Backspace at column 1 joins with the line above", "ab\ncd\n", "^X{BS}^KD", "abcd\n"},
    {"Backspace at line 1 column 1 does nothing", "ab\n", "{BS}^KD", "ab\n"},
    {"Enter splits with the file's line end", "abcd\n", "^D^D{Enter}^KD", "ab\ncd\n"},
    {"Enter in a file without line ends makes CR LF", "abcd", "^D^D{Enter}^KD", "ab\r\ncd"},
    {"Tab stops at 8 and 16", "", "{Tab}X{Tab}Y^KD", "       X       Y"},
    {"Ctrl+Y deletes a line and empties the last", "a\r\nb\r\nc", "^X^Y^X^Y^KD", "a\r\n"},
    {"Ins switches to overwriting and back", "abc", "{Ins}XY{Ins}Z^KD", "XYZc"},
    {"Ctrl+N splits and the cursor stays", "abcd\r\n", "^D^D^NX^KD", "abX\r\ncd\r\n"},
    {"Ctrl+Q Y deletes to the end of the line", "abcdef\r\n", "^D^D^QY^KD", "ab\r\n"},
    {"Ctrl+Q L restores the line", "abcdef\r\n", "^D^D^QYZ^QL^KD", "abcdef\r\n"},
    {"Find, then Ctrl+L finds the next", "one two one two\r\nthree two\r\n",
     "^QFtwo{Enter}{Enter}!^L?^KD", "one two! one two?\r\nthree two\r\n"},
    {"Find of a missing text waits for Esc only", "abc\r\n", "^QFzz{Enter}{Enter}xq{Esc}Q^KD",
     "Qabc\r\n"},
    {"Find with an empty answer does nothing", "abc\r\n", "^QF{Enter}Q^KD", "Qabc\r\n"},
    {"Find with W skips a word's inside", "cab ab,ab\r\n", "^QFab{Enter}W{Enter}!^KD",
     "cab ab!,ab\r\n"},
    {"Find with W at the start of a line", "ab c\r\n", "^QFab{Enter}w{Enter}!^KD", "ab! c\r\n"},
    {"Find backward stays on the match", "x ab ab\r\n", "{End}^QFab{Enter}B{Enter}!^KD",
     "x ab !ab\r\n"},
    {"Find with U ignores case", "x AB\r\n", "^QFab{Enter}U{Enter}!^KD", "x AB!\r\n"},
    {"Replace with G and N replaces all and ends on the last line", "a b a\r\nb a\r\n",
     "^QAa{Enter}X{Enter}GN{Enter}!^KD", "X b X\r\nb X!\r\n", 0, kOneByOne},
    {"Replace without G asks and handles one match", "a a a\r\n", "^QAa{Enter}bb{Enter}{Enter}J^KD",
     "bb a a\r\n"},
    {"Replace answered N, Ctrl+L asks for the next", "a a\r\n",
     "^QAa{Enter}bb{Enter}{Enter}N^LJ^KD", "a bb\r\n"},
    {"Replace ended with Ctrl+U", "a a\r\n", "^QAa{Enter}bb{Enter}G{Enter}J^UQ^KD", "bb Qa\r\n"},
    {"Replace past 255 characters is refused", rep("x", 250) + "ab\r\n",
     "^QAab{Enter}abcdefgh{Enter}{Enter}J^KD", rep("x", 250) + "ab\r\n", 1},
    {"Block delete within a line", kDigits3, "^X^X^D^D^D^D^KY{Enter}^D^D^D^D{Enter}^KD",
     "0123456789\r\n0123456789\r\n012389\r\n"},
    {"Block delete across lines", kDigits3, "^D^D^KY{Enter}^X^X{Enter}^KD", "0123456789\r\n"},
    {"Block copy within a line to line 1", kDigits3,
     "^X^X^D^D^D^D^KC{Enter}^D^D^D^D{Enter}^E^E^QS{Enter}^KD",
     "45670123456789\r\n0123456789\r\n0123456789\r\n"},
    {"Block move of a whole line down", "aaa\r\nbbb\r\nccc\r\nddd\r\n",
     "^KV{Enter}^X{Enter}^X^X{Enter}^KD", "bbb\r\nccc\r\naaa\r\nddd\r\n"},
    {"Block move within a line", "abcdefgh\r\n", "^KV{Enter}^D^D{Enter}^D^D^D{Enter}^KD",
     "cdeabfgh\r\n"},
    {"Block move into itself is refused", "abcdefgh\r\n",
     "^D^KV{Enter}^D^D^D^D{Enter}^S^S{Enter}^KD", "abcdefgh\r\n", 1},
    {"Block with its end before its start does nothing", "abcdef\r\n",
     "^D^D^D^KY{Enter}^S^S{Enter}^KD", "abcdef\r\n"},
    {"Block marks beyond a line's end stand at its end", "abc\r\ndef\r\n",
     "{End}^D^D^D^D^D^D^KY{Enter}^X^QS{Enter}^KD", "abcdef\r\n"},
    {"a block beyond a line's end is empty", "abc\r\n", "{End}^D^D^D^D^D^D^KY{Enter}^D^D{Enter}^KD",
     "abc\r\n"},
    {"Ctrl+L without a search text does nothing", "abc\r\n", "^LQ^KD", "Qabc\r\n"},
    {"Block marking cancelled with Ctrl+U", "abcdef\r\n", "^KY{Enter}^D^U{Esc}", "abcdef\r\n"},
    {"Esc as a prefix's second key does not leave", "abc\r\n", "^K{Esc}^Q{Esc}1^KD", "1abc\r\n"},
    {"Ctrl+P Esc inserts the Esc character", "abc", "^P{Esc}^KD",
     "\x1b"
     "abc"},
    {"extended keys without a command type nothing", "abc\r\n", "{F1}{F10}^P{F1}X^KD", "Xabc\r\n"},
    {"joins past 255 characters are refused", rep("a", 200) + "\r\n" + rep("b", 100) + "\r\n",
     "{End}{Del}^X{Home}{BS}^QD^T^KD", rep("a", 200) + "\r\n" + rep("b", 100) + "\r\n", 3},
    {"a full line refuses typing", rep("x", 255) + "\r\n", "Q^KD", rep("x", 255) + "\r\n", 1},
    {"a full line ending in a blank gives up the blank", rep("x", 254) + " \r\n", "Q^KD",
     "Q" + rep("x", 254) + "\r\n"},
    {"held Down scrolls line by line", numbered(60), rep("{Down}", 30) + "!^KD",
     numberedWith(60, 31, "!L31")},
    {"held Up after a jump to the end", numbered(60), "^QC" + rep("{Up}", 25) + "!^KD",
     numberedWith(60, 35, "L35!")},
    {"PgDn and PgUp move by a page less one line", numbered(60), "{PgDn}{PgDn}!{PgUp}?^KD",
     [] {
         std::string out = numberedWith(60, 35, "!L35");
         // replace() returns a reference to out, but the lambda returns a std::string by value, so
         // the text is copied before out is gone.
         return out.replace(out.find("L18"), 3, "L?18");
     }()},
    {"held Ctrl+Y deletes line after line", numbered(10), "^Y^Y^Y^Y^Y^KD",
     "L06\r\nL07\r\nL08\r\nL09\r\nL10\r\n"},
    {"held Ctrl+W and Ctrl+Z scroll", numbered(60), rep("^Z", 25) + rep("^W", 5) + "!^KD",
     numberedWith(60, 26, "!L26")},
    {"Ctrl+Q C to the end, Ctrl+Q R back", numbered(60), "^QC!^QR?^KD",
     [] {
         // The end of the text is behind L60, not on an empty line after its CR LF.
         std::string out = numberedWith(60, 60, "L60!");
         return out.replace(0, 3, "?L01");
     }()},
    {"Ctrl+A and Ctrl+F move by words", "abc def\r\n  next\r\n", "{End}^A^A!^F^F^F?^KD",
     "!abc def\r\n  ?next\r\n"},
    {"mixed line ends and a lone CR are kept", "a\r\nb\nc\rd", "X^KD", "Xa\r\nb\nc\rd"},
    {"code page 437 bytes round-trip", std::string("\x81\x94\xe1\xff\x00\x7f\r\n", 8), "Z^KD",
     std::string("Z\x81\x94\xe1\xff\x00\x7f\r\n", 9)},
    {"trailing blanks go only where the cursor went", "ab   \r\ncd  \r\n", "X^KD",
     "Xab\r\ncd  \r\n"},
    {"Ctrl+K R reads a file into the line", "abcd\r\n", "^D^D^KRNOPE{Enter}IN.TXT{Enter}^KD",
     "abx\r\nycd\r\n"},
    {"Ctrl+K R lines take the text's line end", "aaabbb\r\n", "^D^D^D^KRLF.TXT{Enter}^KD",
     "aaaL1\r\nL2\r\nL3bbb\r\n"},
    // A long line's pieces stay one file line only as long as reading the file again would
    // cut it the same way.
    {"an empty line typed into a long line stays", kA255 + kB45 + "\r\n", "^X{Enter}^KD",
     kA255 + "\r\n\r\n" + kB45 + "\r\n"},
    {"a long line split inside its first piece is two lines",
     "first\r\n" + kA255 + kB45 + "\r\nlast\r\n", "^X{End}{Enter}NEW^KD",
     "first\r\n" + kA254 + "\r\nNEWA\r\n" + kB45 + "\r\nlast\r\n"},
    {"a shortened first piece ends its line", kA255 + kB45 + "\n", "{Del}^KD",
     kA254 + "\n" + kB45 + "\n"},
    {"lines read into a long line's second piece stay lines", kA255 + kB45 + "\r\n",
     "^X^KRIN.TXT{Enter}^KD", kA255 + "\r\nx\r\ny" + kB45 + "\r\n"},
    {"blanks ending a long line's first piece are kept", rep("A", 250) + "     " + kB45 + "\r\n",
     "{End}^X^QSZ^KD", rep("A", 250) + "     Z" + kB45 + "\r\n"},
    {"a key during a G N replacement only hurries it", "a b a\r\nb a\r\n",
     "^QAa{Enter}X{Enter}GN{Enter}Q^KD", "X b X\r\nb X\r\n", 0, kQueued},
    {"an Esc during a G N replacement does not leave", "a b a\r\nb a\r\n",
     "^QAa{Enter}X{Enter}GN{Enter}{Esc}Z^KD", "X b X\r\nb XZ\r\n", 0, kQueued},
    {"Find with W skips a word's start", "abc ab\r\n", "^QFab{Enter}W{Enter}!^KD", "abc ab!\r\n"},
    {"Find backward skips a match that ends at the cursor", "ab ab\r\n",
     "^D^D^D^D^QFab{Enter}B{Enter}!^KD", "!ab ab\r\n"},
    {"Find backward, then Ctrl+L passes the match at the cursor", "a a a\r\n",
     "{End}^QFa{Enter}B{Enter}^L!^KD", "a !a a\r\n"},
    {"Block moved to just behind itself stays", "abcdefgh\r\n",
     "^D^D^KV{Enter}^D^D^D{Enter}{Enter}^KD", "abcdefgh\r\n"},
    {"Block moved to its own start stays", "abcdefgh\r\n",
     "^D^D^KV{Enter}^D^D^D{Enter}^S^S^S{Enter}^KD", "abcdefgh\r\n"},
    {"Block delete across lines takes the end line's line end", "ab\ncd\r\nef\n",
     "^D^KY{Enter}^X{Enter}^KD", "ad\r\nef\n"},
};

// GoogleTest finds this by the type's namespace, so it must stay beside Script. Without it a
// failure would print the raw bytes of the struct instead of the row's name.
void PrintTo(const Script& script, std::ostream* os) {
    *os << script.name;
}

class EditScripts : public ::testing::TestWithParam<Script> {};

// Plays one row in the modes it allows and checks bytes and bells for each. The checks are EXPECT,
// not ASSERT, so a failure with the keys queued still lets the other mode run and report.
TEST_P(EditScripts, EndAsExpectedWithKeysQueuedAndOneByOne) {
    const Script& script = GetParam();
    editor_testing::EditSetup setup;
    // Input for the Ctrl+K R rows, present for each script. The line end closing IN.TXT is not
    // inserted: read in the middle of "abcd" it gives "abx" and "ycd". LF.TXT has bare line feeds
    // to show that the edited text's CR LF replaces them. NOPE is left out on purpose, as one row
    // names it first and then has to give another name.
    setup.prepare = [](testing_files::TempDir& dir) {
        dir.write("IN.TXT", "x\r\ny\r\n");
        dir.write("LF.TXT", "L1\nL2\nL3");
    };
    // Each flag excludes only the opposite mode, so Both sets the two of them.
    const bool queuedRun = script.runs != Script::Runs::OneByOne;
    const bool oneByOneRun = script.runs != Script::Runs::Queued;
    // Declared out here because the screens are compared after both blocks; a run that is left out
    // keeps its default value and is not compared.
    editor_testing::EditRun queued, oneByOne;
    if (queuedRun) {
        // The third argument selects the mode: false queues all keys at once, true in the second
        // run hands out one per read.
        queued = runEdit(script.in, keys(script.keyScript), false, setup);
        EXPECT_EQ(queued.bytes, script.out) << "keys queued";
        EXPECT_EQ(queued.bells, script.bells) << "keys queued";
    }
    if (oneByOneRun) {
        oneByOne = runEdit(script.in, keys(script.keyScript), true, setup);
        EXPECT_EQ(oneByOne.bytes, script.out) << "one key per read";
        EXPECT_EQ(oneByOne.bells, script.bells) << "one key per read";
    }
    if (queuedRun && oneByOneRun) {
        // Redrawing that queued keys cut short must have caught up by the end. No expected screen
        // is stored, so this finds a difference between the two modes, not a change that is the
        // same in both.
        EXPECT_EQ(queued.screen, oneByOne.screen);
    }
}

// GoogleTest accepts only letters, digits and underscores in a parameter's name and stops on
// duplicates. "Tab stops at 8 and 16" becomes Tab_stops_at_8_and_16; two names differing only in
// punctuation would collide.
std::string caseName(const ::testing::TestParamInfo<Script>& info) {
    std::string name;
    for (const char c : std::string(info.param.name))
        name += std::isalnum(std::uint8_t(c)) ? c : '_';
    return name;
}

// Makes one test per row, so a single script can be picked with a filter on its name, such as
// *Tab_stops_at_8_and_16.
INSTANTIATE_TEST_SUITE_P(Editor, EditScripts, ::testing::ValuesIn(kScripts), caseName);

}  // namespace
