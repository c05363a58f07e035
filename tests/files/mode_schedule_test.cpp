/*
 * Loads SATMODE.DAT texts into a small catalogue and asks modeFor which mode holds at a phase. A
 * block is a header line naming a satellite, entries of a three-character phase and a mode, and a
 * closing END. The loader stores start phases and names in the satellite's element set and sets
 * hasModes, and modeFor reads just these. A bad entry ends the load with a fatal line, which
 * load() returns as text so that tests can compare it.
 */
#include "files/mode_schedule.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "files/fatal_error.h"
#include "platform/headless_platform.h"
#include "tests/files/fatal_line.h"
#include "tests/files/reader_state.h"
#include "tests/files/temp_dir.h"

namespace {

// Catalogue slots count from 1, so the constructor puts AO-10 in slot 1, AO-13 in 2, FO-29 in 3
// and RS 15 in 4. Satellites a test adds follow from slot 5, and the expected slot numbers below
// depend on that order.
class ModeSchedules : public ::testing::Test {
  protected:
    ModeSchedules() {
        add("AO-10", 14129);
        add("AO-13", 19216);
        add("FO-29", 24278);
        add("RS 15", 23439);
    }
    // Names are held as exactly 11 characters: a short one is padded with blanks, a longer one
    // would be cut.
    void add(const std::string& name, int number) {
        orbit::ElementSet e;
        e.name = name;
        e.name.resize(11, ' ');
        e.catalogNumber = number;
        s.catalog.slots.push_back(e);
    }
    // Returns "" when the file was read to its end. Nothing in the catalogue is reset here, so a
    // test that loads several files and checks hasModes clears the flags itself.
    std::string load(const std::string& content) {
        dir.write("SATMODE.DAT", content);
        return testing_files::fatalLineOf(
            [&] { files::loadModeSchedules(s.catalog, s.settings.english); });
    }
    const orbit::ElementSet& sat(int slot) const { return s.catalog[slot]; }

    testing_files::TempDir dir;
    platform::HeadlessPlatform p;
    testing_files::ReaderState s{p};
};

TEST_F(ModeSchedules, WithoutAFileEverySatelliteShowsDashes) {
    files::loadModeSchedules(s.catalog, s.settings.english);
    for (int i = 1; i <= s.catalog.count(); ++i) EXPECT_EQ(files::modeFor(sat(i), 0), "---");
}

struct PhaseCase {
    int phase;
    const char* mode;
};

TEST_F(ModeSchedules, TheLastEntryAtOrBelowThePhaseHolds) {
    // A comment may follow the name in the header, and blanks may stand before a phase. Modes come
    // back padded to three characters, so "C" is read as "C  ". With starts at 0, 95 and 100,
    // phase 99 still belongs to the entry at 95.
    ASSERT_EQ(load("# modes\nAO-13 comment\n  000 b\n   095  C\n100 D\nEND\n"), "");
    ASSERT_TRUE(sat(2).hasModes);
    EXPECT_EQ(sat(2).modeCount, 3);
    const PhaseCase cases[] = {{0, "B  "},  {94, "B  "},  {95, "C  "},
                               {99, "C  "}, {100, "D  "}, {255, "D  "}};
    for (const auto& c : cases) EXPECT_EQ(files::modeFor(sat(2), c.phase), c.mode) << c.phase;
    EXPECT_EQ(files::modeFor(sat(1), 50), "---");
}

TEST_F(ModeSchedules, BelowTheFirstEntryTheLastModeRunsOn) {
    ASSERT_EQ(load("AO-10\n010 B\n200 L\nEND\n"), "");
    // The phase runs in a circle: 5 lies before the first start at 10, so the entry at 200 from
    // the round before still holds.
    EXPECT_EQ(files::modeFor(sat(1), 5), "L  ");
    EXPECT_EQ(files::modeFor(sat(1), 10), "B  ");
}

TEST_F(ModeSchedules, HeaderByFiveDigitNumberMatchesAsWritten) {
    ASSERT_EQ(load("24278 named otherwise\n000 JA\nEND\n1921\n000 X\nEND\n"), "");
    EXPECT_TRUE(sat(3).hasModes);
    EXPECT_EQ(files::modeFor(sat(3), 7), "JA ");
    EXPECT_FALSE(sat(2).hasModes);  // 1921 is not 19216
}

TEST_F(ModeSchedules, BlankInTheNameMatchesAnyCharacter) {
    // The name in slot 4 is "RS 15"; its blank accepts the "-" of the header, which is compared in
    // upper case.
    ASSERT_EQ(load("rs-15\n000 A\nEND\n"), "");
    EXPECT_TRUE(sat(4).hasModes);
}

// An entry with a whole name is named by that name, its 11-character form (its designation)
// and the first 11 characters it was always matched by.
TEST_F(ModeSchedules, AWholeNameIsNamedByEachOfItsForms) {
    // These become slots 5 and 6. In the five-character designation a leading letter stands for
    // the ten-thousands, A being 10, so 100544 is written A0544.
    add("AO-7", 7530);
    s.catalog[5].fullName = "OSCAR 7 (AO-7)";
    add("A5 SAT", 100544);
    for (const char* header : {"AO-7\n", "OSCAR 7 (AO-7)\n", "OSCAR 7 (AO\n", "A0544\n"}) {
        // A flag left from the header before would make a header that matches nothing look right.
        for (int slot = 1; slot <= s.catalog.count(); ++slot) s.catalog[slot].hasModes = false;
        ASSERT_EQ(load(std::string(header) + "000 A\n050 B\nEND\n"), "") << header;
        const int named = std::string(header) == "A0544\n" ? 6 : 5;
        for (int slot = 1; slot <= s.catalog.count(); ++slot)
            EXPECT_EQ(sat(slot).hasModes, slot == named) << header << " slot " << slot;
    }
    ASSERT_EQ(load("OSCAR 7 (AO-7) MODES\n000 A\nEND\n"), "");
    EXPECT_TRUE(sat(5).hasModes) << "a blank after the whole name";
    s.catalog[5].hasModes = false;
    // "OSCAR 7 (AO" is exactly 11 characters, so a header that differs only after them still names
    // slot 5.
    ASSERT_EQ(load("OSCAR 7 (AO-73)\n000 A\nEND\n"), "");
    EXPECT_TRUE(sat(5).hasModes) << "the 11 first characters match as they always did";
}

struct HeaderCase {
    const char* name;
    std::string content;
    int slotWithModes;  // 0: none of the satellites
};

TEST_F(ModeSchedules, WhichLinesAreHeaders) {
    // Slots 5, 6 and 7. The name in slot 5 is padded with blanks; if these matched any character
    // as an inner blank does, "AO-73" would name slot 5 as well as slot 6, and the blank name in
    // slot 7 would match every line.
    add("AO-7", 7530);
    add("AO-73", 39444);
    add("", 0);  // from a two-line file without name lines
    // The number 7530 is known as "7530" or, filled to five digits, as "07530". "0753" is neither,
    // and "075301" goes on with another digit, so both name nobody.
    const HeaderCase cases[] = {
        {"PaddingIsNoWildcard", "AO-73\n000 A\nEND\n", 6},
        {"NameFollowedByABlank", "AO-7 (Oscar 7)\n000 A\nEND\n", 5},
        {"FiveDigitNumberWithLeadingZero", "07530\n000 A\nEND\n", 5},
        {"NumberAsItsDecimalText", "7530 AO-7\n000 A\nEND\n", 5},
        {"ShorterZeroFormIsNoNumber", "0753\n000 A\nEND\n", 0},
        {"NumberGoesOnWithADigit", "075301\n000 A\nEND\n", 0},
        {"BlankNameMatchesNoComment", "# comment\n  none\n", 0},
        {"TabInABlock", "AO-7\n000\tA\n\t050 B\nEND\n", 5},
        {"CrLineEnds", "AO-7\r000 A\rEND\r", 5},
        {"ByteOrderMark",
         "\xef\xbb\xbf"
         "AO-7\n000 A\nEND\n",
         5},
    };
    for (const auto& c : cases) {
        for (int slot = 1; slot <= s.catalog.count(); ++slot) s.catalog[slot].hasModes = false;
        ASSERT_EQ(load(c.content), "") << c.name;
        for (int slot = 1; slot <= s.catalog.count(); ++slot)
            EXPECT_EQ(sat(slot).hasModes, slot == c.slotWithModes) << c.name << " slot " << slot;
    }
}

TEST_F(ModeSchedules, AHeaderInsideABlockIsAnEntryOfThatBlock) {
    // Inside AO-10's block the line AO-13 is an entry, and not a phase.
    ASSERT_EQ(load("AO-10\n000 A\nAO-13\n010 B\nEND\n020 C\nEND\n"),
              "satmode.dat: line  3 : wrong mode!!!");
    // With END before it, the same AO-13 line is a header again and both satellites get their
    // modes.
    ASSERT_EQ(load("AO-10\n000 A\nEND\nAO-13\n010 B\nEND\n"), "");
    EXPECT_EQ(files::modeFor(sat(1), 0), "A  ");
    EXPECT_EQ(files::modeFor(sat(2), 10), "B  ");
}

TEST_F(ModeSchedules, AWrongModeIsReportedForTheFirstSatelliteInCatalogueOrder) {
    // FO-29's block comes first in the file, AO-10's bad line later: AO-10 (slot 1) decides.
    EXPECT_EQ(load("FO-29\nxx\nEND\nAO-10\n000 A\nyy\nEND\n"),
              "satmode.dat: line  6 : wrong mode!!!");
}

TEST_F(ModeSchedules, OnlyTheFirstLineOfABlockIsUpperCased) {
    // The lower-case "end" of a later line is no END, so the block stays open to the end.
    ASSERT_EQ(load("AO-10\n000 b\n100 c\nend\n"), "satmode.dat: line  4 : wrong mode!!!");
    // The first entry's "b" becomes "B", while the "c" of the second stays as written.
    ASSERT_EQ(load("AO-13\n000 b\n100 c\nEND\n"), "");
    EXPECT_EQ(files::modeFor(sat(2), 0), "B  ");
    EXPECT_EQ(files::modeFor(sat(2), 100), "c  ");
}

TEST_F(ModeSchedules, BadPhaseStopsInEitherLanguage) {
    // A phase takes three columns, so "95 B" is refused where "095 B" is read. The empty line at
    // the top counts, which makes the bad line the third.
    EXPECT_EQ(load("\nAO-10\n95 B\nEND\n"), "satmode.dat: line  3 : wrong mode!!!");
    s.settings.english = false;
    // An empty line inside a block is an entry without a phase, not a line to skip.
    EXPECT_EQ(load("AO-10\n\nEND\n"), "satmode.dat: Zeile 2 : Mode falsch!!!");
}

TEST_F(ModeSchedules, AtMostTenEntriesAndOnlyTheFirstBlockCounts) {
    std::string text = "AO-10\n";
    // Twelve entries start at 100 to 111. The first ten are kept, so phase 255 finds M9 from 109
    // and not the M1 of 111.
    for (int i = 0; i < 12; ++i)
        text += std::to_string(100 + i) + " M" + std::to_string(i % 10) + "\n";
    text += "END\nAO-10\n000 X\nEND\n";
    ASSERT_EQ(load(text), "");
    EXPECT_EQ(sat(1).modeCount, 10);
    EXPECT_EQ(files::modeFor(sat(1), 255), "M9 ");
    EXPECT_EQ(files::modeFor(sat(1), 100), "M0 ");
}

TEST_F(ModeSchedules, BlockOpenAtTheEndGivesNoSchedule) {
    // Without END the entries read so far are not put into effect, and the satellite shows dashes
    // as if it had no block.
    ASSERT_EQ(load("AO-10\n000 B\n"), "");
    EXPECT_FALSE(sat(1).hasModes);
    EXPECT_EQ(files::modeFor(sat(1), 0), "---");
}

TEST_F(ModeSchedules, PhaseKeepsItsLowEightBits) {
    // -1 becomes 255, and 300 becomes 300 - 256 = 44.
    ASSERT_EQ(load("AO-10\n-01 B\n300 C\nEND\n"), "");
    EXPECT_EQ(sat(1).modeStartPhase[0], 255);
    EXPECT_EQ(sat(1).modeStartPhase[1], 44);
}

// The model's phase as it comes: cut to a whole number, and held to int when out of range.
TEST(ModeFor, TakesAnyPhase) {
    constexpr long double kNan = std::numeric_limits<long double>::quiet_NaN();
    orbit::ElementSet e;
    e.hasModes = true;
    e.modeCount = 2;
    e.modeStartPhase = {0, 128};
    e.modeName[0] = "B  ";
    e.modeName[1] = "A  ";
    // 127.9 is cut to 127 and stays below the start at 128; rounding would give the next mode.
    EXPECT_EQ(files::modeFor(e, 127.9L), "B  ");
    EXPECT_EQ(files::modeFor(e, 200.7L), "A  ");
    EXPECT_EQ(files::modeFor(e, 1e30L), "A  ");
    // A phase that is not a number gives the entry at 0 and not the last mode, as a value before
    // the first start would.
    EXPECT_EQ(files::modeFor(e, kNan), "B  ");
    EXPECT_EQ(files::modeFor(e, -1e30L), "A  ") << "before the first start: the last mode";
}

}  // namespace
