#include "files/mode_schedule.h"

#include <gtest/gtest.h>

#include <string>

#include "files/fatal_error.h"
#include "platform/headless_platform.h"
#include "state/program_state.h"
#include "tests/files/fatal_line.h"
#include "tests/files/temp_dir.h"

namespace {

class ModeSchedules : public ::testing::Test {
  protected:
    ModeSchedules() {
        add("AO-10", 14129);
        add("AO-13", 19216);
        add("FO-29", 24278);
        add("RS 15", 23439);
    }
    void add(const std::string& name, int number) {
        orbit::ElementSet e;
        e.name = name;
        e.name.resize(11, ' ');
        e.catalogNumber = number;
        s.catalog.slots.push_back(e);
    }
    std::string load(const std::string& content) {
        dir.write("SATMODE.DAT", content);
        return testing_files::fatalLineOf(
            [&] { files::loadModeSchedules(s.catalog, s.settings.english); });
    }
    const orbit::ElementSet& sat(int slot) const { return s.catalog[slot]; }

    testing_files::TempDir dir;
    platform::HeadlessPlatform p;
    state::ProgramState s{p};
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
    ASSERT_EQ(load("rs-15\n000 A\nEND\n"), "");
    EXPECT_TRUE(sat(4).hasModes);
}

TEST_F(ModeSchedules, OnlyTheFirstLineOfABlockIsUpperCased) {
    // The lower-case "end" of a later line is no END, so the block stays open to the end.
    ASSERT_EQ(load("AO-10\n000 b\n100 c\nend\n"), "satmode.dat: line  4 : wrong mode!!!");
    ASSERT_EQ(load("AO-13\n000 b\n100 c\nEND\n"), "");
    EXPECT_EQ(files::modeFor(sat(2), 0), "B  ");
    EXPECT_EQ(files::modeFor(sat(2), 100), "c  ");
}

TEST_F(ModeSchedules, BadPhaseStopsInEitherLanguage) {
    EXPECT_EQ(load("\nAO-10\n95 B\nEND\n"), "satmode.dat: line  3 : wrong mode!!!");
    s.settings.english = false;
    EXPECT_EQ(load("AO-10\n\nEND\n"), "satmode.dat: Zeile 2 : Mode falsch!!!");
}

TEST_F(ModeSchedules, AtMostTenEntriesAndOnlyTheFirstBlockCounts) {
    std::string text = "AO-10\n";
    for (int i = 0; i < 12; ++i)
        text += std::to_string(100 + i) + " M" + std::to_string(i % 10) + "\n";
    text += "END\nAO-10\n000 X\nEND\n";
    ASSERT_EQ(load(text), "");
    EXPECT_EQ(sat(1).modeCount, 10);
    EXPECT_EQ(files::modeFor(sat(1), 255), "M9 ");
    EXPECT_EQ(files::modeFor(sat(1), 100), "M0 ");
}

TEST_F(ModeSchedules, BlockOpenAtTheEndGivesNoSchedule) {
    ASSERT_EQ(load("AO-10\n000 B\n"), "");
    EXPECT_FALSE(sat(1).hasModes);
    EXPECT_EQ(files::modeFor(sat(1), 0), "---");
}

TEST_F(ModeSchedules, PhaseKeepsItsLowEightBits) {
    ASSERT_EQ(load("AO-10\n-01 B\n300 C\nEND\n"), "");
    EXPECT_EQ(sat(1).modeStartPhase[0], 255);
    EXPECT_EQ(sat(1).modeStartPhase[1], 44);
}

}  // namespace
