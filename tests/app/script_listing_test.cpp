// The listing for scripts and the batch keys beside it, through the whole start-up on the
// headless backend at a frozen clock: FORMAT = CSV, START, HOURS and MINUTES, and the exact
// error line of each new key in both languages.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/start_program.h"
#include "platform/headless_platform.h"
#include "prediction/csv_listing.h"
#include "tests/app/app_fixture.h"
#include "tests/files/fatal_line.h"
#include "tests/files/temp_dir.h"

namespace {

std::vector<std::string> split(const std::string& text, const std::string& end) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(end, from)) != std::string::npos; from = at + end.size())
        lines.push_back(text.substr(from, at - from));
    return lines;
}

struct ScriptRun : SampleJobStation {
    explicit ScriptRun(const std::string& settings = "")
        : SampleJobStation(settings, 12 * 3600 + 0.5L) {}
};

// One row per pass; its times are the text listing's to the second, which the text cuts to
// the minute, and its values the text's to a thousandth.
TEST(ScriptListing, TheShortFormGivesOneRowPerPassThatAgreesWithTheText) {
    const std::string job =
        "SATELLITE = ISS (ZARYA);\nSHORT_OUTPUT = 1;\nDAYS = 2;\nOUTFILE = ISS;\n";
    std::string listing;
    {
        ScriptRun text;
        ASSERT_EQ(text.run(job), "");
        listing = text.output("ISS.SAT");
    }
    ScriptRun csv;
    ASSERT_EQ(csv.run(job + "FORMAT = CSV;\n"), "");
    EXPECT_FALSE(std::filesystem::exists(csv.dir.path() / "OUTPUT" / "ISS.SAT"));
    const std::vector<std::string> rows = split(csv.output("ISS.CSV"), "\n");
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(rows[0],
              "aos_utc,aos_azimuth_deg,max_utc,max_azimuth_deg,max_elevation_deg,los_utc,"
              "los_azimuth_deg,duration_s,orbit,visibility,mode");
    EXPECT_EQ(rows[1],
              "2018-01-21T19:02:42Z,176.570,2018-01-21T19:06:29Z,129.789,6.774,"
              "2018-01-21T19:10:14Z,86.450,452,9575,E,FM");
    std::vector<std::string> passes;
    for (const std::string& line : split(listing, "\r\n"))
        if (line.size() == 62 && line[12] == ':') passes.push_back(line);
    EXPECT_EQ(passes.front(), "21 JAN 18 19:02 176.6  FM  19:06 129.8  6.8\xF8  19:10  86.5  FM ");
    EXPECT_EQ(rows.size() - 1, passes.size());
}

// One row per step with every column and the range rate and the three Doppler shifts; the
// shift is the frequency times the range rate over the speed of light, with the other sign.
TEST(ScriptListing, TheLongFormGivesOneRowPerStepWithRangeRateAndDoppler) {
    ScriptRun r;
    ASSERT_EQ(r.run("SATELLITE = NOAA 19;\nDAYS = 1;\nINCREMENT = 60;\nFORMAT = CSV;\n"), "");
    const std::vector<std::string> rows = split(r.output("OUT.CSV"), "\n");
    ASSERT_GE(rows.size(), 20u);
    EXPECT_EQ(rows[0],
              "time_utc,azimuth_deg,elevation_deg,phase,sub_latitude_deg,sub_longitude_deg,"
              "range_km,height_km,mode,visibility,range_rate_km_s,doppler1_khz,doppler2_khz,"
              "doppler3_khz");
    for (std::size_t i = 2; i < rows.size(); ++i) {
        std::vector<std::string> f = split(rows[i] + ",", ",");
        ASSERT_EQ(f.size(), 14u) << rows[i];
        const long double rate = std::stold(f[10]);
        const long double c = 299792.458L;
        EXPECT_NEAR(double(std::stold(f[11])), double(-rate / c * 145.8e3L), 2e-4) << rows[i];
        EXPECT_NEAR(double(std::stold(f[12])), double(-rate / c * 436.795e3L), 2e-4) << rows[i];
        EXPECT_NEAR(double(std::stold(f[13])), double(-rate / c * 137.1e3L), 2e-4) << rows[i];
        EXPECT_LT(std::fabs(double(rate)), 8.0) << rows[i];
    }
}

TEST(ScriptListing, IsoTimesAreUtcCutToTheSecond) {
    EXPECT_EQ(prediction::isoTime(14631.5L), "2018-01-21T12:00:00Z");
    EXPECT_EQ(prediction::isoTime(14631.5L + 59.9L / 86400), "2018-01-21T12:00:59Z");
    EXPECT_EQ(prediction::isoTime(14632.0L - 0.4L / 86400), "2018-01-21T23:59:59Z");
}

// START replaces now; HOURS and MINUTES are added to the days as in the dialog.
TEST(ScriptListing, StartHoursAndMinutesSetThePeriod) {
    ScriptRun r;
    ASSERT_EQ(r.run("SATELLITE = NOAA 19;\nDAYS = 1;\nHOURS = 3;\nMINUTES = 5;\n"
                    "START = 2018-02-03 06:30;\nINCREMENT = 60;\n"),
              "");
    EXPECT_NEAR(double(r.s.run.predictionEnd - r.s.listing.startTime), 1 + 3 / 24.0 + 5 / 1440.0,
                1e-9);
    EXPECT_NEAR(double(r.s.listing.startTime - 14644 - 6.5L / 24), 0, 1e-9);
    const std::string listing = r.output("OUT.SAT");
    EXPECT_NE(listing.find("*** 03 FEB 18 ***"), std::string::npos);
    EXPECT_NE(listing.find("new date: 04 FEB 18"), std::string::npos);
    EXPECT_EQ(listing.find("05 FEB 18"), std::string::npos);
}

TEST(ScriptListing, EachNewKeyHasItsErrorLineInBothLanguages) {
    const struct {
        const char* line;
        const char* english;
        const char* german;
    } cases[] = {
        {"FORMAT = XML;", "Bad FORMAT!!! (TEXT, CSV)", "FORMAT falsch!!! (TEXT, CSV)"},
        {"START = 2018-02-30 06:30;", "Bad START!!! (YYYY-MM-DD HH:MM)",
         "START falsch!!! (JJJJ-MM-TT HH:MM)"},
        {"START = 2018-2-3 6:30;", "Bad START!!! (YYYY-MM-DD HH:MM)",
         "START falsch!!! (JJJJ-MM-TT HH:MM)"},
        {"START = 2060-01-01 00:00;", "Bad START!!! (YYYY-MM-DD HH:MM)",
         "START falsch!!! (JJJJ-MM-TT HH:MM)"},
        {"HOURS = 25;", "Bad HOURS!!! (0..24)", "STUNDEN falsch!!! (0..24)"},
        {"HOURS = 1.5;", "Bad HOURS!!! (0..24)", "STUNDEN falsch!!! (0..24)"},
        {"MINUTES = -1;", "Bad MINUTES!!! (0..60)", "MINUTEN falsch!!! (0..60)"},
    };
    for (const auto& c : cases) {
        for (const bool english : {true, false}) {
            ScriptRun r(english ? "" : "ENGLISH = 0;\n");
            EXPECT_EQ(r.run(std::string("SATELLITE = NOAA 19;\n") + c.line + "\n"),
                      std::string("Batchdatei : ") + (english ? "line  2 : " : "Zeile 2 : ") +
                          (english ? c.english : c.german));
        }
    }
    ScriptRun leap;
    EXPECT_EQ(leap.run("SATELLITE = NOAA 19;\nSTART = 2020-02-29 23:59;\nFORMAT = text;\n"), "");
}

}  // namespace
