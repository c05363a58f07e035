// The locator calculation window of menu item 5, driven by key scripts.
#include "screens/dialogs/locator_screen.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "geo/locator.h"
#include "orbit/math_functions.h"
#include "platform/cp437.h"
#include "platform/headless_platform.h"
#include "screens/dialogs/locator_window.h"
#include "state/model_setup.h"
#include "textui/keyboard.h"

namespace {

// Keys typed in steps: whenever the program waits with no key left, the window's rows are
// recorded and the next step is typed.
class ScriptPlatform : public platform::HeadlessPlatform {
  public:
    // A read that finds no key left leads to nextStep through this hook; waits with a time limit
    // get there through waitForInput.
    ScriptPlatform() {
        setOutOfKeys([this] { nextStep(); });
    }
    // The next step is typed before the base class waits, so that wait already finds a key. Keys
    // still pending are left to be used up first, which keeps one record per step.
    void waitForInput(int maxMs) override {
        if (!keyPressed()) nextStep();
        HeadlessPlatform::waitForInput(maxMs);
    }
    // One entry is typed per wait and may hold several keys. Where a script is split decides at
    // which points the window is recorded.
    std::deque<std::string> steps;
    // The window's interior (columns 16..64, rows 8..15) at each wait, row by row.
    std::vector<std::vector<std::string>> seen;
    std::vector<std::string> titleRows;
    std::vector<std::uint8_t> firstValueAttrs;  // the locator's first character

  private:
    // Records first and types afterwards, so entry 0 shows the window before any input and entry n
    // shows it after n steps. The record is also made when the script is used up.
    void nextStep() {
        std::vector<std::string> rows;
        for (int row = 8; row <= 15; ++row) rows.push_back(rowText(row, 16, 49));
        seen.push_back(rows);
        titleRows.push_back(rowText(7));
        // The text of a row starts at column 17 and "Locator : " takes ten cells, so the value
        // begins at column 27.
        firstValueAttrs.push_back(attrAt(27, 8));
        // A screen that asks for more than the script holds ends the test here instead of waiting
        // forever.
        if (steps.empty()) throw platform::OutOfScriptedInput{};
        pushKeys(steps.front());
        steps.pop_front();
    }
};

// Station 1 is the user's own place in JO41RG, from which distances are measured. Station 2 starts
// as Bochum in JO31OK, so a test can tell whether the screen replaced it.
class LocatorScreen : public ::testing::Test {
  protected:
    LocatorScreen() {
        s.settings.copro387 = true;
        orbit::selectMathFunctions(s);
        s.settings.locator = "JO41RG";
        s.settings.locator2 = "JO31OK";
        station(1, 51.263L, 9.417L, 205, "");
        station(2, 51.427L, 7.193L, 80, "Bochum");
    }
    void station(int n, long double lat, long double lon, long double heightM, std::string name) {
        orbit::Observer& o = s.observers[std::size_t(n)];
        o.latitude = lat;
        o.longitude = lon;
        o.altitude = heightM;
        o.siteName = std::move(name);
        // Comes last, so that it works on the coordinates just stored.
        orbit::prepareObserver(s, n);
    }
    // Runs menu item 5 with the steps; the last step should leave the screen.
    void run(std::vector<std::string> steps) {
        p.steps.assign(steps.begin(), steps.end());
        screens::showLocatorCalculation(s);
    }
    // A row of the window (1..8) as last seen while waiting, from column 2, blanks cut off.
    std::string shown(int row, std::size_t wait) const {
        // Rows count from 1 and the recorded text starts at column 16, so the first character is
        // dropped.
        std::string text = p.seen.at(wait).at(std::size_t(row - 1)).substr(1);
        // For a blank row find_last_not_of returns npos, and npos + 1 wraps to 0, which gives an
        // empty string.
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }
    bool secondStationUnchanged() const {
        const orbit::Observer& o = s.observers[2];
        return s.settings.locator2 == "JO31OK" && o.longitude == 7.193L && o.latitude == 51.427L &&
               o.siteName == "Bochum" && o.altitude == 80;
    }

    ScriptPlatform p;
    state::ProgramState s{p};
};

const std::string kDeg = "\xF8";

// Four characters are completed with MM, whose lower left corner is the middle of the square. JO51
// begins at 10 degrees east and 51 north; M is the 13th letter, so 12 steps of 5 minutes add 1
// degree and 12 of 2.5 minutes add half a degree, which gives 11.0 and 51.5.
TEST_F(LocatorScreen, ALocatorGivesItsCornerAndTheDistanceAndBecomesTheSecondStation) {
    // Kept to check at the end that leaving the screen restores what was under the window.
    const std::string screenBefore = p.rowText(8) + p.rowText(15);
    run({"jo51\r", "\x1b"});
    ASSERT_EQ(p.seen.size(), 2u);
    EXPECT_EQ(shown(1, 1), "Locator : JO51MM");
    EXPECT_EQ(shown(3, 1), "Long.   : 11.0000" + kDeg);
    EXPECT_EQ(shown(5, 1), "Lat.    : 51.5000" + kDeg);
    EXPECT_EQ(shown(7, 1), "Distance:   113km");
    // Typed characters red, computed values blue, labels black, on cyan.
    EXPECT_EQ(p.firstValueAttrs.at(1), 0x34);
    EXPECT_NE(p.titleRows.at(1).find(" Locator calculation "), std::string::npos);

    EXPECT_EQ(s.settings.locator2, "JO51MM");
    EXPECT_EQ(s.observers[2].longitude, 11.0L);
    EXPECT_EQ(s.observers[2].latitude, 51.5L);
    // The name and height of Bochum must not stay with the new position, so both are cleared.
    EXPECT_EQ(s.observers[2].siteName, "");
    EXPECT_EQ(s.observers[2].altitude, 0);
    EXPECT_EQ(p.rowText(8) + p.rowText(15), screenBefore);
}

TEST_F(LocatorScreen, KeyScripts) {
    struct Case {
        const char* what;
        std::vector<std::string> steps;
        bool miles = false;
        bool german = false;
        std::vector<std::string> rows;  // rows 1, 3, 5, 7 at the last wait
        std::string secondLocator;      // empty: the second station is unchanged
    };
    // A digit as the first key starts the longitude, then the latitude follows; six locator
    // characters are complete without Enter. For JO41RG the corner lies about 1.4 km south of the
    // station, yet 0km is expected, without padding. In miles 113 km become 70. At 180 and 90 the
    // shown numbers stay as typed while the locator wraps to A in longitude and keeps to the
    // topmost cell in latitude.
    const Case cases[] = {
        {"numbers",
         {"11\r51.5\r", "\x1b"},
         false,
         false,
         {"Locator : JO51MM", "Long.   : 11.0000" + kDeg, "Lat.    : 51.5000" + kDeg,
          "Distance:   113km"},
         "JO51MM"},
        {"miles and German",
         {"JO51\r", "\x1b"},
         true,
         true,
         {"Locator : JO51MM", platform::cp437FromUtf8("Länge   : 11.0000") + kDeg,
          "Breite  : 51.5000" + kDeg, "Distanz :    70mi"},
         "JO51MM"},
        {"the station's own locator",
         {"jo41rg", "\x1b"},
         false,
         false,
         {"Locator : JO41RG", "Long.   :  9.4167" + kDeg, "Lat.    : 51.2500" + kDeg,
          "Distance: 0km"},
         "JO41RG"},
        {"S is no first letter nor a second one",
         {"SjSo51\r", "\x1b"},
         false,
         false,
         {"Locator : JO51MM", "Long.   : 11.0000" + kDeg, "Lat.    : 51.5000" + kDeg,
          "Distance:   113km"},
         "JO51MM"},
        {"backspace",
         {"JO5\b\b\bKP20\r", "\x1b"},
         false,
         false,
         {"Locator : KP20MM", "Long.   : 25.0000" + kDeg, "Lat.    : 60.5000" + kDeg,
          "Distance:  1407km"},
         "KP20MM"},
        {"the next entry follows a result at once",
         {"JO51\r", "k", "P20\r", "\x1b"},
         false,
         false,
         {"Locator : KP20MM", "Long.   : 25.0000" + kDeg, "Lat.    : 60.5000" + kDeg,
          "Distance:  1407km"},
         "KP20MM"},
        {"180 and 90 give a valid locator",
         {"180\r90\r", "\x1b"},
         false,
         false,
         {"Locator : AR09AX", "Long.   : 180.0000" + kDeg, "Lat.    : 90.0000" + kDeg,
          "Distance:  4308km"},
         "AR09AX"},
        {"a short locator is cleared silently, Esc hands nothing back",
         {"JO5\r", "\x1b"},
         false,
         false,
         {"Locator :", "Long.   :", "Lat.    :", "Distance:"},
         ""},
    };
    for (const Case& c : cases) {
        // Each case gets its own platform and state, so recorded rows and a replaced second
        // station do not reach the next one. The observers are copied after the fixture has
        // prepared them.
        ScriptPlatform fresh;
        state::ProgramState t{fresh};
        t.settings = s.settings;
        t.observers = s.observers;
        t.math = s.math;
        t.settings.milesOn = c.miles;
        t.settings.english = !c.german;
        fresh.steps.assign(c.steps.begin(), c.steps.end());
        screens::showLocatorCalculation(t);
        ASSERT_FALSE(fresh.seen.empty()) << c.what;
        const auto& last = fresh.seen.back();
        auto trimmed = [&](int row) {
            std::string text = last[std::size_t(row - 1)].substr(1);
            return text.substr(0, text.find_last_not_of(' ') + 1);
        };
        EXPECT_EQ(trimmed(1), c.rows[0]) << c.what;
        EXPECT_EQ(trimmed(3), c.rows[1]) << c.what;
        EXPECT_EQ(trimmed(5), c.rows[2]) << c.what;
        EXPECT_EQ(trimmed(7), c.rows[3]) << c.what;
        // An empty entry in the table stands for the second station's old locator, JO31OK.
        EXPECT_EQ(t.settings.locator2, c.secondLocator.empty() ? "JO31OK" : c.secondLocator)
            << c.what;
        EXPECT_TRUE(geo::locatorValid(t.settings.locator2)) << c.what;
    }
}

// A rejected number ends the screen at once with the error text, and the second station
// stays as it was, also when the longitude before it was fine.
TEST_F(LocatorScreen, RejectedNumbersChangeNothing) {
    // Besides values beyond 180 and 90 the list holds forms that C's own number conversion
    // accepts, such as 0x10, inf and nan, and an empty latitude.
    for (const std::string typed : {"181\r", "-180.5\r", "0x10\r", "1e999\r", "1 1\r", "11\r91\r",
                                    "11\rinf\r", "11\rnan\r", "11\r\r"}) {
        const struct { std::string typed; } c{typed};
        ScriptPlatform fresh;
        state::ProgramState t{fresh};
        t.settings = s.settings;
        t.observers = s.observers;
        t.math = s.math;
        std::size_t tones = 0;
        // Only one step is scripted, so a screen that waited for another key would throw instead
        // of passing.
        fresh.steps.assign({c.typed});
        screens::showLocatorCalculation(t);
        // A rejected number sounds the 1000 Hz tone exactly once; tones of other frequencies are
        // not counted.
        for (const auto& tone : fresh.tones())
            if (tone.frequencyHz == 1000) ++tones;
        EXPECT_EQ(tones, 1u) << c.typed;
        EXPECT_EQ(t.settings.locator2, "JO31OK") << c.typed;
        EXPECT_EQ(t.observers[2].longitude, 7.193L) << c.typed;
        EXPECT_EQ(t.observers[2].latitude, 51.427L) << c.typed;
        EXPECT_EQ(t.observers[2].siteName, "Bochum") << c.typed;
        // The screen ended without waiting for another key after the first.
        EXPECT_EQ(fresh.seen.size(), 1u) << c.typed;
    }
}

TEST_F(LocatorScreen, TheErrorTextStandsAtTheValue) {
    // The error text is read from the screen while the tone starts, because the screen has already
    // ended when showLocatorCalculation returns. Row 10 is the window's third row, the longitude.
    struct ErrorPlatform : ScriptPlatform {
        std::string atTone;
        void toneOn(int hz) override {
            atTone = rowText(10, 16, 49);
            ScriptPlatform::toneOn(hz);
        }
    } ep;
    state::ProgramState t{ep};
    t.settings = s.settings;
    t.observers = s.observers;
    ep.steps.assign({"181\r"});
    screens::showLocatorCalculation(t);
    EXPECT_EQ(ep.atTone.substr(1, 29), "Long.   :  invalid number!!! ");
    t.settings.english = false;
    // The first run used up its only step, so the script is filled again for the German text.
    ep.steps.assign({"181\r"});
    screens::showLocatorCalculation(t);
    EXPECT_EQ(ep.atTone.substr(1, 29), platform::cp437FromUtf8("Länge   :  Zahl fehlerhaft!!!"));
}

// PgUp's scan code is 73, an "I": it must not start a locator.
TEST_F(LocatorScreen, AnExtendedKeyIsNoLetter) {
    // An extended key arrives as a zero followed by its scan code. The length 2 is needed because
    // the zero would otherwise end the string. The second one, with code Q, comes after a result,
    // where a letter would start a new entry; the third record must therefore still show JO51MM.
    p.steps.assign({std::string("\0I", 2) + "jo51\r", std::string("\0Q", 2), "\x1b"});
    screens::showLocatorCalculation(s);
    EXPECT_EQ(s.settings.locator2, "JO51MM");
    ASSERT_EQ(p.seen.size(), 3u);
    EXPECT_EQ(shown(1, 2), "Locator : JO51MM");
}

// Plain division would put 180 degrees in field (180 + 180) / 20 = 18, the letter S, which no
// locator has. It wraps to A instead, the same as -180, while 90 degrees north stays in the last
// cell, R, 9 and X.
TEST(LocatorOfPoint, TheFarEdgesOfTheGridGiveValidLocators) {
    struct Case {
        long double lon, lat;
        const char* locator;
    };
    const Case cases[] = {
        {11, 51.5L, "JO51MM"}, {180, 0, "AJ00AA"},    {0, 90, "JR09AX"},
        {180, 90, "AR09AX"},   {-180, -90, "AA00AA"}, {179.99L, 89.99L, "RR99XX"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(screens::locatorOfPoint(c.lon, c.lat), c.locator) << c.lon << " " << c.lat;
        EXPECT_TRUE(geo::locatorValid(screens::locatorOfPoint(c.lon, c.lat)));
    }
}

}  // namespace
