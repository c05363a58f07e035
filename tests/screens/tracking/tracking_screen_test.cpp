// The tracking list at a fixed time: headings, rows against the orbit model, colours, the
// status rows, both layouts and the monochrome form.
#include "screens/tracking/tracking_screen.h"

#include <gtest/gtest.h>

#include <cmath>

#include "files/mode_schedule.h"
#include "platform/cp437.h"
#include "screens/tracking/tracking_list.h"
#include "textui/pass_text.h"
#include "textui/time_text.h"
#include "tracking_fixture.h"

namespace {

using screens_test::TrackingTest;
using textui::fixed;
using textui::padRight;

class TrackingScreenTest : public TrackingTest {
  protected:
    // The slots count from 1 in the order of adding, and a satellite's row is 4 + slot while the
    // list is not scrolled: ISS stands in row 5, NOAA 19 in row 6, AO-85 in row 7.
    int iss = 0, noaa = 0, ao85 = 0;
    long double issRise = 0;

    void SetUp() override {
        iss = add("ISS (ZARYA)");
        noaa = add("NOAA 19");
        ao85 = add("AO-85");
        // The rise is searched from the fixture's start time, so tests can place the clock a known
        // number of seconds before or after it.
        issRise = nextCrossing(iss, now(), true);
    }
};

// Whole rows are compared with text padded to 80 columns, so leftovers to the right of a heading
// fail too.
TEST_F(TrackingScreenTest, SingleSiteHeadingsRuleAndNames) {
    start();
    EXPECT_EQ(row(1), padRight(" Sat-Tracking for DL0DA in JO41RG", 80));
    EXPECT_EQ(row(2), padRight(" 3 stored satellites", 80));
    EXPECT_EQ(
        row(3),
        padRight(" Satellite     Az.   El. Phase  SSB   SSL    QRB  HeightOrbit  Vrel  AOS  Mode",
                 80));
    EXPECT_EQ(row(4), " " + std::string(78, '-') + " ");
    EXPECT_EQ(text(1, 5, 12), " ISS (ZARYA)");
    EXPECT_EQ(text(1, 6, 12), " NOAA 19    ");
    EXPECT_EQ(text(1, 7, 12), " AO-85      ");
    EXPECT_EQ(attr(1, 1), screens_test::kNormal);
    // The heading's fixed text fills columns 1 to 18, so the call sign begins in 19. An attribute
    // holds the background in its high digit and the foreground in its low one: 0x71 is blue on
    // light grey.
    EXPECT_EQ(attr(19, 1), 0x71) << "the call sign in blue";
    EXPECT_EQ(attr(2, 2), 0x71) << "the number of satellites in blue";
    EXPECT_EQ(attr(2, 5), screens_test::kCursor) << "the cursor on the first satellite";
    EXPECT_EQ(attr(2, 6), screens_test::kNormal);
    EXPECT_EQ(text(1, 21, 1), " ") << "no satellites below the list";
    EXPECT_EQ(text(1, 24, 9), " 1/3     ");
}

TEST_F(TrackingScreenTest, GermanHeadings) {
    s.settings.english = false;
    start();
    // An umlaut takes two bytes in UTF-8 but one in code page 437. The conversion gives one byte
    // per column, which the comparison by substr and padRight relies on.
    const std::string heading = platform::cp437FromUtf8(" Bahnverfolgung für ") + "DL0DA in JO41RG";
    EXPECT_EQ(row(1).substr(0, heading.size() + 1), heading + " ");
    EXPECT_EQ(row(2).substr(0, 25), " 3 Satelliten gespeichert");
    EXPECT_EQ(
        row(3),
        padRight(
            platform::cp437FromUtf8(
                " Satellit      Az.   El. Phase  SSB   SSL    QRB   Höhe Orbit  Vrel  AOS  Mode"),
            80));
}

// ISS rises while the list shows the two-site layout; back in the own layout, its row shows
// the LOS of the pass under way, and the others an AOS still to come.
TEST_F(TrackingScreenTest, PassTimesAreRightAfter45SecondsInTheTwoSiteLayout) {
    // The times are chosen so that the rise falls within the two-site layout: 20 seconds before it
    // at the start, then 45 passes of one second, so about 25 seconds after it on return. The AOS
    // found earlier is then in the past and must not be shown.
    setClockTo(issRise - 20.0L / 86400);
    start();
    pass(2);
    // These assertions guard the setup. If ISS were already up, or had no AOS time yet, the rest
    // could pass without testing the change of layout.
    ASSERT_LT(seen(iss, now()).elevation, 0);
    const std::string aosBefore = textui::aosText(s.catalog[iss].pass);
    ASSERT_NE(aosBefore, "*****");
    p.pushKeys("t");
    pass();
    ASSERT_TRUE(s.run.twoSiteMode);
    for (int i = 0; i < 45; ++i) {
        p.advanceMs(1000);
        pass();
    }
    ASSERT_GT(seen(iss, now()).elevation, 0);
    // In the two-site layout Esc leads back to the own layout. The pass that takes the key is
    // followed by another one before the row's pass times are read.
    p.pushKeys(std::string(1, char(27)));
    pass();
    ASSERT_FALSE(s.run.twoSiteMode);
    pass();
    const orbit::ElementSet& e = s.catalog[iss];
    EXPECT_NE(textui::losText(e.pass), "*****");
    EXPECT_EQ(text(68, 5, 6), " " + textui::losText(e.pass));
    EXPECT_GT(e.pass.losTime, now());
    const long double t = now();
    for (const int slot : {noaa, ao85}) {
        const orbit::ElementSet& other = s.catalog[slot];
        // A satellite that happens to be up shows its LOS, so only those below the horizon are
        // checked for a coming AOS.
        if (seen(slot, t).elevation > 0) continue;
        EXPECT_GT(other.pass.aosTime, t) << "no AOS in the past";
        EXPECT_EQ(text(68, 4 + slot, 6), " " + textui::aosText(other.pass));
    }
}

// The expected values come from the orbit model at the time read after the passes. They match only
// because the clock is not advanced between drawing and reading. The fields adjoin without gaps:
// azimuth in 13 to 18, elevation in 19 to 24, the trend in 25, the phase from 26, and so on to the
// digit in 80.
TEST_F(TrackingScreenTest, RowsShowTheOrbitModelsValuesInTheHeadingsColumns) {
    setClockTo(issRise + 120.0L / 86400);
    start();
    pass();  // positions
    pass();  // and the pass times
    const long double t = now();
    for (const int slot : {iss, noaa, ao85}) {
        const int r = 4 + slot;
        const orbit::SatState sat = seen(slot, t);
        SCOPED_TRACE(s.catalog[slot].name);
        EXPECT_EQ(text(13, r, 6), fixed(sat.azimuth, 6, 1));
        EXPECT_EQ(text(19, r, 6), fixed(sat.elevation, 6, 1));
        EXPECT_EQ(text(26, r, 4), fixed(sat.phase, 4, 0));
        EXPECT_EQ(text(30, r, 6), fixed(sat.subLatitude, 6, 1));
        EXPECT_EQ(text(36, r, 7), fixed(sat.subLongitude, 7, 1));
        EXPECT_EQ(text(43, r, 7), fixed(sat.range, 7, 0));
        EXPECT_EQ(text(50, r, 6), fixed(sat.height, 6, 0));
        EXPECT_EQ(text(56, r, 6), fixed(sat.orbitNumber, 6, 0));
        EXPECT_EQ(text(62, r, 6), "  0.00") << "one range sample only";
        EXPECT_EQ(text(74, r, 4), " " + files::modeFor(s.catalog[slot], int(sat.phase)));
        const orbit::ElementSet& e = s.catalog[slot];
        const bool up = sat.elevation > 0;
        // The sign of the elevation selects the time, just as in the row: LOS while up, AOS while
        // at or below the horizon. Comparing with "*****" as well makes sure that a search has
        // filled it in, since an unsearched time would match itself on the screen.
        EXPECT_EQ(text(68, r, 6), " " + (up ? textui::losText(e.pass) : textui::aosText(e.pass)));
        EXPECT_NE(up ? textui::losText(e.pass) : textui::aosText(e.pass), "*****")
            << "searched in the second pass";
        // A pass already under way at the start had no AOS search: its digit stays blank.
        const bool known = e.pass.aos != orbit::PassMark::None;
        // The same rounding to tens of degrees as in the row, so a maximum of 45.25 gives
        // lround(4.525), which is 5.
        EXPECT_EQ(text(80, r, 1),
                  known ? std::to_string(std::lround(e.pass.maxElevation / 10)) : " ");
    }
    EXPECT_EQ(text(80, 5, 1), " ") << "ISS rose before the start";
    // ISS has just risen: white on red, its LOS time in yellow; the others below.
    EXPECT_GT(seen(iss, t).elevation, 0);
    EXPECT_EQ(attr(13, 5), screens_test::kAboveHorizon);
    EXPECT_EQ(text(25, 5, 1), std::string(1, char(24))) << "rising";
    EXPECT_EQ(attr(69, 5), 0x4E);
    EXPECT_EQ(attr(74, 5), 0x4F) << "white after the LOS time";
    EXPECT_EQ(attr(80, 5), 0x4F) << "the digit in white";
    for (const int slot : {noaa, ao85}) {
        const int r = 4 + slot;
        if (seen(slot, t).elevation > 0) continue;
        EXPECT_EQ(attr(13, r), screens_test::kNormal) << r;
        EXPECT_EQ(attr(80, r), 0x71) << "the digit in blue";
    }
}

// ELEMENT_AGE marks the rows of older sets in column 78 at the time shown, in both layouts.
TEST_F(TrackingScreenTest, OldElementsAreMarkedAtTheTimeShown) {
    // One set lies half a day beyond the limit of 10 days and one half a day within it, so only
    // the first is marked.
    s.catalog[iss].epoch = now() - 10.5L;
    s.catalog[noaa].epoch = now() - 9.5L;
    s.settings.elementAgeDays = 10;
    start();
    pass();
    EXPECT_EQ(text(78, 4 + iss, 1), "!");
    EXPECT_EQ(text(78, 4 + noaa, 1), " ");
    s.run.twoSiteMode = true;
    // The layout is changed directly in the state and not by a key, so the screen is started again
    // to draw it.
    start();
    pass();
    EXPECT_EQ(text(78, 4 + iss, 1), "!");
    EXPECT_EQ(text(78, 4 + noaa, 1), " ");
    // With a limit of 0 the mark is switched off; taken as a real limit, 0 would mark both sets.
    s.settings.elementAgeDays = 0;
    start();
    pass();
    EXPECT_EQ(text(78, 4 + iss, 1), " ") << "0: never";
}

// ISS starts 30 seconds before its rise and two steps of 5 seconds leave it 20 seconds short. The
// colour needs both a low elevation, here between -3 and 0 degrees, and a rising trend, which a
// single position cannot give.
TEST_F(TrackingScreenTest, AboutToRiseColours) {
    setClockTo(issRise - 30.0L / 86400);
    start();
    pass();
    p.advanceMs(5000);
    pass();  // the first change of the elevation shows the trend
    p.advanceMs(5000);
    pass();
    ASSERT_GT(seen(iss, now()).elevation, -3);
    ASSERT_LE(seen(iss, now()).elevation, 0);
    EXPECT_EQ(text(25, 5, 1), std::string(1, char(24)));
    EXPECT_EQ(attr(13, 5), screens_test::kCursor) << "white on magenta";
}

// Vrel needs ranges from different times, so the clock moves between the passes. The second check
// is needed because the expected text comes from the program's own state and would also match if
// both had stayed at zero.
TEST_F(TrackingScreenTest, VrelFollowsTheRangeBetweenPasses) {
    start();
    pass();
    p.advanceMs(1000);
    pass();
    p.advanceMs(1000);
    pass();
    EXPECT_EQ(text(62, 5, 6), fixed(s.catalog[iss].rangeRate, 6, 2));
    EXPECT_NE(text(62, 5, 6), "  0.00");
}

TEST_F(TrackingScreenTest, ClockAndSelectionLineAfterAPass) {
    start();
    pass();
    EXPECT_EQ(text(57, 1, 24), textui::dateTimeText(now(), true));
    EXPECT_EQ(text(10, 24, 71), padRight("Selection: Prediction for ISS (ZARYA)", 71));
}

TEST_F(TrackingScreenTest, AosOffShowsDashesAndNoDigit) {
    s.settings.aosOn = false;
    start();
    pass(2);
    // The thirteen columns 68 to 80 are the dashes for AOS, the mode, the visibility letter and
    // the digit's blank. The letter is read back from the screen, so its value is not tested here.
    EXPECT_EQ(text(68, 5, 13), " ----- --- " + text(79, 5, 1) + " ");
    EXPECT_EQ(textui::aosText(s.catalog[iss].pass), "*****") << "no search with AOS off";
}

TEST_F(TrackingScreenTest, MarkedSatellitesShowAStar) {
    s.catalog[noaa].marked = true;
    start();
    pass();
    EXPECT_EQ(text(1, 6, 1), "*");
    EXPECT_EQ(text(1, 5, 1), " ");
}

// The second pass brings the LOS time, so that column 69 shows a real time without its yellow.
// Emphasis is left to brightness and inversion: 0x0F is white on black, 0x70 black on light grey,
// 0x7F white on light grey.
TEST_F(TrackingScreenTest, MonochromeForm) {
    s.settings.mono = true;
    setClockTo(issRise + 120.0L / 86400);
    start();
    pass(2);
    EXPECT_EQ(attr(1, 3), 0x0F) << "white on black";
    EXPECT_EQ(attr(19, 1), 0x0F) << "the call sign not coloured";
    EXPECT_EQ(attr(2, 5), 0x70) << "the cursor black on light grey";
    EXPECT_EQ(attr(13, 5), 0x7F) << "above the horizon white on light grey";
    EXPECT_EQ(attr(69, 5), 0x7F) << "no yellow";
    EXPECT_EQ(attr(80, 5), 0x7F);
}

TEST_F(TrackingScreenTest, TwoSiteLayout) {
    s.observers[2].siteName = "Bochum";
    s.run.twoSiteMode = true;
    setClockTo(issRise + 120.0L / 86400);
    start();
    pass();
    const std::string latitudes =
        platform::cp437FromUtf8("  QTH 1:  51.26°Lat.      QTH 2:  51.43°Lat. ");
    EXPECT_EQ(row(1).substr(0, latitudes.size()), latitudes);
    const std::string longitudes =
        platform::cp437FromUtf8("           9.42°Long. (JO41RG)     7.19°Long. (JO31OK) Bochum ");
    EXPECT_EQ(row(2).substr(0, longitudes.size()), longitudes);
    EXPECT_EQ(row(3).substr(0, 79),
              " Satellite     Az.    El.    QRB     Az.   El.    QRB   Height Orbit Phase Mode");
    EXPECT_EQ(attr(10, 1), 0x71) << "station values in blue";
    EXPECT_EQ(attr(3, 1), screens_test::kNormal);

    // Each site has its own block of azimuth, elevation, trend and range: columns 13 to 33 for
    // observer 1 and 35 to 55 for observer 2. Height, orbit number and phase follow once for both.
    const long double t = now();
    const orbit::SatState one = seen(iss, t, 1);
    const orbit::SatState two = seen(iss, t, 2);
    EXPECT_EQ(text(13, 5, 6), fixed(one.azimuth, 6, 1));
    EXPECT_EQ(text(19, 5, 7), fixed(one.elevation, 7, 1));
    EXPECT_EQ(text(27, 5, 7), fixed(one.range, 7, 0));
    EXPECT_EQ(text(35, 5, 6), fixed(two.azimuth, 6, 1));
    EXPECT_EQ(text(41, 5, 7), fixed(two.elevation, 7, 1));
    EXPECT_EQ(text(49, 5, 7), fixed(two.range, 7, 0));
    EXPECT_EQ(text(56, 5, 6), fixed(two.height, 6, 0));
    EXPECT_EQ(text(62, 5, 7), fixed(two.orbitNumber, 7, 0));
    EXPECT_EQ(text(69, 5, 5), fixed(two.phase, 5, 0));
    // Each block takes its colour from its own site's elevation, so one can be red while the other
    // is not.
    EXPECT_EQ(attr(13, 5), one.elevation > 0 ? screens_test::kAboveHorizon : screens_test::kNormal);
    EXPECT_EQ(attr(35, 5), two.elevation > 0 ? screens_test::kAboveHorizon : screens_test::kNormal);
    EXPECT_EQ(attr(56, 5), screens_test::kNormal) << "height onward in the normal colours";
    // The rows are worked out from top to bottom, with observer 2 last in each, so AO-85 in the
    // last row leaves the value behind.
    EXPECT_DOUBLE_EQ(double(s.tracking.previousPassElevation), double(seen(ao85, t, 2).elevation))
        << "the last elevation computed is observer 2's";
}

TEST_F(TrackingScreenTest, GermanTwoSiteHeadings) {
    s.settings.english = false;
    s.run.twoSiteMode = true;
    start();
    EXPECT_EQ(row(3).substr(0, 79),
              platform::cp437FromUtf8(" Satellit      Az.    El.    QRB     Az.   El.    QRB    "
                                      "Höhe  Orbit Phase Mode"));
}

TEST_F(TrackingScreenTest, StatusLineWithTheRotatorFollowing) {
    s.settings.rotorOn = true;
    start();
    // Both keys are read within one pass and in this order: Down moves the cursor to NOAA 19
    // first, so Ctrl+R picks that satellite and not ISS.
    p.pushExtendedKey(80);  // Down
    p.pushKey(18);          // Ctrl+R
    pass();
    EXPECT_TRUE(s.run.rotorTracking);
    EXPECT_EQ(s.run.rotorSatellite, noaa);
    EXPECT_EQ(text(1, 24, 9), " 2/3     ");
    EXPECT_EQ(text(50, 25, 31), padRight("Rotor: NOAA 19     (^R - End)", 31));
    EXPECT_EQ(attr(50, 25), 0x78) << "dark grey";

    // The same key ends the tracking, and all 31 columns of the text must be blanked.
    p.pushKey(18);
    pass();
    EXPECT_FALSE(s.run.rotorTracking);
    EXPECT_EQ(text(50, 25, 31), std::string(31, ' '));
}

TEST_F(TrackingScreenTest, CtrlRDoesNothingWithoutARotator) {
    start();
    p.pushKey(18);
    pass();
    EXPECT_FALSE(s.run.rotorTracking);
}

// With 3 + 120 = 123 satellites the position takes its longest form here, " 123/123 ", which just
// fills the nine columns before the selection text in column 10.
TEST_F(TrackingScreenTest, CursorPositionStaysLeftOfTheStatusLine) {
    addCopies(120);
    start();
    s.run.cursorSatellite = 123;
    screens::drawStatusLine(s);
    EXPECT_EQ(text(1, 24, 9), " 123/123 ");
}

}  // namespace
