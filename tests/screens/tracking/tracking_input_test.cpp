// Esc and the quit question, the menu letters, the mark, the pause and the predictions'
// clock, driven through the tracking loop.
#include <gtest/gtest.h>

#include "../../files/temp_dir.h"
#include "orbit/sun_entry.h"
#include "platform/cp437.h"
#include "platform/dos_keys.h"
#include "screens/menu/menu_bar.h"
#include "screens/tracking/tracking_help.h"
#include "screens/tracking/tracking_screen.h"
#include "state/model_setup.h"
#include "textui/time_text.h"
#include "tracking_fixture.h"

namespace {

using screens_test::TrackingTest;

constexpr char kEsc = 27;

class KeysTest : public TrackingTest {
  protected:
    testing_files::TempDir directory;  // no OBSERVER.DAT
    void SetUp() override { addCopies(3); }
    // Runs passes until every scripted key has been read.
    void keys(const std::string& typed) {
        p.pushKeys(typed);
        do pass();
        while (p.keyPressed());
    }
};

TEST_F(KeysTest, EscAsksWhetherToQuitAndYesEndsTheScreen) {
    std::string question;
    p.setOutOfKeys([&] {
        question = text(30, 10, 21);
        p.pushKeys("y");
    });
    p.afterWait = [&] { p.pushKey(kEsc); };  // typed after the start
    screens::runTrackingScreen(s);
    EXPECT_EQ(p.waits, 1) << "the loop ends in the pass that read Esc";
    EXPECT_EQ(question, "\xBA   Quit Program?   \xBA");
    EXPECT_EQ(p.screen().cursorShape, platform::CursorShape::Normal) << "the cursor shown again";
}

TEST_F(KeysTest, GermanQuestion) {
    s.settings.english = false;
    std::string question;
    p.setOutOfKeys([&] {
        question = row(10);
        p.pushKeys("J");
    });
    p.afterWait = [&] { p.pushKey(kEsc); };
    screens::runTrackingScreen(s);
    EXPECT_NE(question.find("  Programm beenden? "), std::string::npos) << question;
}

TEST_F(KeysTest, NoPutsTheScreenBackAndTheListRunsOn) {
    start();
    pass();
    const platform::ScreenBuffer before = p.screen();
    int questions = 0;
    p.setOutOfKeys([&] {
        ++questions;
        p.pushKeys("N");
    });
    keys(std::string(1, kEsc));
    EXPECT_EQ(questions, 1);
    EXPECT_FALSE(loop.ended);
    for (int column = 1; column <= 80; ++column)
        EXPECT_EQ(p.screen().at(column, 10), before.at(column, 10)) << column;
}

TEST_F(KeysTest, EscDuringAPredictionStopsItWithoutAsking) {
    start();
    s.run.predicting = true;
    s.run.simulatedTime = now();
    s.run.savedAosOn = false;
    s.settings.aosOn = true;
    screens::setMenuItemToggled(s, 1, true);
    keys(std::string(1, kEsc));  // a question would block: no keys are left
    EXPECT_FALSE(s.run.predicting);
    EXPECT_FALSE(loop.ended);
    EXPECT_FALSE(s.settings.aosOn) << "Esc gives back the AOS switch from before the prediction";
    EXPECT_EQ(s.tracking.menuTexts[0], " Prediction ");
    EXPECT_EQ(text(3, 22, 12), " Prediction ");
}

// Ctrl+C asks the quit question as Esc does on the idle list, and also while a prediction
// runs or two sites are shown, where Esc would not ask.
TEST_F(KeysTest, CtrlCAsksWhetherToQuitWhateverRuns) {
    struct Case {
        bool predicting, twoSites;
        std::string answer;
        bool ended;
    };
    const Case cases[] = {
        {false, false, "y", true}, {false, false, "n", false}, {true, false, "y", true},
        {true, false, "n", false}, {false, true, "y", true},
    };
    for (const Case& c : cases) {
        loop = {};
        start();
        s.run.predicting = c.predicting;
        s.run.simulatedTime = now();
        s.run.twoSiteMode = c.twoSites;
        std::string question;
        p.setOutOfKeys([&] {
            question = text(30, 10, 21);
            p.pushKeys(c.answer);
        });
        keys("\x03");
        EXPECT_EQ(question, "\xBA   Quit Program?   \xBA") << c.predicting << c.twoSites;
        EXPECT_EQ(loop.ended, c.ended) << c.predicting << c.twoSites << c.answer;
        EXPECT_EQ(s.run.predicting, c.predicting) << "the prediction is not stopped by asking";
        EXPECT_EQ(s.run.twoSiteMode, c.twoSites);
        s.run.predicting = false;
        s.run.twoSiteMode = false;
    }
}

// A batch job at a terminal ended by Ctrl+C has no complete listing: it ends as stopped.
TEST_F(KeysTest, CtrlCEndsABatchJobAsStopped) {
    s.batch.satelliteGiven = true;
    s.batch.satelliteName = "NOSUCHSAT  ";
    start();
    p.setOutOfKeys([&] { p.pushKeys("y"); });
    keys("\x03");
    EXPECT_TRUE(loop.ended);
    EXPECT_EQ(s.batchResult.outcome, prediction::BatchOutcome::Stopped);
    EXPECT_EQ(s.batchResult.message, " Prediction stopped!!!");
}

TEST_F(KeysTest, StopFromTheMenuKeepsTheAosSwitch) {
    start();
    s.run.predicting = true;
    s.run.simulatedTime = now();
    s.run.savedAosOn = false;
    s.settings.aosOn = true;
    s.catalog[2].lastElevation = 12;
    keys("S");
    EXPECT_FALSE(s.run.predicting);
    EXPECT_TRUE(s.settings.aosOn);
    EXPECT_EQ(s.run.menuItem, 1);
}

TEST_F(KeysTest, APredictionOnTheScreenAdvancesTheSimulatedClock) {
    start();
    const long double startTime = now() + 1;
    s.run.predicting = true;
    s.run.simulatedTime = startTime;
    s.run.timeStep = 10.0L / 86400;
    pass(3);
    EXPECT_NEAR(double(s.run.simulatedTime - startTime), 30.0 / 86400, 1e-9);
    EXPECT_EQ(text(57, 1, 24), textui::dateTimeText(s.run.simulatedTime - s.run.timeStep, true))
        << "the clock shows the simulated time";
}

TEST_F(KeysTest, TwoSitesAndBackWithTheirLettersAndEsc) {
    start();
    const orbit::Observer second = s.observers[2];
    keys("t");
    EXPECT_TRUE(s.run.twoSiteMode);
    EXPECT_EQ(s.observerList.count, 0) << "OBSERVER.DAT is missing";
    EXPECT_EQ(s.observers[2].latitude, second.latitude) << "the second station stays";
    EXPECT_EQ(s.run.menuItem, 4);
    EXPECT_EQ(text(42, 22, 13), "  own Site   ");
    EXPECT_EQ(text(3, 1, 7), "QTH 1: ") << "the list in the two-site layout";
    EXPECT_EQ(text(10, 24, 41), "Selection: Tracking for own observer site");

    keys(std::string(1, kEsc));
    EXPECT_FALSE(s.run.twoSiteMode) << "Esc goes back to the own site without asking";
    EXPECT_EQ(text(42, 22, 13), "  Two Sites  ");
    EXPECT_EQ(text(2, 1, 17), "Sat-Tracking for ");

    keys("T");
    keys("o");
    EXPECT_FALSE(s.run.twoSiteMode);
}

TEST_F(KeysTest, LettersSelectAndCarryOutLikeEnter) {
    // The element and the locator windows wait for a key: Esc, typed once they wait, closes
    // them.
    bool windowOpen = false;
    p.afterWait = [&] {
        if (windowOpen) p.pushKey(kEsc);
        windowOpen = false;
    };
    start();
    keys("v\x1b");  // English: selects nothing, carries out item 1 (Esc ends its form)
    EXPECT_EQ(s.run.menuItem, 1);
    EXPECT_TRUE(s.run.predicting);
    keys("e\x1b");
    EXPECT_EQ(s.run.menuItem, 6) << "E in English is the setup";
    keys("w ");  // the world map; without WELT.MAP its error box, which the blank closes
    EXPECT_EQ(s.run.menuItem, 3);
    windowOpen = true;
    keys("I");
    EXPECT_EQ(s.run.menuItem, 2);
    EXPECT_EQ(attr(17, 22), screens_test::kCursor - 0x0F) << "the hot letter of the highlight";
    windowOpen = true;
    keys("l");
    EXPECT_EQ(s.run.menuItem, 5);
    EXPECT_EQ(text(10, 24, 44), "Selection: Locator- and distance computation");
    windowOpen = true;
    keys("\r");
    EXPECT_EQ(s.run.menuItem, 5);
    EXPECT_EQ(text(10, 24, 44), "Selection: Locator- and distance computation")
        << "the selection line is written again after the screen was restored";
}

TEST_F(KeysTest, MTogglesTheCursorSatellitesMark) {
    start();
    keys("m");
    pass();
    EXPECT_TRUE(s.catalog[1].marked);
    EXPECT_EQ(text(1, 5, 1), "*");
    keys("M");
    pass();
    EXPECT_FALSE(s.catalog[1].marked);
    EXPECT_EQ(text(1, 5, 1), " ");
}

TEST_F(KeysTest, SpacePausesAndTheNextKeyDoesNothingElse) {
    start();
    bool paused = false;
    p.setOutOfKeys([&] {
        paused = true;
        p.pushKeys("m");
    });
    keys(" ");
    EXPECT_TRUE(paused);
    EXPECT_FALSE(s.catalog[1].marked);
}

TEST(EmptyCatalog, TheListRunsAndEscEndsIt) {
    screens_test::TestPlatform p;
    state::ProgramState s{p};
    state::selectMathFunctions(s);
    s.catalog[orbit::kSunSlot] = orbit::sunEntry();
    p.setOutOfKeys([&] { p.pushKeys("Y"); });
    p.afterWait = [&] { p.pushKey(kEsc); };
    screens::runTrackingScreen(s);
    EXPECT_EQ(s.run.cursorSatellite, 0);
    EXPECT_EQ(p.rowText(2).substr(0, 20), " 0 stored satellites");
}

}  // namespace

namespace {

// F1 shows the help over the whole list in the current language; keys other than Esc and F1
// do nothing while it shows, and closing it puts every cell back.
TEST_F(KeysTest, F1ShowsTheHelpAndEscOrF1PutsTheListBack) {
    struct Case {
        bool english;
        std::uint8_t closeScan;  // 0: Esc
        std::string title, line8, last;
    };
    const Case cases[] = {
        {true, 0, " Help ", "Az. El.  azimuth and elevation, degrees;  \x18 rising  \x19 setting",
         "Esc or F1 closes this window"},
        {false, platform::scan::F1, " Hilfe ",
         "Az. El.  Azimut und Elevation in Grad;  \x18 steigt  \x19 sinkt",
         std::string("Esc oder F1 schlie\xE1t dieses Fenster")},
    };
    for (const Case& c : cases) {
        loop = {};
        s.settings.english = c.english;
        start();
        pass(2);  // the second pass has searched the next passes: the rows stand still now
        const platform::ScreenBuffer before = p.screen();
        const bool marked = s.catalog[s.run.cursorSatellite].marked;
        std::vector<std::string> shown;
        // One key at each wait: the wait empties the keyboard after every key.
        int waits = 0;
        p.setOutOfKeys([&] {
            ++waits;
            if (waits == 1) {
                for (int r = 1; r <= 25; ++r) shown.push_back(row(r));
                p.pushKeys("M");  // no effect while the help shows
            } else if (waits == 2) {
                p.pushExtendedKey(platform::scan::Down);
            } else if (waits == 3) {
                if (c.closeScan == 0)
                    p.pushKey(27);
                else
                    p.pushExtendedKey(c.closeScan);
            }
        });
        p.pushExtendedKey(platform::scan::F1);
        screens::runTrackingPass(s, loop);
        ASSERT_EQ(shown.size(), 25u);
        EXPECT_NE(shown[0].find(c.title), std::string::npos) << shown[0];
        EXPECT_EQ(shown[8].substr(2, c.line8.size()), c.line8);
        EXPECT_NE(shown[23].find(c.last), std::string::npos) << shown[23];
        EXPECT_EQ(waits, 3);
        EXPECT_EQ(s.run.cursorSatellite, 1) << "Down did not move the cursor";
        EXPECT_EQ(s.catalog[s.run.cursorSatellite].marked, marked);
        EXPECT_FALSE(loop.ended);
        for (int r = 1; r <= 25; ++r)
            for (int column = 1; column <= 80; ++column)
                if (r != 1 || column < 57) {  // the clock moves on
                    EXPECT_EQ(p.screen().at(column, r), before.at(column, r)) << column << "," << r;
                }
    }
}

// Every line of the help fits its window, in both languages, and the legend names every
// column and mark of the list.
TEST(TrackingHelp, FitsAndNamesEveryColumnAndMark) {
    for (const bool english : {true, false}) {
        std::string all;
        for (const std::string_view line : screens::trackingHelpText(english)) {
            EXPECT_LE(line.size(), 76u) << line;
            all += std::string(line) + "\n";
        }
        for (const char* word : {"Az. El.", "Phase", "SSB SSL", "QRB", "Vrel", "AOS", " GEO?",
                                 "UNVIS", "DECAY", "Mode", "D V E", "0..9", "F1", "Esc", "*"})
            EXPECT_NE(all.find(word), std::string::npos) << word << (english ? " en" : " de");
    }
}

}  // namespace
