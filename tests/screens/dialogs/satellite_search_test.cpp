// The satellite search window and the placement of the found satellite in the list.
#include "screens/dialogs/satellite_search.h"

#include <gtest/gtest.h>

#include "tests/screens/tracking/tracking_fixture.h"

namespace {

using screens_test::TrackingTest;

// Control keys carry the letter's place in the alphabet: S is the 19th letter.
constexpr char kCtrlS = 19;

// The list has 16 rows, so the top satellite is at most count - 15, and never below 1. For 26 of
// 40 the top is held at 25; for 17 of 17 it is 2; with 16 or fewer it stays 1.
TEST(SatellitePlacement, TopRowKeepsTheListFull) {
    struct Case {
        int satellite, count, top;
    };
    for (const Case& c :
         {Case{1, 40, 1}, Case{10, 40, 10}, Case{25, 40, 25}, Case{26, 40, 25}, Case{40, 40, 25},
          Case{16, 16, 1}, Case{9, 16, 1}, Case{17, 17, 2}, Case{3, 5, 1}})
        EXPECT_EQ(screens::topSatelliteFor(c.satellite, c.count), c.top)
            << c.satellite << " of " << c.count;
}

class SearchTest : public TrackingTest {
  protected:
    // Satellites SAT 1 .. SAT 24, then AO-85, AO-71, then SAT 27 .. SAT 30.
    void catalogWithAoNearTheEnd() {
        // The order fixes the slot numbers the tests rely on: AO-85 is 25, AO-71 is 26, and the
        // last four follow as 27 to 30, making 30 in all.
        addCopies(24);
        add("AO-85");
        add("AO-71");
        for (int i = 27; i <= 30; ++i) add("NOAA 19", "SAT " + std::to_string(i));
    }
    void search(const std::string& typed) {
        // Everything is queued before the pass, so the window opened by Ctrl+S finds the name
        // already waiting and the search ends within this one pass.
        p.pushKey(kCtrlS);
        p.pushKeys(typed);
        pass();
    }
};

TEST_F(SearchTest, FindsTheFirstNameThatBeginsWithTheText) {
    catalogWithAoNearTheEnd();
    // Of several names that begin with the text, the lowest slot wins. "SAT 3" gives 3 although
    // SAT 30 begins the same way, and 0 stands for no match.
    EXPECT_EQ(screens::findSatellite(s.catalog, "AO"), 25);
    EXPECT_EQ(screens::findSatellite(s.catalog, "AO-7"), 26);
    EXPECT_EQ(screens::findSatellite(s.catalog, "SAT 3"), 3);
    EXPECT_EQ(screens::findSatellite(s.catalog, "O-7"), 26) << "no name begins so: one holds it";
    EXPECT_EQ(screens::findSatellite(s.catalog, "SAT 2"), 2) << "a beginning wins";
    EXPECT_EQ(screens::findSatellite(s.catalog, "ZZ"), 0);
    EXPECT_EQ(screens::findSatellite(s.catalog, ""), 0);
}

// A whole name is searched as the 11-character form is: "JAS" finds "JAS-2 (FO-29)", shown as
// FO-29, which "FO-" finds too.
TEST_F(SearchTest, TheWholeNameAndItsFormBothCount) {
    catalogWithAoNearTheEnd();
    // The short name is padded with blanks to the 11 characters of its column. "(FO" occurs only
    // in the full name, and only in its middle.
    s.catalog[27].name = "FO-29      ";
    s.catalog[27].fullName = "JAS-2 (FO-29)";
    EXPECT_EQ(screens::findSatellite(s.catalog, "JAS"), 27);
    EXPECT_EQ(screens::findSatellite(s.catalog, "FO-"), 27);
    EXPECT_EQ(screens::findSatellite(s.catalog, "(FO"), 27);
}

TEST_F(SearchTest, AoAmongTheLast16EndsTheListWithTheLastSatellite) {
    catalogWithAoNearTheEnd();
    start();
    pass();
    search("ao\r");  // typed in lower case
    // With 30 satellites the last full list starts at 30 - 15 = 15. Satellite 25 is then on list
    // row 25 - 15 + 1 = 11, which is screen row 15, as the list begins on row 5.
    EXPECT_EQ(s.run.topSatellite, 15);
    EXPECT_EQ(s.run.cursorSatellite, 25);
    EXPECT_EQ(loop.cursorRow, 11);
    EXPECT_EQ(text(2, 15, 11), "AO-85      ");
    EXPECT_EQ(attr(2, 15), screens_test::kCursor);
    // Row 5 held the cursor before the search and must lose its colour.
    EXPECT_EQ(attr(2, 5), screens_test::kNormal);
    EXPECT_EQ(text(2, 20, 11), "SAT 30     ");
    EXPECT_EQ(text(1, 21, 1), " ");
    // The arrow above the list tells that satellites are hidden there. Row 21 below is blank,
    // because SAT 30 is the last one.
    EXPECT_EQ(text(1, 4, 1), std::string(1, char(24)));
    EXPECT_EQ(text(1, 24, 9), " 25/30   ");
    EXPECT_EQ(text(62, 15, 6), "  0.00") << "the cursor satellite's Vrel starts again";
}

TEST_F(SearchTest, FewerThan17SatellitesNeverScroll) {
    // Exactly 16 satellites fill the list without hiding any, so satellite 9 is simply marked on
    // its own row.
    addCopies(16);
    start();
    search("SAT 9\r");
    EXPECT_EQ(s.run.topSatellite, 1);
    EXPECT_EQ(s.run.cursorSatellite, 9);
    EXPECT_EQ(loop.cursorRow, 9);
    EXPECT_EQ(attr(2, 13), screens_test::kCursor);
}

TEST_F(SearchTest, WindowAsksForTheName) {
    addCopies(3);
    start();
    std::string title, prompt;
    // The callback runs once the queue is empty, which is while the window waits for a name. This
    // is the moment to read the open window, and the keys pushed here let it finish.
    p.setOutOfKeys([&] {
        title = text(20, 10, 31);
        prompt = text(22, 12, 6);
        p.pushKeys("SAT 2\r");
    });
    p.pushKey(kCtrlS);
    pass();
    EXPECT_EQ(title, "\xC9\xCD\xCD\xCD\xCD\xCD satellite search \xCD\xCD\xCD\xCD\xCD\xCD\xBB");
    EXPECT_EQ(prompt, "Name: ");
    EXPECT_EQ(s.run.cursorSatellite, 2);
}

TEST_F(SearchTest, GermanTitle) {
    s.settings.english = false;
    addCopies(3);
    start();
    std::string title;
    p.setOutOfKeys([&] {
        title = text(20, 10, 31);
        p.pushKeys("\r");
    });
    p.pushKey(kCtrlS);
    pass();
    EXPECT_NE(title.find(" Satelliten-Suche "), std::string::npos) << title;
}

TEST_F(SearchTest, AtMost11CharactersAreRead) {
    add("NOAA 19", "ABCDEFGHIJK");
    add("NOAA 19", "ABCDEFGHIJ");
    start();
    search("ABCDEFGHIJKX\r");  // the X is not taken
    EXPECT_EQ(s.run.cursorSatellite, 1);
}

TEST_F(SearchTest, NoMatchEmptyTextOrEscChangeNothing) {
    catalogWithAoNearTheEnd();
    start();
    pass();
    const platform::ScreenBuffer before = p.screen();
    // Three ways to end without a result: a text that matches nothing, an empty text, and Esc in
    // the middle of a text that would have matched.
    for (const std::string typed : {"XYZ\r", "\r", "SAT\x1b"}) {
        search(typed);
        EXPECT_EQ(s.run.topSatellite, 1) << typed;
        EXPECT_EQ(s.run.cursorSatellite, 1) << typed;
        // Columns 20 to 50 of rows 10 to 14 are the area the search window covers.
        for (int r = 10; r <= 14; ++r)
            for (int column = 20; column <= 50; ++column)
                EXPECT_EQ(p.screen().at(column, r), before.at(column, r))
                    << typed << column << "," << r;
    }
}

}  // namespace
