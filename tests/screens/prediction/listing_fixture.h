// Predictions into a file driven through the tracking list as a batch job would drive them,
// on the headless backend with the clock at 2018-01-21 12:00 UTC, in a temporary directory.
#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "files/element_file.h"
#include "screens/tracking/tracking_screen.h"
#include "tests/files/temp_dir.h"
#include "tests/screens/tracking/tracking_fixture.h"

namespace screens_test {

// Runs predictions into a file and hands the listing back as lines. A test adds an element set,
// describes the run with job() and passes it to runJob, which drives the tracking list to its end
// and reads the file from OUTPUT. A second run in the same test starts from the state the first
// one left, so the test itself resets clock, run state and pass time.
struct SampleSet {
    const char* name;
    const char* line1;
    const char* line2;
};
inline constexpr SampleSet kNoaa19{
    "NOAA 19", "1 33591U 09005A   18020.91958580  .00000107  00000-0  83477-4 0  9992",
    "2 33591  99.1238 356.1693 0014450  24.0615 336.1228 14.12247534461122"};
inline constexpr SampleSet kIss{
    "ISS (ZARYA)", "1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992",
    "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614"};

inline std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    // Text after the last line end is dropped: "a\r\nb" gives only "a".
    for (std::size_t end; (end = text.find("\r\n", from)) != std::string::npos; from = end + 2)
        lines.push_back(text.substr(from, end - from));
    return lines;
}

class ListingTest : public TrackingTest {
  protected:
    // The relative path lands in the temporary directory, because dir is constructed before this
    // body runs.
    ListingTest() { std::filesystem::create_directory("OUTPUT"); }

    int addSet(const SampleSet& set) {
        orbit::ElementSet e;
        files::parseTwoLineSet(set.line1, set.line2, e);
        e.name = textui::padRight(set.name, 11);
        s.catalog.slots.push_back(e);
        // The new set is the last one, so the count is also its satellite number.
        return s.catalog.count();
    }

    // Runs the job through the tracking list until it returns; the listing's lines.
    std::vector<std::string> runJob(const prediction::BatchJob& job) {
        s.batch = job;
        s.batch.satelliteGiven = true;
        s.settings.aosOn = false;
        screens::runTrackingScreen(s);
        // EXPECT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(s.batchResult.outcome, prediction::BatchOutcome::Finished)
            << s.batchResult.message;
        return splitLines(file(job.outputFile));
    }
    std::string file(const std::string& name) const {
        // Binary, so that the \r\n which splitLines looks for arrives untouched.
        std::ifstream in(dir.path() / "OUTPUT" / (name + ".SAT"), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    testing_files::TempDir dir;
};

inline prediction::BatchJob job(const std::string& satellite, int days,
                                long double incrementMinutes, const std::string& outputFile) {
    prediction::BatchJob j;
    // Padded to 11 columns just as addSet stores the name, so that the two match.
    j.satelliteName = textui::padRight(satellite, 11);
    j.days = days;
    j.incrementMinutes = incrementMinutes;
    j.outputFile = outputFile;
    return j;
}

}  // namespace screens_test
