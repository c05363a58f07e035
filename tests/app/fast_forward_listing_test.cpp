// The short form's fast-forward in batch jobs, through the whole start-up on the headless
// backend: the listing (text and CSV) that leaves out the grid steps that write nothing is the
// listing of every step, byte for byte, at stations north and south, with either model, also
// for a satellite that never sets and a start inside a pass; and the elevation-only probe it
// takes gives the tracking row's elevation to the last bit.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/start_program.h"
#include "orbit/locate.h"
#include "platform/headless_platform.h"
#include "prediction/grid_fast_forward.h"
#include "state/model_setup.h"
#include "state/propagate.h"
#include "tests/app/app_fixture.h"
#include "tests/files/fatal_line.h"
#include "tests/files/temp_dir.h"

namespace {

constexpr const char* kHome = "";
constexpr const char* kSouth = "LONGITUDE = 174.8;\nLATITUDE = -41.3;\nHEIGHT = 20;\n";
constexpr const char* k48North = "LONGITUDE = 11;\nLATITUDE = 48;\n";
constexpr const char* kSgp4 = "MODEL = SGP4;\n";

// One batch job on a copy of the sample station (with extra settings) at a frozen clock on
// 21 January 2018; the fast-forward on or off.
struct FastForwardRun : SampleJobStation {
    FastForwardRun(const std::string& settings, long double secondsOfDay, bool fastForward)
        : SampleJobStation("\n" + settings, secondsOfDay) {
        s.listing.fastForward = fastForward;
    }
};

TEST(FastForwardListing, WritesTheListingOfEveryStepByteForByte) {
    const struct {
        const char* what;
        std::string settings;
        long double secondsOfDay;
        std::string job;
        const char* file;
        bool skips;  // whether the fast-forward has steps to leave out
    } cases[] = {
        {"NOAA 19, 30 days, page breaks", kHome, 12 * 3600 + 7.5L,
         "SATELLITE = NOAA 19;\nSHORT_OUTPUT = 1;\nDAYS = 30;\nOUTFILE = FF;\n", "FF.SAT", true},
        {"ISS, CSV, 10 days, minimum elevation 10", kHome, 12 * 3600 + 0.5L,
         "SATELLITE = ISS (ZARYA);\nSHORT_OUTPUT = 1;\nDAYS = 10;\nMINIMUM_ELEVATION = 10;\n"
         "FORMAT = CSV;\nOUTFILE = FF;\n",
         "FF.CSV", true},
        // Visibility letters that depend on the Sun's cache at the maximum: whether the Sun was
        // located a minute before, to the last bit of the grid's times.
        {"CATALOG 40911, CSV, 1 day", kHome, 12 * 3600 + 7.5L,
         "CATALOG = 40911;\nSHORT_OUTPUT = 1;\nDAYS = 1;\nFORMAT = CSV;\nOUTFILE = FF;\n", "FF.CSV",
         true},
        {"CATALOG 42956 in the south, CSV", kSouth, 12 * 3600 + 7.5L,
         "CATALOG = 42956;\nSHORT_OUTPUT = 1;\nDAYS = 10;\nFORMAT = CSV;\nOUTFILE = FF;\n",
         "FF.CSV", true},
        {"the same with SGP4", std::string(kSouth) + kSgp4, 12 * 3600 + 7.5L,
         "CATALOG = 42956;\nSHORT_OUTPUT = 1;\nDAYS = 10;\nFORMAT = CSV;\nOUTFILE = FF;\n",
         "FF.CSV", true},
        {"Molniya with SGP4, 10 days", std::string(kHome) + kSgp4, 12 * 3600 + 7.5L,
         "SATELLITE = MOLNIYA 1-5;\nSHORT_OUTPUT = 1;\nDAYS = 10;\nOUTFILE = FF;\n", "FF.SAT",
         true},
        {"ISS started inside a pass", k48North, 50 * 60 + 7.5L,
         "SATELLITE = ISS (ZARYA);\nSHORT_OUTPUT = 1;\nDAYS = 2;\nOUTFILE = FF;\n", "FF.SAT", true},
        {"METEOSAT-8 never sets", k48North, 12 * 3600 + 0.5L,
         "SATELLITE = METEOSAT-8;\nSHORT_OUTPUT = 1;\nDAYS = 8;\nOUTFILE = FF;\n", "FF.SAT", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FastForwardRun stepping(c.settings, c.secondsOfDay, false);
        ASSERT_EQ(stepping.run(c.job), "");
        EXPECT_EQ(stepping.s.listing.skippedSteps, 0);
        FastForwardRun skipping(c.settings, c.secondsOfDay, true);
        ASSERT_EQ(skipping.run(c.job), "");
        const std::string expected = stepping.output(c.file);
        ASSERT_GT(expected.size(), 300u);
        EXPECT_EQ(skipping.output(c.file), expected);
        if (c.skips)
            EXPECT_GT(skipping.s.listing.skippedSteps, 10);
        else
            EXPECT_EQ(skipping.s.listing.skippedSteps, 0);
    }
}

// A long form into a file processes every step.
TEST(FastForwardListing, ALongFormProcessesEveryStep) {
    FastForwardRun r(kHome, 12 * 3600 + 0.5L, true);
    ASSERT_EQ(r.run("SATELLITE = NOAA 19;\nDAYS = 2;\nINCREMENT = 30;\nOUTFILE = FF;\n"), "");
    EXPECT_EQ(r.s.listing.skippedSteps, 0);
}

TEST(FastForwardListing, TheProbeGivesTheRowsElevationToTheLastBit) {
    // Every satellite of the sample at many moments of three days, with either model: the
    // elevation-only step the grid search probes with against the row's whole state.
    // SGP4's deep-space sets integrate from their epoch at every step: fewer moments for it.
    const struct {
        const char* settings;
        int moments;
    } models[] = {{"", 60}, {kSgp4, 12}};
    for (const auto& [model, moments] : models) {
        SCOPED_TRACE(model);
        FastForwardRun r(std::string(k48North) + model, 12 * 3600 + 0.5L, true);
        ASSERT_EQ(r.run("SATELLITE = NOAA 19;\nSHORT_OUTPUT = 1;\nDAYS = 1;\nOUTFILE = FF;\n"), "");
        state::ProgramState& s = r.s;
        const long double start = 24856.5L;  // 21 January 2018, 12:00 UTC
        int compared = 0;
        for (int slot = 1; slot <= s.catalog.count(); ++slot) {
            for (int k = 0; k < moments; ++k) {
                const long double t = start + k * (3.0L / moments) + slot * 1e-4L;
                state::propagateInto(s, t, slot, orbit::kStation1, true);
                const long double row = s.sat.elevation;
                const long double probe = prediction::rowElevationAt(s, slot, t);
                // No finite elevation (no orbit for the model): the search then probes no more.
                if (!std::isfinite(probe)) continue;
                ASSERT_TRUE(orbit::sameValue(probe, row))
                    << s.catalog[slot].name << " at " << double(t) << ": " << double(probe) << " / "
                    << double(row);
                ++compared;
            }
        }
        EXPECT_GT(compared, moments * 300);
    }
}

}  // namespace
