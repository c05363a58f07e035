// The two-site listing's columns: station 1's look angles first, then the second station's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orbit/day_number.h"
#include "tests/screens/prediction/listing_fixture.h"

namespace {

using screens_test::job;
using screens_test::ListingTest;

long double column(const std::string& line, std::size_t first, std::size_t width) {
    return std::stold(line.substr(first, width));
}

struct Look {
    long double azimuthDeg, elevationDeg, rangeKm;
};
// The columns of a two-site data line: station 1 from 8, station 2 from 30.
Look station1Columns(const std::string& line) {
    return {column(line, 8, 7), column(line, 15, 6), column(line, 21, 8)};
}
Look station2Columns(const std::string& line) {
    return {column(line, 30, 7), column(line, 37, 6), column(line, 43, 8)};
}

class TwoSiteListingTest : public ListingTest {
  protected:
    // Station 1 DL0DA in Kassel, station 2 in Madrid, 1573 km apart: the two see a pass of
    // NOAA 19 from clearly different directions.
    std::vector<std::string> runTwoSiteJob() {
        station(2, 40.417L, -3.704L, 650);
        s.observers[2].siteName = "Madrid";
        s.run.twoSiteMode = true;
        return runJob(job("NOAA 19", 1, 1, "TWO"));
    }
    const std::string* dataLine(const std::vector<std::string>& lines, const std::string& time) {
        for (const std::string& line : lines)
            if (line.starts_with(time)) return &line;
        ADD_FAILURE() << "no line at " << time;
        return nullptr;
    }
};

// SGP4 (tools/two-site-look.py: python3-sgp4, WGS-72 stations) for two steps of 21 Jan 2018.
// The program's own model lies a few seconds along the track from SGP4 here, near the
// stations: up to 0.6 deg in azimuth, 0.35 deg in elevation and 10 km in range.
TEST_F(TwoSiteListingTest, EachStationsColumnsAgreeWithSgp4FromThatStation) {
    addSet(screens_test::kNoaa19);
    const std::vector<std::string> lines = runTwoSiteJob();
    const struct {
        const char* time;
        Look station1, station2;
    } cases[] = {
        {"13:37:00", {88.06L, 42.75L, 1176.7L}, {49.61L, 9.92L, 2475.5L}},
        {"15:18:00", {250.97L, 32.99L, 1387.1L}, {0.72L, 41.85L, 1190.6L}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        const std::string* line = dataLine(lines, c.time);
        ASSERT_NE(line, nullptr);
        const Look first = station1Columns(*line), second = station2Columns(*line);
        EXPECT_NEAR(double(first.azimuthDeg), double(c.station1.azimuthDeg), 0.7) << *line;
        EXPECT_NEAR(double(first.elevationDeg), double(c.station1.elevationDeg), 0.4) << *line;
        EXPECT_NEAR(double(first.rangeKm), double(c.station1.rangeKm), 12) << *line;
        EXPECT_NEAR(double(second.azimuthDeg), double(c.station2.azimuthDeg), 0.7) << *line;
        EXPECT_NEAR(double(second.elevationDeg), double(c.station2.elevationDeg), 0.4) << *line;
        EXPECT_NEAR(double(second.rangeKm), double(c.station2.rangeKm), 12) << *line;
    }
}

// Every line of the first day against the model's look angles from each station alone, to the
// listing's rounding.
TEST_F(TwoSiteListingTest, EveryLineShowsEachStationsOwnLookAngles) {
    const int noaa19 = addSet(screens_test::kNoaa19);
    const std::vector<std::string> lines = runTwoSiteJob();
    const long double midnight = orbit::dayNumberOfDate(2018, 1, 21);
    int checked = 0;
    for (const std::string& line : lines) {
        if (line.find("new date") != std::string::npos) break;
        if (!(line.size() > 8 && line[2] == ':' && line[5] == ':')) continue;
        SCOPED_TRACE(line);
        const long double t =
            midnight + (std::stoi(line.substr(0, 2)) * 3600 + std::stoi(line.substr(3, 2)) * 60 +
                        std::stoi(line.substr(6, 2))) /
                           86400.0L;
        const orbit::SatState one = seen(noaa19, t, 1), two = seen(noaa19, t, 2);
        const Look first = station1Columns(line), second = station2Columns(line);
        EXPECT_NEAR(double(first.azimuthDeg), double(one.azimuth), 0.051);
        EXPECT_NEAR(double(first.elevationDeg), double(one.elevation), 0.051);
        EXPECT_NEAR(double(first.rangeKm), double(one.range), 0.51);
        EXPECT_NEAR(double(second.azimuthDeg), double(two.azimuth), 0.051);
        EXPECT_NEAR(double(second.elevationDeg), double(two.elevation), 0.051);
        EXPECT_NEAR(double(second.rangeKm), double(two.range), 0.51);
        ++checked;
    }
    EXPECT_GE(checked, 20);
}

}  // namespace
