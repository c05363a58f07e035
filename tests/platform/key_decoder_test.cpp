/*
 * Feeds the key decoder with bytes as a terminal sends them and compares the DOS key codes that
 * come out, where an extended key is a 0 followed by its scan code. Times are passed in as
 * numbers, so no test has to wait. The decoder keeps an unfinished sequence between calls; it is
 * settled by the next feed or by expire once the timeout has passed. Mouse reports come out of the
 * same byte stream but in a list of their own.
 */
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::DosKey;
using platform::KeyDecoder;
using Codes = std::vector<std::uint8_t>;

// The bytes of one read and the time it arrived. The time decides whether bytes after an Esc still
// belong to it.
struct Chunk {
    std::string bytes;
    std::int64_t atMs;
};

struct KeyCase {
    const char* name;
    std::vector<Chunk> chunks;
    Codes expected;
    std::int64_t expireAtMs = -1;  // when >= 0, the timeout is run at that time at the end
};

// Runs all chunks through one decoder, so that a sequence cut between two reads can be completed.
// Just the key codes are kept; a mouse report therefore shows up as the absence of codes.
Codes decode(KeyDecoder& d, const KeyCase& c) {
    Codes out;
    for (const auto& chunk : c.chunks) {
        const auto r = d.feed(chunk.bytes, chunk.atMs);
        out.insert(out.end(), r.keyCodes.begin(), r.keyCodes.end());
    }
    if (c.expireAtMs >= 0) {
        const auto r = d.expire(c.expireAtMs);
        out.insert(out.end(), r.keyCodes.begin(), r.keyCodes.end());
    }
    return out;
}

// An Esc alone gives nothing until exactly kEscapeTimeoutMs. When "[A" arrives 100 ms later, feed
// itself must settle the old Esc first, giving 27, '[' and 'A' without any expire. Unknown or torn
// sequences are dropped whole, so that their bytes don't appear as typed text. "\x1bO" has to wait
// because an arrow key may follow, and becomes Alt-O at the timeout. The NUL case builds its
// string with a length, since a plain literal would end at the zero byte.
const std::vector<KeyCase> kCases = {
    {"PlainLetters", {{"aZ1", 0}}, {'a', 'Z', '1'}},
    {"CarriageReturnIsEnter", {{"\r", 0}}, {13}},
    {"CtrlJIsCtrlEnter", {{"\n", 0}}, {10}},
    {"ReportedCtrlEnter", {{"\x1b[27;5;13~\x1b[13;5u", 0}}, {10, 10}},
    {"DeleteByteIsBackspace", {{"\x7f", 0}}, {8}},
    {"BackspaceByte", {{"\x08", 0}}, {8}},
    {"Tab", {{"\t", 0}}, {9}},
    {"CtrlCIsKeyThree", {{"\x03", 0}}, {3}},
    {"CtrlSIsNineteen", {{"\x13", 0}}, {19}},
    {"NulIsCtrlAt", {{std::string(1, '\0'), 0}}, {0, 3}},
    {"ArrowsNormalMode", {{"\x1b[A\x1b[B\x1b[D\x1b[C", 0}}, {0, 72, 0, 80, 0, 75, 0, 77}},
    {"ArrowsApplicationMode", {{"\x1bOA\x1bOB\x1bOD\x1bOC", 0}}, {0, 72, 0, 80, 0, 75, 0, 77}},
    {"EditingKeysVt220",
     {{"\x1b[1~\x1b[4~\x1b[2~\x1b[3~\x1b[5~\x1b[6~", 0}},
     {0, 71, 0, 79, 0, 82, 0, 83, 0, 73, 0, 81}},
    {"HomeEndXterm", {{"\x1b[H\x1b[F\x1bOH\x1bOF", 0}}, {0, 71, 0, 79, 0, 71, 0, 79}},
    {"CtrlCursorKeys",
     {{"\x1b[1;5D\x1b[1;5C\x1b[1;5H\x1b[1;5F", 0}},
     {0, 115, 0, 116, 0, 119, 0, 117}},
    {"CtrlPageKeys", {{"\x1b[5;5~\x1b[6;5~", 0}}, {0, 132, 0, 118}},
    {"CtrlKeysRxvt",
     {{"\x1bOd\x1bOc\x1b[7^\x1b[8^\x1b[5^\x1b[6^", 0}},
     {0, 115, 0, 116, 0, 119, 0, 117, 0, 132, 0, 118}},
    {"FunctionKeysXterm",
     {{"\x1bOP\x1bOQ\x1bOR\x1bOS\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~", 0}},
     {0, 59, 0, 60, 0, 61, 0, 62, 0, 63, 0, 64, 0, 65, 0, 66, 0, 67, 0, 68}},
    {"FunctionKeysVt220", {{"\x1b[11~\x1b[12~\x1b[13~\x1b[14~", 0}}, {0, 59, 0, 60, 0, 61, 0, 62}},
    {"FunctionKeysLinuxConsole",
     {{"\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", 0}},
     {0, 59, 0, 60, 0, 61, 0, 62, 0, 63}},
    {"SequenceSplitAcrossReads", {{"\x1b", 0}, {"[", 5}, {"1;5", 10}, {"D", 15}}, {0, 115}},
    {"SplitReadKeepsFollowingText", {{"\x1b[", 0}, {"Ax", 5}}, {0, 72, 'x'}},
    {"LoneEscWaitsForTheTimeout", {{"\x1b", 0}}, {}},
    {"LoneEscAfterTheTimeout", {{"\x1b", 0}}, {27}, KeyDecoder::kEscapeTimeoutMs},
    {"EscNotYetTimedOut", {{"\x1b", 0}}, {}, KeyDecoder::kEscapeTimeoutMs - 1},
    {"EscThenLateBracketIsEscAndBracket", {{"\x1b", 0}, {"[A", 100}}, {27, '[', 'A'}},
    // Esc and a key in one burst is Alt with that key: the PC's 0 and Alt scan code.
    {"AltLetterIsExtendedKey", {{"\x1bx", 0}}, {0, 0x2D}},
    {"AltYAndAltJAreExtendedKeys", {{"\x1by\x1bJ", 0}}, {0, 0x15, 0, 0x24}},
    {"AltQAndAltM", {{"\x1bq\x1bm", 0}}, {0, 0x10, 0, 0x32}},
    {"AltDigitsMinusEquals",
     {{"\x1b"
       "1\x1b"
       "9\x1b"
       "0\x1b-\x1b=",
       0}},
     {0, 0x78, 0, 0x80, 0, 0x81, 0, 0x82, 0, 0x83}},
    {"EscThenLateLetterIsEscAndLetter", {{"\x1b", 0}, {"y", 100}}, {27, 'y'}},
    {"EscWithoutAltCodeStaysEscThenKey", {{"\x1b.", 0}}, {27, '.'}},
    {"TwoEscapes", {{"\x1b\x1b", 0}}, {27, 27}, KeyDecoder::kEscapeTimeoutMs},
    {"EscOAloneTimesOutAsAltO", {{"\x1bO", 0}}, {0, 0x18}, KeyDecoder::kEscapeTimeoutMs},
    {"UnknownCsiIsDropped", {{"\x1b[1;2Ax", 0}}, {'x'}},
    {"TornCsiIsDroppedAtTimeout", {{"\x1b[1;2", 0}}, {}, KeyDecoder::kEscapeTimeoutMs},
    {"Umlauts", {{"äöüÄÖÜß", 0}}, {132, 148, 129, 142, 153, 154, 225}},
    {"UmlautSplitAcrossReads", {{"\xc3", 0}, {"\xa4", 1}}, {132}},
    {"DegreeSign", {{"°", 0}}, {248}},
    {"UnknownCharacterDropped", {{"a€b", 0}}, {'a', 'b'}},
    {"BrokenUtf8Dropped", {{"\xc3z", 0}}, {'z'}},
    {"StrayContinuationDropped", {{"\xa4z", 0}}, {'z'}},
    {"UnfinishedUtf8DroppedAtTimeout", {{"\xe2\x82", 0}}, {}, KeyDecoder::kEscapeTimeoutMs},
    {"MouseReportIsNotAKey", {{"\x1b[<0;11;6Mk", 0}}, {'k'}},
    {"X10MouseReportIsNotAKey", {{"\x1b[M #!k", 0}}, {'k'}},
};

class KeyDecoderCases : public testing::TestWithParam<KeyCase> {};

// Each case gets its own decoder, so no open sequence carries over from another case.
TEST_P(KeyDecoderCases, DeliversDosCodes) {
    KeyDecoder d;
    EXPECT_EQ(decode(d, GetParam()), GetParam().expected);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Sequences, KeyDecoderCases, testing::ValuesIn(kCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

// The deadline tells the caller how long it may wait for input before it has to call expire. It
// counts from the arrival of the Esc, here 100, and disappears once the arrow key is complete.
TEST(KeyDecoder, DeadlineOnlyWhileASequenceIsOpen) {
    KeyDecoder d;
    EXPECT_FALSE(d.deadlineMs());
    d.feed("\x1b", 100);
    EXPECT_EQ(d.deadlineMs(), 100 + KeyDecoder::kEscapeTimeoutMs);
    d.feed("[A", 110);
    EXPECT_FALSE(d.deadlineMs());
}

TEST(KeyDecoder, TerminfoSequenceIsAddedAndOrdinaryCharactersAreNeverRemapped) {
    KeyDecoder d;
    d.addSequence("\x1b[99z", DosKey::extended(83));
    d.addSequence("\x7f", DosKey::extended(83));  // a kdch1 of DEL must not steal Backspace
    // The added sequence gives 0 and 83, but the single byte \x7f stays 8 in spite of its own
    // entry.
    EXPECT_EQ(d.feed("\x1b[99z\x7f", 0).keyCodes, (Codes{0, 83, 8}));
}

TEST(KeyDecoder, ExactSequenceThatIsAlsoAPrefixWinsAtTheTimeout) {
    KeyDecoder d;
    d.addSequence("\x1b[9", DosKey::extended(59));
    d.addSequence("\x1b[9;5~", DosKey::extended(60));
    // "\x1b[9" is complete but may still grow into "\x1b[9;5~", so feed must hold it back. The
    // timeout then delivers the shorter match, where an unknown torn sequence would be dropped.
    EXPECT_TRUE(d.feed("\x1b[9", 0).keyCodes.empty());
    EXPECT_EQ(d.expire(KeyDecoder::kEscapeTimeoutMs).keyCodes, (Codes{0, 59}));
}

TEST(KeyDecoder, Latin1InputWhenTheLocaleIsNotUtf8) {
    // With false each byte is one Latin-1 character: \xe4 gives 132, the same code that the two
    // UTF-8 bytes of this letter give.
    KeyDecoder d(false);
    EXPECT_EQ(d.feed("\xe4\xf6\xfc\xdf", 0).keyCodes, (Codes{132, 148, 129, 225}));
}

TEST(KeyDecoder, MouseReportsArriveWithTheirCells) {
    KeyDecoder d;
    // One complete report and the beginning of a second: the first is delivered at once, the rest
    // is kept until "6m" arrives. The small "m" marks the release.
    const auto r = d.feed("\x1b[<0;11;6M\x1b[<0;11;", 0);
    ASSERT_EQ(r.mouse.size(), 1u);
    EXPECT_EQ(r.mouse[0], (platform::TerminalMouseReport{0, 11, 6, false}));
    const auto rest = d.feed("6m", 2);
    ASSERT_EQ(rest.mouse.size(), 1u);
    EXPECT_TRUE(rest.mouse[0].released);
}

TEST(KeyDecoder, TerminfoTableNamesTheExtendedKeys) {
    auto scanOf = [](std::string_view cap) {
        for (const auto& k : platform::terminfoKeys())
            if (cap == k.capability) return int(k.key.scanCode);
        // No scan code is negative, so a capability missing from the table fails the comparison.
        return -1;
    };
    EXPECT_EQ(scanOf("kHOM5"), 119);
    EXPECT_EQ(scanOf("kEND5"), 117);
    EXPECT_EQ(scanOf("kPRV5"), 132);
    EXPECT_EQ(scanOf("kNXT5"), 118);
    EXPECT_EQ(scanOf("kLFT5"), 115);
    EXPECT_EQ(scanOf("kRIT5"), 116);
    EXPECT_EQ(scanOf("kf10"), 68);
}

}  // namespace
