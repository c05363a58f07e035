// The graphics tracking screen on the headless backend with the sample station at a frozen
// clock: its pictures, fields, keys, mouse, event list and the way back to the text screen.
#include "screens/graphics/graphics_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "files/element_file.h"
#include "files/settings_file.h"
#include "graphics/message_list.h"
#include "graphics/screen_layout.h"
#include "platform/cp437.h"
#include "platform/dos_keys.h"
#include "platform/png_file.h"
#include "prediction/pass_backup.h"
#include "screens/graphics/graphics_actions.h"
#include "screens/graphics/graphics_fields.h"
#include "screens/graphics/graphics_help.h"
#include "screens/graphics/graphics_rotor.h"
#include "screens/menu/menu_actions.h"
#include "state/current_time.h"
#include "state/model_setup.h"
#include "state/propagate.h"
#include "tests/files/temp_dir.h"
#include "tests/graphics/golden_image.h"
#include "tests/screens/tracking/tracking_fixture.h"
#include "textui/number_text.h"

namespace {

using namespace platform::literals;
using platform::DisplayMode;

constexpr std::uint8_t kLightBlue = 9, kLightGreen = 10, kGreen = 2, kCyan = 3;
// Times are counted in days, so one second is 1/86400. Dividing a time step by this gives seconds.
constexpr long double kSecond = 1.0L / 86400;

// The fixture replaces the screen's own loop. A test enters the screen, types keys or moves the
// mouse, and runs single passes by hand, so it can look at the state and the pixels between any
// two passes. The whole loop is tested separately through runGraphicsScreen.
class GraphicsScreenTest : public ::testing::Test {
  protected:
    // The station is a copy in a temporary directory because tests delete WELT.MAP, rewrite
    // umgebung.dat and replace OUTPUT. The settings are loaded before the elements because
    // loadElementFile takes them. The clock stands at 12:00:00 on 20 January 2018 and moves on as
    // a test advances it, which is what makes file names and golden pictures repeatable.
    GraphicsScreenTest() {
        for (const auto& entry :
             std::filesystem::directory_iterator(std::string(CELVISTA_SOURCE_DIR) + "/sample"))
            std::filesystem::copy(entry.path(), dir.path() / entry.path().filename());
        std::filesystem::create_directory(dir.path() / "OUTPUT");
        files::loadSettings(s.settings, s.observers, s.prediction.incrementMinutes, s.math);
        files::loadElementFile(s.kit, s.settings, s.catalog);
        orbit::prepareObserver(s, 1);
        orbit::prepareObserver(s, 2);
        p.setClock(2018, 1, 20, 12 * 3600);
        p.setMousePresent(true);
        s.settings.soundOn = false;
    }

    // The screen entered for a satellite; passes are then run one by one.
    bool enter(bool mapView, int satellite = 1) {
        // The view is no argument of enterGraphicsScreen. It is taken from the run state, so it
        // has to be set before the call.
        s.run.mapView = mapView;
        return screens::enterGraphicsScreen(s, g, satellite, 1);
    }
    // The clock moves on after a pass, the last one included. When this returns, the clock is
    // therefore msEach later than the moment the last pass showed. The loop ends early once a pass
    // has set g.quit.
    void pass(int passes = 1, int msEach = screens::kGraphicsPassMs) {
        for (int i = 0; i < passes && !g.quit; ++i) {
            screens::runGraphicsPass(s, g);
            p.advanceMs(msEach);
        }
    }
    void leave() { screens::leaveGraphicsScreen(s, g); }
    // A key typed now, read by the next pass.
    void key(std::uint8_t code) { p.pushKey(code); }
    void click(int x, int y, int buttons = 1) {
        p.pushMouse({buttons, x, y}, 1);  // released from the next reading on
    }
    // Gives the range of satellite 1 at time t without disturbing what the passes left in the
    // catalog. propagate may write the catalog entry, so it is saved and put back; otherwise the
    // range rate under test would be replaced. s.sat is not restored and holds the result for t.
    long double seenRange(long double t) {
        const orbit::ElementSet keep = s.catalog[1];
        orbit::propagate(s, t, 1, 1, false);
        s.catalog[1] = keep;
        return s.sat.range;
    }
    std::string lastMessage() const { return g.messages.entries.back(); }
    const platform::Framebuffer& fb() const { return p.framebuffer(); }

    // Something on every text cell, so that any change shows.
    void fillTextScreen() {
        // The two byte patterns repeat together only after 1664 cells (the least common multiple
        // of 26 and 128), so text put back a few cells or a row off does not match either.
        auto& screen = p.screen();
        for (std::size_t i = 0; i < screen.cells.size(); ++i)
            screen.cells[i] = {std::uint8_t('A' + i % 26), std::uint8_t(i % 128)};
    }

    // The order of these members matters. The state and the visit are built from the platform, so
    // it must be declared before them, and they are destroyed before it. The directory comes first
    // and thus outlives all of them.
    testing_files::TempDir dir;
    screens_test::TestPlatform p;
    state::ProgramState s{p};
    // Emplacing a new visit keeps `g` referring to it.
    std::optional<screens::GraphicsScreen> visit{std::in_place, p.framebuffer()};
    // An optional holds its object inside itself, so emplace builds the next visit at the same
    // address and this reference stays good.
    screens::GraphicsScreen& g = *visit;
};

TEST_F(GraphicsScreenTest, EachViewShowsItsPictureAndTabSwitches) {
    ASSERT_TRUE(enter(false));
    EXPECT_EQ(p.mode(), DisplayMode::Graphics);
    EXPECT_TRUE(s.run.graphicsActive);
    pass();
    // In the horizon view y 320 is elevation 0. The same pixel is checked again after each Tab to
    // tell which of the two views is drawn.
    EXPECT_EQ(fb().pixel(12, 320), kLightGreen);  // the horizon line
    EXPECT_EQ(fb().pixel(5, 5), kCyan);
    EXPECT_EQ(g.shown.heading, screens::headingText(s.catalog[1].name));
    key(platform::kTab);
    pass();
    EXPECT_TRUE(s.run.mapView);
    EXPECT_NE(fb().pixel(12, 320), kLightGreen);
    EXPECT_EQ(fb().pixel(343, 160), kGreen);  // Africa at 20 E, 10 N
    EXPECT_EQ(fb().pixel(302, 180), 1);       // a dot of the equator, Blue
    key(platform::kTab);
    pass();
    EXPECT_FALSE(s.run.mapView);
    EXPECT_EQ(fb().pixel(12, 320), kLightGreen);
    leave();
    EXPECT_EQ(p.mode(), DisplayMode::Text);
    EXPECT_FALSE(s.run.graphicsActive);
}

TEST_F(GraphicsScreenTest, TextScreenIsTheSameAfterTheVisit) {
    for (const bool mapView : {false, true}) {
        fillTextScreen();
        const platform::ScreenBuffer before = p.screen();
        s.run.mapView = mapView;
        int waits = 0;
        // The hook runs after a wait of the loop. The tenth one types Q, the next pass reads it
        // and quits, and the count of exactly 10 below shows that no further wait follows.
        p.afterWait = [&] {
            if (++waits == 10) p.pushKey('Q');
        };
        screens::runGraphicsScreen(s, 1, 1);
        EXPECT_EQ(waits, 10) << mapView;
        EXPECT_TRUE(p.screen().cells == before.cells) << mapView;
        EXPECT_EQ(p.mode(), DisplayMode::Text);
    }
}

TEST_F(GraphicsScreenTest, MissingWorldMapBoxNamesWeltMapAndLeavesTheScreenAsItWas) {
    std::filesystem::remove(dir.path() / "WELT.MAP");
    for (const bool english : {true, false}) {
        s.settings.english = english;
        fillTextScreen();
        const platform::ScreenBuffer before = p.screen();
        std::string row11, row12, title;
        // The box waits for a key, so the hook is the place to read it while it is on the screen.
        // It copies the text rows first and then presses the key that closes the box. row11 and
        // row12 take the text of rows 12 and 13.
        p.afterWait = [&] {
            title = p.rowText(9, 20, 41);
            row11 = p.rowText(12, 24, 32);
            row12 = p.rowText(13, 26, 30);
            p.pushKey(' ');
        };
        s.run.mapView = true;
        screens::runGraphicsScreen(s, 1, 1);
        EXPECT_NE(title.find(english ? " Error!!! " : " Achtung!!! "), std::string::npos);
        if (english) {
            // rfind with position 0 can match only at the start, so this asks whether the row
            // begins with the text. The trailing blanks belong to the check: nothing may follow
            // the sentence.
            EXPECT_EQ(row11.rfind("memory available!!!   ", 0), 0u) << row11;
            EXPECT_EQ(row12.rfind("(see File \"WELT.MAP\")   ", 0), 0u) << row12;
        } else {
            // The screen holds code page 437, where the umlaut is one byte, while the source text
            // has two bytes for it. The suffix converts the literal before the comparison.
            EXPECT_EQ(row11.rfind(std::string("genügend Speicher vorhanden!!!"_cp), 0), 0u);
            EXPECT_EQ(row12.rfind("(siehe Datei \"WELT.MAP\")   ", 0), 0u) << row12;
        }
        EXPECT_EQ(p.mode(), DisplayMode::Text);
        EXPECT_TRUE(p.screen().cells == before.cells);
    }
}

TEST_F(GraphicsScreenTest, NoGraphicsDisplaySaysWhyAndReturns) {
    p.setGraphicsRefusal(platform::GraphicsRefusal{"No graphics display: DISPLAY is not set.",
                                                   "Keine Grafikanzeige: DISPLAY fehlt."});
    fillTextScreen();
    const platform::ScreenBuffer before = p.screen();
    std::string shown;
    p.afterWait = [&] {
        for (int row = 10; row <= 14; ++row) shown += p.rowText(row, 24, 34);
        p.pushKey(' ');
    };
    s.run.mapView = false;
    screens::runGraphicsScreen(s, 1, 1);
    // The sentence is broken across rows of the box, so its two parts are looked for separately.
    // The first has 31 characters, and with the next word it would need 35, more than the 34
    // columns read.
    EXPECT_NE(shown.find("No graphics display: DISPLAY is"), std::string::npos) << shown;
    EXPECT_NE(shown.find("not set."), std::string::npos) << shown;
    EXPECT_TRUE(p.screen().cells == before.cells);
    EXPECT_FALSE(s.run.graphicsActive);
}

// The loop keeps a fixed period on the clock, and a prediction moves one time step per pass.
TEST_F(GraphicsScreenTest, PassesFollowAFixedPeriodAndAPredictionOneStepEach) {
    int waits = 0;
    long double simulatedAtStart = 0;
    // V is typed at the first wait, and the pass after it starts the prediction. The simulated
    // time is noted at the second wait and Q is typed at the 42nd, which leaves 40 passes in
    // between and so 40 time steps.
    p.afterWait = [&] {
        ++waits;
        if (waits == 1) p.pushKey('V');
        if (waits == 2) simulatedAtStart = s.run.simulatedTime;
        if (waits == 42) p.pushKey('Q');
    };
    s.run.mapView = true;
    const long double startMs = p.elapsedMs();
    screens::runGraphicsScreen(s, 1, 1);
    EXPECT_TRUE(s.run.predicting);
    // 42 full periods, the button's 300 ms show and the quit button's.
    EXPECT_NEAR(p.elapsedMs() - startMs, 42 * 50 + 2 * 300, 60);
    // The margin of one and a half steps leaves open whether the pass that reads Q still moves the
    // simulated time.
    EXPECT_NEAR(double(s.run.simulatedTime - simulatedAtStart), double(40 * s.run.timeStep),
                double(1.5L * s.run.timeStep));
}

TEST_F(GraphicsScreenTest, DopplerShiftsFollowTheRangeRate) {
    s.settings.dopplerFrequencyMHz = {145.8L, 435.0L, 2401.0L};
    p.setClock(2018, 1, 20, 12 * 3600 + 25 * 60);
    ASSERT_TRUE(enter(false));
    pass(3, 1000);
    // The range rate as the difference of the ranges one second apart.
    const long double last = orbit::currentTime(s) - kSecond;
    const long double rangeBefore = seenRange(last - kSecond), rangeLast = seenRange(last);
    const long double rate = s.catalog[1].rangeRate;
    EXPECT_NEAR(double(rate), double(rangeLast - rangeBefore), 1e-6);
    EXPECT_GT(std::fabs(rate), 0.5L);  // the ISS moves kilometres a second toward or away
    // The shift is minus frequency times range rate over the speed of light in km/s. MHz times
    // 1000 gives kHz. A satellite coming nearer has a negative rate and so a positive shift: at -5
    // km/s, 145.8 MHz gives 145.8 * 5 / 299792.458 * 1000 = 2.43, shown with one decimal as 2.4.
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(
            g.shown.doppler[k],
            textui::fixed(-s.settings.dopplerFrequencyMHz[k] * rate / 299792.458L * 1000, 5, 1));
    // The shift grows with the frequency, so 145.8 and 2401 MHz must not show the same value.
    // Equal texts would mean that one frequency is used for all fields.
    EXPECT_NE(g.shown.doppler[0], g.shown.doppler[2]);
}

TEST_F(GraphicsScreenTest, EventWatcherReportsOtherSatellitesAfterItsFirstRound) {
    s.catalog.slots.resize(5);  // the Sun and four satellites
    ASSERT_TRUE(enter(true, 2));
    pass(5 * 4);  // the first round: nothing reported
    EXPECT_FALSE(g.events.initialScan);
    EXPECT_EQ(lastMessage(), textui::padRight("     --- event-list ---", 28));
    // Make every satellite look as if it had just crossed the horizon.
    const long double now = orbit::currentTime(s);
    // A crossing is recognised by a change of sign between the last elevation and the present one,
    // so the last one is given the opposite sign. It is written after propagate, which computes
    // the present elevation into s.sat and may itself write the catalog entry.
    for (int slot = 1; slot <= 4; ++slot) {
        orbit::propagate(s, now, slot, 1, false);
        s.catalog[slot].lastElevation = s.sat.elevation >= 0 ? -1 : 1;
    }
    pass(5 * 4);
    int reported = 0;
    for (const std::string& entry : g.messages.entries) {
        // An event line starts with the clock as hh:mm:ss, which is 8 characters, so the mark has
        // to be found at index 8, as in "12:00:01: AOS - ". This keeps other messages out of the
        // count.
        if (entry.find(": AOS - ") == 8 || entry.find(": LOS - ") == 8) {
            ++reported;
            EXPECT_EQ(entry.find(s.catalog[2].name), std::string::npos) << entry;
        }
    }
    // All four satellites were made to look as if they had crossed, but satellite 2 is the one on
    // the screen and is left to the display itself, so three reports remain.
    EXPECT_EQ(reported, 3);
    EXPECT_EQ(lastMessage().substr(0, 2), "12");  // hh:mm:ss of the clock
}

TEST_F(GraphicsScreenTest, EventWatcherWithOneSatelliteDoesNothing) {
    s.catalog.slots.resize(2);
    ASSERT_TRUE(enter(true, 1));
    pass(20);  // would never end its search for another satellite
    // Slot 0 is the Sun, so 0 here means that no satellite was picked for watching.
    EXPECT_EQ(g.events.lastWatched, 0);
    EXPECT_EQ(g.messages.count(), 4);
}

TEST_F(GraphicsScreenTest, MinusNeverGoesBelowOneSecondAndPlusDoubles) {
    ASSERT_TRUE(enter(false));
    // The step starts at 10 seconds and is halved by each key: 5, 2.5, 1.25. The next half would
    // be 0.625 and is raised to 1, where it stays. The "+" below then doubles from that lower
    // limit to 2, not from the 0.625 that was cut off.
    const long double steps[] = {5, 2.5L, 1.25L, 1, 1};
    for (const long double expected : steps) {
        key('-');
        pass();
        EXPECT_NEAR(double(s.run.timeStep / kSecond), double(expected), 1e-6);
    }
    key('+');
    pass();
    EXPECT_NEAR(double(s.run.timeStep / kSecond), 2, 1e-6);
}

TEST_F(GraphicsScreenTest, PredictionKeysByLanguage) {
    struct Case {
        bool english;
        std::uint8_t key;
        bool switches;
    };
    // English takes both P and V, German only V, in either case of the letter. The last row checks
    // that P does nothing in German.
    const Case cases[] = {
        {true, 'p', true}, {true, 'V', true}, {false, 'v', true}, {false, 'P', false}};
    for (const Case& c : cases) {
        s.settings.english = c.english;
        // The prediction flag is part of the run state and survives a visit, so it is cleared by
        // hand. The visit itself is built anew, so that nothing of the previous case is carried
        // over.
        s.run.predicting = false;
        visit.emplace(p.framebuffer());
        ASSERT_TRUE(enter(false));
        key(c.key);
        pass();
        EXPECT_EQ(s.run.predicting, c.switches) << c.key << c.english;
        if (c.switches) {
            EXPECT_EQ(s.tracking.menuTexts[0], c.english ? " Stop Pred. " : " Stop Vorh. ");
        }
        leave();
    }
}

TEST_F(GraphicsScreenTest, StoppingThePredictionGivesBackThePassDataAndLeavingWithoutAos) {
    s.settings.aosOn = false;
    ASSERT_TRUE(enter(false));
    pass();
    const orbit::PassEvent before = s.catalog[3].pass;
    key('V');
    pass();
    // The second V must undo this change: starting the prediction keeps a copy of the pass data,
    // and stopping it writes the copy back.
    s.catalog[3].pass.aosTime += 1;  // what a search during the prediction would leave
    key('V');
    pass();
    EXPECT_FALSE(s.run.predicting);
    EXPECT_EQ(s.catalog[3].pass, before);
    // The watcher starts over with a first round, which reports nothing. The jump from simulated
    // time back to the clock would otherwise look like satellites crossing the horizon.
    EXPECT_TRUE(g.events.initialScan);
    leave();
    EXPECT_FALSE(s.settings.aosOn);
    // With the AOS setting off, leaving clears the pass marks of all satellites. Slot 0 is the Sun
    // and is not checked.
    for (int slot = 1; slot <= s.catalog.count(); ++slot)
        ASSERT_EQ(s.catalog[slot].pass.aos, orbit::PassMark::None) << slot;
}

// The horizon view reads umgebung.dat for every picture: an edited skyline shows after "*".
TEST_F(GraphicsScreenTest, TheSkylineIsReadAgainForEachPicture) {
    constexpr std::uint8_t kWhite = 15;
    // Looks down one column for a white pixel, both ends included. The range of a few rows allows
    // for the rounding of a sloping line.
    const auto whiteBetween = [&](int x, int top, int bottom) {
        for (int y = top; y <= bottom; ++y)
            if (fb().pixel(x, y) == kWhite) return true;
        return false;
    };
    // The lines are pairs of azimuth and elevation. The skyline is drawn from y 315 upward with
    // 350 pixels for 120 degrees, so 10 degrees lie about 29 pixels up. Column 160 is azimuth -90,
    // halfway to north, where the line has reached 5 degrees, about y 300.
    dir.write("umgebung.dat", "-180 0\n0 10\n180 0\n");
    ASSERT_TRUE(enter(false));
    pass();
    // At azimuth -90 the line from (10, 315) to north at 10 degrees (y 285) passes y 300.
    EXPECT_TRUE(whiteBetween(160, 298, 302));
    // Halfway to 60 degrees is 30, which is 87.5 pixels above 315 and so about y 227. The old line
    // at y 300 must be gone too, which shows that the picture was drawn again and not drawn over.
    dir.write("umgebung.dat", "-180 0\n0 60\n180 0\n");
    key('*');
    pass(2);
    EXPECT_TRUE(whiteBetween(160, 225, 229)) << "towards 60 degrees at north (y 140)";
    EXPECT_FALSE(whiteBetween(160, 298, 302));
}

TEST_F(GraphicsScreenTest, MouseOnTheMap) {
    ASSERT_TRUE(enter(true));
    // The map is 600 by 350 pixels for 360 by 180 degrees, with longitude 0 and latitude 0 at
    // (310, 180). One pixel to the right is 0.6 degrees.
    p.pushMouse({0, 310, 180}, 1);
    pass();
    EXPECT_EQ(g.shown.mouseLongitude, "  0.00");
    EXPECT_EQ(g.shown.mouseLatitude, "  0.00");
    EXPECT_EQ(g.shown.mouseLocator, "  JJ00");
    EXPECT_EQ(g.cursor.drawnX, 310);
    // A click makes the point the second station.
    click(460, 80);
    pass(2);
    // x 460 is (460 - 310) * 0.6 = 90 E and y 80 is about 51.43 N. For the locator, 90 + 180 = 270
    // gives N (13 fields of 20 degrees) and 5 (10 left, in steps of 2); 51.43 + 90 = 141.43 gives
    // O (14 fields of 10) and 1.
    EXPECT_EQ(s.settings.locator2.substr(0, 4), "NO51");
    EXPECT_NEAR(double(s.observers[2].longitude), 90, 1e-9);
    EXPECT_NEAR(double(s.observers[2].latitude), 90 - 75.0 / 350 * 180, 1e-9);
    // The clicked point has no name, and the name of the former second station must not stay with
    // the new coordinates.
    EXPECT_TRUE(s.observers[2].siteName.empty());
    // The right button quits.
    p.pushMouse({2, 460, 80}, 1);
    pass();
    EXPECT_TRUE(g.quit);
}

// x 400 is 54 E and y 215 18 S exactly: the field, the locator and the station's mark agree.
TEST_F(GraphicsScreenTest, AClickOnAGridPixelGivesWholeDegrees) {
    constexpr std::uint8_t kYellow = 14;
    ASSERT_TRUE(enter(true));
    p.pushMouse({0, 400, 215}, 1);
    pass();
    EXPECT_EQ(g.shown.mouseLongitude, " 54.00");
    EXPECT_EQ(g.shown.mouseLocator, "  LH72");
    click(400, 215);
    pass(2);
    // These comparisons are exact on purpose. A longitude a hair below 54 would fall into the next
    // lower locator square and give LH62 instead of LH72, and a latitude a hair below -18 would
    // give LH71.
    EXPECT_EQ(s.observers[2].longitude, 54);
    EXPECT_EQ(s.observers[2].latitude, -18);
    EXPECT_EQ(s.settings.locator2.substr(0, 4), "LH72");
    EXPECT_EQ(fb().pixel(400, 215), kYellow) << "the second station's mark";
}

// After a full redraw the mouse fields are filled in the next pass, the mouse left where it is.
TEST_F(GraphicsScreenTest, TheMouseFieldsComeBackAfterARedraw) {
    ASSERT_TRUE(enter(true));
    p.pushMouse({0, 310, 180}, 1);
    pass();
    ASSERT_EQ(g.shown.mouseLocator, "  JJ00");
    // Each entry ends in a full redraw of the map. The two tabs go to the horizon view and back,
    // because the position fields checked here belong to the map.
    for (const std::string keys : {"*", "T", "\t\t"}) {
        for (const char k : keys) {
            key(std::uint8_t(k));
            pass();
        }
        // The redraw empties the remembered texts although the mouse has not moved. The pass after
        // it then writes the same values again.
        EXPECT_TRUE(g.shown.mouseLongitude.empty()) << keys << ": redrawn";
        pass();
        EXPECT_EQ(g.shown.mouseLongitude, "  0.00") << keys;
        EXPECT_EQ(g.shown.mouseLatitude, "  0.00") << keys;
        EXPECT_EQ(g.shown.mouseLocator, "  JJ00") << keys;
        EXPECT_FALSE(g.shown.mouseDistance.empty()) << keys;
    }
}

TEST_F(GraphicsScreenTest, ButtonsActLikeTheirKeys) {
    ASSERT_TRUE(enter(false));
    pass();
    click(580, 425);  // "+"
    // The clicks build on one another. This one doubles the step from 10 to 20 seconds, and the
    // refusal of "(A)ll" further down depends on the prediction started in between.
    pass();
    EXPECT_NEAR(double(s.run.timeStep / kSecond), 20, 1e-5);
    click(500, 425);  // Prediction
    pass();
    EXPECT_TRUE(s.run.predicting);
    click(390, 460);  // "(A)ll" is not taken while predicting
    pass();
    EXPECT_FALSE(g.cycleAll);
    click(240, 460);  // the rotor button in the horizon view
    pass();
    EXPECT_TRUE(g.rotorManual);
    // The button names what the next click brings, so it offers automatic control while manual
    // control is on.
    EXPECT_EQ(g.rotorLabel, graphics::kRotorAutoLabel);
    EXPECT_EQ(lastMessage(), textui::padRight("rotator control manual", 28));
    click(440, 460);  // Quit
    pass();
    EXPECT_TRUE(g.quit);
}

TEST_F(GraphicsScreenTest, ManualPointingThroughTheMouse) {
    struct Case {
        int x, y;
        long double azimuth, elevation;
    };
    // Azimuth is (x - 310) * 0.6 brought into 0 to 360, and elevation is (320 - y) * 120 / 350
    // held between 0 and 90. At (85, 250) this gives -135, so 225, and 70 * 120 / 350 = 24. At
    // (310, 5) it would be 108 and is cut to 90; y 400 lies below the horizon line and gives 0.
    const Case cases[] = {{310, 320, 0, 0},   {10, 320, 180, 0}, {460, 320, 90, 0},
                          {160, 400, 270, 0}, {310, 5, 0, 90},   {310, 215, 0, 36},
                          {85, 250, 225, 24}, {400, 320, 54, 0}};
    for (const Case& c : cases) {
        const screens::RotorPointing to = screens::manualPointing(c.x, c.y);
        // Pixels on whole degrees give them exactly.
        EXPECT_EQ(to.azimuthDeg, c.azimuth) << c.x << "," << c.y;
        EXPECT_EQ(to.elevationDeg, c.elevation) << c.x << "," << c.y;
    }
    s.settings.rotorOn = true;
    ASSERT_TRUE(enter(false));
    key('R');
    pass();
    p.pushMouse({0, 310, 215}, 1);
    pass();
    // Moving the mouse alone sends nothing to the list. Enter takes the direction under the mouse,
    // here the (310, 215) of the table above: azimuth 0, elevation 36.
    key(platform::kEnter);
    pass();
    // The degree sign is one byte in code page 437. The text has to be converted before it is
    // padded, or the 28 characters would be counted with the longer source form.
    EXPECT_EQ(lastMessage(), textui::padRight(std::string("Rotor: manual   0°/ 36°"_cp), 28));
}

// Ctrl+R makes the rotator follow the shown satellite through the drive: the interface's
// bytes go out on the parallel port and the event list says where it was pointed.
TEST_F(GraphicsScreenTest, CtrlRPointsTheRotatorThroughTheDrive) {
    s.settings.rotorOn = true;
    ASSERT_TRUE(enter(false));
    // 18 is the control code of R, the 18th letter.
    key(18);
    pass();
    ASSERT_TRUE(s.run.rotorTracking);
    EXPECT_EQ(lastMessage(), textui::padRight("Rotor: " + s.catalog[1].name, 28));
    // The first pass only switches the tracking on and names the satellite. The position goes out
    // in this one.
    pass();
    EXPECT_EQ(p.portWrites().size(), 48u) << "one position of the parallel interface";
    // 1000 lies outside the range of an azimuth and so marks that nothing has been sent yet.
    EXPECT_NE(s.rotor.lastAzimuthDeg, 1000) << "a position was sent";
    // The 18 characters are "Rotor: " with 7 and a name of 11. The pointing that follows the name
    // depends on the orbit and is not compared.
    EXPECT_EQ(lastMessage().substr(0, 18), "Rotor: " + s.catalog[1].name);
    key(18);
    pass();
    EXPECT_FALSE(s.run.rotorTracking);
    EXPECT_EQ(lastMessage(), textui::padRight("Rotor: OFF", 28));
}

TEST_F(GraphicsScreenTest, RotorMessageElevations) {
    // The text is a whole number without padding, and an elevation below the horizon is written as
    // 0, not with a minus sign.
    const std::pair<long double, std::string> cases[] = {
        {45.4L, "45"}, {10, "10"}, {9.4L, "9"}, {0, "0"}, {-3, "0"}};
    for (const auto& [elevation, text] : cases)
        EXPECT_EQ(screens::rotorElevationText(elevation), text) << double(elevation);
}

TEST_F(GraphicsScreenTest, AllCyclingMovesThroughTheMarkedSatellites) {
    orbit::SatelliteCatalog one;
    one.slots.resize(2);
    // With no satellite marked, or with only the current one marked, the search has to come to an
    // end and give back the satellite it started from.
    EXPECT_EQ(screens::nextMarkedSatellite(one, 1), 1);
    one.slots[1].marked = true;
    EXPECT_EQ(screens::nextMarkedSatellite(one, 1), 1);

    for (int slot = 1; slot <= s.catalog.count(); ++slot) s.catalog[slot].marked = false;
    s.catalog[2].marked = s.catalog[5].marked = true;
    ASSERT_TRUE(enter(true, 3));
    key('A');
    pass();
    EXPECT_TRUE(g.cycleAll);
    pass(100);  // five seconds: one step after four
    EXPECT_EQ(g.satellite, 5);
    // Ten seconds have now gone by, so the second step has been made. No marked satellite follows
    // 5, so the search wraps round to 2.
    pass(100);
    EXPECT_EQ(g.satellite, 2);
    EXPECT_EQ(g.shown.heading, screens::headingText(s.catalog[2].name));
}

TEST_F(GraphicsScreenTest, PageKeysChangeTheSatellite) {
    ASSERT_TRUE(enter(false, 1));
    p.pushExtendedKey(platform::scan::PgUp);
    pass();
    // Page up at the first satellite stays there and does not wrap to the last one.
    EXPECT_EQ(g.satellite, 1);
    p.pushExtendedKey(platform::scan::PgDn);
    pass();
    EXPECT_EQ(g.satellite, 2);
    EXPECT_EQ(g.shown.heading, screens::headingText(s.catalog[2].name));
}

TEST_F(GraphicsScreenTest, F2UsesAnOutputDirectoryInLowerCase) {
    // remove deletes a directory only when it is empty, which holds for the one the fixture has
    // just made.
    std::filesystem::remove(dir.path() / "OUTPUT");
    std::filesystem::create_directory(dir.path() / "output");
    ASSERT_TRUE(enter(true));
    pass();
    p.pushExtendedKey(platform::scan::F2);
    pass();
    EXPECT_EQ(lastMessage(), textui::padRight("output/20180120-120000.png", 28));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "output" / "20180120-120000.png"));
}

TEST_F(GraphicsScreenTest, F2WritesThePictureIntoOutput) {
    ASSERT_TRUE(enter(true));
    pass(3);
    p.pushExtendedKey(platform::scan::F2);
    pass();
    const std::string name = "OUTPUT/20180120-120000.png";
    // The three passes moved the clock by a fraction of a second, so the name still carries
    // 12:00:00.
    EXPECT_EQ(lastMessage(), textui::padRight(name, 28));
    std::string error;
    const auto picture = platform::readIndexedPng(name, error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->width, 640);
    // The picture as shown, without the mouse cross.
    platform::Framebuffer withoutCross = fb();
    // The cross is drawn with exclusive or, so drawing the same image at the same place once more
    // removes it. The drawn position is its centre, hence the half width taken off.
    withoutCross.putImage(g.cursor.drawnX - graphics::kCursorHalf,
                          g.cursor.drawnY - graphics::kCursorHalf, g.cursor.image,
                          platform::PutRule::Xor);
    // Guards the comparison below: if no cross had been on the screen, the line above would have
    // added one instead of removing it, and this check would say nothing about the file.
    EXPECT_FALSE(withoutCross == fb());
    // The picture above the message list, which shows the file's name since.
    const std::size_t aboveList = 360 * 640;
    EXPECT_TRUE(std::equal(picture->pixels.begin(), picture->pixels.begin() + aboveList,
                           withoutCross.pixels().begin()));
}

TEST_F(GraphicsScreenTest, GoldenScreensAtAFrozenClock) {
    s.settings.dopplerFrequencyMHz = {145.8L, 435.0L, 2401.0L};
    ASSERT_TRUE(enter(true));
    p.pushMouse({0, 400, 200}, 1);
    // Steps of 15 seconds let 40 passes cover ten minutes, so the picture holds a stretch of the
    // track and not a single point.
    pass(40, 15000);  // ten minutes of the ISS
    EXPECT_TRUE(testing_graphics::matchesGolden(fb(), "screen_map_view"));
    key(platform::kTab);
    // The clock runs on from the first part, so this picture shows the ten minutes after it. A
    // change to the passes above alters this golden image too.
    pass(40, 15000);
    EXPECT_TRUE(testing_graphics::matchesGolden(fb(), "screen_horizon_view"));
}

TEST_F(GraphicsScreenTest, MenuItemWorldmapOpensTheMapAndKeepsTheListsPassData) {
    const orbit::PassEvent before = s.catalog[30].pass;
    bool sawMap = false;
    p.afterWait = [&] {
        if (p.mode() == DisplayMode::Graphics && !sawMap) {
            sawMap = s.run.mapView;
            // Stands for what a search during the visit may do to the pass data. The list must get
            // back the values it had before the menu item was chosen.
            s.catalog[30].pass.aosTime += 1;  // overwritten during the visit
            p.pushKey('Q');
        }
    };
    // Set to the other view, so that seeing the map proves that the menu item chose it.
    s.run.mapView = false;
    screens::executeMenuItem(s, 3, 1);
    EXPECT_TRUE(sawMap);
    EXPECT_EQ(p.mode(), DisplayMode::Text);
    EXPECT_EQ(s.catalog[30].pass, before);
}

}  // namespace

namespace {

class OpenFromTheList : public screens_test::TrackingTest {
  protected:
    // Reads a row from a saved screen, so that it can be compared with the same row of the live
    // one. Rows and columns count from 1.
    static std::string rowOf(const platform::ScreenBuffer& screen, int r) {
        std::string text;
        for (int column = 1; column <= platform::kScreenColumns; ++column)
            text += char(screen.at(column, r).ch);
        return text;
    }
};

// Ctrl+Enter (Ctrl+J, 10, in a terminal) and a click on a row open the horizon view for the
// cursor satellite; Q gives the list back as it was.
TEST_F(OpenFromTheList, CtrlJAndARowClickOpenTheHorizonView) {
    add("ISS (ZARYA)", "ISS");
    add("NOAA 19");
    start();
    pass(2);
    for (const bool byMouse : {false, true}) {
        const platform::ScreenBuffer before = p.screen();
        // The opposite of what is expected, so that false after the visit shows that the horizon
        // view was really chosen.
        s.run.mapView = true;
        bool sawGraphics = false;
        p.afterWait = [&] {
            if (p.mode() == DisplayMode::Graphics && !sawGraphics) {
                sawGraphics = true;
                p.pushKey('Q');
            }
        };
        if (byMouse) {
            p.setMousePresent(true);
            p.pushMouse({1, 20 * 8, 5 * 8}, 1);  // column 21, row 6: the second row
        } else {
            p.pushKey(platform::kCtrlEnter);
        }
        pass();
        // The hook refers to variables of this loop turn and must not be called once they are
        // gone.
        p.afterWait = nullptr;
        EXPECT_TRUE(sawGraphics) << byMouse;
        EXPECT_FALSE(s.run.mapView);
        EXPECT_EQ(p.mode(), DisplayMode::Text);
        // The satellite rows are left out because their values follow the clock. These four do not
        // change with time.
        for (int r : {2, 3, 4, 22})  // headings, rule and menu bar as before
            EXPECT_EQ(row(r), rowOf(before, r)) << r;
        EXPECT_EQ(text(2, 5, 11), "ISS        ");
    }
}

}  // namespace

namespace {

// F1 shows the help over the picture in the screen's colours and the current language; keys
// other than Esc and F1 do nothing meanwhile, and closing it puts every pixel back.
TEST_F(GraphicsScreenTest, F1ShowsTheHelpOverThePictureAndPutsItBack) {
    constexpr std::uint8_t kLightGray = 7, kBlack = 0, kBlue = 1;
    ASSERT_TRUE(enter(true));
    pass(2);
    std::vector<std::vector<std::uint8_t>> shown;  // the picture panel while the help shows
    // Copies the 600 by 350 pixels of the picture panel. The two copies are compared and counted
    // after the help has closed, when the screen no longer shows it.
    auto keepPicture = [&] {
        std::vector<std::uint8_t> pixels;
        for (int y = 5; y < 355; ++y)
            for (int x = 10; x < 610; ++x) pixels.push_back(fb().pixel(x, y));
        shown.push_back(pixels);
    };
    for (const bool english : {true, false}) {
        s.settings.english = english;
        const platform::Framebuffer before = fb();
        int waits = 0;  // one key at each wait: the wait empties the keyboard after every key
        p.afterWait = [&] {
            if (p.keyPressed()) return;
            ++waits;
            if (waits == 1) {
                keepPicture();
                p.pushKeys("T");  // would switch the day/night line
            } else if (waits == 2) {
                if (english)
                    p.pushKey(27);
                else
                    p.pushExtendedKey(platform::scan::F1);
            }
        };
        const bool terminator = s.settings.terminatorOn;
        screens::showGraphicsHelp(s, g);
        p.afterWait = nullptr;
        // One wait for T and one for the closing key. A count of 1 would mean that T had closed
        // the help.
        EXPECT_EQ(waits, 2);
        EXPECT_EQ(s.settings.terminatorOn, terminator);
        bool same = true;
        for (int y = 0; y < 480 && same; ++y)
            for (int x = 0; x < 640 && same; ++x) same = fb().pixel(x, y) == before.pixel(x, y);
        EXPECT_TRUE(same) << "the picture is put back";
    }
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[0], shown[1]) << "English and German differ";
    for (const auto& pixels : shown) {
        const auto count = [&](std::uint8_t colour) {
            return std::count(pixels.begin(), pixels.end(), colour);
        };
        // The panel has 210000 pixels, so more than 105000 must be background.
        EXPECT_GT(count(kLightGray), long(pixels.size() / 2)) << "a light grey panel";
        EXPECT_GT(count(kBlack), 1000) << "the text";
        EXPECT_GT(count(kBlue), 100) << "the title and the group names";
        EXPECT_EQ(count(kGreen), 0) << "no land of the map shows through";
    }
    bool helpShown = false;
    // Here the help is opened by its key within a normal pass. Esc also quits the screen, so the
    // help must use it up; if it were left in the keyboard, g.quit would be set.
    p.afterWait = [&] {
        if (p.keyPressed() || helpShown) return;
        // The pixel may fall on the background or on a letter, so both colours count as help.
        helpShown = fb().pixel(300, 200) == kLightGray || fb().pixel(300, 200) == kBlack;
        p.pushKey(27);
    };
    p.pushExtendedKey(platform::scan::F1);
    pass();
    p.afterWait = nullptr;
    EXPECT_TRUE(helpShown);
    EXPECT_FALSE(g.quit) << "Esc closed the help, not the screen";
    leave();
}

TEST(GraphicsHelp, FitsThePictureAndNamesEveryKeyAndPanel) {
    for (const bool english : {true, false}) {
        std::string all;
        for (const std::string_view line : screens::graphicsHelpText(english)) {
            // A character is 8 pixels wide and 24 of the 600 pixels are kept as margin, so a line
            // may have at most 72 characters.
            EXPECT_LE(line.size() * 8, 600u - 24) << line;
            all += std::string(line) + "\n";
        }
        for (const char* word :
             {"Q, Esc", "Tab", "+ -", "PgUp", "F2", "Ctrl+R", "AOS/LOS", "max. Elev.", "QRB",
              "Doppler", "GEO?", "UNVIS", "DECAY", "D V E", "Esc", "F1"}) {
            // Two of the key names differ on a German keyboard. The other words are expected
            // unchanged in both languages.
            const std::string w = !english && std::string(word) == "PgUp"     ? "Bild auf"
                                  : !english && std::string(word) == "Ctrl+R" ? "Strg+R"
                                                                              : word;
            EXPECT_NE(all.find(w), std::string::npos) << w << (english ? " en" : " de");
        }
    }
}

}  // namespace
