// The SGP4 model's look angles, range, range rate, sub-point and height against skyfield's for the
// sample station (tools/sgp4-skyfield-reference.py wrote the values), and an ISS pass found by the
// program's AOS/LOS search against skyfield's event search.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "files/element_file.h"
#include "orbit/locate.h"
#include "orbit/observer_geometry.h"
#include "orbit/pass_search.h"
#include "orbit/sat_state.h"
#include "orbit/sun_entry.h"
#include "textui/pass_text.h"

namespace {

std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::stringstream in(line);
    std::string field;
    while (std::getline(in, field, '|')) out.push_back(field);
    return out;
}

std::vector<std::vector<std::string>> rows(const std::string& name) {
    std::ifstream in(std::string(CELVISTA_FIXTURES_DIR "/orbit/") + name);
    std::vector<std::vector<std::string>> out;
    std::string line;
    while (std::getline(in, line))
        if (!line.empty() && line[0] != '#') out.push_back(fields(line));
    return out;
}

orbit::Observer sampleStation(const orbit::MathFunctions& m) {
    orbit::Observer o;
    o.latitude = 51.263L;
    o.longitude = 9.417L;
    o.altitude = 205;
    orbit::prepareObserver(o, m);
    return o;
}

long double angleDifference(long double a, long double b) {
    const long double d = std::fmod(std::fabs(a - b), 360.0L);
    return d > 180 ? 360 - d : d;
}

TEST(Sgp4LookAngles, AgreeWithSkyfieldWithinAMillidegreeAndAMetre) {
    const orbit::MathFunctions m = orbit::mathFunctionsFor(false, orbit::OrbitModel::Sgp4);
    const orbit::Observer station = sampleStation(m);
    const auto reference = rows("sgp4_skyfield_look.txt");
    ASSERT_EQ(reference.size(), 24u);
    double worstAngle = 0, worstRange = 0, worstRate = 0, worstPoint = 0, worstHeight = 0;
    for (const auto& r : reference) {
        SCOPED_TRACE(r[0] + " " + r[3]);
        orbit::ElementSet e;
        files::parseTwoLineSet(r[1], r[2], e);
        orbit::prepareElements(e, m);
        const long double t = std::stold(r[3]);
        const orbit::SatState s = orbit::locate(e, station, t, m);
        const long double azimuth = angleDifference(s.azimuth, std::stold(r[4]));
        const long double elevation = std::fabs(s.elevation - std::stold(r[5]));
        // Straight overhead the azimuth has no meaning; none of the cases comes near it.
        EXPECT_LT(azimuth, 0.001L);
        EXPECT_LT(elevation, 0.001L);
        EXPECT_LT(std::fabs(s.range - std::stold(r[6])), 0.001L);
        EXPECT_TRUE(s.rangeRateKnown);
        EXPECT_LT(std::fabs(s.rangeRate - std::stold(r[7])), 0.001L);
        EXPECT_LT(std::fabs(s.subLatitude - std::stold(r[8])), 0.001L);
        EXPECT_LT(angleDifference(s.subLongitude, std::stold(r[9])), 0.001L);
        EXPECT_LT(std::fabs(s.height - std::stold(r[10])), 0.001L);
        worstPoint = std::max({worstPoint, double(std::fabs(s.subLatitude - std::stold(r[8]))),
                               double(angleDifference(s.subLongitude, std::stold(r[9])))});
        worstHeight = std::max(worstHeight, double(std::fabs(s.height - std::stold(r[10]))));
        worstAngle = std::max({worstAngle, double(azimuth), double(elevation)});
        worstRange = std::max(worstRange, double(std::fabs(s.range - std::stold(r[6]))));
        worstRate = std::max(worstRate, double(std::fabs(s.rangeRate - std::stold(r[7]))));
    }
    std::printf(
        "worst angle %.3g deg, range %.3g m, range rate %.3g m/s, sub-point %.3g deg, "
        "height %.3g m\n",
        worstAngle, worstRange * 1000, worstRate * 1000, worstPoint, worstHeight * 1000);
}

// skyfield's ISS passes of the day after the sample's epoch: the model's elevation changes
// sign within a second of each AOS and LOS and reaches each highest elevation within 0.1
// degrees (0.001 at skyfield's time) and a second; the program's search (steps of a minute near the
// horizon) finds each AOS within the two minutes after skyfield's (its steps near the horizon are
// 90 and 60 s).
TEST(Sgp4Passes, IssPassesAgreeWithSkyfieldsEventSearch) {
    const orbit::MathFunctions m = orbit::mathFunctionsFor(false, orbit::OrbitModel::Sgp4);
    const orbit::Observer station = sampleStation(m);
    orbit::ElementSet iss;
    files::parseTwoLineSet("1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992",
                           "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614",
                           iss);
    orbit::prepareElements(iss, m);
    constexpr long double kSecond = 1.0L / 86400, kMinute = 60 * kSecond;
    const auto elevation = [&](long double t) { return orbit::elevationAt(iss, station, t, m); };
    const auto events = rows("sgp4_skyfield_passes.txt");
    ASSERT_GE(events.size(), 18u);
    int aosCount = 0;
    for (const auto& ev : events) {
        const int kind = std::stoi(ev[0]);
        const long double t = std::stold(ev[1]);
        SCOPED_TRACE(ev[0] + " " + ev[1]);
        if (kind == 0) {
            EXPECT_LT(elevation(t - kSecond), 0);
            EXPECT_GT(elevation(t + kSecond), 0);
            iss.pass = orbit::PassEvent{};
            const orbit::PassSearchResult r =
                orbit::findNextPass(iss, station, t - 20 * kMinute, m);
            EXPECT_EQ(r.pass.aos, orbit::PassMark::Time);
            EXPECT_GE(r.pass.aosTime, t - kSecond);
            EXPECT_LE(r.pass.aosTime, t + 2 * kMinute);
            std::printf("search AOS %+.1f s after skyfield's, highest %.2f at %+.1f s (%.3f)\n",
                        double((r.pass.aosTime - t) * 86400), double(r.pass.maxElevation),
                        double((r.pass.maxElevationTime - t) * 86400), double(t));
            ++aosCount;
        } else if (kind == 2) {
            EXPECT_GT(elevation(t - kSecond), 0);
            EXPECT_LT(elevation(t + kSecond), 0);
        } else {
            const long double highest = std::stold(ev[2]);
            EXPECT_NEAR(double(elevation(t)), double(highest), 0.001);
            EXPECT_LE(elevation(t - kSecond), elevation(t) + 1e-6L);
            EXPECT_LE(elevation(t + kSecond), elevation(t) + 1e-6L);
        }
    }
    EXPECT_GE(aosCount, 5);
}

}  // namespace

namespace {

// The model's error states are a decayed orbit for the list, the search and the listing:
// after the decay of 29141 (its orbit ends before 440 minutes) the search gives DECAY at once;
// 28872, whose orbit ends 55 minutes after its epoch, is DECAY already from its epoch on,
// since the orbit ends before any pass.
TEST(Sgp4Decay, ErrorStatesAreADecayedOrbit) {
    const orbit::MathFunctions m = orbit::mathFunctionsFor(false, orbit::OrbitModel::Sgp4);
    const orbit::Observer station = sampleStation(m);
    struct Case {
        std::string line1, line2;
        long double minutesAfterEpoch;
        bool belowTheGroundNow;
    };
    const Case cases[] = {
        {"1 29141U 85108AA  06170.26783845  .99999999  00000-0  13519-0 0   718",
         "2 29141  82.4288 273.4882 0015848 277.2124  83.9133 15.93343074  6828", 440, true},
        {"1 28872U 05037B   05333.02012661  .25992681  00000-0  24476-3 0  1534",
         "2 28872  96.4736 157.9986 0303955 244.0492 110.6523 16.46015938 10708", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line1.substr(2, 5));
        orbit::ElementSet e;
        files::parseTwoLineSet(c.line1, c.line2, e);
        orbit::prepareElements(e, m);
        const long double now = e.epoch + c.minutesAfterEpoch / 1440;
        const orbit::SatState s = orbit::locate(e, station, now, m);
        EXPECT_EQ(s.height < 0, c.belowTheGroundNow);
        const orbit::PassSearchResult r = orbit::findNextPass(e, station, now, m);
        EXPECT_EQ(r.pass.aos, orbit::PassMark::Decay);
        EXPECT_EQ(textui::aosText(r.pass), "DECAY");
        EXPECT_EQ(r.decayed, c.belowTheGroundNow);
    }
    // Once ended the orbit stays ended, though the published model's terms give states again
    // (28872 at 100 minutes, with a radius of 6693 km).
    orbit::ElementSet e;
    files::parseTwoLineSet(cases[1].line1, cases[1].line2, e);
    orbit::prepareElements(e, m);
    for (long double minutes : {56.0L, 100.0L, 180.0L, 1000.0L})
        EXPECT_LT(orbit::locate(e, station, e.epoch + minutes / 1440, m).height, 0) << minutes;
}

// The Sun keeps its built-in orbit whatever the model; a satellite does not.
TEST(Sgp4Seam, TheSunStaysOnItsOrbitAndSatellitesFollowTheModel) {
    const orbit::MathFunctions kepler = orbit::mathFunctionsFor(false);
    const orbit::MathFunctions sgp4 = orbit::mathFunctionsFor(false, orbit::OrbitModel::Sgp4);
    const orbit::Observer station = sampleStation(kepler);
    orbit::ElementSet sun = orbit::sunEntry();
    const long double t = 14631.5L;
    EXPECT_EQ(orbit::locate(sun, station, t, sgp4).azimuth,
              orbit::locate(sun, station, t, kepler).azimuth);
    orbit::ElementSet iss;
    files::parseTwoLineSet("1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992",
                           "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614",
                           iss);
    orbit::prepareElements(iss, kepler);
    const orbit::SatState viaKepler = orbit::locate(iss, iss.constants, station, t, kepler);
    EXPECT_FALSE(viaKepler.rangeRateKnown);
    // The constants kept for the other model are made afresh.
    const orbit::SatState viaSgp4 = orbit::locate(iss, station, t, sgp4);
    EXPECT_TRUE(viaSgp4.rangeRateKnown);
    EXPECT_NE(viaSgp4.azimuth, viaKepler.azimuth);
    orbit::prepareElements(iss, sgp4);
    EXPECT_EQ(orbit::locate(iss, iss.constants, station, t, sgp4).azimuth, viaSgp4.azimuth);
}

}  // namespace
