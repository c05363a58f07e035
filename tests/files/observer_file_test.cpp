/*
 * Runs the observer list loader on OBSERVER.DAT texts in a temporary directory and checks the
 * sites, the fatal messages, the progress window and the abort by Esc. Tests share a pattern: load
 * writes the file, calls the loader on the fixture's list and returns the fatal line, or an empty
 * text. The list's count also tells the loader whether to read the file again, so tests that load
 * twice either reset the list or check just that rule.
 */
#include "files/observer_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/fatal_error.h"
#include "platform/headless_platform.h"
#include "state/program_state.h"
#include "tests/files/fatal_line.h"
#include "tests/files/temp_dir.h"

namespace {

class ObserverFile : public ::testing::Test {
  protected:
    std::string load(const std::string& content) {
        dir.write("OBSERVER.DAT", content);
        return testing_files::fatalLineOf(
            [&] { files::loadObserverList(s.kit, s.observerList, s.settings.english); });
    }
    // Gives n valid entry lines, numbered from 1, for tests where only the number of entries
    // matters.
    static std::string entries(int n) {
        std::string text;
        for (int i = 1; i <= n; ++i) text += "'Place " + std::to_string(i) + "' 1, 2, 3;\n";
        return text;
    }

    testing_files::TempDir dir;
    platform::HeadlessPlatform p;
    state::ProgramState s{p};
};

TEST_F(ObserverFile, ReadsEntryLinesAndIgnoresTheRest) {
    // Text without a quoted name is skipped, as are names starting with END or #. Equals signs and
    // blanks around a name are passed over, and the longest name is cut to 25 characters.
    ASSERT_EQ(load("Places of the club\n'HOME' 10.5, 50.5, 120;\n  = 'Away' = -3, -40.25, 0,5;\n"
                   "'END of list' 1, 2, 3;\n'#hidden' 1, 2, 3;\n"
                   "'A name longer than twenty-five' 1, 2, 3;\n"),
              "");
    ASSERT_EQ(s.observerList.count, 3);
    const auto& sites = s.observerList.sites;
    EXPECT_EQ(sites[0].name, "HOME");
    EXPECT_FLOAT_EQ(sites[0].longitudeDeg, 10.5f);
    EXPECT_FLOAT_EQ(sites[0].latitudeDeg, 50.5f);
    EXPECT_FLOAT_EQ(sites[0].heightM, 120.0f);
    EXPECT_EQ(sites[1].name, "Away");
    EXPECT_FLOAT_EQ(sites[1].longitudeDeg, -3.0f);
    EXPECT_FLOAT_EQ(sites[1].latitudeDeg, -40.25f);
    EXPECT_FLOAT_EQ(sites[1].heightM, 0.5f);
    EXPECT_EQ(sites[2].name, "A name longer than twenty");
}

TEST_F(ObserverFile, LimitsOfTheValuesAndTabsAsBlanks) {
    // The limits themselves are allowed; the error cases further down lie just beyond them. The
    // lines here end in a carriage return alone.
    ASSERT_EQ(load("'A' -180, 90, -100000;\r'B'\t180,\t-90, 100000;\r"), "");
    ASSERT_EQ(s.observerList.count, 2);
    EXPECT_FLOAT_EQ(s.observerList.sites[1].longitudeDeg, 180);
    EXPECT_FLOAT_EQ(s.observerList.sites[1].heightM, 100000);
}

TEST_F(ObserverFile, LatitudeAndHeightAcceptCommaInTheHeight) {
    // Commas separate the fields, but the height ends at the semicolon, so its own comma can be a
    // decimal one: "3,5;" gives 3.5.
    ASSERT_EQ(load("'A' 1, 2, 3,5;\n'B' 4, 5, 6;\n"), "");
    EXPECT_FLOAT_EQ(s.observerList.sites[0].heightM, 3.5f);
}

struct ErrorCase {
    std::string line;
    std::string message;
};

TEST_F(ObserverFile, BadNumbersStopWithTheirMessage) {
    // Each number needs its closing mark: a comma after longitude and latitude, a semicolon after
    // the height. So "10.5, 50.5" fails at the latitude, and "120" without a semicolon at the
    // height.
    const ErrorCase cases[] = {
        {"'HOME', 10.5, 50.5, 120;", "observer longitude"},
        {"'HOME' x, 50.5, 120;", "observer longitude"},
        {"'HOME' 10.5, , 120;", "observer latitude"},
        {"'HOME' 10.5, 50.5, 120", "observer height"},
        {"'HOME' 10.5, 50.5", "observer latitude"},
        {"'HOME", "observer longitude"},
        // Values no place on the Earth can have.
        {"'HOME' 180.5, 50.5, 120;", "observer longitude"},
        {"'HOME' 10.5, -90.5, 120;", "observer latitude"},
        {"'HOME' 10.5, 50.5, 1e30;", "observer height"},
        {"'HOME' 10.5, 50.5, -100001;", "observer height"},
    };
    for (const auto& c : cases) {
        // A fresh list makes the loader read the file of this case instead of going by the count
        // of the one before.
        s.observerList = {};
        EXPECT_EQ(load("comment\n" + c.line + "\n"), "OBSERVER.DAT : line  2 : " + c.message)
            << c.line;
    }
}

TEST_F(ObserverFile, ProgressEveryThirtyTwoAndTheFinalCount) {
    // Dots fill the screen so that any cell the window fails to restore shows up.
    for (int c = 1; c <= 80; ++c)
        for (int r = 1; r <= 25; ++r) p.screen().at(c, r) = {'.', 0x07};
    ASSERT_EQ(load(entries(40)), "");
    EXPECT_EQ(s.observerList.count, 40);
    // The window is gone again and the status line is clear.
    for (int r = 7; r <= 11; ++r) EXPECT_EQ(p.rowText(r), std::string(80, '.')) << r;
    // Columns 10 to 80 of the status line must be blank, no longer the dots set above.
    EXPECT_EQ(p.rowText(24, 10, 71), std::string(71, ' '));
}

// Looks at the screen each time the reader tests for a key, while its window is open.
class RecordingPlatform : public platform::HeadlessPlatform {
  public:
    // The loader tests for a key once per entry, which makes this call a hook for reading the
    // label and the count while the window is still up.
    bool keyPressed() override {
        label = rowText(9, 22, 10);
        counts.push_back(rowText(9, 32, 5));
        return HeadlessPlatform::keyPressed();
    }
    std::string label;
    std::vector<std::string> counts;
};

TEST(ObserverFileWindow, ShowsTheLabelAndEveryThirtySecondCount) {
    testing_files::TempDir dir;
    RecordingPlatform p;
    state::ProgramState s{p};
    std::string text;
    for (int i = 1; i <= 40; ++i) text += "'P" + std::to_string(i) + "' 1, 2, 3;\n";
    dir.write("observer.dat", text);
    files::loadObserverList(s.kit, s.observerList, s.settings.english);
    ASSERT_EQ(p.counts.size(), 40u);
    EXPECT_EQ(p.label, "Observer: ");
    // Index 30 is the 31st entry, before the first update. The count appears with the 32nd, at
    // index 31, and stays at 32 to the end, as the next step would be 64.
    EXPECT_EQ(p.counts[30].substr(0, 2), "  ");
    EXPECT_EQ(p.counts[31].substr(0, 2), "32");
    EXPECT_EQ(p.counts[39].substr(0, 2), "32");
}

TEST_F(ObserverFile, EscAbortsAndLeavesTheListUnloaded) {
    // The key waits before loading starts, so the abort comes long before all 40 entries are read.
    p.pushKey(27);
    ASSERT_EQ(load(entries(40)), "");
    // A count of 1 with no sites is the same state that freeObserverList leaves.
    EXPECT_EQ(s.observerList.count, 1);
    EXPECT_TRUE(s.observerList.sites.empty());
}

TEST_F(ObserverFile, OtherKeysDoNotAbort) {
    p.pushKey('a');
    p.pushExtendedKey(72);
    ASSERT_EQ(load(entries(5)), "");
    EXPECT_EQ(s.observerList.count, 5);
}

// Count 0 means the file was read and held no entry, and it is not read again. Count 1 means not
// loaded, or a single entry, and leads to another read. Count 2 or more means loaded and kept.
TEST_F(ObserverFile, CountEncodesTheState) {
    ASSERT_EQ(load("nothing here\n"), "");
    EXPECT_EQ(s.observerList.count, 0);
    ASSERT_EQ(load(entries(3)), "");  // not read again once found empty
    EXPECT_EQ(s.observerList.count, 0);

    s.observerList = {};
    ASSERT_EQ(load(entries(1)), "");
    EXPECT_EQ(s.observerList.count, 1);  // one entry: read again next time
    ASSERT_EQ(load(entries(2)), "");
    EXPECT_EQ(s.observerList.count, 2);
    ASSERT_EQ(load(entries(7)), "");  // loaded: kept
    EXPECT_EQ(s.observerList.count, 2);

    // Freeing goes back to 1 rather than 0, since 0 would keep the file from being read again.
    files::freeObserverList(s.observerList);
    EXPECT_EQ(s.observerList.count, 1);
    EXPECT_TRUE(s.observerList.sites.empty());
}

TEST_F(ObserverFile, MissingFileGivesCountZero) {
    files::loadObserverList(s.kit, s.observerList, s.settings.english);
    EXPECT_EQ(s.observerList.count, 0);
}

TEST_F(ObserverFile, StopsAtTwoThousandEntries) {
    // The 100 entries over the limit are dropped without a fatal line.
    ASSERT_EQ(load(entries(2100)), "");
    EXPECT_EQ(s.observerList.count, 2000);
}

}  // namespace
