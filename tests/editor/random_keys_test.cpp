// Random key streams over random texts: before every key the editor reads, every line holds
// at most 255 characters and the cursor is in range; the editor ends when the keys run out
// (a few rounds of Ctrl+U, Esc and Enter leave every prompt and question); and queued keys
// end exactly as keys given one at a time.
#include <gtest/gtest.h>

#include <random>

#include "editor/edit_text.h"
#include "editor/line_file.h"
#include "tests/editor/editor_fixture.h"
#include "textui/console.h"

namespace {

constexpr int kStreams = 60;
// Counted in bytes, not keys: an extended key takes two, so the random part can end at 501.
constexpr int kKeysPerStream = 500;
constexpr int kEndingRounds = 30;

std::string randomText(std::mt19937& rng) {
    std::uniform_int_distribution<int> lineCount(0, 40), length(0, 300), kind(0, 99);
    std::string text;
    const int lines = lineCount(rng);
    for (int i = 0; i < lines; ++i) {
        // Four lines in five stay below 70 characters; the others reach up to 300, past the 255 a
        // node may hold, so loading has to split some.
        const int n = kind(rng) < 80 ? length(rng) % 70 : length(rng);
        for (int k = 0; k < n; ++k) {
            // The control characters made here are 16 to 25 (80 % 32 to 89 % 32), never CR or LF,
            // so line breaks come only from the ends added below. The last branch gives bytes 218
            // to 227.
            const int c = kind(rng);
            text += c < 15   ? ' '
                    : c < 80 ? char('a' + c % 26)
                    : c < 90 ? char(c % 32)
                             : char(128 + c);
        }
        const int end = kind(rng);
        // One line in twenty gets no end and runs on into the next.
        text += end < 60 ? "\r\n" : end < 95 ? "\n" : "";
    }
    return text;
}

std::string randomKeys(std::mt19937& rng) {
    static const std::string scanCodes =
        "\x48\x50\x4b\x4d\x49\x51\x47\x4f\x52\x53\x73\x74\x75\x76\x77\x84\x3b\x44";
    std::uniform_int_distribution<int> kind(0, 99), control(1, 31), letter(0, 25);
    std::string keys;
    while (int(keys.size()) < kKeysPerStream) {
        const int k = kind(rng);
        if (k < 35) {
            const int c = control(rng);
            // A dropped Esc adds nothing and the loop simply draws again.
            if (c != 27 || kind(rng) < 5) keys += char(c);  // Esc rarely: it ends the editor
        } else if (k < 60) {
            keys += char('a' + letter(rng));
        } else if (k < 70) {
            keys += "jnJNgbuwGN "[letter(rng) % 11];  // answers and search options
        } else if (k < 85) {
            keys += '\0';
            // 26 draws over 18 codes make the first eight, the arrows, PgUp, PgDn, Home and End,
            // twice as likely as the rest.
            keys += scanCodes[std::size_t(letter(rng)) % scanCodes.size()];
        } else if (k < 90) {
            keys += '\0';
            keys += char(letter(rng) + 1);  // an extended key without a command
        } else {
            keys += char(128 + letter(rng));
        }
    }
    for (int i = 0; i < kEndingRounds; ++i) keys += "\x15\x1b\r";
    return keys;
}

struct Outcome {
    std::string bytes;
    int column = 0, row = 0, line = 0;
};

// Plays one stream on a fresh directory, platform and state, so two calls with the same text and
// keys differ only in how the keys arrive.
Outcome runStream(const std::string& text, const std::string& keys, bool onePerRead) {
    testing_files::TempDir dir;
    dir.write("OTHER.TXT", "other\r\nfile\r\n");
    editor_testing::DripPlatform p(keys, onePerRead);
    state::ProgramState s{p};
    // Columns 9 to 75 and rows 4 to 23 are the 67 by 20 cells passed to the editor below; change
    // them together.
    textui::setWindow(s.kit, 9, 4, 75, 23);
    editor::LineList list;
    dir.write("T.SAT", text);
    editor::loadLines("T.SAT", list, s.memoryBudgetBytes);
    Outcome out;
    out.column = 1, out.row = 1, out.line = 1;
    int reads = 0;
    // A failed ASSERT leaves only this lambda, and the editor runs on. The caller finds out
    // through HasFatalFailure.
    const editor::EditorProbe probe = [&](const editor::EditorState& st,
                                          const editor::LineList& lines) {
        ++reads;
        ASSERT_LE(st.line.size(), 255u);
        ASSERT_GE(st.column, 1);
        ASSERT_LE(st.column, 255);
        ASSERT_GE(st.row, 1);
        ASSERT_LE(st.row, st.rows);
        ASSERT_LE(st.row, st.lineNumber);
        ASSERT_GE(st.horizontalOffset, 0);
        int number = 1;
        bool found = false;
        // Walks the list to prove that current is one of its nodes and that lineNumber is its
        // position, counted from 1.
        for (auto node = lines.begin(); node != lines.end(); ++node, ++number) {
            ASSERT_LE(node->text.size(), 255u);
            if (node == st.current) {
                ASSERT_EQ(number, st.lineNumber);
                found = true;
            }
        }
        ASSERT_TRUE(found);
    };
    platform::FileCalls files;
    EXPECT_NO_THROW(
        editor::editTextProbed({s.kit, s.editor, s.memoryBudgetBytes, s.settings.english}, list,
                               out.column, out.row, out.line, 67, 20, true, files, probe));
    // Without this, a probe that was never called would let its checks pass unnoticed.
    EXPECT_GT(reads, 0);
    out.bytes = editor::textBytes(list);
    // The probe runs before a key is read, so what the last key did is checked here.
    for (const auto& node : list) EXPECT_LE(node.text.size(), 255u);
    return out;
}

TEST(RandomKeys, KeepLinesAndCursorInRangeAndEndAlikeQueuedOrOneByOne) {
    for (int seed = 1; seed <= kStreams; ++seed) {
        // Text and keys come from one generator in this order: another draw in randomText changes
        // the keys of every seed as well. The distributions are left to the standard library, so a
        // seed may give another stream elsewhere.
        std::mt19937 rng{unsigned(seed)};
        const std::string text = randomText(rng);
        const std::string keys = randomKeys(rng);
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Outcome queued = runStream(text, keys, false);
        const Outcome oneByOne = runStream(text, keys, true);
        // Stops at the first seed that broke a range check, before comparing the results.
        if (HasFatalFailure()) return;
        EXPECT_EQ(queued.bytes, oneByOne.bytes);
        EXPECT_EQ(queued.line, oneByOne.line);
        EXPECT_EQ(queued.column, oneByOne.column);
        EXPECT_EQ(queued.row, oneByOne.row);
    }
}

}  // namespace
