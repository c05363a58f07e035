// The element window of menu item 2 and the satellite's notes, driven by key scripts.
#include "screens/info/element_window.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "files/element_file.h"
#include "orbit/math_functions.h"
#include "platform/headless_platform.h"
#include "screens/info/element_form.h"
#include "state/model_setup.h"
#include "tests/files/temp_dir.h"
#include "textui/keyboard.h"
#include "textui/number_text.h"
#include "textui/pass_text.h"

namespace {

// Drives the element window with scripted keys and checks what it shows, edits and stores. The
// fixture puts the ISS in as satellite 1 and NOAA 15 as satellite 2, sets the clock to 2018-01-21
// 12:00 and hands over a list of steps. Whenever the window waits with no key left, the platform
// records the screen and types the next step, so seen(0) is the window as opened and seen(n) the
// screen after the first n steps. One test without the fixture calls the form functions directly.
const char* const kIss[] = {
    "1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992",
    "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614"};
const char* const kNoaa15[] = {
    "1 25338U 98030A   18020.96742132  .00000016  00000-0  25641-4 0  9995",
    "2 25338  98.7766  37.2459 0009629 297.3801  62.6398 14.25835947 23784"};

// Keys typed in steps: whenever the program waits with no key left, the screen rows are
// recorded and the next step is typed; with no step left the run ends with an exception.
class ScriptPlatform : public platform::HeadlessPlatform {
  public:
    ScriptPlatform() {
        // The script also moves on when the platform reports that its keys have run out, not just
        // from waitForInput.
        setOutOfKeys([this] { nextStep(); });
    }
    void waitForInput(int maxMs) override {
        ++waits;
        // Unread keys hold back the next step, so a step of several keys is used up before another
        // screen is recorded.
        if (!keyPressed()) nextStep();
        HeadlessPlatform::waitForInput(maxMs);
    }
    std::deque<std::string> steps;
    std::vector<std::vector<std::string>> seen;  // rows 1..25 at each step
    int waits = 0;

  private:
    void nextStep() {
        std::vector<std::string> rows;
        for (int row = 1; row <= 25; ++row) rows.push_back(rowText(row));
        // Recorded before the check for remaining steps, so the last screen is kept even when the
        // exception follows. A window that does not close therefore fails its test instead of
        // hanging.
        seen.push_back(rows);
        if (steps.empty()) throw platform::OutOfScriptedInput{};
        // An empty step types nothing: the wait then runs its time and the window refreshes by
        // itself.
        pushKeys(steps.front());
        steps.pop_front();
    }
};

std::string ext(std::uint8_t scanCode) {
    // An extended key is a NUL followed by its scan code. The NUL needs the count constructor,
    // because a string made from the literal "\0" would be empty.
    return std::string(1, '\0') + char(scanCode);
}

class KeplerScreen : public ::testing::Test {
  protected:
    KeplerScreen() {
        s.settings.copro387 = true;
        orbit::selectMathFunctions(s);
        s.observers[1].latitude = 51.263L;
        s.observers[1].longitude = 9.417L;
        s.observers[1].altitude = 205;
        orbit::prepareObserver(s, 1);
        p.setClock(2018, 1, 21, 12 * 3600);
        add("ISS (ZARYA)", kIss);
        add("NOAA 15", kNoaa15);
    }
    void add(const std::string& name, const char* const lines[2]) {
        orbit::ElementSet e;
        files::parseTwoLineSet(lines[0], lines[1], e);
        // Names fill 11 columns: "ISS (ZARYA)" fits exactly, "NOAA 15" gets four blanks.
        e.name = textui::padRight(name, 11);
        // Slot 0 is already taken, so the first set added becomes satellite 1.
        s.catalog.slots.push_back(e);
    }
    void run(int satellite, std::vector<std::string> steps) {
        // Replaces what an earlier run left over, but p.seen goes on growing; a test that runs
        // twice clears it to count steps from 0 again.
        p.steps.assign(steps.begin(), steps.end());
        screens::keplerScreen(s, satellite);
    }
    // Row r (1..25) at step n, columns from `column`, `width` long.
    std::string seen(std::size_t step, int r, int column = 1, int width = 80) const {
        // at() throws when the run ended before this step, so a window that closed too early fails
        // the test clearly.
        return p.seen.at(step)
            .at(std::size_t(r - 1))
            .substr(std::size_t(column - 1), std::size_t(width));
    }

    testing_files::TempDir dir;
    ScriptPlatform p;
    // Declared after p because the state is built on the platform.
    state::ProgramState s{p};
};

TEST(ElementForm, ShowsTheStoredValuesAndStoresOnlyWhatWasChanged) {
    orbit::ElementSet e;
    e.epochYear = 96;
    e.epoch = files::epochFromYearDay(96, 1.0L);  // 1996 January 1, 00:00
    // Twelve decimals, more than the eight of a two-line set, so a rounding on the way through the
    // form would show.
    e.meanMotion = 14.123456789012L;
    e.eccentricity = 0.001L;
    textui::FormData data = screens::elementFormData(e);
    EXPECT_EQ(std::get<long double>(data[1]), 1.0L);
    EXPECT_EQ(screens::dayOfEpochYear(e.epoch, e.epochYear), 1.0L);
    // The form reports Unchanged only if the values it shows compare equal to those it was filled
    // with, which is why the day above must come back as exactly 1.
    EXPECT_EQ(screens::storeElementForm(data, e), screens::ElementEdit::Unchanged);
    EXPECT_EQ(e.meanMotion, 14.123456789012L) << "an untouched field keeps its precision";

    struct Case {
        long double typedYear, storedYear, shownYear;
    };
    // Years are stored as years since 1900 and typed with two digits, with the century changing at
    // 57: 57 stays 57 (1957), while 56 becomes 156 (2056) and 3 becomes 103 (2003). The form shows
    // 156 as 56 again.
    for (const Case& c : {Case{3, 103, 3}, Case{57, 57, 57}, Case{56, 156, 56}, Case{99, 99, 99}}) {
        orbit::ElementSet edited = e;
        textui::FormData typed = screens::elementFormData(edited);
        typed[0] = c.typedYear;
        EXPECT_EQ(screens::storeElementForm(typed, edited), screens::ElementEdit::Stored);
        EXPECT_EQ(edited.epochYear, c.storedYear);
        EXPECT_EQ(std::get<long double>(screens::elementFormData(edited)[0]), c.shownYear);
        EXPECT_NEAR(screens::dayOfEpochYear(edited.epoch, edited.epochYear), 1.0L, 1e-9)
            << "the day of the year stays";
    }

    // Values the orbit model cannot use are refused and change nothing.
    for (const auto& [field, value] :
         {std::pair{7, 1.0L}, std::pair{7, -0.1L}, std::pair{6, 0.0L}, std::pair{6, -1.0L}}) {
        // A fresh copy for each value, so that one wrongly stored value cannot hide or cause the
        // failure of the next.
        orbit::ElementSet edited = e;
        textui::FormData typed = screens::elementFormData(edited);
        typed[std::size_t(field)] = value;
        // Index 7 is the eccentricity, which must be at least 0 and below 1; index 6 is the mean
        // motion, which must be above 0.
        EXPECT_EQ(screens::storeElementForm(typed, edited), screens::ElementEdit::Refused);
        EXPECT_EQ(edited.eccentricity, e.eccentricity);
        EXPECT_EQ(edited.meanMotion, e.meanMotion);
    }
}

TEST_F(KeplerScreen, ShowsTheElementsAndTheLiveValues) {
    run(1, {"\x1b"});
    ASSERT_EQ(p.seen.size(), 1u);
    EXPECT_NE(seen(0, 5, 11, 56).find("  25544 / ISS (ZARYA) "), std::string::npos);
    EXPECT_EQ(seen(0, 6, 12, 43), "Kepler elements    Reference        present");
    EXPECT_EQ(seen(0, 8, 12, 20), "Epoch Year     : 18 ");
    // The line's epoch field 18020.89808844 splits into year 18 and day 20.89808844, shown with
    // six decimals.
    EXPECT_EQ(seen(0, 9, 12, 27), "Epoch Julianday:  20.898088");
    // The line's .00002078 with ten decimals.
    EXPECT_EQ(seen(0, 16, 12, 30), "Decay          :  0.0000207800");
    // 2018-01-21 12:00 is day 21.5 of the epoch year; the window opens 100 ms later.
    EXPECT_EQ(seen(0, 9, 46, 10), "21.5000012");
    EXPECT_EQ(seen(0, 20, 12, 54), "   Update    update All   Edit                Info    ");
    EXPECT_EQ(seen(0, 18, 12, 17), "Azimuth        : ");
    EXPECT_EQ(seen(0, 18, 40, 22), "communication distance");
    EXPECT_EQ(seen(0, 19, 12, 17), "Elevation      : ");
    EXPECT_EQ(seen(0, 19, 49, 2), "km");
    // The screen is given back as it was.
    for (int row = 5; row <= 21; ++row) EXPECT_EQ(p.rowText(row), std::string(80, ' '));
}

// A satellite below the horizon: yellow values and no communication distance.
TEST_F(KeplerScreen, BelowTheHorizonTheValuesAreYellowAndTheDistanceZero) {
    run(1, {"\x1b"});
    const std::string elevation = seen(0, 19, 31, 6);
    // The first character after the blanks must be the minus sign: the zero distance below means
    // something only while the satellite is down.
    ASSERT_EQ(elevation.find('-'), elevation.find_first_not_of(' ')) << elevation;
    EXPECT_EQ(seen(0, 19, 43, 8), "     0km");
}

TEST_F(KeplerScreen, MovesBetweenSatellitesAndTakesNoScanCodeForALetter) {
    // PgUp is scan code 73 ("I"), Shift+F2 85 ("U"): neither opens the notes or the update.
    run(1, {ext(textui::scan::PgDn), ext(textui::scan::Down), ext(textui::scan::PgUp), ext(85),
            ext(textui::scan::Up), "\x1b"});
    ASSERT_EQ(p.seen.size(), 6u);
    EXPECT_NE(seen(1, 5).find("25338 / NOAA 15"), std::string::npos);
    EXPECT_NE(seen(2, 5).find("25338 / NOAA 15"), std::string::npos) << "Down on the last";
    EXPECT_NE(seen(3, 5).find("25544 / ISS"), std::string::npos);
    EXPECT_NE(seen(5, 5).find("25544 / ISS"), std::string::npos) << "Up on the first";
    // rows[10] is screen row 11, where the update would ask for its file name.
    for (const auto& rows : p.seen) EXPECT_EQ(rows[10].find("Filename"), std::string::npos);
    // Opening the notes creates this file when there is none, so its absence shows that they
    // stayed closed.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "SATINFO.ENG"));
}

TEST_F(KeplerScreen, NeverOpensForAnEmptyCatalogueOrTheSun) {
    run(0, {});
    EXPECT_TRUE(p.seen.empty());
    // Leaves slot 0 alone, so satellite 1 no longer exists.
    s.catalog.slots.resize(1);
    run(1, {});
    EXPECT_TRUE(p.seen.empty());
    EXPECT_EQ(p.rowText(5), std::string(80, ' '));
}

TEST_F(KeplerScreen, EditChangesTheElementsInMemoryAndTheNextPassIsSearchedAgain) {
    // A pass time and mark worked out from the old elements; after the edit both would be wrong,
    // so they must not survive it.
    s.catalog[1].pass.aosTime = 9999;
    s.catalog[1].pass.aos = orbit::PassMark::Decay;
    // Field 1 left with Enter, the day of the epoch replaced by 22, then Esc ends the form.
    run(1, {"e", "\r\b\b\b\b\b\b\b\b\b22\x1b", "\x1b"});
    // The backspaces remove the shown 20.898088 before 22 is typed.
    EXPECT_NEAR(screens::dayOfEpochYear(s.catalog[1].epoch, s.catalog[1].epochYear), 22, 1e-9);
    EXPECT_EQ(s.catalog[1].meanMotion, 15.54190080L) << "the other fields keep their values";
    EXPECT_EQ(s.catalog[1].pass.aosTime, 0);
    EXPECT_EQ(textui::aosText(s.catalog[1].pass), "*****");
    EXPECT_EQ(seen(2, 9, 12, 27), "Epoch Julianday:  22.000000");
}

// An epoch year of 1957 puts the present moment 22 000 days into the "epoch year"; back at
// 2018 the shorter day leaves no digits of the longer one behind.
TEST_F(KeplerScreen, ShorterLiveValuesClearTheRestOfLongerOnes) {
    run(1, {"e", "\b\b57\x1b", "e", "\b\b18\x1b", "\x1b"});
    ASSERT_EQ(p.seen.size(), 5u);
    // From 1957 January 1 to 2018 January 1 are 61 * 365 + 15 leap days = 22280 days, and day 21.5
    // makes 22301.5.
    EXPECT_EQ(seen(2, 9, 46, 9), "22301.500") << "1957 to 2018 January 21, 12:00";
    EXPECT_EQ(seen(4, 9, 46, 6), "21.500");
    EXPECT_EQ(seen(4, 9, 46, 10).find(' '), std::string::npos) << seen(4, 9, 46, 13);
    // The long value 22301.5000012 fills columns 46 to 58 and the short one 21.5000012 only 46 to
    // 55, so 56 to 58 must have been blanked.
    EXPECT_EQ(seen(4, 9, 56, 3), "   ") << seen(4, 9, 46, 13);
    // Changing the year there and back must leave the day of the epoch alone.
    EXPECT_EQ(seen(4, 9, 12, 27), "Epoch Julianday:  20.898088");
}

TEST_F(KeplerScreen, UnusableEditedElementsAreRefusedWithATone) {
    const orbit::ElementSet before = s.catalog[1];
    // Down to the eccentricity (field 8), typed 2, Enter, Esc in the decay field.
    run(1, {"e", std::string(7, '\r') + std::string(13, '\b') + "2\r\x1b", "\x1b"});
    EXPECT_EQ(s.catalog[1].eccentricity, before.eccentricity);
    // The epoch is compared too, because a refused form must not be stored in part.
    EXPECT_EQ(s.catalog[1].epoch, before.epoch);
    int refusedTones = 0;
    // Other tones may sound as well; only those of 1000 Hz are counted.
    for (const auto& tone : p.tones())
        if (tone.frequencyHz == 1000) ++refusedTones;
    EXPECT_EQ(refusedTones, 2) << "the edit's own tone and the refusal";
    EXPECT_EQ(seen(2, 15, 12, 30), "Eccentricity   :  0.0003646000");
}

TEST_F(KeplerScreen, APredictionIntoAFileKeepsItsTimeAndOneOnTheScreenMovesOn) {
    s.run.predicting = true;
    s.run.simulatedTime = 14631.5L;
    s.run.timeStep = 0.001L;
    s.run.predictionToFile = true;
    // The two empty steps let the window refresh twice, each a chance to move the simulated time.
    // A file listing owns that time, and moving it here would put a gap into the listing.
    run(1, {"", "", "\x1b"});
    EXPECT_EQ(s.run.simulatedTime, 14631.5L);
    s.run.predictionToFile = false;
    // Without this the records of the first run would stay in front of the second run's.
    p.seen.clear();
    run(1, {"", "", "\x1b"});
    EXPECT_GT(s.run.simulatedTime, 14631.5L);
}

TEST_F(KeplerScreen, WaitsBetweenUpdates) {
    run(1, {"", "", "", "\x1b"});
    // Each of the three empty steps must cost at least one 100 ms wait.
    EXPECT_GE(p.elapsedMs(), 300) << "the loop waits instead of spinning";
}

TEST_F(KeplerScreen, TheRightButtonLeavesExceptOnTheInfoButton) {
    p.setMousePresent(true);
    s.kit.mousePresent = true;
    // Right button on the Info button (column 60, row 20), then elsewhere.
    p.pushMouse({2, (60 - 1) * 8, (20 - 1) * 8}, 2);
    // Releases the button, so that the next event counts as a new press.
    p.pushMouse({0, 0, 0}, 2);
    p.pushMouse({2, 0, 0}, 2);
    // No step holds a key, so only the mouse can close the window; if it does not, the steps run
    // out and the exception fails the test.
    run(1, {"", "", "", "", "", ""});
    EXPECT_GE(p.seen.size(), 1u);
    EXPECT_EQ(p.rowText(5), std::string(80, ' ')) << "left";
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "SATINFO.ENG"));
}

// The notes in code page 437 with a line of 300 characters before the satellite's section:
// opened at the section, left unchanged without a write, and written byte for byte.
TEST_F(KeplerScreen, SatInfoRoundTrip) {
    const std::string longLine(300, 'x');
    // The bytes 81, 84 and F8 are u umlaut, a umlaut and the degree sign in code page 437. Taken
    // as UTF-8 they would be invalid, so any conversion on the way would show.
    const std::string original = "Notes for the station\r\n" + longLine + "\r\n" +
                                 "NOAA 15 weather satellite\r\n"
                                 "APT 137.62 MHz, F\x81r Anf\x84nger gut\r\n"
                                 "ISS (ZARYA)\r\n"
                                 "145.800 MHz FM, \xF8 degrees\r\n";
    // The program calls the file SATINFO.ENG, so finding this one needs a search that ignores
    // case.
    dir.write("satinfo.eng", original);
    const auto path = dir.path() / "satinfo.eng";
    struct stat before {};
    ::stat(path.c_str(), &before);

    run(1, {"i", "\x1b", "\x1b"});
    // The header is file line 5, the editor's node 6 (the long line takes two nodes).
    ASSERT_GE(p.seen.size(), 2u);
    EXPECT_NE(seen(1, 4).find("Line 6 "), std::string::npos) << seen(1, 4);
    EXPECT_NE(seen(1, 3).find(" Info "), std::string::npos);
    struct stat after {};
    ::stat(path.c_str(), &after);
    // A save that puts a new file in place of the old one shows as another inode number.
    EXPECT_EQ(after.st_ino, before.st_ino) << "an unchanged text is not written back";

    p.seen.clear();
    run(1, {"i", "!\x1b", "\x1b"});
    std::ifstream in(path, std::ios::binary);
    const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string expected = original;
    // The editor opens with the cursor at the start of the section's header, so the typed
    // character lands right before the name.
    expected.insert(expected.find("ISS (ZARYA)"), "!");
    EXPECT_EQ(written, expected);
    // The save must keep the lower-case name the file was found under.
    EXPECT_EQ(std::filesystem::directory_iterator(dir.path())->path().filename(), "satinfo.eng");
}

TEST_F(KeplerScreen, WithoutASectionTheNoInformationWindowComesFirst) {
    // The blank closes the error window, the first Esc the editor and the second the element
    // window.
    run(2, {"i", " ", "\x1b", "\x1b"});
    ASSERT_GE(p.seen.size(), 3u);
    EXPECT_NE(seen(1, 9).find(" Error!!! "), std::string::npos);
    EXPECT_NE(seen(1, 11).find("   No information available!!!"), std::string::npos);
    EXPECT_NE(seen(1, 12).find("(  see file \"SATINFO.ENG\")"), std::string::npos);
    EXPECT_NE(seen(2, 3).find(" Info "), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "SATINFO.ENG")) << "created empty";
}

}  // namespace
