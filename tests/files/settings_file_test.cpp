/*
 * Checks the reader of SATELLIT.INI from outside: each test writes a small file, loads it and
 * compares either the resulting state or the one line of the fatal error. The fixture's load()
 * joins these steps and turns success into an empty string, so accepted and refused input are
 * checked by the same comparison. Tables of cases cover the error messages in both languages, the
 * conversion of values, line forms and ranges. All loads within one test work on the same state
 * object, so tests that load repeatedly reset the parts that could carry over into the next case.
 */
#include "files/settings_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "files/fatal_error.h"
#include "platform/cp437.h"
#include "platform/headless_platform.h"
#include "tests/files/fatal_line.h"
#include "tests/files/reader_state.h"
#include "tests/files/temp_dir.h"

namespace {

using namespace platform::literals;

// Holds a temporary directory, a headless platform and the state the reader fills, all made anew
// for each test.
class SettingsFile : public ::testing::Test {
  protected:
    // Loads the text as SATELLIT.INI; returns the fatal line, or "" on success.
    std::string load(const std::string& content) {
        dir.write("SATELLIT.INI", content);
        // The call runs inside a lambda so that the helper can catch the fatal error and hand back
        // its line as a string.
        return testing_files::fatalLineOf([&] {
            files::loadSettings(s.settings, s.observers, s.prediction.incrementMinutes, s.math);
        });
    }

    testing_files::TempDir dir;
    // Must stand before s, which is built from it and keeps its devices: members are constructed
    // in this order and destroyed in reverse.
    platform::HeadlessPlatform p;
    testing_files::ReaderState s{p};
};

TEST_F(SettingsFile, OnlyACallGivesTheDefaults) {
    // The call is given in small letters to show that the reader turns it into capitals.
    ASSERT_EQ(load("CALL = dl0abc;\n"), "");
    const files::Settings& t = s.settings;
    EXPECT_EQ(t.call, "DL0ABC");
    EXPECT_EQ(t.footprintPoints, 50);
    EXPECT_EQ(t.timeShiftDays, 0);
    EXPECT_FALSE(t.timeShiftAuto) << "without a TIME line the clock is taken for UTC";
    EXPECT_FALSE(t.aosOn);
    EXPECT_TRUE(t.soundOn);
    EXPECT_TRUE(t.trackOn);
    EXPECT_TRUE(t.footprintOn);
    EXPECT_TRUE(t.checksumOn);
    EXPECT_FALSE(t.copro387);
    EXPECT_FALSE(t.milesOn);
    EXPECT_TRUE(t.english);
    EXPECT_FALSE(t.mono);
    EXPECT_FALSE(t.terminatorOn);
    EXPECT_FALSE(t.rotorOn);
    EXPECT_EQ(t.elementAgeDays, 0) << "old elements are marked only when asked";
    // With no locator and no coordinates the station lies at 0, 0. Counted from 180 west and 90
    // south that is 180 / 20 = 9 and 90 / 10 = 9, the letter J twice, with nothing left over for
    // the other four places.
    EXPECT_EQ(t.locator, "JJ00AA");
    EXPECT_EQ(t.locator2, "JJ00AA");
    // Without a LOCATOR2 line the second station takes over the first one's position.
    EXPECT_EQ(s.observers[2].longitude, s.observers[1].longitude);
    EXPECT_EQ(s.observers[2].latitude, s.observers[1].latitude);
    EXPECT_EQ(s.prediction.incrementMinutes, 1.0L);
    EXPECT_NE(s.math.sine, nullptr);  // the math functions are installed at the end
}

TEST_F(SettingsFile, MissingFileNamesTheFileBeforeTheErrorLine) {
    // load() cannot be used here because it writes the file first. The error is caught by hand,
    // and its line number is 0 since no line has been read.
    try {
        files::loadSettings(s.settings, s.observers, s.prediction.incrementMinutes, s.math);
        FAIL() << "no error";
    } catch (const files::FatalError& e) {
        EXPECT_EQ(e.line(), "satellit.ini satellit.ini : line  0 : not found!");
    }
}

TEST_F(SettingsFile, FileNameIsFoundInAnyCase) {
    // Written directly, because load() uses the name in capitals; on a file system that tells case
    // apart this is a different name.
    dir.write("satellit.ini", "CALL=DK0TU;\n");
    ASSERT_NO_THROW(
        files::loadSettings(s.settings, s.observers, s.prediction.incrementMinutes, s.math));
    EXPECT_EQ(s.settings.call, "DK0TU");
}

struct MessageCase {
    // May hold a line break: the QTH cases need the block's opening line before the faulty one.
    std::string line;
    std::string english;
    std::string german;
};

// Each line is read once before and once after ENGLISH = 0 (line 2 then).
TEST_F(SettingsFile, EveryKeyStopsWithItsMessageInTheLanguageInForce) {
    // The rows also pin down which forms are refused: a number without its closing semicolon, a
    // blank between a switch's digit and the semicolon, text after AUTO, an unclosed quote, and
    // numbers beyond a key's limit. German and English spellings of a key lead to the same
    // message.
    const MessageCase cases[] = {
        {"CALL = ;", "Call expected/invalid!!!", "Call falsch/fehlend!!!"},
        {"LOCATOR = ;", "LOCATOR expected!!!", "Locator fehlt!!!"},
        {"LOCATOR = JZ51MM;", "Bad LOCATOR!!! (AA00AA..RR99XX)",
         "LOCATOR falsch!!! (AA00AA..RR99XX)"},
        {"LOCATOR = JO51;", "Bad LOCATOR!!! (AA00AA..RR99XX)",
         "LOCATOR falsch!!! (AA00AA..RR99XX)"},
        {"LOCATOR2 = ;", "LOCATOR expected!!!", "Locator fehlt!!!"},
        {"LOCATOR2 = JO51MZ;", "Bad LOCATOR2!!! (AA00AA..RR99XX)",
         "LOCATOR2 falsch!!! (AA00AA..RR99XX)"},
        {"HEIGHT = abc;", "Bad HEIGHT!!!", std::string("Höhe falsch!!!"_cp)},
        {"HEIGHT = 120", "Bad HEIGHT!!!", std::string("Höhe falsch!!!"_cp)},
        {"HEIGHT = -1;", "HEIGHT to small!!!", std::string("Höhe zu klein!!!"_cp)},
        {"LONGITUDE = 1.2.3;", "Bad LONGITUDE!!!", std::string("Länge falsch!!!"_cp)},
        {"LATITUDE = ;", "Bad LATITUDE!!!", "Breite falsch!!!"},
        {"POINTS = 1,5;", "Bad POINTS!!", "POINTS falsch!!!"},
        {"PUNKTE = 40000;", "Bad POINTS!!", "POINTS falsch!!!"},
        {"TIME = x;", "Bad Timeshift!!!", "Zeitverschiebung falsch!!!"},
        {"TIME = AUTO", "Bad Timeshift!!!", "Zeitverschiebung falsch!!!"},
        {"TIME = AUTOMATIC;", "Bad Timeshift!!!", "Zeitverschiebung falsch!!!"},
        {"TIME = AUTO 1;", "Bad Timeshift!!!", "Zeitverschiebung falsch!!!"},
        {"ZEIT = -12.5;", "Timeshift to large (-12..+12)",
         std::string("Zeitverschiebung zu groß (-12..+12)"_cp)},
        {"TIME = 13;", "Timeshift to large (-12..+12)",
         std::string("Zeitverschiebung zu groß (-12..+12)"_cp)},
        {"INCREMENT = 1e;", "Bad INCREMENT!!!", "INCREMENT falsch!!!"},
        // Longer than the longest prediction (32767 days): no second line could follow.
        {"INCREMENT = 1e4000;", "Bad INCREMENT!!!", "INCREMENT falsch!!!"},
        {"INCREMENT = -2831068801;", "Bad INCREMENT!!!", "INCREMENT falsch!!!"},
        {"ELEMENT_AGE = x;", "Bad ELEMENT_AGE!!! (0..36500 days)",
         "ELEMENTALTER falsch!!! (0..36500 Tage)"},
        {"ELEMENTALTER = -1;", "Bad ELEMENT_AGE!!! (0..36500 days)",
         "ELEMENTALTER falsch!!! (0..36500 Tage)"},
        {"ELEMENT_AGE = 36500.5;", "Bad ELEMENT_AGE!!! (0..36500 days)",
         "ELEMENTALTER falsch!!! (0..36500 Tage)"},
        {"ELEMENT_AGE = 1e4000;", "Bad ELEMENT_AGE!!! (0..36500 days)",
         "ELEMENTALTER falsch!!! (0..36500 Tage)"},
        {"AOS = yes;", "Bad AOS!!!", "AOS falsch!!!"},
        {"SOUND = 1.0;", "Bad SOUND!!!", "SOUND falsch!!!"},
        {"TRACK = ;", "Bad TRACK!!!", "SPUR falsch!!!"},
        {"SPUR = -;", "Bad TRACK!!!", "SPUR falsch!!!"},
        {"FOOTPRINT = o;", "Bad FOOTPRINT!!!", "FLECK falsch!!!"},
        {"FLECK = 1 ;", "Bad FOOTPRINT!!!", "FLECK falsch!!!"},
        {"CHECKSUM = a;", "Bad CHECKSUM!!!", "CHECKSUMME falsch!!!"},
        {"CHECKSUMME = a;", "Bad CHECKSUM!!!", "CHECKSUMME falsch!!!"},
        {"COPRO387 = a;", "Bad COPRO387!!!", "COPRO387 falsch!!!"},
        {"MILES = a;", "Bad MILES!!!", "MILEN falsch!!!"},
        {"MEILEN = a;", "Bad MILES!!!", "MILEN falsch!!!"},
        {"ENGLISH = a;", "Bad ENGLISH!!!", "ENGLISH falsch!!!"},
        {"MONO = a;", "Bad MONO!!!", "MONO falsch!!!"},
        {"TERMINATOR = a;", "Bad TERMINATOR!!!", "TERMINATOR falsch!!!"},
        {"ROTOR = a;", "Bad ROTOR!!!", "ROTOR falsch!!!"},
        {"MODEL = SGP5;", "Bad MODEL!!! (KEPLER, SGP4)", "MODEL falsch!!! (KEPLER, SGP4)"},
        {"MODEL = ;", "Bad MODEL!!! (KEPLER, SGP4)", "MODEL falsch!!! (KEPLER, SGP4)"},
        {"DOPPLER1 = a;", "Bad DOPPLER1!!!", "DOPPLER1 falsch!!!"},
        {"DOPPLER2 = a;", "Bad DOPPLER2!!!", "DOPPLER2 falsch!!!"},
        {"DOPPLER3 = 1e99999;", "Bad DOPPLER3!!!", "DOPPLER3 falsch!!!"},
        {"AOS_COMMAND = ;", "Bad AOS_COMMAND!!!", "AOS_COMMAND falsch!!!"},
        {"AOS_COMMAND = rec \"a b;", "Bad AOS_COMMAND!!!", "AOS_COMMAND falsch!!!"},
        {"LOS_COMMAND = \"\" x;", "Bad LOS_COMMAND!!!", "LOS_COMMAND falsch!!!"},
        {"PRE_AOS = x;", "Bad PRE_AOS!!!", "PRE_AOS falsch!!!"},
        {"PRE_AOS = -1;", "Bad PRE_AOS!!!", "PRE_AOS falsch!!!"},
        {"PRE_AOS = 1441;", "Bad PRE_AOS!!!", "PRE_AOS falsch!!!"},
        {"QTH\n, 1, 2;", "observer name", "observer name"},
        {"QTH\nHOME, x, 2;", "observer longitude", "observer longitude"},
        {"QTH\nHOME, 1, 2", "observer latitude", "observer latitude"},
        {"QTH\nHOME 1 2;", "observer longitude", "observer longitude"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(load(c.line + "\n"),
                  "satellit.ini : line  " +
                      std::to_string(c.line.find('\n') == std::string::npos ? 1 : 2) + " : " +
                      c.english)
            << c.line;
        // Puts back the defaults, so that nothing read by the first load takes part in the second.
        s.settings = files::Settings{};
        // The ENGLISH line in front moves every expected line number up by one, to 2 or 3.
        EXPECT_EQ(load("ENGLISH = 0;\n" + c.line + "\n"),
                  "satellit.ini : Zeile " +
                      std::to_string(c.line.find('\n') == std::string::npos ? 2 : 3) + " : " +
                      c.german)
            << c.line;
        // The load above left the language at German; without this reset the next case's first
        // load could not count on English messages.
        s.settings = files::Settings{};
    }
}

TEST_F(SettingsFile, AnErrorBeforeTheEnglishLineIsReportedInEnglish) {
    EXPECT_EQ(load("# station\n\nHEIGHT = x;\nENGLISH = 0;\n"),
              "satellit.ini : line  3 : Bad HEIGHT!!!");
}

TEST_F(SettingsFile, PassCommandsKeepTheirCaseAndTheirQuotedWords) {
    // The first key is in small letters and is still recognised, while the capitals and small
    // letters of its value must survive, unlike those of a call.
    ASSERT_EQ(load("CALL = DL0DA;\n"
                   "aos_command = /home/Op/bin/Record \"Pass Log\" -v;\n"
                   "LOS_COMMAND = stop-recorder;\n"
                   "PRE_AOS = 2;\n"),
              "");
    // Each word becomes one element. The quotes hold "Pass Log" together as a single word and are
    // themselves removed.
    EXPECT_EQ(s.settings.aosCommand,
              (std::vector<std::string>{"/home/Op/bin/Record", "Pass Log", "-v"}));
    EXPECT_EQ(s.settings.losCommand, std::vector<std::string>{"stop-recorder"});
    EXPECT_EQ(s.settings.preAosMinutes, 2);
}

TEST_F(SettingsFile, EveryPhysicalLineIsCounted) {
    EXPECT_EQ(load("# one\n\n   \nSEQUENCE\nAO-7\nEND\nQTH\nA, 1, 2;\nEND\nAOS = x;\n"),
              "satellit.ini : line  10 : Bad AOS!!!");
}

struct ValueCase {
    std::string line;
    // Takes the whole state, because a key may act on the settings, the observers, the prediction
    // step or the math functions.
    std::function<bool(const testing_files::ReaderState&)> holds;
    // Printed when the case fails, as a predicate alone would not tell which row it was.
    const char* what;
};

TEST_F(SettingsFile, ValuesAreConvertedAsWritten) {
    // Several conversions are easy to break. Hours are cut toward zero, so 1.9 gives 1/24 day and
    // -1.9 gives -1/24, not -2/24. POINTS is held within 25 to 255. A switch looks only at the low
    // byte, so 256 is off while 2 is on. A decimal comma counts as a point in LATITUDE and
    // ELEMENTALTER, and the equals sign may be missing or doubled.
    const ValueCase cases[] = {
        {"TIME = 1.9;",
         [](auto& t) { return t.settings.timeShiftDays == 1.0L / 24 && !t.settings.timeShiftAuto; },
         "1.9 h"},
        {"TIME = AUTO;",
         [](auto& t) { return t.settings.timeShiftAuto && t.settings.timeShiftDays == 0; }, "auto"},
        {"zeit=auto;", [](auto& t) { return t.settings.timeShiftAuto; }, "auto, German key"},
        {"TIME = AUTO;\nTIME = -2;",
         [](auto& t) {
             // A number must also switch the automatic shift off again, not just store its value.
             return !t.settings.timeShiftAuto && t.settings.timeShiftDays == -2.0L / 24;
         },
         "the last line wins"},
        {"TIME = 3;\nTIME = AUTO;",
         [](auto& t) { return t.settings.timeShiftAuto && t.settings.timeShiftDays == 0; },
         "auto after a number"},
        {"TIME = -1.9;", [](auto& t) { return t.settings.timeShiftDays == -1.0L / 24; }, "-1.9"},
        {"TIME = 12;", [](auto& t) { return t.settings.timeShiftDays == 12.0L / 24; }, "12 h"},
        {"ZEIT = -12;", [](auto& t) { return t.settings.timeShiftDays == -12.0L / 24; }, "-12"},
        {"POINTS = 10;", [](auto& t) { return t.settings.footprintPoints == 25; }, "raised"},
        {"POINTS = 1000;", [](auto& t) { return t.settings.footprintPoints == 255; }, "cut"},
        {"PUNKTE = 100;", [](auto& t) { return t.settings.footprintPoints == 100; }, "kept"},
        {"AOS = 256;", [](auto& t) { return !t.settings.aosOn; }, "low byte 0"},
        {"AOS = 2;", [](auto& t) { return t.settings.aosOn; }, "2 is on"},
        {"SOUND = 0;", [](auto& t) { return !t.settings.soundOn; }, "sound off"},
        {"ELEMENT_AGE = 14;", [](auto& t) { return t.settings.elementAgeDays == 14; }, "age"},
        {"ELEMENTALTER = 2,5;", [](auto& t) { return t.settings.elementAgeDays == 2.5L; }, "Alter"},
        {"ELEMENT_AGE = 0;", [](auto& t) { return t.settings.elementAgeDays == 0; }, "age off"},
        {"LATITUDE = 51,5;", [](auto& t) { return t.observers[1].latitude == 51.5L; }, "comma"},
        {"HEIGHT=120;", [](auto& t) { return t.observers[1].altitude == 120; }, "no blanks"},
        {"HEIGHT 120;", [](auto& t) { return t.observers[1].altitude == 120; }, "no ="},
        {"  height ==  120; rest", [](auto& t) { return t.observers[1].altitude == 120; },
         "lower case, =="},
        {"HEIGHT = 1.2e3;", [](auto& t) { return t.observers[1].altitude == 1200; }, "exp"},
        {"INCREMENT = 30;",
         [](auto& t) {
             // One key fills two fields in different units: 30 seconds stay 30 in the settings and
             // become 30 / 60 = 0.5 minutes for the prediction.
             return t.settings.incrementSeconds == 30 && t.prediction.incrementMinutes == 0.5L;
         },
         "increment"},
        {"DOPPLER2 = 145.825;",
         [](auto& t) { return t.settings.dopplerFrequencyMHz[1] == 145.825L; }, "doppler"},
        {"CALL = dk0xyz/p portable;", [](auto& t) { return t.settings.call == "DK0XYZ/P PORT"; },
         "cut to 13"},
        {"CALL = DL0ABC", [](auto& t) { return t.settings.call == "DL0ABC       "; },
         "blanks kept"},
        {"UNKNOWN = x;\nFOO", [](auto& t) { return t.settings.call.empty(); }, "unknown key"},
        {"HEIGHT = 10;\nHEIGHT = 20;", [](auto& t) { return t.observers[1].altitude == 20; },
         "last wins"},
        {"COPRO387 = 1;", [](auto& t) { return t.settings.copro387 && t.math.sine; }, "copro"},
        {"ENGLISH = 0;", [](auto& t) { return !t.settings.english; }, "german"},
        {"CALL = X;", [](auto& t) { return t.math.model == orbit::OrbitModel::Kepler; },
         "Kepler by default"},
        {"MODEL = sgp4;",
         [](auto& t) {
             // The model has to arrive both in the settings and in the math functions, which are
             // chosen from it after reading.
             return t.settings.orbitModel == orbit::OrbitModel::Sgp4 &&
                    t.math.model == orbit::OrbitModel::Sgp4;
         },
         "sgp4"},
        {"MODEL = SGP4;\nMODEL = Kepler;",
         [](auto& t) { return t.math.model == orbit::OrbitModel::Kepler; }, "kepler"},
    };
    for (const auto& c : cases) {
        // Settings and observers are both cleared, since several rows expect the same value: a
        // height of 120 left by one row would let the next pass without being read.
        s.settings = files::Settings{};
        s.observers = {};
        // Stops at the first load that fails, because the predicate would then look at a
        // half-filled state.
        ASSERT_EQ(load(c.line + "\n"), "") << c.what;
        EXPECT_TRUE(c.holds(s)) << c.what;
    }
}

TEST_F(SettingsFile, LocatorWinsOverCoordinatesInAnyOrder) {
    // The same three lines in both orders, so the result cannot depend on which key is read last.
    for (const std::string text : {"LONGITUDE = 5;\nLATITUDE = 5;\nLOCATOR = jo51mm;\n",
                                   "LOCATOR = JO51MM;\nLONGITUDE = 5;\nLATITUDE = 5;\n"}) {
        ASSERT_EQ(load(text), "");
        EXPECT_EQ(s.settings.locator, "JO51MM");
        // The locator stands for the south-west corner of its field, not the centre. J gives 9 *
        // 20 - 180 = 0, the 5 adds 10 and M adds 12 / 12 = 1, making 11 degrees; in latitude 50 +
        // 1 + 12 / 24 makes 51.5.
        EXPECT_EQ(s.observers[1].longitude, 11.0L);
        EXPECT_EQ(s.observers[1].latitude, 51.5L);
    }
}

TEST_F(SettingsFile, LocatorWithoutSemicolonIsCutToSix) {
    // A missing semicolon is accepted for a locator, while the number keys treat it as an error.
    ASSERT_EQ(load("LOCATOR = JO51MM\n"), "");
    EXPECT_EQ(s.settings.locator, "JO51MM");
}

TEST_F(SettingsFile, CoordinatesGiveTheLocator) {
    ASSERT_EQ(load("LONGITUDE = 13.4;\nLATITUDE = 52.52;\nHEIGHT = 34;\n"), "");
    // Longitude: 193.4 holds 9 twenties (J), the remaining 13.4 holds 6 twos, and 1.4 * 12 = 16.8
    // gives Q. Latitude: 142.52 gives O and 2, and 0.52 * 24 = 12.48 gives M.
    EXPECT_EQ(s.settings.locator, "JO62QM");
    EXPECT_EQ(s.settings.locator2, "JO62QM");
    // The copy for the second station includes the height, not only the position.
    EXPECT_EQ(s.observers[2].altitude, 34);
    EXPECT_EQ(s.observers[2].longitude, 13.4L);
}

TEST_F(SettingsFile, SecondStationFromItsLocator) {
    ASSERT_EQ(load("LOCATOR = JO51MM;\nHEIGHT = 300;\nLOCATOR2 = FN31PR;\n"), "");
    EXPECT_EQ(s.settings.locator2, "FN31PR");
    // F and 3 give -80 + 6 = -74 degrees, and P, the letter numbered 15 from A = 0, adds 15
    // twelfths. The latitude below follows the same way with R = 17 in steps of 1/24 degree.
    EXPECT_NEAR(double(s.observers[2].longitude), -74.0 + 15.0 / 12, 1e-12);
    EXPECT_NEAR(double(s.observers[2].latitude), 41.0 + 17.0 / 24, 1e-12);
    // HEIGHT belongs to the first station only; a second station made from its own locator starts
    // at 0.
    EXPECT_EQ(s.observers[2].altitude, 0);
    EXPECT_EQ(s.observers[1].altitude, 300);
}

TEST_F(SettingsFile, SequenceBlockKeepsThirtyTwoAndReadsKeysAfterwards) {
    std::string text = "SEQUENCE\n";
    // Eight names more than the list keeps. SAT-33 to SAT-40 are dropped without an error but must
    // still be read past, or the AOS line after END would not be seen as a key.
    for (int i = 1; i <= 40; ++i) text += "SAT-" + std::to_string(i) + "\n";
    text += "END\nAOS = 1;\n";
    ASSERT_EQ(load(text), "");
    // Must hold before front() and back() are called, which need a list that is not empty.
    ASSERT_EQ(s.settings.sequenceList.size(), 32u);
    EXPECT_EQ(s.settings.sequenceList.front(), "SAT-1");
    EXPECT_EQ(s.settings.sequenceList.back(), "SAT-32");
    EXPECT_TRUE(s.settings.aosOn);
}

TEST_F(SettingsFile, NameBlocksTakeFirstWordsAndAppend) {
    // Names are the first word of a line, put in capitals and cut to 11 characters; comments,
    // empty lines and text after the opening keyword are ignored. FOLGE and ORDER fill the same
    // list, and a second block of either kind adds to what is there.
    ASSERT_EQ(load("SEQUENCE rest ignored\n# comment\n\n  ao-07 is old\nVERYLONGNAME123 x\n"
                   "END\nFOLGE\nISS\nEND\nORDER\nAO-10\nEND\nSEQUENCE\nNOAA\nend\n"),
              "");
    EXPECT_EQ(s.settings.sequenceList, (std::vector<std::string>{"AO-07", "VERYLONGNAM", "NOAA"}));
    EXPECT_EQ(s.settings.orderList, (std::vector<std::string>{"ISS", "AO-10"}));
}

TEST_F(SettingsFile, ABlockEndsOnlyAtAFirstWordEnd) {
    // Both place names contain the letters "end", which must not close the block; the indented END
    // must.
    ASSERT_EQ(load("QTH\nWendelstein, 12.01, 47.70;\nRendsburg, 9.67, 54.30;\n  END\nAOS = 1;\n"),
              "");
    ASSERT_EQ(s.settings.qthList.size(), 2u);
    EXPECT_EQ(s.settings.qthList[1].name, "RENDSBURG");
    EXPECT_TRUE(s.settings.aosOn);
    // WEEKEND and ENDURANCE end or begin with the closing word and are still names. END closes the
    // block with a semicolon and text behind it, and the German ENDE closes it as well.
    ASSERT_EQ(
        load("SEQUENCE\nWEEKEND\nENDURANCE\nEND; of the list\nORDER\nAO-10\nENDE\nAOS = 0;\n"), "");
    EXPECT_EQ(s.settings.sequenceList, (std::vector<std::string>{"WEEKEND", "ENDURANCE"}));
    EXPECT_EQ(s.settings.orderList, (std::vector<std::string>{"AO-10"}));
    EXPECT_FALSE(s.settings.aosOn);
}

struct LineFormCase {
    const char* name;
    std::string content;
};

TEST_F(SettingsFile, LineEndsByteOrderMarkAndTabs) {
    // The same station in four forms. A lone carriage return must end a line, the three bytes of
    // the UTF-8 byte order mark must not become part of the first key, and tabs must work wherever
    // blanks do.
    const LineFormCase cases[] = {
        {"CrOnly", "CALL = DL1XYZ;\rHEIGHT = 120;\rLONGITUDE = 8.5;\rLATITUDE = 49.5;\r"},
        {"CrLf", "CALL = DL1XYZ;\r\nHEIGHT = 120;\r\nLONGITUDE = 8.5;\r\nLATITUDE = 49.5;\r\n"},
        {"ByteOrderMark",
         "\xef\xbb\xbf"
         "CALL = DL1XYZ;\nHEIGHT = 120;\nLONGITUDE = 8.5;\nLATITUDE = 49.5;\n"},
        {"TabIndentedKeys",
         "\tCALL\t=\tDL1XYZ;\n\tHEIGHT = 120;\nLONGITUDE\t8.5;\n\t\tLATITUDE=49.5;\n"},
    };
    for (const auto& c : cases) {
        s.settings = {};
        ASSERT_EQ(load(c.content), "") << c.name;
        EXPECT_EQ(s.settings.call, "DL1XYZ") << c.name;
        EXPECT_EQ(s.observers[1].altitude, 120) << c.name;
        // The locator is worked out from both coordinates, so this one comparison shows that the
        // last two lines were read: 8.5 and 49.5 degrees give JN49GM.
        EXPECT_EQ(s.settings.locator, "JN49GM") << c.name;
    }
}

struct RangeCase {
    const char* line;
    // The complete line including the file name, as load() returns it.
    const char* fatal;  // "" when accepted
};

TEST_F(SettingsFile, ValuesNoStationCanHaveStopWithTheKeysMessage) {
    // The limits themselves are allowed: 90 degrees of latitude, 180 of longitude and a height of
    // 100000 pass, and the next values beyond them stop. Places in a QTH block obey the same
    // limits but report the block's own message.
    const RangeCase cases[] = {
        {"LATITUDE = 95;", "satellit.ini : line  1 : Bad LATITUDE!!!"},
        {"LATITUDE = 1e300;", "satellit.ini : line  1 : Bad LATITUDE!!!"},
        {"LATITUDE = -90.5;", "satellit.ini : line  1 : Bad LATITUDE!!!"},
        {"LATITUDE = -90;", ""},
        {"LATITUDE = 90;", ""},
        {"LONGITUDE = 180.01;", "satellit.ini : line  1 : Bad LONGITUDE!!!"},
        {"LONGITUDE = -1e300;", "satellit.ini : line  1 : Bad LONGITUDE!!!"},
        {"LONGITUDE = -180;", ""},
        {"HEIGHT = 1e4000;", "satellit.ini : line  1 : Bad HEIGHT!!!"},
        {"HEIGHT = 100001;", "satellit.ini : line  1 : Bad HEIGHT!!!"},
        {"HEIGHT = 100000;", ""},
        {"QTH\nX, 181, 1;\nEND", "satellit.ini : line  2 : observer longitude"},
        {"QTH\nX, 1, -91;\nEND", "satellit.ini : line  2 : observer latitude"},
    };
    for (const auto& c : cases) EXPECT_EQ(load(std::string(c.line) + "\n"), c.fatal) << c.line;
    s.settings.english = true;
    ASSERT_EQ(load("ENGLISH = 0;\nLATITUDE = 91;\n"), "satellit.ini : Zeile 2 : Breite falsch!!!");
    // The load before has set German; starting from English again makes the ENGLISH = 0 line
    // responsible for the German message.
    s.settings.english = true;
    ASSERT_EQ(load("ENGLISH = 0;\nLONGITUDE = 200;\n"),
              "satellit.ini : Zeile 2 : " + std::string("Länge falsch!!!"_cp));
}

TEST_F(SettingsFile, BlockOpenAtEndOfFileKeepsItsEntries) {
    // Neither an END nor a final line break follows the last name, yet it is kept and no error is
    // raised.
    ASSERT_EQ(load("ORDER\nAO-07\nAO-10"), "");
    EXPECT_EQ(s.settings.orderList, (std::vector<std::string>{"AO-07", "AO-10"}));
}

TEST_F(SettingsFile, QthBlockReadsPlacesAndThenKeys) {
    // A line with # is skipped even when the sign comes after other characters, as in "x#". Only
    // the first two commas separate fields, so the 2,25 at the end is one number with a decimal
    // comma.
    ASSERT_EQ(load("QTH\n  Darmstadt, 8.65, 49.87;\n# Bonn, 7, 50;\nx#, 1, 1;\n\n"
                   "Somewhere with a very long name indeed, -1.5, 2,25;\nEND\nAOS = 1;\n"),
              "");
    ASSERT_EQ(s.settings.qthList.size(), 2u);
    EXPECT_EQ(s.settings.qthList[0].name, "DARMSTADT");
    // Places are stored as float, so the expected values are float literals compared with a small
    // tolerance.
    EXPECT_FLOAT_EQ(s.settings.qthList[0].longitudeDeg, 8.65f);
    EXPECT_FLOAT_EQ(s.settings.qthList[0].latitudeDeg, 49.87f);
    // Place names are cut to 25 characters, blanks included.
    EXPECT_EQ(s.settings.qthList[1].name, "SOMEWHERE WITH A VERY LON");
    EXPECT_FLOAT_EQ(s.settings.qthList[1].longitudeDeg, -1.5f);
    EXPECT_FLOAT_EQ(s.settings.qthList[1].latitudeDeg, 2.25f);
    EXPECT_TRUE(s.settings.aosOn);
}

TEST_F(SettingsFile, QthBlockKeepsThirtyTwoPlacesAndASecondBlockStartsAfresh) {
    std::string text = "QTH\n";
    // Writes P0 to P39, again eight more than are kept.
    for (int i = 0; i < 40; ++i) text += "P" + std::to_string(i) + ", 1, 2;\n";
    text += "END\n";
    ASSERT_EQ(load(text), "");
    EXPECT_EQ(s.settings.qthList.size(), 32u);
    // The new block replaces the 32 places already read from the same file, whereas repeated name
    // blocks are joined.
    ASSERT_EQ(load(text + "QTH\nONE, 3, 4;\nEND\n"), "");
    ASSERT_EQ(s.settings.qthList.size(), 1u);
    EXPECT_EQ(s.settings.qthList[0].name, "ONE");
}

TEST_F(SettingsFile, CharactersBeyondColumnEightyAreDiscarded) {
    // The ";" stands in column 81, so the value takes in the blanks before it.
    const std::string height = "HEIGHT = 12";
    // The text is 11 characters long, so 69 blanks fill it up to column 80. With the semicolon cut
    // off, the line fails like any number without one.
    ASSERT_EQ(load(height + std::string(80 - height.size(), ' ') + ";\n"),
              "satellit.ini : line  1 : Bad HEIGHT!!!");
    // The call also loses its semicolon, but that is no error for this key; the 73 letters left
    // within the 80 columns are then cut to 13.
    ASSERT_EQ(load("CALL = " + std::string(100, 'x') + ";\n"), "");
    EXPECT_EQ(s.settings.call, std::string(13, 'X'));
}

// Calls the two functions directly, without a file. The state is needed only for its language
// setting.
TEST(ConfigError, FormsTheLineInEitherLanguage) {
    platform::HeadlessPlatform p;
    testing_files::ReaderState s{p};
    EXPECT_EQ(files::configErrorLine(s.settings.english, "satellit.ini", "Bad HEIGHT!!!", 7),
              "satellit.ini : line  7 : Bad HEIGHT!!!");
    s.settings.english = false;
    // The file name is passed through unchanged, and a number of three digits simply takes more
    // room.
    EXPECT_EQ(files::configErrorLine(s.settings.english, "OBSERVER.DAT", "observer height", 123),
              "OBSERVER.DAT : Zeile 123 : observer height");
    // configError does not return a line but throws it, so callers do not continue after it.
    EXPECT_THROW(files::configError(s.settings.english, "x", "y", 1), files::FatalError);
}

}  // namespace
