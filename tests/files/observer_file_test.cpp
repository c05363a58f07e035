#include "files/observer_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/fatal_error.h"
#include "files/read_progress.h"
#include "tests/files/fatal_line.h"
#include "tests/files/temp_dir.h"
#include "textui/status_sink.h"

namespace {

// The reader's progress as a list of events: "begin", the counts, "end"; a stop is requested
// at the stopAfter-th question.
struct RecordedProgress : files::ReadProgress {
    void begin() override { events.push_back("begin"); }
    void entriesRead(std::size_t count) override { events.push_back(std::to_string(count)); }
    // Questions count from 1, so the default stopAfter of 0 never stops the reader.
    bool stopRequested() override { return ++questions == stopAfter; }
    void end() override { events.push_back("end"); }
    std::vector<std::string> events;
    int questions = 0;
    int stopAfter = 0;
};

// The status texts shown, an empty one for each clear.
struct RecordedStatus : textui::StatusSink {
    void show(const std::string& text) override { texts.push_back(text); }
    void clear() override { texts.emplace_back(); }
    std::vector<std::string> texts;
};

// What the tests read into, named as in the program state.
struct Reader {
    files::ObserverList observerList;
    struct {
        bool english = true;
    } settings;
};

class ObserverFile : public ::testing::Test {
  protected:
    // The same list is passed at each call, so what an earlier load left in it takes part in the
    // next one.
    std::string load(const std::string& content) {
        dir.write("OBSERVER.DAT", content);
        return testing_files::fatalLineOf(
            [&] { files::loadObserverList(s.observerList, s.settings.english, status, progress); });
    }
    // Gives n valid lines named Place 1 to Place n, so the expected count is known for any n.
    static std::string entries(int n) {
        std::string text;
        for (int i = 1; i <= n; ++i) text += "'Place " + std::to_string(i) + "' 1, 2, 3;\n";
        return text;
    }

    testing_files::TempDir dir;
    RecordedStatus status;
    RecordedProgress progress;
    Reader s;
};

TEST_F(ObserverFile, ReadsEntryLinesAndIgnoresTheRest) {
    // Lines without a quoted name are passed over, and so are names that begin with END or "#". An
    // "=" may stand on either side of the name. The last name is cut to 25 characters, "A name
    // longer than twenty".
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
    // The limits themselves are allowed: 180 degrees of longitude, 90 of latitude and 100000 m of
    // height, with either sign. A carriage return alone ends a line.
    ASSERT_EQ(load("'A' -180, 90, -100000;\r'B'\t180,\t-90, 100000;\r"), "");
    ASSERT_EQ(s.observerList.count, 2);
    EXPECT_FLOAT_EQ(s.observerList.sites[1].longitudeDeg, 180);
    EXPECT_FLOAT_EQ(s.observerList.sites[1].heightM, 100000);
}

TEST_F(ObserverFile, LatitudeAndHeightAcceptCommaInTheHeight) {
    // Longitude and latitude end at a comma, but the height runs to the ";", so "3,5" is one
    // number, 3.5.
    ASSERT_EQ(load("'A' 1, 2, 3,5;\n'B' 4, 5, 6;\n"), "");
    EXPECT_FLOAT_EQ(s.observerList.sites[0].heightM, 3.5f);
}

struct ErrorCase {
    std::string line;
    std::string message;
};

TEST_F(ObserverFile, BadNumbersStopWithTheirMessage) {
    // The message names the first value that can't be read. A comma right after the name leaves
    // the longitude empty, a latitude with no comma behind it is refused although 50.5 is a
    // number, and a height needs its ";".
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
        // A fresh list makes sure that the file is really read for this case.
        s.observerList = {};
        EXPECT_EQ(load("comment\n" + c.line + "\n"), "OBSERVER.DAT : line  2 : " + c.message)
            << c.line;
    }
}

TEST_F(ObserverFile, ProgressEveryThirtyTwoAndTheFinalCount) {
    ASSERT_EQ(load(entries(70)), "");
    EXPECT_EQ(s.observerList.count, 70);
    // Counts are reported at 32 and 64, and the remaining 6 entries appear in the final count of
    // 70.
    EXPECT_EQ(progress.events, (std::vector<std::string>{"begin", "32", "64", "70", "end"}));
    EXPECT_EQ(progress.questions, 70);  // once after every entry, not after other lines
    EXPECT_EQ(status.texts, (std::vector<std::string>{"reading observers", ""}));
}

TEST_F(ObserverFile, GermanStatusAndNoProgressWithoutAFile) {
    s.settings.english = false;
    // No file was written, so the status text is shown and cleared but progress does not even
    // begin.
    files::loadObserverList(s.observerList, s.settings.english, status, progress);
    EXPECT_EQ(s.observerList.count, 0);
    EXPECT_TRUE(progress.events.empty());
    EXPECT_EQ(status.texts, (std::vector<std::string>{"Observer lesen", ""}));
}

TEST_F(ObserverFile, AStopLeavesTheListUnloaded) {
    progress.stopAfter = 3;
    ASSERT_EQ(load(entries(40)), "");
    // The three entries read before the stop are dropped. A count of 1 with no sites means not
    // loaded, so it must not be taken as the number of sites.
    EXPECT_EQ(s.observerList.count, 1);
    EXPECT_TRUE(s.observerList.sites.empty());
    EXPECT_EQ(progress.events, (std::vector<std::string>{"begin", "3", "end"}));
}

// A count of 0 means that the file was read and had no entries, 1 that the list is to be read at
// the next call, and 2 or more that it is loaded and kept. A file with one entry shares the 1 of
// the unloaded state, which is why it is read again.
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

    // Freeing drops the sites and goes back to 1, not to 0, which would keep the file from being
    // read again.
    files::freeObserverList(s.observerList);
    EXPECT_EQ(s.observerList.count, 1);
    EXPECT_TRUE(s.observerList.sites.empty());
}

TEST_F(ObserverFile, MissingFileGivesCountZero) {
    files::loadObserverList(s.observerList, s.settings.english, status, progress);
    // A missing file leaves the same count as one without entries.
    EXPECT_EQ(s.observerList.count, 0);
}

TEST_F(ObserverFile, StopsAtTwoThousandEntries) {
    // The 100 entries beyond the limit are left out without a fatal line.
    ASSERT_EQ(load(entries(2100)), "");
    EXPECT_EQ(s.observerList.count, 2000);
}

}  // namespace
