// Batch jobs through the whole start-up on the headless backend: the golden listings made by
// the real program at a frozen clock, the matching rules and the jobs that end without a
// listing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/start_program.h"
#include "files/fatal_error.h"
#include "platform/headless_platform.h"
#include "screens/tracking/batch_run.h"
#include "tests/app/app_fixture.h"
#include "tests/files/fatal_line.h"
#include "tests/files/file_size_limit.h"
#include "tests/files/temp_dir.h"

namespace {

const std::filesystem::path kListings =
    std::filesystem::path(CELVISTA_FIXTURES_DIR) / "app" / "listings";

// "\n" in jobs.txt stands for a line end.
std::string lineEnds(const std::string& text) {
    // For a text of a, backslash, n, b the result is a, a line end, b and a closing line end. A
    // lone backslash at the end is copied, because compare then sees only one character and finds
    // no match.
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text.compare(i, 2, "\\n") == 0) {
            out += '\n';
            // Skips the n; the loop's own step passes only the backslash.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out + "\n";
}

// A copy of the sample station as the current directory, the clock frozen at
// 2018-01-21 12:00:00 UTC.
struct SampleRun {
    SampleRun() {
        for (const char* name : {"SATELLIT.INI", "ELEMENTE.DAT", "SATMODE.DAT"})
            dir.write(name, sampleFile(name));
        // 12 * 3600 = 43200 seconds after midnight is noon. The clock is set before the program
        // starts because the listings depend on the start time.
        p.setClock(2018, 1, 21, 12 * 3600);
        app::initialiseModules(s);
    }

    // The fatal line the job ended with, or "" when it finished.
    std::string run(const std::string& job, const std::string& settings = "") {
        // Written anew from the sample for each run, with the extra lines at the end, so settings
        // of an earlier run do not remain.
        dir.write("SATELLIT.INI", sampleFile("SATELLIT.INI") + settings);
        dir.write("JOB.INI", job);
        return testing_files::fatalLineOf([&] { app::startProgram(s, {"JOB.INI"}); });
    }
    // Gives an empty string when the job left no listing of that name.
    std::string listing(const std::string& name) const {
        return readFile(dir.path() / "OUTPUT" / (name + ".SAT"));
    }

    testing_files::TempDir dir;
    // Must come before s, which is constructed from it and destroyed before it.
    platform::HeadlessPlatform p;
    state::ProgramState s{p};
};

TEST(BatchListings, EachFormEqualsItsListingFromAFrozenClockRun) {
    std::ifstream jobs(kListings / "jobs.txt");
    std::string line;
    int compared = 0;
    while (std::getline(jobs, line)) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t bar1 = line.find('|'), bar2 = line.find('|', bar1 + 1);
        const std::string name = line.substr(0, bar1);
        const std::string settings = line.substr(bar1 + 1, bar2 - bar1 - 1);
        SampleRun r;
        EXPECT_EQ(
            r.run(lineEnds(line.substr(bar2 + 1)), settings.empty() ? "" : lineEnds(settings)), "")
            << name;
        EXPECT_EQ(r.s.batchResult.outcome, prediction::BatchOutcome::Finished) << name;
        EXPECT_EQ(r.listing(name), readFile(kListings / (name + ".SAT"))) << name;
        ++compared;
    }
    EXPECT_EQ(compared, 6);
}

TEST(BatchJob, AJobThatEndsWithoutItsListingIsAFatalErrorWithItsReason) {
    struct Case {
        std::string settings, job;
        std::string line;
    };
    const Case cases[] = {
        {"", "SATELLITE = NOAA 99;\nDAYS = 1;\n", "Satellite not found: NOAA 99"},
        {"ENGLISH = 0;\n", "SATELLITE = NOAA 99;\n", "Satellit nicht gefunden: NOAA 99"},
        {"", "CATALOG = 99999;\nSATELLITE = NOAA 19;\n", "Catalog number not found: 99999"},
        {"ENGLISH = 0;\n", "KATALOG = 99999;\n", "Katalognummer nicht gefunden: 99999"},
    };
    for (const Case& c : cases) {
        SampleRun r;
        EXPECT_EQ(r.run(c.job, c.settings), c.line);
        EXPECT_EQ(r.s.batchResult.outcome, prediction::BatchOutcome::NotFound);
        EXPECT_FALSE(std::filesystem::exists(r.dir.path() / "OUTPUT" / "OUT.SAT"));
    }
}

TEST(BatchJob, AListingThatCannotBeCreatedOrWrittenIsNeverReportedAsFinished) {
    {
        SampleRun r;  // OUTPUT is a file, so no listing can be created in it
        r.dir.write("OUTPUT", "");
        EXPECT_EQ(r.run("SATELLITE = NOAA 19;\nDAYS = 1;\n"), "File not created: OUTPUT/OUT.SAT");
        EXPECT_EQ(r.s.batchResult.outcome, prediction::BatchOutcome::FileNotCreated);
        EXPECT_FALSE(r.s.run.predicting);
    }
    {
        SampleRun r;  // a full disk: the earlier listing of the name stays
        std::filesystem::create_directory(r.dir.path() / "OUTPUT");
        r.dir.write("OUTPUT/FULL.SAT", "earlier\r\n");
        const testing_files::FileSizeLimit full(8192);
        EXPECT_EQ(r.run("SATELLITE = NOAA 19;\nDAYS = 1;\nINCREMENT = 10;\nOUTFILE = full;\n"),
                  "Listing incomplete: write error!!!");
        EXPECT_EQ(r.s.batchResult.outcome, prediction::BatchOutcome::WriteFailed);
        EXPECT_EQ(r.listing("FULL"), "earlier\r\n");
    }
}

// The heading's satellite and the end text tell which entry was predicted, and whether the
// listing ran to its end.
TEST(BatchJob, ANameMatchesByNameOnlyAndOnlyTheFirstMatchIsPredicted) {
    const std::string noaa19Lines =
        "NOAA 19\n"
        "1 33591U 09005A   18020.91958580  .00000107  00000-0  83477-4 0  9992\n"
        "2 33591  99.1238 356.1693 0014450  24.0615 336.1228 14.12247534461122\n";
    // An element block that has no catalogue number. Placed first, it moves the first NOAA 19
    // entry to slot 2.
    const std::string withoutNumber =
        "SATELLITE: NONUMBER\nEPOCH TIME: 18020.92882759\nINCLINATION: 101.6660\n"
        "RA OF NODE: 350.5859\nECCENTRICITY: 0.0011799\nARG OF PERIGEE: 260.7489\n"
        "MEAN ANOMALY: 115.8236\nMEAN MOTION: 12.53630761\nDECAY RATE: -3.100e-07\n"
        "EPOCH REV: 97591\n\n";
    SampleRun r;
    r.dir.write("ELEMENTE.DAT", withoutNumber + noaa19Lines + noaa19Lines);
    ASSERT_EQ(r.run("SATELLITE = NOAA 19;\nDAYS = 1;\n"), "");
    EXPECT_EQ(r.s.catalog.count(), 3);
    // Slots 2 and 3 hold the same satellite; the first match wins.
    EXPECT_EQ(r.s.run.predictedSatellite, 2);
    const std::string listing = r.listing("OUT");
    EXPECT_NE(listing.find("Satellite: NOAA 19"), std::string::npos);
    EXPECT_NE(listing.find("*** End of Prediction ***"), std::string::npos);
    // Only a rough lower limit, to tell a real listing from an empty one; BatchListings compares
    // the exact bytes.
    EXPECT_GT(std::count(listing.begin(), listing.end(), '\n'), 10);
}

// SATELLITE names an entry by its whole name, its 11-character form or its designation; the
// 11-character cut of a long name matches as it always did. KATALOG takes the Alpha-5 form.
TEST(BatchJob, ANameMatchesByEachOfItsForms) {
    orbit::SatelliteCatalog catalog;
    orbit::ElementSet e;
    e.name = "ISS        ";
    e.catalogNumber = 25544;
    catalog.slots.push_back(e);
    e.name = "FO-29      ";
    e.fullName = "JAS-2 (FO-29)";
    e.catalogNumber = 124278;
    catalog.slots.push_back(e);
    for (const char* given : {"JAS-2 (FO-29)", "FO-29", "jas-2 (fo-29)"}) {
        prediction::BatchJob job;
        job.satelliteName = std::string(given).substr(0, 11);
        job.satelliteName.resize(11, ' ');
        job.satelliteText = given;
        EXPECT_EQ(screens::findBatchSatellite(catalog, job), 2) << given;
    }
    prediction::BatchJob job;
    job.satelliteName = "JAS-2      ";
    job.satelliteText = "JAS-2";
    EXPECT_EQ(screens::findBatchSatellite(catalog, job), 0);
    job.catalogNumber = 124278;
    EXPECT_EQ(screens::findBatchSatellite(catalog, job), 2);
}

// One catalogue as a three-line file and in the three OMM forms: the same listings byte for
// byte, for a satellite named by its designation and for one named by its catalogue number.
TEST(BatchListings, EveryElementFormGivesTheSameListings) {
    const std::filesystem::path omm = std::filesystem::path(CELVISTA_FIXTURES_DIR) / "omm";
    std::vector<std::string> listings;
    for (const char* form : {"tle", "json", "csv", "xml"}) {
        SampleRun r;
        r.dir.write("ELEMENTE.DAT", readFile(omm / ("elements-2018-01-part." + std::string(form))));
        ASSERT_EQ(r.run("SATELLITE = AO-7;\nDAYS = 1;\n"), "") << form;
        SampleRun second;
        second.dir.write("ELEMENTE.DAT",
                         readFile(omm / ("elements-2018-01-part." + std::string(form))));
        ASSERT_EQ(second.run("KATALOG = 24278;\nDAYS = 1;\nKURZFORM = 1;\n"), "") << form;
        listings.push_back(r.listing("OUT") + second.listing("OUT"));
    }
    EXPECT_NE(listings[0].find("Satellite: AO-7"), std::string::npos);
    EXPECT_NE(listings[0].find("24278"), std::string::npos);
    EXPECT_GT(std::count(listings[0].begin(), listings[0].end(), '\n'), 20);
    for (std::size_t i = 1; i < listings.size(); ++i) EXPECT_EQ(listings[i], listings[0]) << i;
}

// ELEMENT_AGE names old elements in the heading's empty line, and changes nothing else. The
// sample's AO-7 has its epoch at 2018 day 20.92882759; the job starts on day 21.5, so the
// elements are 0.571 days old.
TEST(BatchListings, OldElementsAreNamedInTheHeading) {
    SampleRun plain;
    ASSERT_EQ(plain.run("SATELLITE = AO-7;\nDAYS = 1;\n"), "");
    const std::string before = plain.listing("OUT");
    for (const auto& [english, named] :
         {std::pair{true, "Elements 0.6 days old"}, std::pair{false, "Elemente 0.6 Tage alt"}}) {
        SampleRun r;
        ASSERT_EQ(r.run("SATELLITE = AO-7;\nDAYS = 1;\n",
                        std::string("ELEMENT_AGE = 0.5;\n") + (english ? "" : "ENGLISH = 0;\n")),
                  "");
        const std::string listing = r.listing("OUT");
        std::istringstream lines(listing);
        std::string line;
        for (int i = 0; i < 3; ++i) std::getline(lines, line);
        EXPECT_EQ(line, std::string(named) + "\r");
        if (english) {
            std::string expected = before;
            const std::size_t third = expected.find("\r\n\r\n") + 2;
            expected.insert(third, named);
            EXPECT_EQ(listing, expected);
        }
    }
    SampleRun young;
    ASSERT_EQ(young.run("SATELLITE = AO-7;\nDAYS = 1;\n", "ELEMENT_AGE = 0.6;\n"), "");
    EXPECT_EQ(young.listing("OUT"), before);
}

// No DAYS line means a duration of 0 days, so the end time equals the start time and a single
// line, for 12:00:00, is written before the end text.
TEST(BatchJob, WithoutDaysTheListingEndsAfterItsHeading) {
    SampleRun r;
    ASSERT_EQ(r.run("SATELLITE = NOAA 19;\nOUTFILE = NODAYS;\n"), "");
    const std::string listing = r.listing("NODAYS");
    // The comparison starts at the date line and leaves the heading above it out. If the date is
    // missing, find gives npos and substr throws, which also fails the test.
    EXPECT_EQ(listing.substr(listing.find("*** 21 JAN 18 ***")),
              "*** 21 JAN 18 ***\r\n\r\n"
              "                          *** Orbit-Nr. 46121 ***\r\n\r\n"
              "12:00:00   26.0   9.5    33  67.7   33.0   2530   842   --- D\r\n\r\n"
              "                            *** End of Prediction ***\r\n\f\r\n");
}

}  // namespace
