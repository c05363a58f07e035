// An ISS pass in the per-step listing with MODEL = SGP4, against skyfield's own event search
// (which propagates with python3-sgp4) for the same set and station: the listing's first and
// last step above the horizon and its highest step are AOS, LOS and the maximum to a step.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/start_program.h"
#include "platform/headless_platform.h"
#include "tests/app/app_fixture.h"
#include "tests/files/fatal_line.h"
#include "tests/files/temp_dir.h"

namespace {

struct Step {
    std::string isoTime;
    double elevationDeg = 0;
};

// The rows of 2018-01-20 only: the time and the elevation columns.
std::vector<Step> stepsOfTheEpochDay(const std::string& csv) {
    std::vector<Step> steps;
    std::istringstream in(csv);
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        if (line.rfind("2018-01-20T", 0) != 0) continue;
        std::istringstream fields(line);
        Step step;
        std::string azimuth, elevation;
        std::getline(fields, step.isoTime, ',');
        std::getline(fields, azimuth, ',');
        std::getline(fields, elevation, ',');
        step.elevationDeg = std::stod(elevation);
        steps.push_back(step);
    }
    return steps;
}

// Seconds of the day from "2018-01-20THH:MM:SSZ".
double secondsOfDay(const std::string& isoTime) {
    return std::stod(isoTime.substr(11, 2)) * 3600 + std::stod(isoTime.substr(14, 2)) * 60 +
           std::stod(isoTime.substr(17, 2));
}

// From tools/sgp4-pass-reference.py: the first whole pass after the epoch of the sample's ISS
// set (18020.89808844) at 51.263 N, 9.417 E, 205 m, horizon 0 deg, refined to a millisecond.
constexpr double kAosSeconds = 23 * 3600 + 5 * 60 + 12.984;
constexpr double kMaxSeconds = 23 * 3600 + 10 * 60 + 34.026;
constexpr double kMaxElevationDeg = 83.1525;
constexpr double kLosSeconds = 23 * 3600 + 15 * 60 + 55.988;

TEST(Sgp4PassListing, AosMaximumAndLosAgreeWithSkyfieldsSearch) {
    testing_files::TempDir dir;
    dir.write("SATELLIT.INI", sampleFile("SATELLIT.INI"));
    dir.write("ELEMENTE.DAT", sampleFile("ELEMENTE.DAT"));
    dir.write("SATMODE.DAT", sampleFile("SATMODE.DAT"));
    dir.write("JOB.INI",
              "SATELLITE = ISS (ZARYA);\nMODEL = SGP4;\nSTART = 2018-01-20 23:00;\nDAYS = 1;\n"
              "INCREMENT = 1;\nFORMAT = CSV;\nOUTFILE = ISS;\n");
    platform::HeadlessPlatform p;
    p.setClock(2018, 1, 21, 12 * 3600);
    state::ProgramState s{p};
    app::initialiseModules(s);
    ASSERT_EQ(testing_files::fatalLineOf([&] { app::startProgram(s, {"JOB.INI"}); }), "");

    const std::vector<Step> steps = stepsOfTheEpochDay(readFile(dir.path() / "OUTPUT" / "ISS.CSV"));
    // The listing holds only the steps above the horizon; the pass ends at the first gap.
    ASSERT_FALSE(steps.empty());
    std::size_t last = 0;
    while (last + 1 < steps.size() &&
           secondsOfDay(steps[last + 1].isoTime) - secondsOfDay(steps[last].isoTime) == 1)
        ++last;
    std::size_t highest = 0;
    for (std::size_t i = 0; i <= last; ++i)
        if (steps[i].elevationDeg > steps[highest].elevationDeg) highest = i;
    EXPECT_GE(steps.front().elevationDeg, 0);
    EXPECT_GE(steps[last].elevationDeg, 0);

    EXPECT_NEAR(secondsOfDay(steps.front().isoTime), kAosSeconds, 1.0) << steps.front().isoTime;
    EXPECT_NEAR(secondsOfDay(steps[last].isoTime), kLosSeconds, 1.0) << steps[last].isoTime;
    EXPECT_NEAR(steps[highest].elevationDeg, kMaxElevationDeg, 0.1);
    EXPECT_NEAR(secondsOfDay(steps[highest].isoTime), kMaxSeconds, 3.0) << steps[highest].isoTime;
}

}  // namespace
