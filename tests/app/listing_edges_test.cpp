// Batch listings at the edges of passes and periods, through the whole start-up on the
// headless backend: starts inside a pass, jumps back to 3 minutes before an AOS, satellites
// that never set, page breaks on a new day, negative values that round to zero, steps that
// cannot move the clock, and element sets no model can follow. The station is at 48 N 11 E
// with the sample's elements; the line of a start inside a pass was computed by an
// independent model of the listing's rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/start_program.h"
#include "platform/headless_platform.h"
#include "state/propagate.h"
#include "tests/app/app_fixture.h"
#include "tests/files/fatal_line.h"
#include "tests/files/temp_dir.h"

namespace {

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (std::size_t end; (end = text.find("\r\n", from)) != std::string::npos; from = end + 2)
        lines.push_back(text.substr(from, end - from));
    return lines;
}

constexpr const char* kSouthStation = "LONGITUDE = 11;\nLATITUDE = 48;\n";

// The sample station moved to 48 N 11 E (and other settings), the clock frozen at a moment of
// 21 January 2018; without a mode table every mode is "---".
struct EdgeRun {
    explicit EdgeRun(long double secondsOfDay, const std::string& settings = kSouthStation,
                     bool modes = false) {
        dir.write("SATELLIT.INI", sampleFile("SATELLIT.INI") + settings);
        dir.write("ELEMENTE.DAT", sampleFile("ELEMENTE.DAT"));
        dir.write("SATMODE.DAT", modes ? sampleFile("SATMODE.DAT") : "");
        p.setClock(2018, 1, 21, secondsOfDay);
        app::initialiseModules(s);
    }
    // The fatal line the job ended with, or "" when it finished.
    std::string run(const std::string& job) {
        dir.write("JOB.INI", job);
        return testing_files::fatalLineOf([&] { app::startProgram(s, {"JOB.INI"}); });
    }
    std::vector<std::string> listing(const std::string& name = "OUT") const {
        return linesOf(readFile(dir.path() / "OUTPUT" / (name + ".SAT")));
    }

    testing_files::TempDir dir;
    platform::HeadlessPlatform p;
    state::ProgramState s{p};
};

// Half a second into the given second, as a real clock reads it: a clock at the very start of
// a minute may give the minute before it once it is a day number.
long double hms(int h, int m, int sec) {
    return h * 3600.0L + m * 60.0L + sec + 0.5L;
}

// The first line after the heading's empty group line of a short form.
std::string firstShortLine(const std::vector<std::string>& lines) {
    return lines.size() > 6 ? lines[6] : "";
}

// A short form started while ISS is up lists that whole pass from its AOS: the back-off finds
// the horizon, the jump back goes to 3 minutes before the AOS, and the elevation handed over
// after the back-off is the one the next, rising step is compared with.
TEST(ListingEdges, AShortFormStartedInsideAPassListsThatWholePass) {
    const struct {
        long double start;
        const char* first;
    } cases[] = {
        // The independent model's line.
        {hms(0, 46, 0), "21 JAN 18 00:42 291.0  --- 00:47  35.9 60.8\xF8  00:52 103.0  ---"},
        {hms(0, 50, 7), "21 JAN 18 00:42 291.0  --- 00:47  35.9 60.8\xF8  00:52 103.0  ---"},
        {hms(2, 21, 0), "21 JAN 18 02:18 290.0  --- 02:24 209.1 32.2\xF8  02:29 140.1  ---"},
        {hms(2, 25, 0), "21 JAN 18 02:18 290.0  --- 02:24 209.1 32.2\xF8  02:29 140.1  ---"},
        {hms(20, 38, 0), "21 JAN 18 20:36 235.5  --- 20:42 115.1 56.6\xF8  20:47  67.4  ---"},
        {hms(22, 20, 0), "21 JAN 18 22:13 268.9  --- 22:18   2.2 45.8\xF8  22:23  73.2  ---"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(double(c.start));
        EdgeRun r(c.start);
        ASSERT_EQ(r.run("SATELLITE = ISS (ZARYA);\nSHORT_OUTPUT = 1;\nDAYS = 1;\n"), "");
        const std::vector<std::string> lines = r.listing();
        ASSERT_GT(lines.size(), 8u);
        EXPECT_EQ(lines[5], "");
        EXPECT_EQ(firstShortLine(lines), c.first);
        EXPECT_TRUE(lines[7].starts_with("21 JAN 18 ")) << lines[7];
    }
}

// A long form whose next AOS is less than 3 minutes away goes back to 3 minutes before it and
// steps on from there, but lists only the steps of its period.
TEST(ListingEdges, ALongFormGoesBackTo3MinutesBeforeANearAos) {
    EdgeRun r(hms(0, 42, 7), kSouthStation, true);
    ASSERT_EQ(r.run("SATELLITE = ISS (ZARYA);\nDAYS = 1;\nINCREMENT = 25;\n"), "");
    const std::vector<std::string> lines = r.listing();
    ASSERT_GT(lines.size(), 10u);
    EXPECT_EQ(lines[9], "00:42:15  291.0   0.3    38  51.1  -19.5   2313   402   FM  E");
    EXPECT_EQ(lines[10], "00:42:40  291.5   1.9    39  51.3  -17.0   2142   402   FM  E");
}

// A stationary satellite over the station's sky: one line from the start, then the text that
// it stays visible, in either language; nothing dated outside the period.
TEST(ListingEdges, ASatelliteThatNeverSetsGetsOneLineAndTheTextThatItStaysVisible) {
    const struct {
        const char* settings;
        const char* text;
        const char* end;
    } cases[] = {
        {"", "Satellite stays visible during the computed period!!!",
         "                            *** End of Prediction ***"},
        {"ENGLISH = 0;\n", "Satellit bleibt im betrachteten Zeitraum sichtbar!!!",
         "                        *** Ende der Vorhersage ***"},
    };
    for (const auto& c : cases) {
        EdgeRun r(hms(12, 0, 0), std::string(kSouthStation) + c.settings);
        ASSERT_EQ(r.run("SATELLITE = METEOSAT-8;\nSHORT_OUTPUT = 1;\nDAYS = 30;\n"), "");
        const std::vector<std::string> lines = r.listing();
        const std::vector<std::string> body(lines.begin() + 5, lines.end());
        EXPECT_EQ(body, (std::vector<std::string>{"", "21 JAN 18 12:00 143.8  --- ", "", c.text, "",
                                                  c.end, "\f"}));
    }
}

// After a page break the heading's date line is the day's only date line.
TEST(ListingEdges, APageThatBeginsANewDayShowsItsDateOnce) {
    EdgeRun r(hms(0, 0, 0));
    ASSERT_EQ(r.run("SATELLITE = METEOSAT-8;\nDAYS = 8;\nINCREMENT = 2700;\n"), "");
    const std::vector<std::string> lines = r.listing();
    ASSERT_GT(lines.size(), 12u);
    const std::vector<std::string> tail(lines.end() - 10, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{
                        " Time      Az.     El. Phase  SSB   SSL    QRB Height Mode Vis.",
                        std::string(63, '-'), "                             *** 29 JAN 18 ***", "",
                        "                          *** Orbit-Nr. 5656 ***", "",
                        "00:00:00  138.9  32.2    97   4.8   41.6  38419 35792   --- V", "",
                        "                            *** End of Prediction ***", "\f"}))
        << lines.size();
    for (std::size_t i = 0; i + 2 < lines.size(); ++i)
        if (lines[i].starts_with("                             *** ")) {
            EXPECT_EQ(lines[i + 2].find("new date"), std::string::npos) << i;
        }
}

// An elevation just below the horizon keeps its sign when it rounds to zero.
TEST(ListingEdges, AnElevationJustBelowTheHorizonIsWrittenWithItsSign) {
    EdgeRun r(hms(12, 0, 0), "");
    ASSERT_EQ(r.run("SATELLITE = NOAA 19;\nDAYS = 1;\nINCREMENT = 60;\nMINIMUM_ELEVATION = -5;\n"),
              "");
    const std::vector<std::string> lines = r.listing();
    const auto found = std::find_if(lines.begin(), lines.end(),
                                    [](const std::string& l) { return l.starts_with("05:08:00"); });
    ASSERT_NE(found, lines.end());
    EXPECT_EQ(*found, "05:08:00    8.9  -0.0    54  78.5   31.0   3446   846   --- D");
    // The model's own elevation at that step lies within a rounding of zero below it.
    state::propagateInto(r.s, r.s.run.predictionEnd - 1 + hms(17, 8, 0) / 86400 - 0.5L / 86400,
                         r.s.run.predictedSatellite, orbit::kStation1, false);
    EXPECT_LT(r.s.sat.elevation, 0);
    EXPECT_GT(r.s.sat.elevation, -0.05L);
}

// A negative minimum elevation in the short form lists every pass from the horizon, as 0
// does, and stays inside its period.
TEST(ListingEdges, AShortFormWithANegativeMinimumListsThePassesOfItsPeriod) {
    std::vector<std::string> zero;
    for (const char* minimum : {"0", "-5", "-90"}) {
        SCOPED_TRACE(minimum);
        EdgeRun r(hms(12, 0, 0), "");
        ASSERT_EQ(r.run(std::string("SATELLITE = NOAA 19;\nSHORT_OUTPUT = 1;\nDAYS = 1;\n"
                                    "MINIMUM_ELEVATION = ") +
                        minimum + ";\n"),
                  "");
        const std::vector<std::string> lines = r.listing();
        if (zero.empty()) zero = lines;
        EXPECT_EQ(lines, zero);
        EXPECT_EQ(lines.size(), 20u);
        for (std::size_t i = 6; i + 3 < lines.size(); ++i)
            if (!lines[i].empty()) {
                EXPECT_TRUE(lines[i].starts_with(i == 6 ? "21 JAN 18 11:52" : "2")) << lines[i];
            }
    }
}

// A step of 0 or below, or one too small to move the clock, never starts a listing.
TEST(ListingEdges, AnIncrementThatCannotMoveTheClockIsRefused) {
    const struct {
        const char* value;
        const char* settings;
        const char* line;
    } cases[] = {
        {"0", "", "Batchdatei : line  3 : Bad INCREMENT!!!"},
        {"-5", "", "Batchdatei : line  3 : Bad INCREMENT!!!"},
        {"4e-4950", "", "Batchdatei : line  3 : Bad INCREMENT!!!"},
        {"1e-12", "", "Batchdatei : line  3 : Bad INCREMENT!!!"},
        {"0", "ENGLISH = 0;\n", "Batchdatei : Zeile 3 : INCREMENT falsch!!!"},
    };
    for (const auto& c : cases) {
        EdgeRun r(hms(12, 0, 0), c.settings);
        EXPECT_EQ(
            r.run(std::string("SATELLITE = NOAA 19;\nDAYS = 1;\nINCREMENT = ") + c.value + ";\n"),
            c.line)
            << c.value;
        EXPECT_FALSE(std::filesystem::exists(r.dir.path() / "OUTPUT" / "OUT.SAT"));
    }
}

// An element set whose orbit passes through the Earth is refused when it is read, so that no
// listing has to follow it: IRIDIUM 108 with an eccentricity of 0.999999.
TEST(ListingEdges, AnOrbitThroughTheEarthIsRefusedAtReading) {
    EdgeRun r(hms(12, 0, 0), "");
    std::string elements = sampleFile("ELEMENTE.DAT");
    const std::string line2 =
        "2 41924  85.8812 262.5986 0011091  26.9942 333.1855 14.84211610 55046";
    const std::string altered =
        "2 41924  85.8812 262.5986 9999990  26.9942 333.1855 14.84211610 55048";
    ASSERT_NE(elements.find(line2), std::string::npos);
    elements.replace(elements.find(line2), line2.size(), altered);
    r.dir.write("ELEMENTE.DAT", elements);
    EXPECT_EQ(r.run("SATELLITE = IRIDIUM 108;\nSHORT_OUTPUT = 1;\nDAYS = 1;\n"
                    "MINIMUM_ELEVATION = 10;\n"),
              "Satellite not found: IRIDIUM 108");
}

}  // namespace
