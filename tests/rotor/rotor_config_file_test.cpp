// ROTOR.INI: every key to the configuration, the exact fatal lines, and the window.
#include "rotor/rotor_config_file.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"
#include "platform/headless_platform.h"
#include "rotor/rotor_config_window.h"
#include "state/program_state.h"
#include "tests/files/fatal_line.h"
#include "tests/files/temp_dir.h"
#include "textui/console.h"

using namespace platform::literals;

namespace {

// Each test writes its own ROTOR.INI into a temporary directory, has it read into s.rotor and
// compares either the resulting fields or the fatal line.
class RotorConfigFile : public ::testing::Test {
  protected:
    // Returns the fatal line the text leads to, or an empty string when reading gets through. The
    // language is the one set in s.settings.english at the moment of the call. Nothing here resets
    // s.rotor, so a test that needs the defaults for each text must assign them itself.
    std::string read(const std::string& text) {
        dir.write("ROTOR.INI", text);
        return testing_files::fatalLineOf(
            [&] { rotor::readRotorConfig(s.rotor, s.settings.english); });
    }
    testing_files::TempDir dir;
    platform::HeadlessPlatform p;
    // Built from p, so p has to stay declared above it: members are initialised in the order of
    // their declaration.
    state::ProgramState s{p};
};

TEST_F(RotorConfigFile, EveryKeyReachesTheConfiguration) {
    // The text mixes what the reader has to accept: a comment, a blank line, a key in lower case,
    // the equals sign with and without blanks, comma and point as the decimal sign, and an unknown
    // key, which is passed over without a fatal line.
    ASSERT_EQ(read("# comment\n\n"
                   "port = lpt2;\n"
                   "MODE = 0;\n"
                   "TIMER=45;\n"
                   "HORIZONTAL = 5,5;\n"
                   "VERTICAL = 2.5;\n"
                   "OFFSET_HORIZONTAL = -12;\n"
                   "OFFSET_VERTICAL = 1,5;\n"
                   "SOUTH = 1;\n"
                   "UNKNOWN = whatever;\n"
                   "ROTCTLD = rotor.example.org;\n"
                   "RIGCTLD = [::1]:4600;\n"
                   "RIG_DOPPLER = 3;\n"),
              "");
    const files::RotorConfig& c = s.rotor;
    EXPECT_EQ(c.portName, "LPT2");
    EXPECT_EQ(c.portNumber, 2);
    EXPECT_EQ(c.mode, 0);
    EXPECT_EQ(c.timerSeconds, 45);
    // 5.5, 2.5 and 1.5 are exact in binary, so the long double values can be compared for
    // equality.
    EXPECT_EQ(c.horizontalStepDeg, 5.5L);
    EXPECT_EQ(c.verticalStepDeg, 2.5L);
    EXPECT_EQ(c.azimuthOffsetDeg, -12);
    EXPECT_EQ(c.elevationOffsetDeg, 1.5L);
    EXPECT_TRUE(c.south);
    // Text values arrive in capitals, as with lpt2 above.
    EXPECT_EQ(c.rotctldHost, "ROTOR.EXAMPLE.ORG");
    // The ROTCTLD line names no port, so the default 4533 applies. RIGCTLD gives 4600 after the
    // bracket, which keeps the colons of the IPv6 address apart from the one before the port.
    EXPECT_EQ(c.rotctldPort, 4533);
    EXPECT_EQ(c.rigctldHost, "::1");
    EXPECT_EQ(c.rigctldPort, 4600);
    EXPECT_EQ(c.rigDoppler, 3);
}

TEST_F(RotorConfigFile, TheTransponderModeAndTheUplinkRadio) {
    ASSERT_EQ(read("RIGCTLD = localhost;\nRIG_DOPPLER = Transponder;\n"
                   "RIGCTLD_UPLINK = uplink:4540;\n"),
              "");
    // The word is accepted in mixed case and stored as a number, in the same field that takes the
    // digit 3 in the test above.
    EXPECT_EQ(s.rotor.rigDoppler, files::kRigDopplerTransponder);
    EXPECT_EQ(s.rotor.rigctldUplinkHost, "UPLINK");
    EXPECT_EQ(s.rotor.rigctldUplinkPort, 4540);
}

TEST_F(RotorConfigFile, EmptyFileKeepsTheDefaults) {
    ASSERT_EQ(read(""), "");
    const files::RotorConfig c = s.rotor;
    EXPECT_EQ(c.portNumber, 1);
    EXPECT_EQ(c.mode, 1);
    EXPECT_EQ(c.timerSeconds, 30);
    EXPECT_EQ(c.horizontalStepDeg, 10);
    // 1000 lies outside the range of real bearings, so the first movement check sees a difference
    // far above the step of 10 and an update is due.
    EXPECT_EQ(c.lastAzimuthDeg, 1000);
    EXPECT_TRUE(c.rotctldHost.empty());
    EXPECT_TRUE(c.rigctldHost.empty());
}

TEST_F(RotorConfigFile, ModeAndTimerTakeTheirAbsoluteValue) {
    // The sign is dropped and a mode above 2 becomes 2, so -1 gives 1 and 5 gives 2. For the timer
    // -32768 is taken and gives 32768, although 40000 is refused as a bad TIMER further down.
    struct {
        const char* line;
        int mode, timerSeconds;
    } const cases[] = {
        {"MODE = -1;", 1, 30},     {"MODE = 5;", 2, 30},
        {"MODE = -32768;", 2, 30},  // beyond 16 bits once positive, still above 2
        {"TIMER = -20;", 1, 20},   {"TIMER = -32768;", 1, 32768},
    };
    for (const auto& c : cases) {
        // Back to the defaults, or the 20 seconds of one timer case would still be there for a
        // later case that expects 30.
        s.rotor = {};
        ASSERT_EQ(read(std::string(c.line) + "\n"), "") << c.line;
        EXPECT_EQ(s.rotor.mode, c.mode) << c.line;
        EXPECT_EQ(s.rotor.timerSeconds, c.timerSeconds) << c.line;
    }
}

TEST_F(RotorConfigFile, PortOtherThanLpt1OrLpt2KeepsPortOne) {
    ASSERT_EQ(read("PORT = COM1;\n"), "");
    EXPECT_EQ(s.rotor.portName, "COM1");
    EXPECT_EQ(s.rotor.portNumber, 1);
    ASSERT_EQ(read("PORT = LPT12345;\n"), "");
    EXPECT_EQ(s.rotor.portName, "LPT1");  // cut to four characters
}

TEST_F(RotorConfigFile, BadValuesEndWithTheLineAndTheMessage) {
    // The texts cover a missing value, a sign without digits, an unfinished exponent, a fraction
    // for a whole number, numbers out of range, port 0, a blank inside a host and an open bracket.
    // TRANSPONDERS shows that the whole word must match. The messages are compared exactly: in
    // English MODE and TIMER end in two exclamation marks, the others in three.
    struct {
        const char* text;
        const char* english;
        std::string german;
    } const cases[] = {
        {"PORT = ;", "rotor.ini : line  2 : PORT expected or invalid!!!",
         "rotor.ini : Zeile 2 : PORT falsch oder fehlend!!!"},
        {"HORIZONTAL = x;", "rotor.ini : line  2 : Bad HORIZONTAL!!!",
         "rotor.ini : Zeile 2 : HORIZONTAL falsch!!!"},
        {"VERTICAL = ;", "rotor.ini : line  2 : Bad VERTICAL!!!",
         "rotor.ini : Zeile 2 : VERTICAL falsch!!!"},
        {"OFFSET_VERTICAL = 1e;", "rotor.ini : line  2 : Bad OFFSET_VERTICAL!!!",
         "rotor.ini : Zeile 2 : OFFSET_VERTICAL falsch!!!"},
        {"OFFSET_HORIZONTAL = -;", "rotor.ini : line  2 : Bad OFFSET_HORIZONTAL!!!",
         "rotor.ini : Zeile 2 : OFFSET_HORIZONTAL falsch!!!"},
        {"MODE = 1.5;", "rotor.ini : line  2 : Bad MODE!!", "rotor.ini : Zeile 2 : MODE falsch!!!"},
        {"TIMER = 40000;", "rotor.ini : line  2 : Bad TIMER!!",
         "rotor.ini : Zeile 2 : TIMER falsch!!!"},
        {"SOUTH = yes;", "rotor.ini : line  2 : Bad SOUTH!!!",
         "rotor.ini : Zeile 2 : SOUTH falsch!!!"},
        {"ROTCTLD = host:0;", "rotor.ini : line  2 : Bad ROTCTLD!!!",
         "rotor.ini : Zeile 2 : ROTCTLD falsch!!!"},
        {"ROTCTLD = a b;", "rotor.ini : line  2 : Bad ROTCTLD!!!",
         "rotor.ini : Zeile 2 : ROTCTLD falsch!!!"},
        {"RIGCTLD = [::1;", "rotor.ini : line  2 : Bad RIGCTLD!!!",
         "rotor.ini : Zeile 2 : RIGCTLD falsch!!!"},
        {"RIG_DOPPLER = 4;", "rotor.ini : line  2 : Bad RIG_DOPPLER!!!",
         "rotor.ini : Zeile 2 : RIG_DOPPLER falsch!!!"},
        {"RIG_DOPPLER = TRANSPONDERS;", "rotor.ini : line  2 : Bad RIG_DOPPLER!!!",
         "rotor.ini : Zeile 2 : RIG_DOPPLER falsch!!!"},
        {"RIGCTLD_UPLINK = host:0;", "rotor.ini : line  2 : Bad RIGCTLD_UPLINK!!!",
         "rotor.ini : Zeile 2 : RIGCTLD_UPLINK falsch!!!"},
    };
    // A comment line goes in front, so the expected line number 2 also proves that comments are
    // counted.
    for (const auto& c : cases) {
        s.settings.english = true;
        EXPECT_EQ(read(std::string("# first line\n") + c.text + "\n"), c.english) << c.text;
        s.settings.english = false;
        EXPECT_EQ(read(std::string("# first line\n") + c.text + "\n"), c.german) << c.text;
    }
}

TEST_F(RotorConfigFile, MissingFileNamesItTwice) {
    // No file is written in this test, so the temporary directory has none to read; the line
    // number is then 0.
    EXPECT_EQ(
        testing_files::fatalLineOf([&] { rotor::readRotorConfig(s.rotor, s.settings.english); }),
        "rotor.ini rotor.ini : line  0 : not found!");
    s.settings.english = false;
    EXPECT_EQ(
        testing_files::fatalLineOf([&] { rotor::readRotorConfig(s.rotor, s.settings.english); }),
        "rotor.ini rotor.ini : Zeile 0 : nicht gefunden!");
}

TEST(DaemonAddress, HostPortAndBracketedIpv6) {
    // A port must lie in 1 to 65535, and 4533 is filled in when none is given. One trailing blank
    // is accepted, while a leading dash, a semicolon or a dollar sign makes the host invalid.
    struct {
        const char* text;
        bool valid;
        const char* host;
        int port;
    } const cases[] = {
        {"LOCALHOST", true, "LOCALHOST", 4533},
        {"LOCALHOST:4600", true, "LOCALHOST", 4600},
        {"127.0.0.1:1 ", true, "127.0.0.1", 1},
        {"[::1]", true, "::1", 4533},
        {"[::1]:65535", true, "::1", 65535},
        {"", false, "", 0},
        {"HOST:", false, "", 0},
        {"HOST:65536", false, "", 0},
        {"HOST:12X", false, "", 0},
        {"[::1]X", false, "", 0},
        {"[]:1", false, "", 0},
        {"-OPTION", false, "", 0},
        {"HOST;RM", false, "", 0},
        {"$(CMD)", false, "", 0},
        {"[::1;EVIL]", false, "", 0},
    };
    for (const auto& c : cases) {
        rotor::DaemonAddress address;
        ASSERT_EQ(rotor::parseDaemonAddress(c.text, 4533, address), c.valid) << c.text;
        // For a refused text only the return value counts; the empty host and port 0 in those rows
        // are fillers.
        if (!c.valid) continue;
        EXPECT_EQ(address.host, c.host) << c.text;
        EXPECT_EQ(address.port, c.port) << c.text;
    }
}

TEST_F(RotorConfigFile, KeyHeldAtStartUpShowsTheWindowUntilTheNextKey) {
    dir.write("ROTOR.INI", "MODE = 0;\nOFFSET_HORIZONTAL = -7,25;\nSOUTH = 1;\n");
    textui::setColors(s.kit, 0, 7);
    // Both keys must be swallowed before the window waits. A left-over b would close it before the
    // hook below could copy the screen.
    p.pushKeys("ab");
    std::string shown[12];
    // Runs once the window waits with no key left: it copies rows 7 to 18, then types the blank
    // that closes the window.
    p.setOutOfKeys([&] {
        for (int row = 7; row <= 18; ++row) shown[row - 7] = p.rowText(row, 20, 41);
        p.pushKey(' ');
    });
    const long double before = p.elapsedMs();
    rotor::loadRotorConfig(s.kit, s.rotor, s.settings.english);
    EXPECT_EQ(p.elapsedMs() - before, 500);
    // Each row is 41 cells wide: in the top one 15 line characters, the 7 of the title and 17 more
    // make 39, plus two corners. The offset of -7,25 is shown with one decimal as -7.3.
    const std::string rows[12] = {
        "\xC9" + std::string(15, '\xCD') + " Rotor " + std::string(17, '\xCD') + "\xBB",
        "\xBA                                       \xBA",
        "\xBA Port              : LPT1              \xBA",
        "\xBA MODE              : TIMER             \xBA",
        "\xBA HORIZONTAL        :  10.0\xF8            \xBA",
        "\xBA VERTICAL          :  10.0\xF8            \xBA",
        "\xBA OFFSET_HORIZONTAL :  -7.3\xF8            \xBA",
        "\xBA OFFSET_VERTICAL   :   0.0\xF8            \xBA",
        "\xBA TIMER             : 30sec             \xBA",
        "\xBA SOUTH             : Yes               \xBA",
        "\xBA                                       \xBA",
        "\xC8" + std::string(39, '\xCD') + "\xBC",
    };
    for (int i = 0; i < 12; ++i) EXPECT_EQ(shown[i], rows[i]) << "row " << 7 + i;
    EXPECT_EQ(p.attrAt(30, 9), 0x1F);  // white on blue
    EXPECT_FALSE(p.keyPressed());      // the keys that opened and closed it are gone
    // Closing must also put back the text window and the colours, or later output would land
    // inside the area of the closed window.
    EXPECT_EQ(s.kit.window.y1, 2);
    EXPECT_EQ(s.kit.window.x2, 80);
    EXPECT_EQ(s.kit.textAttr, 0x70);  // the colours from before
}

TEST_F(RotorConfigFile, WithoutAKeyNoWindow) {
    dir.write("ROTOR.INI", "");
    rotor::loadRotorConfig(s.kit, s.rotor, s.settings.english);
    // Row 7 is where the title stands when the window does open.
    EXPECT_EQ(p.rowText(7).find("Rotor"), std::string::npos);
}

}  // namespace
