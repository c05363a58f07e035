/*
 * Checks how the program starts: the start screen while files are read, the notice window, the
 * wait for a key or click, the output directory, and whole runs of startProgram. A headless
 * platform stands in for screen, clock, keyboard and mouse, so tests script input and read back
 * characters and attributes. The fixture writes the start files into a temporary directory and
 * calls initialiseModules; a test then changes files or mouse state before showStartScreen,
 * readStartFiles and showNotice run in that order. Whole runs also need the platform subclass to
 * type keys at the right moment.
 */
#include "app/start_program.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "app/notice_text.h"
#include "app_fixture.h"
#include "files/fatal_error.h"
#include "platform/cp437.h"
#include "platform/headless_platform.h"
#include "tests/files/fatal_line.h"
#include "textui/console.h"
#include "textui/keyboard.h"

using namespace platform::literals;

namespace {

// The headless backend as the start-up's user. It keeps a copy of the screen whenever a
// tone starts (the element reader beeps at a checksum error, while the start screen shows
// the satellite being read). When the program waits for a key at the notice it types
// `noticeKeys`; once the notice has gone it leaves the tracking screen with Esc and "Y".
class StartUpPlatform : public platform::HeadlessPlatform {
  public:
    StartUpPlatform() {
        setOutOfKeys([this] {
            // The screen decides what the wait means: without the notice it is taken as the
            // question that follows Esc, so "Y" answers it and the flag records that the run got
            // that far.
            if (!noticeShowing()) {
                quitAnswered = true;
                return pushKeys("Y");
            }
            shownWhileWaiting = rowText(kNoticeRow);
            noticeSeen_ = true;
            for (const std::uint8_t key : noticeKeys) pushKey(key);
        });
    }
    void toneOn(int frequencyHz) override {
        HeadlessPlatform::toneOn(frequencyHz);
        // Stored by value, so later drawing cannot change what was on screen at the tone.
        screens.push_back(screen());
    }
    bool keyPressed() override {
        if (noticeShowing()) noticeSeen_ = true;
        // The notice must have been seen and be gone again, or Esc would be queued while the start
        // screen is still up. It is queued before the base class is asked, so this same poll can
        // already find it, and escSent_ keeps it to one.
        if (noticeSeen_ && !noticeShowing() && !escSent_) {
            escSent_ = true;
            pushKey(27);
        }
        // A run that does not end is a failure, not a hang.
        if (++polls_ > kMaxPolls) throw platform::OutOfScriptedInput{};
        return HeadlessPlatform::keyPressed();
    }

    std::vector<platform::ScreenBuffer> screens;
    std::vector<std::uint8_t> noticeKeys;
    std::string shownWhileWaiting;
    bool quitAnswered = false;  // the tracking screen ran and asked

  private:
    static constexpr int kNoticeRow = 7;
    // Poll 200000 still passes; poll 200001 throws.
    static constexpr int kMaxPolls = 200000;
    bool noticeShowing() const {
        return rowText(kNoticeRow).find("Important!!!") != std::string::npos;
    }
    bool noticeSeen_ = false, escSent_ = false;
    int polls_ = 0;
};

class StartProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        writeStartFiles(dir);
        app::initialiseModules(s);
    }
    void addSetting(const std::string& line) {
        // Starts from the fixture text each time, so a second call replaces the first added line
        // instead of joining it. It has effect only if called before readStartFiles.
        dir.write("SATELLIT.INI", appFixture("SATELLIT.INI") + line + "\n");
    }
    // Takes the column first, while rowText takes the row first; both count from 1.
    std::string text(int column, int row, int width) const { return p.rowText(row, column, width); }
    std::uint8_t attr(int column, int row) const { return p.attrAt(column, row); }

    testing_files::TempDir dir;
    // Declared before s, which is built on it, so it is also destroyed after s.
    StartUpPlatform p;
    state::ProgramState s{p};
};

// The high half of an attribute is the background, the low half the foreground: 7 is light grey, 0
// black, 1 blue.
constexpr std::uint8_t kBlackOnGrey = 0x70, kBlueOnGrey = 0x71;

TEST_F(StartProgramTest, StartScreenInEnglish) {
    app::showStartScreen(s);
    app::readStartFiles(s);
    EXPECT_EQ(p.screen().at(1, 1).ch, 0xC9);
    EXPECT_EQ(p.screen().at(80, 25).ch, 0xBC);
    EXPECT_EQ(attr(1, 1), kBlackOnGrey);
    EXPECT_EQ(text(2, 2, 41), std::string(24, ' ') + "   Celvista V2.3a");
    EXPECT_EQ(text(24, 3, 34), std::string(33, '-') + " ");
    // The frame is in column 1 and the ten characters of "Reading : " fill columns 3 to 12, so the
    // file name starts in column 13, where its colour is checked below. The last file read stays
    // on show.
    EXPECT_EQ(text(1, 6, 25),
              "\xBA"
              " Reading : SATMODE.DAT  ");
    EXPECT_EQ(attr(3, 6), kBlackOnGrey);
    EXPECT_EQ(attr(13, 6), kBlueOnGrey);
    EXPECT_EQ(text(24, 6, 57), std::string(56, ' ') + "\xBA");
    EXPECT_EQ(text(2, 9, 78), std::string(78, ' '));  // the satellite row is cleared
    EXPECT_EQ(s.catalog.count(), 2);
}

TEST_F(StartProgramTest, StartScreenSwitchedToGermanKeepsTheEnglishReadingLabel) {
    addSetting("ENGLISH = 0;");
    app::showStartScreen(s);
    app::readStartFiles(s);
    EXPECT_FALSE(s.settings.english);
    // The title starts in column 26 here and in column 29 in English, so the trailing blanks show
    // that nothing of the English title is left.
    EXPECT_EQ(text(2, 2, 41), std::string(24, ' ') + "Celvista V2.3a   ");
    EXPECT_EQ(text(24, 3, 33), std::string(33, '-'));
    EXPECT_EQ(text(3, 6, 22), "Reading : SATMODE.DAT ");
}

TEST_F(StartProgramTest, TheSatelliteBeingReadShowsOnRow8) {
    struct Case {
        std::string setting;
        std::string label;
        std::uint8_t labelAttr, nameAttr;
    };
    const Case cases[] = {
        {"", "Satellite:", kBlackOnGrey, kBlueOnGrey},
        {"ENGLISH = 0;", "Satellit: ", kBlackOnGrey, kBlueOnGrey},
        {"MONO = 1;", "Satellite:", kBlackOnGrey, kBlackOnGrey},
    };
    // A wrong check digit makes the reader beep while the entry's name is shown.
    std::string elements = appFixture("ELEMENTE.DAT");
    // Both strings are seven characters long, so the columns of the element line do not shift;
    // only the final digit differs.
    elements.replace(elements.find("0  9990"), 7, "0  9991");
    dir.write("ELEMENTE.DAT", elements);
    for (const Case& c : cases) {
        // A new platform and state for each case, so that the first saved screen comes from this
        // run and no setting is carried over.
        StartUpPlatform hp;
        state::ProgramState st{hp};
        app::initialiseModules(st);
        addSetting(c.setting);
        app::showStartScreen(st);
        app::readStartFiles(st);
        ASSERT_FALSE(hp.screens.empty()) << c.setting;
        const platform::ScreenBuffer& at = hp.screens.front();
        std::string row9;
        // Twenty cells: ten for the label, padded with a blank in German, and ten for the name.
        for (int column = 3; column <= 22; ++column) row9 += char(at.at(column, 9).ch);
        EXPECT_EQ(row9, c.label + "LILACSAT-1") << c.setting;
        EXPECT_EQ(at.at(3, 9).attr, c.labelAttr) << c.setting;
        EXPECT_EQ(at.at(13, 9).attr, c.nameAttr) << c.setting;
        EXPECT_EQ(at.at(13, 6).attr, c.nameAttr) << c.setting;  // "ELEMENTE.DAT"
        // One fewer than the two of the undamaged start files: the entry with the wrong digit is
        // not kept.
        EXPECT_EQ(st.catalog.count(), 1);
    }
}

TEST_F(StartProgramTest, MonochromeStartScreenStaysBlackOnLightGrey) {
    addSetting("MONO = 1;");
    app::showStartScreen(s);
    app::readStartFiles(s);
    EXPECT_EQ(text(13, 6, 11), "SATMODE.DAT");
    EXPECT_EQ(attr(13, 6), kBlackOnGrey);
    app::showNotice(s);
    EXPECT_EQ(attr(10, 7), 0x0F);
    EXPECT_EQ(attr(40, 14), 0x0F);
}

TEST_F(StartProgramTest, NoticeWindowInEnglish) {
    addSetting("ROTOR = 1;");
    app::showStartScreen(s);
    app::readStartFiles(s);
    const long double before = p.elapsedMs();
    app::showNotice(s);
    // ROTOR.INI's half second for a key that opens its window, then "Initializing...".
    EXPECT_EQ(p.elapsedMs() - before, 1500);
    EXPECT_TRUE(s.rotorConfigRead);
    EXPECT_EQ(p.screen().cursorShape, platform::CursorShape::Hidden);
    // The trailing blanks matter: these 24 cells reach column 26, and the check from column 27 to
    // 79 covers the rest of the old reading line.
    EXPECT_EQ(text(3, 6, 24), "Initializing...         ");
    EXPECT_EQ(attr(3, 6), kBlackOnGrey);
    EXPECT_EQ(text(27, 6, 53), std::string(53, ' '));  // "ROTOR.INI" and the rest cleared
    EXPECT_EQ(p.screen().at(10, 7).ch, 0xC9);
    EXPECT_EQ(p.screen().at(70, 21).ch, 0xBC);
    EXPECT_EQ(attr(10, 7), 0x4F);
    EXPECT_EQ(attr(69, 20), 0x4F);
    EXPECT_EQ(text(33, 7, 14), " Important!!! ");
    EXPECT_EQ(text(12, 8, 30), "Celvista V2.3a - real-time sat");
    EXPECT_EQ(p.screen().at(71, 7).attr, kBlackOnGrey);  // outside the window
}

// A station without a rotator needs no ROTOR.INI: the defaults stay until the rotator is
// switched on. With ROTOR on, a missing file is fatal as ever.
TEST_F(StartProgramTest, RotorIniIsReadOnlyWithTheRotatorOn) {
    dir.remove("ROTOR.INI");
    app::showStartScreen(s);
    app::readStartFiles(s);
    const long double before = p.elapsedMs();
    app::showNotice(s);
    // The other 500 ms seen with the rotator on belong to ROTOR.INI, which is not opened here.
    EXPECT_EQ(p.elapsedMs() - before, 1000);
    EXPECT_FALSE(s.rotorConfigRead);
    EXPECT_EQ(s.rotor.portName, "LPT1");
    EXPECT_EQ(s.rotor.mode, 1);
    EXPECT_EQ(text(33, 7, 14), " Important!!! ");

    // Resets the state for a second start in the same test; ROTOR.INI is still missing.
    app::initialiseModules(s);
    addSetting("ROTOR = 1;");
    app::showStartScreen(s);
    app::readStartFiles(s);
    EXPECT_EQ(testing_files::fatalLineOf([&] { app::showNotice(s); }),
              "rotor.ini rotor.ini : line  0 : not found!");
}

TEST_F(StartProgramTest, NoticeWindowInGerman) {
    addSetting("ENGLISH = 0;");
    app::showStartScreen(s);
    app::readStartFiles(s);
    app::showNotice(s);
    // In code page 437 the umlaut is one byte, so the text is 24 bytes for 24 cells; in UTF-8 it
    // would be 25 and never match.
    EXPECT_EQ(text(3, 6, 24), std::string("Initialisierung läuft..."_cp));
    // Two characters shorter than the English title and one column further right, so both are
    // centred on the same point: columns 34 to 45 against 33 to 46.
    EXPECT_EQ(text(34, 7, 12), " Achtung!!! ");
    EXPECT_EQ(text(12, 8, 14), "Celvista V2.3a");
}

TEST(NoticeText, FitsItsWindowInBothLanguages) {
    for (const bool english : {true, false}) {
        const auto lines = app::noticeText(english);
        EXPECT_EQ(int(lines.size()), app::kNoticeLines);
        // The window spans columns 10 to 70. Less the frame and one blank on each side, columns 12
        // to 68 remain, which is 57 characters.
        for (const auto line : lines) EXPECT_LE(line.size(), 57u) << line;
    }
}

TEST_F(StartProgramTest, AKeyEndsTheNoticeAndTheProgramEndsOnAClearedScreen) {
    p.noticeKeys = {'x'};
    // With the queue empty at the notice, the hook types x; once the window is gone, keyPressed
    // queues Esc, and the next wait for a key is answered with "Y".
    app::startProgram(s, {});
    EXPECT_NE(p.shownWhileWaiting.find(" Important!!! "), std::string::npos);
    EXPECT_TRUE(p.quitAnswered);
    for (int row = 1; row <= 25; ++row) EXPECT_EQ(p.rowText(row), std::string(80, ' '));
    EXPECT_EQ(attr(1, 1), 0x07);
    EXPECT_EQ(attr(80, 25), 0x07);
    EXPECT_GE(p.elapsedMs(), 1500);
    EXPECT_NE(s.observers[1].stationX, 0);  // the station vectors were computed
}

TEST_F(StartProgramTest, AMouseClickEndsTheNotice) {
    p.setMousePresent(true);
    // SetUp ran before there was a mouse, and mousePresent in the kit is set by this call.
    app::initialiseModules(s);
    p.pushMouse({0, 0, 0}, 3);
    p.pushMouse({1, 100, 100}, 2);
    app::startProgram(s, {});
    // The hook did not run at the notice, so it was the check in keyPressed that noted the notice
    // and let Esc follow.
    EXPECT_TRUE(p.shownWhileWaiting.empty());  // it never waited for a key
    EXPECT_TRUE(p.quitAnswered);
    EXPECT_EQ(p.rowText(7), std::string(80, ' '));
}

TEST_F(StartProgramTest, TheKeyThatEndsTheNoticeHasNoFurtherEffect) {
    p.pushExtendedKey(59);
    // With several keys queued, a wait that took just the first would leave the rest for the next
    // screen.
    p.pushKeys("abc");
    app::waitForAnyKey(s);
    EXPECT_FALSE(textui::keyPressed(s.kit));
}

TEST_F(StartProgramTest, TheButtonThatEndsTheNoticeIsReleasedFirst) {
    p.setMousePresent(true);
    app::initialiseModules(s);
    p.pushMouse({4, 0, 0}, 4);
    app::waitForAnyKey(s);
    EXPECT_EQ(p.mouseState().buttons, 0);
    EXPECT_FALSE(textui::keyPressed(s.kit));
}

TEST_F(StartProgramTest, OutputDirectoryIsCreatedWhenMissing) {
    const auto home = std::filesystem::current_path();
    app::ensureOutputDirectory();
    EXPECT_TRUE(std::filesystem::is_directory("OUTPUT"));
    EXPECT_EQ(std::filesystem::current_path(), home);
}

TEST_F(StartProgramTest, AnExistingOutputDirectoryIsLeftAlone) {
    std::filesystem::create_directory("OUTPUT");
    dir.write("OUTPUT/OLD.SAT", "kept");
    const auto home = std::filesystem::current_path();
    app::ensureOutputDirectory();
    EXPECT_EQ(std::filesystem::current_path(), home);
    EXPECT_TRUE(std::filesystem::exists("OUTPUT/OLD.SAT"));
}

TEST_F(StartProgramTest, AnOutputLinkBringsTheProgramBackToItsOwnDirectory) {
    testing_files::TempDir elsewhere;  // now the current directory
    std::filesystem::current_path(dir.path());
    // Going back with ".." from inside the link would lead to the parent of the link's target, not
    // to the directory that holds the link.
    std::filesystem::create_directory_symlink(elsewhere.path(), "OUTPUT");
    app::ensureOutputDirectory();
    EXPECT_EQ(std::filesystem::current_path(), dir.path());
    std::filesystem::current_path(elsewhere.path());  // as the TempDir expects on leaving
}

TEST_F(StartProgramTest, AnExistingLowerCaseOutputDirectoryIsUsed) {
    std::filesystem::create_directory("output");
    app::ensureOutputDirectory();
    std::size_t directories = 0;
    for (const auto& entry : std::filesystem::directory_iterator("."))
        if (entry.is_directory()) ++directories;
    // A separate upper-case directory beside the existing one would make this two.
    EXPECT_EQ(directories, 1u);
}

TEST_F(StartProgramTest, AnOutputLinkFromADirectoryTooLongToNameLeadsBackThere) {
    testing_files::TempDir elsewhere;  // now the current directory
    std::filesystem::current_path(dir.path());
    // A path longer than any buffer for it: the directories are made one by one.
    const std::string part(200, 'd');
    // Each level adds 201 bytes with its slash, so 25 levels give 5025, beyond the 4096 of Linux's
    // PATH_MAX. That is why each step is relative.
    for (int level = 0; level < 25; ++level) {
        std::filesystem::create_directory(part);
        std::filesystem::current_path(part);
    }
    std::filesystem::create_directory_symlink(elsewhere.path(), "OUTPUT");
    struct stat before {};
    ASSERT_EQ(::stat(".", &before), 0);
    app::ensureOutputDirectory();
    struct stat after {};
    ASSERT_EQ(::stat(".", &after), 0);
    // Inode and device together identify a directory without needing its path.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_dev, before.st_dev);
    // Taken down level by level, as no path names the deepest one.
    std::filesystem::remove("OUTPUT");
    // rmdir takes only an empty directory, so the link had to go first, and each level is removed
    // from its parent once the one below it is gone.
    for (int level = 0; level < 25; ++level) {
        ASSERT_EQ(::chdir(".."), 0);
        ASSERT_EQ(::rmdir(part.c_str()), 0);
    }
    std::filesystem::current_path(elsewhere.path());  // as the TempDir expects on leaving
}

TEST_F(StartProgramTest, ABatchArgumentEndsAfterTheOutputDirectoryWithoutTheNotice) {
    EXPECT_THROW(app::startProgram(s, {"job.bat"}), files::FatalError);
    EXPECT_TRUE(std::filesystem::is_directory("OUTPUT"));
    EXPECT_EQ(p.rowText(7, 33, 14).find("Important"), std::string::npos);
    // No time has passed on the platform's clock, so none of the notice's timed waits ran before
    // the error.
    EXPECT_EQ(p.elapsedMs(), 0);
}

TEST_F(StartProgramTest, AMissingSettingsFileIsFatal) {
    dir.remove("SATELLIT.INI");
    EXPECT_THROW(app::startProgram(s, {}), files::FatalError);
}

TEST(InitialiseModules, DefaultsAndTheMouseMessage) {
    platform::HeadlessPlatform p;
    state::ProgramState s{p};
    // Values unlike the defaults are set first, so the checks show that the call resets a used
    // state and does not merely leave a new one alone.
    s.settings.english = false;
    s.run.predicting = true;
    s.observerList.count = 5;
    s.kit.colorMap[3] = 9;
    app::initialiseModules(s);
    EXPECT_TRUE(s.settings.english);
    EXPECT_FALSE(s.run.predicting);
    EXPECT_EQ(s.run.topSatellite, 1);
    EXPECT_EQ(s.observerList.count, 1);
    EXPECT_EQ(s.kit.colorMap[3], 3);
    EXPECT_NE(s.math.sine, nullptr);
    EXPECT_FALSE(s.kit.mousePresent);
    EXPECT_EQ(p.rowText(1, 1, 31), "kein Maustreiber installiert!!!");
    EXPECT_EQ(p.rowText(2, 1, 34), std::string("Bedienung erfolgt über Tastatur..."_cp));

    platform::HeadlessPlatform withMouse;
    withMouse.setMousePresent(true);
    state::ProgramState m{withMouse};
    app::initialiseModules(m);
    EXPECT_TRUE(m.kit.mousePresent);
    EXPECT_EQ(withMouse.rowText(1), std::string(80, ' '));
}

}  // namespace
