// The setup dialog through the headless backend, and menu items 1 and 6 that open the dialogs.
#include "screens/dialogs/setup_dialog.h"

#include <filesystem>

#include "geo/locator.h"
#include "orbit/day_number.h"
#include "screens/menu/menu_actions.h"
#include "screens/menu/menu_bar.h"
#include "tests/screens/dialog_fixture.h"

namespace {

using namespace dialogs_test;  // the form keys, toField, typeInto

// A next pass that no search has produced.
constexpr long double kUntouchedAos = 12345, kUntouchedLos = 12346;

class SetupDialogTest : public DialogTest {
  protected:
    std::vector<std::string> shownAtTheEnd;  // the form during the pause before it closes

    SetupDialogTest() {
        // The dialog waits 1000 ms before it closes, with the final values in the form. Copying
        // the screen at that delay catches them; delays of other lengths are ignored.
        p.onDelay = [this](int ms) {
            if (ms == 1000) shownAtTheEnd = screen();
        };
        // Puts marker times into every satellite's pass. A new search overwrites them, which is
        // how the tests tell whether one took place.
        for (int slot = 1; slot <= s.catalog.count(); ++slot) {
            s.catalog[slot].pass.aosTime = kUntouchedAos;
            s.catalog[slot].pass.los = orbit::PassMark::Time;
            s.catalog[slot].pass.losTime = kUntouchedLos;
        }
    }
    void open() { screens::setupDialog(s); }
    // True only if no satellite has its marker left. It is not the opposite of passesUntouched():
    // if only some were searched, both return false and either check fails.
    bool passesSearchedAgain() const {
        for (int slot = 1; slot <= s.catalog.count(); ++slot)
            if (s.catalog[slot].pass.aosTime == kUntouchedAos) return false;
        return true;
    }
    bool passesUntouched() const {
        for (int slot = 1; slot <= s.catalog.count(); ++slot)
            if (s.catalog[slot].pass.aosTime != kUntouchedAos) return false;
        return true;
    }
};

TEST_F(SetupDialogTest, ShowsTheSettingsAndPutsTheScreenBack) {
    s.settings.footprintPoints = 72;
    // The shift is held in days, while the form shows hours, here -2.
    s.settings.timeShiftDays = -2.0L / 24;
    s.settings.milesOn = true;
    const std::vector<std::string> before = screen();
    answer({kEsc});
    open();
    ASSERT_EQ(screensSeen.size(), 1u);
    const std::vector<std::string>& form = screensSeen[0];
    EXPECT_EQ(form[6].substr(35, 7), " Setup ");
    EXPECT_EQ(inside(form, 2, 2, 18), "Locator   : JO41RG");
    EXPECT_EQ(inside(form, 2, 4, 40), "Points    :   72       Time Shift  :  -2");
    EXPECT_EQ(inside(form, 2, 6, 41), "AOS on?   : YES        Track on?   : YES ");
    EXPECT_EQ(inside(form, 2, 8, 41), "Area on?  : YES        Sound on?   : YES ");
    EXPECT_EQ(inside(form, 2, 10, 39), "MILES on?    : YES     Rotor on? : NO  ");
    EXPECT_EQ(inside(form, 2, 12, 40), "English on?  : YES     SGP4 on?    : NO ");
    EXPECT_EQ(screen(), before);
    EXPECT_TRUE(passesUntouched());
    // Opening and closing the form must not change the shift by passing it through the rounded
    // text of the field. The comparison is therefore exact.
    EXPECT_EQ(s.settings.timeShiftDays, -2.0L / 24);
}

TEST_F(SetupDialogTest, SwitchesAreTakenAndEnglishOffShowsTheGermanForm) {
    // The rotator starts switched on so that the "n" typed for it really is a change, and
    // following is on to show that it ends together with the rotator.
    s.settings.rotorOn = true;
    s.run.rotorTracking = true;
    // Every switch turned over: AOS, track, area, sound, miles, rotor, English.
    answer({toField(4) + "n" + kEnter + "n" + kEnter + "n" + kEnter + "n" + kEnter + "y" + kEnter +
            "n" + kEnter + "n" + kEnter + kEnter});
    open();
    const files::Settings& t = s.settings;
    EXPECT_FALSE(t.aosOn);
    EXPECT_FALSE(t.trackOn);
    EXPECT_FALSE(t.footprintOn);
    EXPECT_FALSE(t.soundOn);
    EXPECT_TRUE(t.milesOn);
    EXPECT_FALSE(t.rotorOn);
    EXPECT_FALSE(s.run.rotorTracking) << "no rotator to follow with";
    EXPECT_FALSE(t.english);
    // The language is held in three places that must agree: the setting, the text kit and the
    // labels already built.
    EXPECT_FALSE(s.kit.english);
    EXPECT_EQ(s.dialogLabels.prediction[0], "Tag   : ");

    // Guards the reads below: if the pause never came, there is no recorded form to index.
    ASSERT_FALSE(shownAtTheEnd.empty());
    EXPECT_EQ(inside(shownAtTheEnd, 2, 4, 26), "Punkte    :   50       Zei");
    EXPECT_EQ(inside(shownAtTheEnd, 2, 6, 41), "AOS ein?  : NEIN       Spur ein?   : NEIN");
    EXPECT_EQ(inside(shownAtTheEnd, 2, 12, 19), "English ein? : NEIN");
    EXPECT_NE(shownAtTheEnd[6].find(" Setup "), std::string::npos)
        << "the title stays as it was opened";
}

// The last field chooses the orbit model: every pass is searched again with it, and the
// table's model follows, so that every user of positions computes with it.
TEST_F(SetupDialogTest, Sgp4OnChoosesTheModelAndSearchesThePassesAgain) {
    // Passes are searched only with AOS on, so the check for a new search needs it.
    s.settings.aosOn = true;
    answer({toField(11) + "y" + kEnter});
    open();
    EXPECT_EQ(s.settings.orbitModel, orbit::OrbitModel::Sgp4);
    // The setting is what the user chose, and s.math.model is what positions are computed with.
    // Both must change together.
    EXPECT_EQ(s.math.model, orbit::OrbitModel::Sgp4);
    EXPECT_TRUE(passesSearchedAgain());
    EXPECT_EQ(inside(shownAtTheEnd, 25, 12, 18), "SGP4 on?    : YES ");
    // Sets the markers again, since the first search replaced them and the second has to be seen
    // too.
    for (int slot = 1; slot <= s.catalog.count(); ++slot)
        s.catalog[slot].pass.aosTime = kUntouchedAos;
    answer({toField(11) + "n" + kEnter});
    open();
    EXPECT_EQ(s.math.model, orbit::OrbitModel::Kepler);
    EXPECT_TRUE(passesSearchedAgain());
}

// ROTOR.INI is read when the setup switches the rotator on; a file that cannot be read is
// shown in an error window, and the rotator stays off.
TEST_F(SetupDialogTest, SwitchingTheRotorOnReadsRotorIni) {
    // An empty line stands for the case where the file is read without error. The checks below use
    // c.line.empty() as the expected state of the rotator.
    struct Case {
        std::string file;  // "" for no ROTOR.INI
        bool english;
        std::string line, after;
    };
    const Case cases[] = {
        {"", true, "rotor.ini rotor.ini : line  0 : not found!", "Rotor stays off!!!"},
        {"# rotator\nMODE = 0;\nTIMER = x;\n", true, "rotor.ini : line  3 : Bad TIMER!!",
         "Rotor stays off!!!"},
        {"", false, "rotor.ini rotor.ini : Zeile 0 : nicht gefunden!", "Rotor bleibt aus!!!"},
        {"MODE = 0;\nTIMER = 20;\n", true, "", ""},
    };
    for (const Case& c : cases) {
        // The cases share one program state, so each starts with the rotator off, the file not yet
        // read and the default configuration.
        s.settings.rotorOn = false;
        s.settings.english = c.english;
        s.rotorConfigRead = false;
        s.rotor = files::RotorConfig{};
        screensSeen.clear();
        // Removes the file of the case before, so that a case without a file really finds none.
        directory.remove("ROTOR.INI");
        if (!c.file.empty()) directory.write("ROTOR.INI", c.file);
        // From field 9 the three Enters pass the rotator, English and SGP4 fields and close the
        // form. The "x" is for the error window.
        answer({toField(9) + "y" + kEnter + kEnter + kEnter, "x"});
        open();
        // In the good case no error window takes the "x", and it must not be left over for the
        // next opening.
        answers.clear();
        EXPECT_EQ(s.settings.rotorOn, c.line.empty()) << c.line;
        EXPECT_EQ(s.rotorConfigRead, c.line.empty()) << c.line;
        if (c.line.empty()) {
            EXPECT_EQ(s.rotor.mode, 0);
            EXPECT_EQ(s.rotor.timerSeconds, 20);
            EXPECT_EQ(screensSeen.size(), 1u) << "no error window";
            continue;
        }
        // In the second case MODE = 0 was read correctly before TIMER failed. The mode is still
        // the default 1, so values are taken over only from a file that is good throughout.
        EXPECT_EQ(s.rotor.mode, 1) << "a bad file changes nothing";
        ASSERT_EQ(screensSeen.size(), 2u) << c.line;
        const std::vector<std::string>& box = screensSeen[1];
        EXPECT_NE(box[9].find(c.english ? " Error!!! " : " Achtung!!! "), std::string::npos)
            << box[9];
        // The message is on row 11 and its second line on row 12, both from column 14.
        EXPECT_EQ(box[10].substr(13, c.line.size()), c.line);
        EXPECT_EQ(box[11].substr(13, c.after.size()), c.after);
        ASSERT_FALSE(shownAtTheEnd.empty());
        // The form has to show the rotator as off again, although "y" was typed.
        EXPECT_EQ(inside(shownAtTheEnd, 25, 10, 16),
                  c.english ? "Rotor on? : NO  " : "Rotor ein?: NEIN");
    }
}

TEST_F(SetupDialogTest, FootprintPointsAreHeldToAByte) {
    struct Case {
        std::string typed;
        int points;
    };
    // Values beyond a byte are held at its ends and not wrapped: 300 gives 255, and "5-", which is
    // -5, gives 0.
    const Case cases[] = {{"300", 255}, {"5-", 0}, {"20", 20}, {"255", 255}};
    for (const Case& c : cases) {
        answer({typeInto(2, c.typed)});
        open();
        EXPECT_EQ(s.settings.footprintPoints, c.points) << c.typed;
    }
}

TEST_F(SetupDialogTest, TimeShiftBeyondTwelveHoursIsRefused) {
    struct Case {
        std::string typed;
        long double shiftDays;
        std::string shown;
    };
    // One hour to begin with, so the first case is a real change.
    s.settings.timeShiftDays = 1.0L / 24;
    // The cases build on each other: 13 is refused and leaves the 1.5 hours of the case before.
    // The field shows whole hours, so 1.5 appears as 2. Exactly -12 hours is still allowed, and an
    // empty field counts as 0.
    const Case cases[] = {
        {"1.5", 1.5L / 24, "  2"},  // fractions of an hour are kept
        {"13", 1.5L / 24, "  2"},   // refused: the field shows the shift in force
        {"12-", -0.5L, "-12"},
        {"", 0, "  0"},
    };
    for (const Case& c : cases) {
        answer({typeInto(3, c.typed)});
        open();
        EXPECT_EQ(s.settings.timeShiftDays, c.shiftDays) << c.typed;
        EXPECT_EQ(inside(shownAtTheEnd, 25, 4, 17), "Time Shift  : " + c.shown) << c.typed;
    }
}

// With TIME = AUTO the field shows the time zone's offset in force, and a note beside it gives
// it to the minute; a number typed there replaces AUTO, one out of range is refused.
TEST_F(SetupDialogTest, TimeShiftAutoShowsTheOffsetInForce) {
    // The field shows the shift in whole hours. The note beside it is blank once AUTO no longer
    // applies.
    struct Case {
        std::string typed;  // "" leaves the field as it is
        bool automatic;
        long double shiftDays;
        std::string field, note;
    };
    const Case cases[] = {
        {"", true, 0, "  6", "AUTO +5:30 "},
        {"13", true, 0, "  6", "AUTO +5:30 "},
        {"2-", false, -2.0L / 24, " -2", "           "},
    };
    for (const Case& c : cases) {
        // Set again for each case, because a typed number switches AUTO off.
        s.settings.timeShiftAuto = true;
        s.settings.timeShiftDays = 0;
        // 19800 seconds are 5.5 hours: the note shows +5:30 and the field rounds to 6.
        p.setUtcOffsetSeconds(19800);
        screensSeen.clear();
        answer({c.typed.empty() ? kEsc : typeInto(3, c.typed)});
        open();
        ASSERT_FALSE(screensSeen.empty());
        EXPECT_EQ(inside(screensSeen[0], 25, 4, 29), "Time Shift  :   6 AUTO +5:30 ") << c.typed;
        EXPECT_EQ(s.settings.timeShiftAuto, c.automatic) << c.typed;
        // With AUTO the stored shift stays 0. The 6 shown in the field must not be taken as typed
        // when the form closes.
        EXPECT_EQ(s.settings.timeShiftDays, c.shiftDays) << c.typed;
        EXPECT_EQ(inside(shownAtTheEnd, 25, 4, 29), "Time Shift  : " + c.field + " " + c.note)
            << c.typed;
    }
    // A zone west of Greenwich, for the sign in both the field and the note.
    p.setUtcOffsetSeconds(-4 * 3600);
    s.settings.timeShiftAuto = true;
    answer({kEsc});
    open();
    EXPECT_EQ(inside(shownAtTheEnd, 25, 4, 29), "Time Shift  :  -4 AUTO -4:00 ");
}

TEST_F(SetupDialogTest, ANewLocatorMovesTheStationAndSearchesEveryPassAgain) {
    // The station vector is derived from the coordinates. It is kept here to show that it does not
    // stay behind when they change.
    const long double stationXBefore = s.observers[1].stationX;
    // Typed in small letters; the setting receives capitals.
    answer({kClear + "jo62qm" + kEsc});
    open();
    EXPECT_EQ(s.settings.locator, "JO62QM");
    // The expected coordinates come from the same conversion as the dialog's, so they can be
    // compared exactly.
    long double longitude = 0, latitude = 0;
    geo::locatorToLonLat("JO62QM", longitude, latitude);
    EXPECT_EQ(s.observers[1].longitude, longitude);
    EXPECT_EQ(s.observers[1].latitude, latitude);
    EXPECT_NE(s.observers[1].stationX, stationXBefore) << "the station vector is computed again";
    EXPECT_TRUE(passesSearchedAgain());
    const long double now = orbit::dayNumberOfDate(2018, 1, 21) + 0.5L;
    for (int slot = 1; slot <= s.catalog.count(); ++slot) {
        // The next AOS, or the LOS of a pass going on now.
        const orbit::ElementSet& e = s.catalog[slot];
        EXPECT_NE(e.pass.losTime, kUntouchedLos) << slot;
        // During a pass the AOS may already lie behind, so the later of the two times is taken. It
        // must be ahead of the clock and less than a day away.
        EXPECT_GT(std::max(e.pass.aosTime, e.pass.losTime), now) << slot;
        EXPECT_LT(std::max(e.pass.aosTime, e.pass.losTime), now + 1) << slot;
    }
    EXPECT_EQ(inside(shownAtTheEnd, 2, 2, 18), "Locator   : JO62QM");
}

TEST_F(SetupDialogTest, LocatorThatIsNoChangeOrNoLocatorLeavesTheStation) {
    struct Case {
        std::string typed;
        bool aosOn;
    };
    // Equal locators are recognised whatever the case of the letters. A refused text also leaves
    // the old locator in the field, which the last check of the loop reads.
    const Case cases[] = {
        {"JO41RG", true},  // the same locator
        {"jo41rg", true},  // the same in small letters
        {"ZZ99ZZ", true},  // not a locator
        {"JO41", true},    // too short
        {"JO6", true},
    };
    // A full copy, so that the derived station vector can be compared as well as the coordinates.
    const orbit::Observer stationBefore = s.observers[1];
    for (const Case& c : cases) {
        answer({kClear + c.typed + kEsc});
        open();
        EXPECT_EQ(s.settings.locator, "JO41RG") << c.typed;
        EXPECT_EQ(s.observers[1].longitude, stationBefore.longitude) << c.typed;
        EXPECT_EQ(s.observers[1].latitude, stationBefore.latitude) << c.typed;
        EXPECT_EQ(s.observers[1].stationX, stationBefore.stationX) << c.typed;
        EXPECT_TRUE(passesUntouched()) << c.typed;
        EXPECT_EQ(inside(shownAtTheEnd, 2, 2, 18), "Locator   : JO41RG") << c.typed;
    }
}

TEST_F(SetupDialogTest, ANewLocatorWithAosOffSearchesNothing) {
    // The locator and the AOS switch change in the same opening. What counts is the switch as it
    // stands when the form closes: the station moves, but no pass is searched.
    answer({kClear + "JO62QM" + toField(4) + "n" + kEsc});
    open();
    EXPECT_EQ(s.settings.locator, "JO62QM");
    EXPECT_TRUE(passesUntouched());
    EXPECT_FALSE(s.settings.aosOn);
}

// Menu item 1: the prediction dialog for the satellite, then the prediction runs.
class MenuDialogTest : public SetupDialogTest {
  protected:
    // The menu texts must be there first, since running an item replaces some of them.
    MenuDialogTest() {
        screens::setMenuTexts(s);
        s.run.cursorSatellite = 1;
    }
};

TEST_F(MenuDialogTest, PredictionItemRunsTheDialogAndStartsThePrediction) {
    s.settings.aosOn = false;
    // Three times Down leads from field 1 to field 4, the start hour. The minute stays at 0.
    answer({std::string(3, kDown[0]) + kClear + "6" + kEsc});  // start at 6:00
    // Satellite 2 is passed in while the cursor is on satellite 1, so the checks show that the
    // argument counts.
    screens::executeMenuItem(s, 1, 2);
    EXPECT_TRUE(s.run.predicting);
    EXPECT_FALSE(s.run.predictionToFile);
    EXPECT_EQ(s.run.predictedSatellite, 2);
    // 6:00 is a quarter of a day after midnight.
    EXPECT_EQ(s.run.simulatedTime, orbit::dayNumberOfDate(2018, 1, 21) + 0.25L);
    EXPECT_EQ(s.tracking.menuTexts[0], " Stop Pred. ");
    EXPECT_EQ(s.run.menuItem, 1);
    EXPECT_FALSE(s.settings.aosOn) << "a prediction on the screen leaves the AOS switch";
    ASSERT_EQ(s.tracking.passBackup.size(), 3u);
    // Entry 1 belongs to catalog slot 1. It still holds the marker time, so the copy was made
    // before anything changed the passes.
    EXPECT_EQ(s.tracking.passBackup[1].aosTime, kUntouchedAos) << "the pass data were saved";
    // The title names the satellite of the call.
    EXPECT_EQ(screensSeen[0][6].substr(25, 28), " Prediction for NOAA 19     ");
}

TEST_F(MenuDialogTest, PredictionIntoAFileSwitchesAosOn) {
    std::filesystem::create_directory("OUTPUT");
    // Off before the call, so that the change made by the file output can be seen. The earlier
    // state goes to savedAosOn.
    s.settings.aosOn = false;
    answer({toField(13) + "iss" + kEnter});
    screens::executeMenuItem(s, 1, 1);
    EXPECT_TRUE(s.run.predictionToFile);
    EXPECT_TRUE(s.settings.aosOn);
    EXPECT_FALSE(s.run.savedAosOn) << "Esc gives the switch back";
}

TEST_F(MenuDialogTest, SetupItemSetsTheMenuInTheNewLanguage) {
    // Field 10 is the English switch. The second Enter passes field 11, the last one, and closes
    // the form.
    answer({toField(10) + "n" + kEnter + kEnter});
    screens::executeMenuItem(s, 6, 1);
    EXPECT_EQ(s.tracking.menuTexts[0], " Vorhersage ");
    EXPECT_EQ(s.tracking.menuTexts[5], " Einstellung ");
    // The setup also renews the saved AOS switch.
    EXPECT_TRUE(s.run.savedAosOn);
    EXPECT_TRUE(passesSearchedAgain()) << "AOS on: the visible satellites are searched again";
}

// While a prediction runs, item 1 keeps saying that it stops it, in the new language too.
TEST_F(MenuDialogTest, SetupDuringAPredictionKeepsTheToggledTexts) {
    // The state is set by hand, without starting a prediction. Items 1 and 4 have texts that
    // depend on these two flags, and the setup must choose the German text that fits them.
    s.run.predicting = true;
    s.run.twoSiteMode = true;
    s.settings.aosOn = false;
    answer({toField(10) + "n" + kEnter + kEnter});
    screens::executeMenuItem(s, 6, 1);
    EXPECT_EQ(s.tracking.menuTexts[0], " Stop Vorh. ");
    EXPECT_EQ(s.tracking.menuTexts[3], "eig. Standort");
    EXPECT_TRUE(passesUntouched()) << "AOS off: nothing searched";
}

}  // namespace
