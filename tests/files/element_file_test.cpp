/*
 * Checks how ELEMENTE.DAT is read into the satellite catalogue, from single column fields up to
 * whole files. The fixture writes a text into a temporary folder, loads it and hands back the
 * fatal message, which is empty after a normal load, so a test looks at that text first and then
 * at the slots. Slot 0 holds the Sun and satellites start at slot 1. The plain TEST cases call the
 * parsing, checksum and number functions directly. Columns are counted from 1 and string indexes
 * from 0, so the check digit in column 69 is index 68.
 */
#include "files/element_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "element_lines.h"
#include "files/fatal_error.h"
#include "files/satellite_names.h"
#include "platform/headless_platform.h"
#include "tests/files/fatal_line.h"
#include "tests/files/reader_state.h"
#include "tests/files/temp_dir.h"
#include "textui/pass_text.h"

namespace {

// Real element sets of January 2018.
const std::string kIss =
    "ISS (ZARYA)\n"
    "1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992\n"
    "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614\n";
// This name is exactly 11 characters long, the width of a slot's name, so it is neither cut nor
// padded.
const std::string kNoaa15 =
    "NOAA 15 [B]\n"
    "1 25338U 98030A   18020.96742132  .00000016  00000-0  25641-4 0  9995\n"
    "2 25338  98.7766  37.2459 0009629 297.3801  62.6398 14.25835947 23784\n";
// The line is kept without a line end and is exactly 69 characters long; pair adds the name and
// the line ends.
const std::string kNoaa16Line1 =
    "1 26536U 00055A   18020.92784558 -.00000002  00000-0  22358-4 0  9998";
// The revolution number fills its five columns, so the digits run on from the mean motion:
// 14.13196332 in columns 53 to 63, 19015 in 64 to 68, then the check digit 2.
const std::string kNoaa16Line2 =
    "2 26536  98.8333  96.1673 0011448  66.9286 293.3092 14.13196332190152";

using files_test::checkDigit;
using files_test::patched;

std::string pair(const std::string& name, const std::string& l1, const std::string& l2) {
    return name + "\n" + l1 + "\n" + l2 + "\n";
}

// Members are built in the order of their declaration, so the folder exists before the first load
// and p before s, which takes it as its initializer. gtest makes a new fixture for each test, so
// no setting or loaded set is carried from one test to the next.
class ElementFile : public ::testing::Test {
  protected:
    // Replaces ELEMENTE.DAT and reads it into the same catalogue, so a test may call it several
    // times. A load starts the catalogue afresh and does not add to it, as the counts after
    // repeated loads show.
    std::string load(const std::string& content) {
        dir.write("ELEMENTE.DAT", content);
        return testing_files::fatalLineOf(
            [&] { files::loadElementFile(s.kit, s.settings, s.catalog); });
    }
    // Satellites have the numbers 1 to count(); index 0 is valid even when count() is 0.
    const orbit::ElementSet& slot(int n) const { return s.catalog[n]; }

    testing_files::TempDir dir;
    platform::HeadlessPlatform p;
    testing_files::ReaderState s{p};
};

// The count leaves out the Sun, so it is 0 although slot 0 is filled. The epoch is day
// 79.638194444 of 1989 counted from 1978: eleven years of 365 days are 4015, the leap days of
// 1980, 1984 and 1988 make 4018, and the sum is 4097.638194444.
TEST_F(ElementFile, OnlyEndGivesTheSunAlone) {
    ASSERT_EQ(load("END\n"), "");
    EXPECT_EQ(s.catalog.count(), 0);
    EXPECT_EQ(slot(0).name, "SUN        ");
    EXPECT_NEAR(double(slot(0).epoch), 4097.638194444, 1e-9);
    // The year is kept as years since 1900. The Sun's slot has the full year in epochRev, where a
    // satellite has its revolution number.
    EXPECT_EQ(slot(0).epochYear, 89);
    EXPECT_EQ(slot(0).epochRev, 1989);
    EXPECT_EQ(slot(0).meanMotion, 0.002737909256L);
}

// An END line is not needed, because the end of the file closes the catalogue too, and a file of
// no bytes is complete with no satellites.
TEST_F(ElementFile, EmptyFileAndFileWithoutEndAreComplete) {
    ASSERT_EQ(load(""), "");
    EXPECT_EQ(s.catalog.count(), 0);
    ASSERT_EQ(load(kIss), "");
    EXPECT_EQ(s.catalog.count(), 1);
}

TEST_F(ElementFile, MissingFileStopsInTheLanguageInForce) {
    // The catch blocks below look at the text only when something is thrown, so the throw itself
    // is asserted first.
    EXPECT_THROW(files::loadElementFile(s.kit, s.settings, s.catalog), files::FatalError);
    try {
        files::loadElementFile(s.kit, s.settings, s.catalog);
    } catch (const files::FatalError& e) {
        EXPECT_EQ(e.line(), "elemente.dat : line  0 : elemente.dat not found!!!");
    }
    s.settings.english = false;
    try {
        files::loadElementFile(s.kit, s.settings, s.catalog);
    } catch (const files::FatalError& e) {
        EXPECT_EQ(e.line(), "elemente.dat : Zeile 0 : elemente.dat nicht gefunden!!!");
    }
}

TEST_F(ElementFile, TwoLineEntriesAreParsedColumnByColumn) {
    ASSERT_EQ(load(kIss + kNoaa15 + "END\n"), "");
    ASSERT_EQ(s.catalog.count(), 2);
    const orbit::ElementSet& iss = slot(1);
    EXPECT_EQ(iss.name, "ISS (ZARYA)");
    EXPECT_EQ(iss.catalogNumber, 25544);
    // Year 18 lies below 57 and becomes 118. From 1978 that is 40 years of 365 days and 10 leap
    // days, 14610 in all, and day 20.89808844 brings the epoch to 14630.89808844.
    EXPECT_EQ(iss.epochYear, 118);
    EXPECT_NEAR(double(iss.epoch), 14630.89808844, 1e-9);  // 2018 January 20.898
    EXPECT_NEAR(double(iss.decayRate), 0.00002078, 1e-15);
    EXPECT_NEAR(double(iss.inclination), 51.6424, 1e-12);
    EXPECT_NEAR(double(iss.raan), 32.9776, 1e-12);
    // The columns hold 0003646 with the decimal point implied in front of the first digit.
    EXPECT_NEAR(double(iss.eccentricity), 0.0003646, 1e-15);
    EXPECT_NEAR(double(iss.argPerigee), 28.7227, 1e-12);
    EXPECT_NEAR(double(iss.meanAnomaly), 39.5332, 1e-12);
    EXPECT_NEAR(double(iss.meanMotion), 15.54190080, 1e-12);
    // Columns 64 to 68 read 9561; the 4 after them is the check digit and must not be taken into
    // the number.
    EXPECT_EQ(iss.epochRev, 9561);
    EXPECT_EQ(textui::aosText(iss.pass), "*****");
    EXPECT_EQ(slot(2).name, "NOAA 15 [B]");
}

// A slot's name is put in capitals and brought to exactly 11 characters, by cutting or by adding
// blanks. Two of the three entries have the same two lines, so equal catalogue numbers are not
// merged.
TEST_F(ElementFile, NamesAreCutAndPadded) {
    ASSERT_EQ(load(pair("noaa 16 long name here", kNoaa16Line1, kNoaa16Line2) +
                   pair("ISS", kNoaa16Line1, kNoaa16Line2) + kNoaa15),
              "");
    ASSERT_EQ(s.catalog.count(), 3);
    EXPECT_EQ(slot(1).name, "NOAA 16 LON");
    EXPECT_EQ(slot(2).name, "ISS        ");
    EXPECT_EQ(slot(3).name, "NOAA 15 [B]");
}

TEST_F(ElementFile, ProgressShowsNameAndCountOnRowEight) {
    // The row is filled with x first to show which columns are written: 1 to 11 keep their x, the
    // name takes 12 to 22, the count 23 to 27, and the remaining 53 are blanked.
    for (int c = 1; c <= 80; ++c) p.screen().at(c, 8).ch = 'x';
    ASSERT_EQ(load(kIss + kNoaa15), "");
    EXPECT_EQ(p.rowText(8), std::string(11, 'x') + "NOAA 15 [B]    2" + std::string(80 - 27, ' '));
}

// There is no line above the pair to take a name from; the set is kept all the same, under 11
// blanks.
TEST_F(ElementFile, PairAtTheVeryStartHasAnEmptyName) {
    ASSERT_EQ(load(kNoaa16Line1 + "\n" + kNoaa16Line2 + "\n"), "");
    ASSERT_EQ(s.catalog.count(), 1);
    EXPECT_EQ(slot(1).name, std::string(11, ' '));
}

struct EpochYearCase {
    std::string yearText;
    long double epochYear;
};

// Two-digit years from 57 on belong to the 1900s and those below to the 2000s. The table has both
// sides of the step, 57 giving 57 and 56 giving 156.
TEST_F(ElementFile, CenturyRuleOfTheTwoDigitYear) {
    const EpochYearCase cases[] = {{"02", 102}, {"57", 57}, {"56", 156}, {"99", 99}};
    for (const auto& c : cases) {
        orbit::ElementSet e;
        files::parseTwoLineSet(patched(kNoaa16Line1, 19, c.yearText), kNoaa16Line2, e);
        EXPECT_EQ(e.epochYear, c.epochYear) << c.yearText;
    }
}

struct ModelFieldCase {
    std::string line1;
    long double bstar, meanMotionDdot;
    char classification;
    std::int32_t elementSetNumber;
};

// Real line 1s (ISS 2018; sets of the SGP4 verification file with signed and positive
// exponents, a negative second derivative and a classification other than U).
TEST(TwoLineFields, ModelFieldsInTheExponentFormRoundOnce) {
    // A field such as 38550-4 has its decimal point implied before the first digit and a power of
    // ten at its end, so it means 0.38550e-4, and -22358+4 means -2235.8. In the last row 1x844-3
    // contains a letter, and 6681-4 is one digit short, which puts its sign in column 59 instead
    // of 60; both fields read as 0 and not as part of a number.
    const ModelFieldCase cases[] = {
        {"1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992", 0.38550e-4L, 0,
         'U', 999},
        {"1 16925U 86065D   06151.67415771  .02550794 -30915-6  18784-3 0  4486", 0.18784e-3L,
         -0.30915e-6L, 'U', 448},
        {"1 23333U 94071A   94305.49999999 -.00172956  26967-3  10000-3 0    15", 0.10000e-3L,
         0.26967e-3L, 'U', 1},
        {"1 26536U 00055A   18020.92784558 -.00000002  00000-0 -22358+4 0  9998", -0.22358e4L, 0,
         'U', 999},
        {"1 88888S          80275.98708465  .00073094  13844-3  66816-4 0    87", 0.66816e-4L,
         0.13844e-3L, 'S', 8},
        {"1 88888U          80275.98708465  .00073094  1x844-3  6681-4  0    87", 0, 0, 'U', 8},
    };
    for (const auto& c : cases) {
        orbit::ElementSet e;
        // The two lines may belong to different satellites here, since the parser does not compare
        // their numbers; that is left to checkTwoLineSet.
        files::parseTwoLineSet(c.line1, kNoaa16Line2, e);
        // Exact equality with the literal demands that digits and power of ten become a long
        // double in one rounding. Reading the digits first and scaling them afterwards could
        // differ in the last bit.
        EXPECT_EQ(e.bstar, c.bstar) << c.line1;
        EXPECT_EQ(e.meanMotionDdot, c.meanMotionDdot) << c.line1;
        EXPECT_EQ(e.classification, c.classification) << c.line1;
        // Only columns 65 to 68 count: the 9992 at the end of the first line is set 999 and check
        // digit 2.
        EXPECT_EQ(e.elementSetNumber, c.elementSetNumber) << c.line1;
    }
    // None of the keywords used in these tests sets these two fields, so a keyword entry has what
    // a new ElementSet starts with.
    orbit::ElementSet keywordDefault;
    EXPECT_EQ(keywordDefault.bstar, 0);
    EXPECT_EQ(keywordDefault.classification, 'U');
}

// Day 1 of 1978 is 1, not 0. For day 123.5 of 1995, 17 years of 365 days are 6205, the leap days
// of 1980, 1984, 1988 and 1992 make 6209, and the sum is 6332.5.
TEST(EpochFromYearDay, CountsFrom1978) {
    EXPECT_NEAR(double(files::epochFromYearDay(95, 123.5L)), 6332.5, 1e-12);
    EXPECT_NEAR(double(files::epochFromYearDay(78, 1)), 1.0, 1e-12);
    EXPECT_NEAR(double(files::epochFromYearDay(89, 79.638194444L)), 4097.638194444, 1e-9);
}

// The field starts at column first, counted from 1. A text with a decimal point has a real value
// but reads as 0 when taken as an integer.
struct FieldCase {
    std::string line;
    int first, width;
    long double real;
    long long integer;
};

TEST(TwoLineFields, BlanksReadAsZerosAndErrorsAsZero) {
    // A blank inside a field counts as the digit 0, so 2 5 4 gives 20504, but columns beyond the
    // end of the line add nothing: 12 read ten columns wide stays 12. Letters, a field that begins
    // beyond the line and an empty line give 0 without an error.
    const FieldCase cases[] = {
        {"x .00012345", 2, 10, 0.00012345L, 0},
        {"x-.00012345", 2, 10, -0.00012345L, 0},
        {"x 0012345", 3, 7, 12345, 12345},
        {"1 25544U", 3, 5, 25544, 25544},
        {"1 99999U", 3, 5, 99999, 99999},
        {"1 2 5 4", 3, 5, 20504, 20504},
        {"abc", 1, 3, 0, 0},
        {"short", 10, 5, 0, 0},
        {"", 1, 5, 0, 0},
        {"12", 1, 10, 12, 12},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(double(files::fieldReal(c.line, c.first, c.width)), double(c.real), 1e-15)
            << c.line;
        EXPECT_EQ(files::fieldInteger(c.line, c.first, c.width), c.integer) << c.line;
    }
}

TEST(TwoLineChecksum, DigitsAndMinusSignsCount) {
    platform::HeadlessPlatform p;
    testing_files::ReaderState s{p};
    EXPECT_TRUE(files::lineChecksumOk(s.settings, kNoaa16Line1));
    EXPECT_TRUE(files::lineChecksumOk(s.settings, kNoaa16Line2));
    std::string wrong = kNoaa16Line1;
    // Moves the check digit on by one, with 9 going to 0, so that column 69 still has a single
    // digit but no longer fits the sum.
    wrong[68] = wrong[68] == '9' ? '0' : char(wrong[68] + 1);
    EXPECT_FALSE(files::lineChecksumOk(s.settings, wrong));
    // Cut to 68 characters the line has no check digit to compare with, and that counts as a
    // failure.
    EXPECT_FALSE(files::lineChecksumOk(s.settings, kNoaa16Line1.substr(0, 68)));
    // With the checksum off the function accepts even an empty line, so a true result then says
    // nothing about the form of the line.
    s.settings.checksumOn = false;
    EXPECT_TRUE(files::lineChecksumOk(s.settings, wrong));
    EXPECT_TRUE(files::lineChecksumOk(s.settings, ""));
}

struct PairCase {
    std::string line1, line2;
    bool checksumOn;
    bool valid;
    const char* what;
};

TEST(CheckTwoLineSet, AllRulesMustHold) {
    platform::HeadlessPlatform p;
    testing_files::ReaderState s{p};
    const std::string l1 = kNoaa16Line1, l2 = kNoaa16Line2;
    std::string badDigit = l1;
    badDigit[68] = badDigit[68] == '9' ? '0' : char(badDigit[68] + 1);
    // A line changed by patched needs a check digit that fits again, or its row would fail for
    // that reason and not for the one named. The rows with the checksum off show which rules
    // remain: the point in column 24 is still demanded, while a wrong or absent check digit is let
    // through.
    const PairCase cases[] = {
        {l1, l2, true, true, "real pair"},
        {badDigit, l2, true, false, "check digit"},
        {badDigit, l2, false, true, "check digit, checksum off"},
        {patched(l1, 24, "5"), l2, false, false, "no point in column 24"},
        {patched(l1, 35, "0"), l2, true, false, "no point in column 35"},
        {patched(l1, 3, "26537"), l2, true, false, "other catalogue number"},
        {patched(l1, 62, "  1"), l2, true, false, "columns 62-64"},
        {l2, l1, true, false, "lines swapped"},
        {l1, patched(l2, 12, "0"), true, false, "line 2 column 12"},
        {l1, patched(l2, 55, "0"), true, false, "line 2 column 55"},
        {l1, l2.substr(0, 68), true, false, "line 2 without check digit"},
        {l1, l2.substr(0, 68), false, true, "short line 2, checksum off"},
        {l1, patched(l2, 53, "00.00000000"), true, false, "mean motion 0"},
        {l1, patched(l2, 27, "-000001"), true, false, "negative eccentricity"},
        {"", "", false, false, "empty lines"},
    };
    for (const auto& c : cases) {
        s.settings.checksumOn = c.checksumOn;
        EXPECT_EQ(files::checkTwoLineSet(s.settings, c.line1, c.line2), c.valid) << c.what;
    }
}

// Each refused pair costs one tone of 1000 Hz and one message row, and the reading goes on with
// the next set. Rows 10 to 19 have room for ten messages, so the eleventh replaces that of BAD 1,
// while BAD 2 still stands in row 11.
TEST_F(ElementFile, RejectedPairsBeepAndShowAnErrorRowEach) {
    std::string bad = kNoaa16Line1;
    bad[68] = bad[68] == '9' ? '0' : char(bad[68] + 1);
    std::string text;
    for (int i = 1; i <= 11; ++i) text += pair("BAD " + std::to_string(i), bad, kNoaa16Line2);
    text += kIss;
    ASSERT_EQ(load(text), "");
    EXPECT_EQ(s.catalog.count(), 1);
    // The good set takes slot 1, so the refused ones before it leave no gaps.
    EXPECT_EQ(slot(1).catalogNumber, 25544);
    EXPECT_EQ(p.rowText(10, 2, 25), "BAD 11 checksum error    ");  // the 11th wraps to row 10
    EXPECT_EQ(p.rowText(11, 2, 25), "BAD 2 checksum error     ");
    EXPECT_EQ(p.rowText(19, 2, 25), "BAD 10 checksum error    ");
    int tones = 0;
    for (const auto& t : p.tones())
        if (t.frequencyHz == 1000) ++tones;
    EXPECT_EQ(tones, 11);
    EXPECT_GE(p.elapsedMs(), 1000 + 11 * 100);  // the pause to read the rows
}

// Without a user (a batch job from cron) the tones take no time: 5 000 refused sets cost
// only the one pause after the reading, not 500 seconds.
TEST(ElementFileUnattended, RefusedSetsCostNoTonePauses) {
    std::string bad = kNoaa16Line1;
    bad[68] = bad[68] == '9' ? '0' : char(bad[68] + 1);
    std::string text;
    for (int i = 1; i <= 5000; ++i) text += pair("BAD", bad, kNoaa16Line2);
    text += kIss;
    testing_files::TempDir dir;
    dir.write("ELEMENTE.DAT", text);
    platform::HeadlessPlatform p;
    platform::UnheardSpeaker nobody;
    // Only the fourth device is not p. Tones sent there take no time on p's clock, so elapsedMs
    // shows the pause alone.
    testing_files::ReaderState s{platform::Devices{p, p, p, nobody, p}};
    files::loadElementFile(s.kit, s.settings, s.catalog);
    EXPECT_EQ(s.catalog.count(), 1);
    EXPECT_EQ(p.elapsedMs(), 1000) << "the pause to read the rows, once";
}

// The message is only the last part of the fatal line; the tests put the file name and the line
// number in front of it.
struct KeywordErrorCase {
    std::string line;
    std::string message;
};

struct UnusableCase {
    const char* name;
    std::string line1, line2;
};

// A pair that passes the checksum and the column rules can still describe an orbit no satellite
// has. It is then dropped and the reading goes on, whereas a bad keyword value ends the load. The
// mean motion has to lie between 0.005 and 20 revolutions a day, and a decay rate larger than the
// mean motion is refused.
TEST_F(ElementFile, SetsWithUnusableValuesAreDroppedWithTheirOwnText) {
    const UnusableCase cases[] = {
        {"NeverSets", kNoaa16Line1, patched(kNoaa16Line2, 53, " 0.00000100")},
        {"BelowTheSphereOfInfluence", kNoaa16Line1, patched(kNoaa16Line2, 53, " 0.00499999")},
        {"InsideTheEarth", kNoaa16Line1, patched(kNoaa16Line2, 53, "20.00000001")},
        {"DecayFasterThanTheMotion", patched(kNoaa16Line1, 34, "9.99999999"),
         patched(kNoaa16Line2, 53, " 1.00270000")},
    };
    for (const auto& c : cases) {
        // Each load begins its messages at row 10 again, so the row read below belongs to this
        // case.
        ASSERT_EQ(load(pair("DROPPED", c.line1, c.line2) + kIss), "") << c.name;
        EXPECT_EQ(s.catalog.count(), 1) << c.name;
        EXPECT_EQ(p.rowText(10, 2, 24), "DROPPED unusable values ") << c.name;
    }
    s.settings.english = false;
    ASSERT_EQ(load(pair("DROPPED", kNoaa16Line1, patched(kNoaa16Line2, 53, " 0.00000100"))), "");
    EXPECT_EQ(p.rowText(10, 2, 26), "DROPPED Werte unbrauchbar ");
    // The slowest and the fastest usable mean motions are kept.
    s.settings.english = true;
    // Both limits belong to the usable range; one step of the last decimal place further,
    // 0.00499999 or 20.00000001, was refused above.
    ASSERT_EQ(load(pair("SLOW", kNoaa16Line1, patched(kNoaa16Line2, 53, " 0.00500000")) +
                   pair("FAST", kNoaa16Line1, patched(kNoaa16Line2, 53, "20.00000000"))),
              "");
    EXPECT_EQ(s.catalog.count(), 2);
}

TEST_F(ElementFile, KeywordValuesNoSatelliteCanHaveStopWithTheKeysMessage) {
    const KeywordErrorCase cases[] = {
        {"MEAN MOTION: 0.000001", "Mean motion falsch!!!"},
        {"MEAN MOTION: 0.0049", "Mean motion falsch!!!"},
        {"MEAN MOTION: 1e300", "Mean motion falsch!!!"},
        {"MEAN MOTION: 20.5", "Mean motion falsch!!!"},
        {"DECAY RATE: 1e300", "Decay rate falsch!!!"},
        {"DECAY RATE: -21", "Decay rate falsch!!!"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(load("# header\nSATELLITE: X\nMEAN MOTION: 1\n" + c.line + "\n"),
                  "elemente.dat : line  4 : " + c.message)
            << c.line;
    // Larger than the mean motion of its entry: named at the decay rate's line.
    EXPECT_EQ(load("SATELLITE: X\nDECAY RATE: 5\nMEAN MOTION: 2\nSATELLITE: Y\nMEAN MOTION: 1\n"),
              "elemente.dat : line  2 : Decay rate falsch!!!");
    // Equal size is still allowed, here a rate of -2 against a mean motion of 2. The two can be
    // compared only when both are known, because their lines may come in either order.
    ASSERT_EQ(load("SATELLITE: X\nDECAY RATE: -2\nMEAN MOTION: 2\n"), "");
}

// If a lone CR did not end a line, the whole text would be one line and no pair would be found in
// it.
TEST_F(ElementFile, CrOnlyLineEndsAndAMarkStillGiveTheSets) {
    std::string crOnly = kIss + kNoaa15;
    for (char& c : crOnly)
        if (c == '\n') c = '\r';
    ASSERT_EQ(load(crOnly), "");
    EXPECT_EQ(s.catalog.count(), 2);
    // These three bytes are the UTF-8 byte order mark. Left in place they would become part of the
    // name line.
    ASSERT_EQ(load("\xef\xbb\xbf" + kIss), "");
    ASSERT_EQ(s.catalog.count(), 1);
    EXPECT_EQ(slot(1).name, "ISS (ZARYA)");
}

// The setting frees only the check digit. Pair B has no point in column 24 and is refused as
// before, which leaves A as the single entry.
TEST_F(ElementFile, ChecksumOffAcceptsWrongDigitsButNotWrongStructure) {
    s.settings.checksumOn = false;
    std::string bad = kNoaa16Line1;
    bad[68] = bad[68] == '9' ? '0' : char(bad[68] + 1);
    ASSERT_EQ(load(pair("A", bad, kNoaa16Line2) +
                   pair("B", patched(kNoaa16Line1, 24, "1"), kNoaa16Line2)),
              "");
    ASSERT_EQ(s.catalog.count(), 1);
    EXPECT_EQ(slot(1).name, "A          ");
}

// END, End and ende stop the reading, but the line must have nothing else on it. A blank before or
// after the word makes it an ordinary line, so the set below it is read too and the count is 2.
TEST_F(ElementFile, EndLinesAreExact) {
    ASSERT_EQ(load(kIss + "End\n" + kNoaa15), "");
    EXPECT_EQ(s.catalog.count(), 1);
    ASSERT_EQ(load(kIss + "ende\n" + kNoaa15), "");
    EXPECT_EQ(s.catalog.count(), 1);
    ASSERT_EQ(load(kIss + " END\n" + kNoaa15), "");
    EXPECT_EQ(s.catalog.count(), 2);
    ASSERT_EQ(load(kIss + "END \n" + kNoaa15), "");
    EXPECT_EQ(s.catalog.count(), 2);
}

// All entries have the same two lines and differ only in their names, so the slots follow the
// order of the file and equal sets are kept apart.
TEST_F(ElementFile, TheCatalogueHoldsEverySetOfTheFile) {
    std::string text;
    for (int i = 1; i <= 20000; ++i)
        text += pair("SAT " + std::to_string(i), kNoaa16Line1, kNoaa16Line2);
    ASSERT_EQ(load(text), "");
    EXPECT_EQ(s.catalog.count(), 20000);
    EXPECT_EQ(slot(700).name, "SAT 700    ");
    EXPECT_EQ(slot(20000).name, "SAT 20000  ");
    // The name is shown at its own length here, so the five digits of the count follow directly
    // after the nine characters of SAT 20000 and two blanks remain.
    EXPECT_EQ(p.rowText(8, 12, 16), "SAT 2000020000  ") << "the count widens";
}

// The whole name stays with the entry; the screens show its 11-character form, which for a
// long name with a designation in parentheses is that designation.
TEST_F(ElementFile, LongNamesKeepTheirWholeTextAndShowTheirDesignation) {
    struct Case {
        std::string line, full, shown;
    };
    // A designation is taken only when the whole name is longer than 11 characters. It is the text
    // in the last pair of parentheses, and it must not be empty or too long for the field: STARS-C
    // has 15 characters there, so its name is cut after 11 instead. Trailing blanks do not belong
    // to the whole name, and small letters become capitals in both forms.
    const Case cases[] = {
        {"OSCAR 7 (AO-7)", "OSCAR 7 (AO-7)", "AO-7       "},
        {"jas-2 (fo-29)", "JAS-2 (FO-29)", "FO-29      "},
        {"NOAA 15 [B]", "NOAA 15 [B]", "NOAA 15 [B]"},
        {"ISS (ZARYA)", "ISS (ZARYA)", "ISS (ZARYA)"},  // fits: no designation taken
        {"FORMOSAT-3 FM4", "FORMOSAT-3 FM4", "FORMOSAT-3 "},
        {"SAUDISAT 1C (SO-50)   ", "SAUDISAT 1C (SO-50)", "SO-50      "},
        {"STARS-C (TOO LONG A NAME)", "STARS-C (TOO LONG A NAME)", "STARS-C (TO"},
        {"NO DESIGNATION ()", "NO DESIGNATION ()", "NO DESIGNAT"},
        {"FUNCUBE-1 (AO-73) (X)", "FUNCUBE-1 (AO-73) (X)", "X          "},  // the last pair
    };
    for (const Case& c : cases) {
        ASSERT_EQ(load(pair(c.line, kNoaa16Line1, kNoaa16Line2)), "") << c.line;
        EXPECT_EQ(slot(1).fullName, c.full) << c.line;
        EXPECT_EQ(slot(1).name, c.shown) << c.line;
        EXPECT_EQ(files::fullNameOf(slot(1)), c.full) << c.line;
    }
    // In the keyword form the name ends at the first blank, so AND MORE is dropped. The 16
    // characters left are still too many for the field, and the designation is shown.
    ASSERT_EQ(load("SATELLITE: FUNCUBE-1(AO-73) AND MORE\nMEAN MOTION: 1\n"), "");
    EXPECT_EQ(slot(1).fullName, "FUNCUBE-1(AO-73)");
    EXPECT_EQ(slot(1).name, "AO-73      ");
}

// Alpha-5 numbers: a letter for 10 to 33 (I and O left out), then four digits.
TEST(CatalogNumbers, TheAlpha5FormIsReadAndWrittenFromOneHundredThousand) {
    struct Case {
        std::string columns;
        std::int32_t number;
    };
    const Case cases[] = {
        {"00005", 5},      {"07530", 7530},   {"99999", 99999},  {"A0000", 100000},
        {"A0544", 100544}, {"H9999", 179999}, {"J0000", 180000}, {"N1234", 221234},
        {"P0001", 230001}, {"Z9999", 339999},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files::catalogNumberField("1 " + c.columns + "U"), c.number) << c.columns;
        EXPECT_EQ(files::catalogNumberValue(c.columns), c.number) << c.columns;
        EXPECT_EQ(files::catalogNumberColumns(c.number), c.columns) << c.number;
    }
    // A missing digit, a second letter, a letter among the digits or an empty text gives no value
    // at all, while catalogNumberField below answers such columns with 0.
    for (const char* bad : {"I0544", "O0544", "A054", "AA544", "A05X4", ""})
        EXPECT_FALSE(files::catalogNumberValue(bad)) << bad;
    EXPECT_EQ(files::catalogNumberField("1 I0544U"), 0) << "no Alpha-5 letter: not a number";
    // Beyond Z9999 the plain six digits are written, which no longer fit the five columns.
    EXPECT_EQ(files::catalogNumberColumns(340000), "340000");
}

// Both lines have to carry the changed number, since a pair whose numbers differ is refused.
TEST_F(ElementFile, AnAlpha5SetKeepsItsWholeNumber) {
    const std::string line1 = patched(kNoaa16Line1, 3, "A0544");
    const std::string line2 = patched(kNoaa16Line2, 3, "A0544");
    ASSERT_EQ(load(pair("ALPHA FIVE", line1, line2)), "");
    ASSERT_EQ(s.catalog.count(), 1);
    EXPECT_EQ(slot(1).catalogNumber, 100544);
}

// Two of the values have a decimal comma, 10,5 and 12,83, and the name has blanks in it.
const std::string kKeywordEntry =
    "SATELLITE: FUJI OSCAR 20\n"
    "CATALOG NUMBER: 20480\n"
    "EPOCH TIME: 95123.5\n"
    "ELEMENT SET: 123\n"
    "INCLINATION: 99.0\n"
    "RA OF NODE: 10,5\n"
    "ECCENTRICITY: 0.054\n"
    "ARG OF PERIGEE: 200.1\n"
    "MEAN ANOMALY: 150.2\n"
    "MEAN MOTION: 12,83\n"
    "DECAY RATE: -1.0E-07\n"
    "EPOCH REV: 25000\n";

TEST_F(ElementFile, KeywordEntriesFillTheirFields) {
    ASSERT_EQ(load("satellite: ao-07\nmean motion: 12.53\n" + kKeywordEntry + "END\n"), "");
    ASSERT_EQ(s.catalog.count(), 2);
    EXPECT_EQ(slot(1).name, "AO-07      ");
    const orbit::ElementSet& e = slot(2);
    // The name ends at the first blank, which leaves FUJI of FUJI OSCAR 20.
    EXPECT_EQ(e.name, "FUJI       ");
    EXPECT_EQ(e.catalogNumber, 20480);
    EXPECT_EQ(e.epochYear, 95);
    EXPECT_NEAR(double(e.epoch), 6332.5, 1e-12);
    EXPECT_NEAR(double(e.inclination), 99.0, 1e-12);
    EXPECT_NEAR(double(e.raan), 10.5, 1e-12);
    EXPECT_NEAR(double(e.eccentricity), 0.054, 1e-12);
    EXPECT_NEAR(double(e.argPerigee), 200.1, 1e-12);
    EXPECT_NEAR(double(e.meanAnomaly), 150.2, 1e-12);
    EXPECT_NEAR(double(e.meanMotion), 12.83, 1e-12);
    EXPECT_NEAR(double(e.decayRate), -1.0e-7, 1e-18);
    EXPECT_EQ(e.epochRev, 25000);
}

// The first two characters are the year and the rest is the day: 18020.5 is year 18, day 20.5. In
// xx1.5z neither part can be read, so both become 0 without an error, and the century rule turns
// year 0 into 100.
TEST_F(ElementFile, EpochTimeWithTheCenturyRuleAndUnreadableParts) {
    ASSERT_EQ(load("SATELLITE: A\nMEAN MOTION: 1\nEPOCH TIME:   18020.5\n"
                   "SATELLITE: B\nMEAN MOTION: 1\nEPOCH TIME: xx1.5z\n"),
              "");
    EXPECT_EQ(slot(1).epochYear, 118);
    EXPECT_NEAR(double(slot(1).epoch), files::epochFromYearDay(118, 20.5L), 1e-12);
    EXPECT_EQ(slot(2).epochYear, 100);
    EXPECT_NEAR(double(slot(2).epoch), files::epochFromYearDay(100, 0), 1e-12);
}

TEST_F(ElementFile, BadKeywordValuesStopWithTheKeysMessage) {
    // The bad line is the fourth of its file, after the header, the name and a valid mean motion.
    // An eccentricity has to be at least 0 and below 1, an empty value is an error and not 0, and
    // 1e99999 lies beyond the range of a long double.
    const KeywordErrorCase cases[] = {
        {"CATALOG NUMBER: 2x", "Katalognummer falsch!!!"},
        {"INCLINATION: a", "Inclination falsch!!!"},
        {"RA OF NODE: ", "RAAN falsch!!!"},
        {"ECCENTRICITY: 1.5", "Eccentricity falsch!!!"},
        {"ECCENTRICITY: -0.1", "Eccentricity falsch!!!"},
        {"ECCENTRICITY: 1", "Eccentricity falsch!!!"},
        {"ARG OF PERIGEE: 1;", "Arg of perigee falsch!!!"},
        {"MEAN ANOMALY: 1e99999", "Mean anomaly falsch!!!"},
        {"MEAN MOTION: 0", "Mean motion falsch!!!"},
        {"MEAN MOTION: -2", "Mean motion falsch!!!"},
        {"DECAY RATE: --1", "Decay rate falsch!!!"},
        {"EPOCH REV: x", "Epoch rev falsch!!!"},
        // Values the fields cannot hold: a revolution number of ten digits, a day of the
        // year beyond the two-line form's DDD.dddddddd.
        {"EPOCH REV: 1e30", "Epoch rev falsch!!!"},
        {"EPOCH REV: -1000000000", "Epoch rev falsch!!!"},
        {"EPOCH TIME: 181e4000", "Epoch time falsch!!!"},
        {"EPOCH TIME: 181000", "Epoch time falsch!!!"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(load("# header\nSATELLITE: X\nMEAN MOTION: 1\n" + c.line + "\n"),
                  "elemente.dat : line  4 : " + c.message)
            << c.line;
    }
    // A name of blanks is as bad as none. This message follows the language in force, while those
    // of the other keys are German even when English is set.
    EXPECT_EQ(load("SATELLITE:\n"), "elemente.dat : line  1 : Wrong satellite name!!!");
    s.settings.english = false;
    EXPECT_EQ(load("SATELLITE:   \n"), "elemente.dat : Zeile 1 : Satellitenname falsch!!!");
}

// A keyword line after a pair amends that pair, and the amended set is checked as a keyword
// entry is: a mean motion that puts the perigee of AO-91's ellipse inside the Earth is refused.
TEST_F(ElementFile, KeywordLinesAmendingAPairAreChecked) {
    const std::string ao91 =
        "AO-91\n"
        "1 43017U 17073E   18020.28504858  .00001036  00000-0  86507-4 0  9994\n"
        "2 43017  97.6978 317.6896 0261398  33.3164 328.4197 14.77849542  9264\n";
    // By Kepler's third law 16.5 revolutions a day give a semi-major axis near 6518 km. With an
    // eccentricity of 0.0261398 the perigee is then about 6347 km from the Earth's centre, less
    // than the equatorial radius of 6378 km. At 14.5 revolutions it is about 6918 km, so that
    // amendment is kept.
    EXPECT_EQ(load(ao91 + "MEAN MOTION: 16.5\n" + kIss),
              "elemente.dat : line  4 : Eccentricity falsch!!!");
    ASSERT_EQ(load(ao91 + "MEAN MOTION: 14.5\n" + kIss), "");
    EXPECT_EQ(slot(1).meanMotion, 14.5L) << "the amendment is kept";
    EXPECT_TRUE(files::satelliteElementsUsable(slot(1)));
}

TEST_F(ElementFile, KeywordEntryWithoutMeanMotionIsRefused) {
    EXPECT_EQ(load("\nSATELLITE: X\nINCLINATION: 1\nSATELLITE: Y\nMEAN MOTION: 1\n"),
              "elemente.dat : line  2 : Mean motion falsch!!!");
    EXPECT_EQ(load("SATELLITE: X\nINCLINATION: 1\n"),
              "elemente.dat : line  1 : Mean motion falsch!!!");
}

TEST_F(ElementFile, LineNumbersCountBothLinesOfAPair) {
    EXPECT_EQ(load(kIss + kNoaa15 + "SATELLITE: X\nINCLINATION: a\n"),
              "elemente.dat : line  8 : Inclination falsch!!!");
}

// No entry is open yet when these values come, and slot 0 is where they could end up, so the Sun's
// own values are compared.
TEST_F(ElementFile, KeywordLinesBeforeAnyEntryLeaveTheSunAlone) {
    ASSERT_EQ(load("INCLINATION: 5\nMEAN MOTION: 3\n" + kIss), "");
    EXPECT_EQ(slot(0).inclination, 23.4406L);
    EXPECT_EQ(slot(0).meanMotion, 0.002737909256L);
    EXPECT_EQ(s.catalog.count(), 1);
}

// The blank before the colon makes an unknown key of MEAN MOTION; taken for the real one, its 0
// would end the load.
TEST_F(ElementFile, UnknownAndBlankKeysAreIgnored) {
    ASSERT_EQ(load("SATELLITE: A\nMEAN MOTION : 0\nMEAN MOTION: 2\nFOO: x\n\n   \n"), "");
    EXPECT_EQ(slot(1).meanMotion, 2);
}

// Names are given without their padding. An empty marked list means that the marks are not checked
// for that row.
struct ListCase {
    std::vector<std::string> sequence, order;
    std::vector<std::string> namesAfter;  // slots 1..count
    std::vector<bool> marked;
};

TEST_F(ElementFile, SequenceMarksAndOrderMoves) {
    std::string text;
    const std::pair<const char*, int> sats[] = {
        {"AO-07", 7530}, {"AO-10", 14129}, {"AO-13", 19216}, {"ISS", 25544}, {"NOAA 15", 25338}};
    for (const auto& [name, number] : sats)
        text += "SATELLITE: " + std::string(name).substr(0, std::string(name).find(' ')) +
                "\nCATALOG NUMBER: " + std::to_string(number) + "\nMEAN MOTION: 1\n";
    // A pattern marks entries whose name begins with it, AO-1 giving AO-10 and AO-13, or whose
    // whole number it is, so 753 does not find 7530. Order item n exchanges the entry it finds
    // with the one in slot n: ISS changes places with AO-07, which then stands in slot 4, and
    // 07530 exchanges it with AO-10 in slot 2. An item that finds nothing still uses up its
    // position.
    const ListCase cases[] = {
        {{"AO-1"},
         {},
         {"AO-07", "AO-10", "AO-13", "ISS", "NOAA"},
         {false, true, true, false, false}},
        {{"25544", "753"},
         {},
         {"AO-07", "AO-10", "AO-13", "ISS", "NOAA"},
         {true, false, false, true, false}},
        {{}, {"AO-13", "AO-10"}, {"AO-13", "AO-10", "AO-07", "ISS", "NOAA"}, {}},
        {{}, {"25338"}, {"NOAA", "AO-10", "AO-13", "ISS", "AO-07"}, {}},
        // The five-digit form of the two-line and keyword files names the number.
        {{"07530"},
         {},
         {"AO-07", "AO-10", "AO-13", "ISS", "NOAA"},
         {true, false, false, false, false}},
        {{}, {"ISS", "07530"}, {"ISS", "AO-07", "AO-13", "AO-10", "NOAA"}, {}},
        {{"0753"},
         {},
         {"AO-07", "AO-10", "AO-13", "ISS", "NOAA"},
         {false, false, false, false, false}},
        {{}, {"ZZZ", "ISS"}, {"AO-07", "ISS", "AO-13", "AO-10", "NOAA"}, {}},
        {{""},
         {"", "ISS"},
         {"AO-07", "ISS", "AO-13", "AO-10", "NOAA"},
         {false, false, false, false, false}},
    };
    for (const auto& c : cases) {
        s.settings.sequenceList = c.sequence;
        s.settings.orderList = c.order;
        ASSERT_EQ(load(text), "");
        ASSERT_EQ(s.catalog.count(), 5);
        for (int i = 1; i <= 5; ++i) {
            std::string expected = c.namesAfter[std::size_t(i - 1)];
            expected.resize(11, ' ');
            EXPECT_EQ(slot(i).name, expected) << i;
            if (!c.marked.empty()) {
                EXPECT_EQ(slot(i).marked, c.marked[std::size_t(i - 1)]) << i;
            }
        }
    }
}

// B is the second item, but there is only one slot, so the exchange would reach beyond the
// catalogue.
TEST_F(ElementFile, OrderBeyondTheCountIsSkipped) {
    s.settings.orderList = {"A", "B", "C"};
    ASSERT_EQ(load("SATELLITE: B\nMEAN MOTION: 1\n"), "");
    EXPECT_EQ(slot(1).name, "B          ");
}

TEST_F(ElementFile, ReadsARealCatalogueWhole) {
    const std::string path = std::string(CELVISTA_FIXTURES_DIR) + "/elements-2018-01.tle";
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing fixture " << path;
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    // The first item is a whole name of more than 11 characters; it marks the entry although the
    // slot shows only FO-29.
    s.settings.sequenceList = {"JAS-2 (FO-29)", "AO-7"};
    ASSERT_EQ(load(text), "");
    EXPECT_EQ(s.catalog.count(), 979);
    EXPECT_EQ(slot(1).name, "FLOCK 2P-1 ");
    for (int i = 1; i <= 979; ++i) EXPECT_TRUE(files::satelliteElementsUsable(slot(i))) << i;
    EXPECT_EQ(slot(917).name, "FO-29      ");
    EXPECT_EQ(slot(917).fullName, "JAS-2 (FO-29)");
    EXPECT_EQ(slot(917).catalogNumber, 24278);
    EXPECT_TRUE(slot(917).marked);
    EXPECT_EQ(slot(90).name, "AO-7       ");
    EXPECT_TRUE(slot(90).marked);
    // The four are FO-29 from the first item and AO-7, AO-71 and AO-73 from the second.
    int marked = 0;
    for (int i = 1; i <= 979; ++i) marked += slot(i).marked;
    EXPECT_EQ(marked, 4) << "AO-7 also marks AO-71 and AO-73, as a pattern always did";
}

}  // namespace
