/*
 * Checks how a batch file turns into s.batch and the settings, and which fatal line a bad file
 * ends with. Each test writes a small file into a temporary directory, reads it through
 * app::readBatchFile and compares either the captured fatal line or the values left in the state.
 * The state lives as long as the test, so tests that read several files clear s.batch wherever an
 * earlier value could hide a result.
 */
#include "app/batch_file.h"

#include <gtest/gtest.h>

#include <string>

#include "app/start_program.h"
#include "platform/headless_platform.h"
#include "tests/files/fatal_line.h"
#include "tests/files/temp_dir.h"

namespace {

class BatchFileTest : public ::testing::Test {
  protected:
    // The modules are set up before a test body runs, so each test starts from an initialised
    // state and changes only what it needs.
    BatchFileTest() { app::initialiseModules(s); }

    // The fatal line of reading this batch file, or "" when it was read.
    std::string read(const std::string& content, const std::string& name = "JOB.INI") {
        // The file is written to the temporary directory but read by its bare name, which works
        // because that directory is the current one.
        dir.write(name, content);
        return testing_files::fatalLineOf([&] { app::readBatchFile(s, name); });
    }

    testing_files::TempDir dir;
    // Declared before s, which is constructed from it: members are built in declaration order and
    // destroyed in reverse.
    platform::HeadlessPlatform p;
    state::ProgramState s{p};
};

TEST_F(BatchFileTest, EveryKeyWithItsKindAndItsMessage) {
    struct Case {
        std::string line;
        std::string english, german;  // "" when the line is read
    };
    // English and German spellings of a key share one message, so SHORT_OUTPUT is reported as
    // KURZFORM and VISUAL as VISUELL. A blank before the semicolon spoils a number (60 ;) but not
    // an OUTFILE name. For INCREMENT the limit itself, 2831068800, is read and one more is
    // refused. An unknown key such as SATELLITES passes without a message, even with no semicolon.
    const Case cases[] = {
        {"SATELLITE = ;", "Satellite name expected/invalid!!!", "Satellitenname falsch/fehlend!!!"},
        {"SATELLIT =;", "Satellite name expected/invalid!!!", "Satellitenname falsch/fehlend!!!"},
        {"CATALOG = 25544.0;", "Satellite name expected/invalid!!!",
         "Satellitenname falsch/fehlend!!!"},
        {"KATALOG = 43 017;", "Satellite name expected/invalid!!!",
         "Satellitenname falsch/fehlend!!!"},
        {"OUTFILE = ;", "OUTFILE name expected/invalid!!!", "OUTFILE falsch/fehlend!!!"},
        {"OUTFILE = ../ETC;", "OUTFILE name expected/invalid!!!", "OUTFILE falsch/fehlend!!!"},
        {"OUTFILE = A/B;", "OUTFILE name expected/invalid!!!", "OUTFILE falsch/fehlend!!!"},
        {"OUTFILE = A\\B;", "OUTFILE name expected/invalid!!!", "OUTFILE falsch/fehlend!!!"},
        {"OUTFILE = NOAA.SAT;", "OUTFILE name expected/invalid!!!", "OUTFILE falsch/fehlend!!!"},
        {"OUTFILE = C:X;", "OUTFILE name expected/invalid!!!", "OUTFILE falsch/fehlend!!!"},
        {"OUTFILE = NO AA;", "OUTFILE name expected/invalid!!!", "OUTFILE falsch/fehlend!!!"},
        {"INCREMENT = 1 0;", "Bad INCREMENT!!!", "INCREMENT falsch!!!"},
        {"INCREMENT = 60 ;", "Bad INCREMENT!!!", "INCREMENT falsch!!!"},
        {"INCREMENT = 1e4000;", "Bad INCREMENT!!!", "INCREMENT falsch!!!"},
        {"INCREMENT = 2831068801;", "Bad INCREMENT!!!", "INCREMENT falsch!!!"},
        {"MINIMUM_ELEVATION = 10", "Bad MINIMUM_ELEVATION!!!", "MINIMUM_ELEVATION falsch!!!"},
        {"MAXIMUM_ELEVATION = x;", "Bad MAXIMUM_ELEVATION!!!", "MAXIMUM_ELEVATION falsch!!!"},
        {"KURZFORM = ja;", "Bad KURZFORM!!!", "KURZFORM falsch!!!"},
        {"SHORT_OUTPUT = 1.0;", "Bad KURZFORM!!!", "KURZFORM falsch!!!"},
        {"VISUELL = ;", "Bad VISUELL!!!", "VISUELL falsch!!!"},
        {"VISUAL = 2,5;", "Bad VISUELL!!!", "VISUELL falsch!!!"},
        {"TAGE = 2 ;", "Bad TAGE/DAYS!!!", "TAGE/DAYS falsch!!!"},
        {"DAYS = 40000;", "Bad TAGE/DAYS!!!", "TAGE/DAYS falsch!!!"},
        {"MODEL = SDP4;", "Bad MODEL!!! (KEPLER, SGP4)", "MODEL falsch!!! (KEPLER, SGP4)"},
        // Read without a message.
        {"SATELLITE = A VERY LONG SATELLITE NAME;", "", ""},
        {"OUTFILE = LONGER_THAN_EIGHT;", "", ""},
        {"OUTFILE = NOAA19  ;", "", ""},
        {"DAYS = -3;", "", ""},
        {"UNKNOWN = what ever", "", ""},
        {"SATELLITES = x", "", ""},
        {"  # INCREMENT = bad", "", ""},
        {"INCREMENT = 30,5;", "", ""},
        {"INCREMENT = 2831068800;", "", ""},
    };
    for (const bool english : {true, false}) {
        for (const Case& c : cases) {
            // Clears the job so that no value from the previous case carries over into this one.
            s.batch = {};
            s.settings.english = english;
            const std::string expected = english ? c.english : c.german;
            const std::string line =
                english ? "Batchdatei : line  3 : " : "Batchdatei : Zeile 3 : ";
            // The case stands third, after a comment and an empty line, so the expected number 3
            // also shows that such lines are counted. The valid DAYS line after it must not add a
            // message.
            EXPECT_EQ(read("# a job\n\n" + c.line + "\nDAYS = 1;\n"),
                      expected.empty() ? "" : line + expected)
                << c.line;
        }
    }
}

TEST_F(BatchFileTest, ValuesOfTheJob) {
    // Keys are written in mixed case, with and without blanks around the equals sign, and text
    // after the semicolon ("seconds") is ignored.
    ASSERT_EQ(read("satellite = ao-91;\nDays=2;\ninCrement = 30,5; seconds\n"
                   "MINIMUM_ELEVATION = -5;\nMAXIMUM_ELEVATION = 45,5;\nKURZFORM = 256;\n"
                   "VISUAL = 257;\noutfile = elevenchars;\n"),
              "");
    const prediction::BatchJob& job = s.batch;
    EXPECT_TRUE(job.satelliteGiven);
    // The name is put in capitals and filled with blanks to 11 characters: 5 for AO-91 and 6
    // blanks.
    EXPECT_EQ(job.satelliteName, "AO-91      ");
    EXPECT_EQ(job.catalogNumber, 0);
    EXPECT_EQ(job.days, 2);
    // One INCREMENT line sets two values in different units: minutes in the job (30.5 / 60, about
    // 0.508) and seconds in the settings.
    EXPECT_DOUBLE_EQ(double(job.incrementMinutes), 30.5 / 60);
    EXPECT_DOUBLE_EQ(double(s.settings.incrementSeconds), 30.5);
    EXPECT_DOUBLE_EQ(double(job.minElevationDeg), -5);
    EXPECT_DOUBLE_EQ(double(job.maxElevationDeg), 45.5);
    EXPECT_FALSE(job.shortOutput);  // the low 8 bits of 256 are 0
    // 257 is 256 + 1, so its low 8 bits are 1 and the flag is set.
    EXPECT_TRUE(job.visualOnly);
    // Put in capitals and cut from 11 characters to the first 8.
    EXPECT_EQ(job.outputFile, "ELEVENCH");
}

// MODEL has to reach both the setting and the model in s.math. The second read shows that a later
// job can switch back to KEPLER in the same state.
TEST_F(BatchFileTest, ModelChoosesTheOrbitModelForTheJob) {
    ASSERT_EQ(read("SATELLITE = NOAA 19;\nMODEL = Sgp4;\n"), "");
    EXPECT_EQ(s.settings.orbitModel, orbit::OrbitModel::Sgp4);
    EXPECT_EQ(s.math.model, orbit::OrbitModel::Sgp4);
    ASSERT_EQ(read("SATELLITE = NOAA 19;\nMODEL = KEPLER;\n"), "");
    EXPECT_EQ(s.math.model, orbit::OrbitModel::Kepler);
}

TEST_F(BatchFileTest, DefaultsAndTheLastValueWins) {
    // DAYS = 0 is given here on purpose: a written value below 1 is raised to 1, while a job
    // without the line keeps 0, as the second read shows.
    ASSERT_EQ(read("SATELLITE = X;\nSATELLITE = NOAA 19;\nDAYS = 0;\n"), "");
    EXPECT_EQ(s.batch.satelliteName, "NOAA 19    ");
    EXPECT_EQ(s.batch.days, 1);  // below 1 becomes 1
    EXPECT_DOUBLE_EQ(double(s.batch.incrementMinutes), 60);
    EXPECT_DOUBLE_EQ(double(s.batch.minElevationDeg), 0);
    EXPECT_DOUBLE_EQ(double(s.batch.maxElevationDeg), 90);
    EXPECT_EQ(s.batch.outputFile, "OUT");
    s.batch = {};
    ASSERT_EQ(read("SATELLITE = NOAA 19;\n"), "");
    EXPECT_EQ(s.batch.days, 0);  // no DAYS line: a duration of 0 days
}

TEST_F(BatchFileTest, ACatalogNumberTakesPrecedenceAndHasThirtyTwoBits) {
    ASSERT_EQ(read("SATELLITE = NOAA 19;\nKATALOG = 43017;\n"), "");
    EXPECT_TRUE(s.batch.satelliteGiven);
    EXPECT_EQ(s.batch.catalogNumber, 43017);
    // The name given first is dropped, so the number alone identifies the satellite.
    EXPECT_EQ(s.batch.satelliteName, "");
    s.batch = {};
    // The largest signed 32-bit value must come through unchanged.
    ASSERT_EQ(read("CATALOG = 2147483647;\n"), "");
    EXPECT_EQ(s.batch.catalogNumber, 2147483647);
    s.batch = {};
    ASSERT_EQ(read("CATALOG = 0;\nDAYS = 1;\n"), "");
    // Number 0 raises no message, but it does not count as naming a satellite.
    EXPECT_FALSE(s.batch.satelliteGiven);
    // In the Alpha-5 form the leading letter stands for the ten-thousands, with A as 10: 10 *
    // 10000 + 544 = 100544. Small letters are taken as well.
    for (const char* alpha5 : {"KATALOG = A0544;\n", "KATALOG = a0544;\n"}) {
        s.batch = {};
        ASSERT_EQ(read(alpha5), "") << alpha5;
        EXPECT_EQ(s.batch.catalogNumber, 100544) << alpha5;
    }
    s.batch = {};
    ASSERT_EQ(read("SATELLITE = JAS-2 (FO-29);\n"), "");
    // The text has 13 characters: the short name keeps the first 11, and satelliteText keeps the
    // whole text for matching.
    EXPECT_EQ(s.batch.satelliteName, "JAS-2 (FO-2");
    EXPECT_EQ(s.batch.satelliteText, "JAS-2 (FO-29)");
}

TEST_F(BatchFileTest, TheNameWithIniAppendedAndTheLineOfAMissingFile) {
    dir.write("JOB.INI", "SATELLITE = NOAA 19;\n");
    EXPECT_EQ(testing_files::fatalLineOf([&] { app::readBatchFile(s, "JOB"); }), "");
    EXPECT_TRUE(s.batch.satelliteGiven);
    // The file on disk is JOB.INI, so a name typed in small letters must still find it.
    EXPECT_EQ(testing_files::fatalLineOf([&] { app::readBatchFile(s, "job.ini"); }), "");
    EXPECT_EQ(testing_files::fatalLineOf([&] { app::readBatchFile(s, "NONE"); }),
              "Batchdatei : line  0 : NONE.INI not found!");
    s.settings.english = false;
    EXPECT_EQ(testing_files::fatalLineOf([&] { app::readBatchFile(s, "NONE"); }),
              "Batchdatei : Zeile 0 : NONE.INI nicht gefunden!");
}

// A name with an extension is not given a second one; a name without one still is.
TEST_F(BatchFileTest, ANameWithAnExtensionIsTakenAsWritten) {
    dir.write("JOB.INI", "SATELLITE = NOAA 19;\n");
    // A decoy: if .INI were appended to NOAA.BAT, this file would be read and the case below would
    // end without its message.
    dir.write("NOAA.BAT.INI", "SATELLITE = NOAA 19;\n");
    struct Case {
        std::string name, line;
    };
    // Only a dot in the last part of the path makes an extension. The dots in ./JOB and
    // ../wt.x/NOSUCH belong to directories, so .INI is still appended there.
    const Case cases[] = {
        {"JOB.INI", ""},
        {"./JOB", ""},
        {"NOSUCH.INI", "Batchdatei : line  0 : NOSUCH.INI not found!"},
        {"NOAA.BAT", "Batchdatei : line  0 : NOAA.BAT not found!"},
        {"./NOSUCH", "Batchdatei : line  0 : ./NOSUCH.INI not found!"},
        {"../wt.x/NOSUCH", "Batchdatei : line  0 : ../wt.x/NOSUCH.INI not found!"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(testing_files::fatalLineOf([&] { app::readBatchFile(s, c.name); }), c.line)
            << c.name;
    s.settings.english = false;
    EXPECT_EQ(testing_files::fatalLineOf([&] { app::readBatchFile(s, "NOSUCH.INI"); }),
              "Batchdatei : Zeile 0 : NOSUCH.INI nicht gefunden!");
}

}  // namespace
