// The orbit model held to an independent SGP4 (python3-sgp4; the committed reference values are
// remade by `tools/compare-sgp4.py --reference`) and to its own present results, so that a
// rework of the model's code provably changes no result. Real element sets of January 2018,
// station DL0DA (51.263 N, 9.417 E, 205 m), 0, 1 and 3 days from each epoch.
//
// The model's own table is remade by running this test with CELVISTA_WRITE_MODEL_TABLE set to
// the table's path; do that only for an intended change of the model's results.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "files/element_file.h"
#include "orbit/day_number.h"
#include "orbit/pass_search.h"
#include "orbit_test_support.h"
#include "state/pass_times.h"
#include "state/propagate.h"

namespace {

using orbit_test::OrbitState;

constexpr long double kStationLatitudeDeg = 51.263L;
constexpr long double kStationLongitudeDeg = 9.417L;
constexpr long double kStationHeightM = 205;
constexpr long double kSecond = 1.0L / 86400;
constexpr long double kPi = 3.141592653589793238462643383279502884L;
constexpr long double kRadToDeg = 180 / kPi;

constexpr int kIss = 25544;
constexpr int kNoaa19 = 33591;
constexpr int kMolniya = 13070;
constexpr int kMeteosat = 38552;

std::string fixturePath(const std::string& name) {
    return std::string(CELVISTA_FIXTURES_DIR) + "/" + name;
}

// The lines of a fixture without comment lines; a missing fixture fails the test with its path.
std::vector<std::string> fixtureLines(const std::string& name, bool keepComments = false) {
    const std::string path = fixturePath(name);
    std::ifstream in(path);
    if (!in) ADD_FAILURE() << "missing fixture " << path;
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (keepComments || (!line.empty() && line[0] != '#')) lines.push_back(line);
    }
    return lines;
}

orbit::ElementSet elementSetOf(int catalogNumber) {
    const std::vector<std::string> lines = fixtureLines("elements-2018-01.tle", true);
    for (std::size_t i = 0; i + 2 < lines.size(); i += 3) {
        if (std::stoi(lines[i + 1].substr(2, 5)) != catalogNumber) continue;
        orbit::ElementSet e;
        files::parseTwoLineSet(lines[i + 1], lines[i + 2], e);
        e.name = lines[i].substr(0, 11);
        e.name.resize(11, ' ');
        return e;
    }
    ADD_FAILURE() << "no element set " << catalogNumber << " in the bulletin";
    return {};
}

// The fields of the lines that begin with `kind`, as numbers after the kind.
std::vector<std::vector<long double>> rowsOf(const std::vector<std::string>& lines,
                                             const std::string& kind) {
    std::vector<std::vector<long double>> rows;
    for (const std::string& line : lines) {
        std::istringstream in(line);
        std::string first;
        in >> first;
        if (first != kind) continue;
        std::vector<long double> row;
        for (std::string field; in >> field;) row.push_back(std::strtold(field.c_str(), nullptr));
        rows.push_back(row);
    }
    return rows;
}

long double angleDifference(long double a, long double b) {
    return std::remainder(a - b, 360.0L);
}

// What the model gives at one instant, in kilometres and degrees.
struct ModelLook {
    long double azimuth, elevation, range, subLatitude, subLongitude, height;
    std::array<long double, 3> position;
};

// The node (from the orbit's plane) and the perigee (the argument of latitude where the radius
// is least) at the perigee passage nearest a time, seen through the model's positions only.
struct NodePerigee {
    long double timeDay, nodeDeg, perigeeDeg;
};

struct Vector {
    long double x, y, z;
};
Vector cross(const Vector& a, const Vector& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
long double dot(const Vector& a, const Vector& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

class OrbitModel {
  public:
    explicit OrbitModel(int catalogNumber) {
        o_.s.settings.aosOn = true;
        o_.station(kStationLatitudeDeg, kStationLongitudeDeg, kStationHeightM);
        slot_ = o_.add(elementSetOf(catalogNumber));
    }

    const orbit::ElementSet& entry() { return o_.s.catalog[slot_]; }

    ModelLook look(long double t) {
        state::propagateInto(o_.s, t, slot_, 1, false);
        const orbit::SatState& sat = o_.s.sat;
        return {sat.azimuth,      sat.elevation, sat.range,   sat.subLatitude,
                sat.subLongitude, sat.height,    sat.position};
    }

    // The perigee is where the radius stops falling: the sign of its change over a short chord
    // is bisected, which settles far more sharply than the least radius of a near-circular orbit.
    NodePerigee nodePerigeeNear(long double t) {
        const long double period = 1 / entry().meanMotion;
        constexpr int kSamples = 64;
        long double before = t - period / 2;
        for (int k = 1; k <= kSamples; ++k) {
            long double after = t - period / 2 + period * k / kSamples;
            if (radialSpeedSign(before) < 0 && radialSpeedSign(after) >= 0) {
                long double falling = before;
                for (int i = 0; i < 80; ++i) {
                    const long double mid = (falling + after) / 2;
                    (radialSpeedSign(mid) < 0 ? falling : after) = mid;
                }
                return at((falling + after) / 2);
            }
            before = after;
        }
        ADD_FAILURE() << "no perigee passage near " << double(t);
        return {};
    }

    // Frozen at `t`, the pass search's result for a fresh entry.
    orbit::ElementSet passSearchAt(long double t) {
        orbit::ElementSet& e = o_.s.catalog[slot_];
        e.pass.aosTime = e.pass.losTime = e.pass.maxElevation = e.pass.maxElevationTime = 0;
        const orbit::CalendarDate d = orbit::calendarOfDayNumber(t);
        const long double midnight = orbit::dayNumberOfDate(d.year, d.month, d.day);
        o_.platform.setClock(d.year, d.month, d.day, (t - midnight) * 86400);
        textui::NullStatusSink status;
        state::updatePassTimes(o_.s, slot_, status);
        return e;
    }

  private:
    Vector positionAt(long double t) {
        const std::array<long double, 3> p = look(t).position;
        return {p[0], p[1], p[2]};
    }
    long double radiusAt(long double t) {
        const Vector p = positionAt(t);
        return std::sqrt(dot(p, p));
    }
    static constexpr long double kHalfChordDays = 1e-4L;
    int radialSpeedSign(long double t) {
        return radiusAt(t + kHalfChordDays) - radiusAt(t - kHalfChordDays) < 0 ? -1 : 1;
    }
    NodePerigee at(long double t) {
        const Vector normal = cross(positionAt(t - kHalfChordDays), positionAt(t + kHalfChordDays));
        const long double nodeRad = std::atan2(normal.x, -normal.y);
        const Vector node{std::cos(nodeRad), std::sin(nodeRad), 0};
        const long double length = std::sqrt(dot(normal, normal));
        const Vector up{normal.x / length, normal.y / length, normal.z / length};
        const Vector p = positionAt(t);
        const long double latitudeArgRad = std::atan2(dot(p, cross(up, node)), dot(p, node));
        return {t, nodeRad * kRadToDeg, latitudeArgRad * kRadToDeg};
    }

    OrbitState o_;
    int slot_ = 0;
};

struct Drift {
    long double nodeDegPerDay, perigeeDegPerDay;
};

// The model's mean drift of node and perigee between the perigee passages nearest the epoch
// and nearest the epoch plus `days`.
Drift modelDrift(OrbitModel& m, long double days) {
    const long double epoch = m.entry().epoch;
    const NodePerigee a = m.nodePerigeeNear(epoch);
    const NodePerigee b = m.nodePerigeeNear(epoch + days);
    const long double span = b.timeDay - a.timeDay;
    return {angleDifference(b.nodeDeg, a.nodeDeg) / span,
            angleDifference(b.perigeeDeg, a.perigeeDeg) / span};
}

// ------------------------------------------------------------------ against SGP4

// Largest model - SGP4 differences allowed: about 1.5 times the largest difference measured at
// 0, 1 and 3 days (the model has no short-periodic terms, no drag model and no Sun and Moon, and
// its height is its own flattening formula, hence the loose heights of the low and the Molniya
// orbit). Measured largest: ISS 0.55 deg azimuth (at epoch), 0.74 deg elevation, 8.1 km range,
// 0.031 deg latitude, 0.146 deg longitude, 18.6 km height; NOAA 19 0.085, 0.067, 11.0, 0.116,
// 0.071, 11.0; MOLNIYA 1-53 0.012, 0.099, 20.4, 0.090, 0.067, 48.3; METEOSAT-10 0.072, 0.026,
// 2.04, 0.019, 0.060, 0.39.
struct LookTolerance {
    int catalogNumber;
    long double azimuthDeg, elevationDeg, rangeKm, latitudeDeg, longitudeDeg, heightKm;
};
constexpr LookTolerance kLookTolerances[] = {
    {kIss, 0.8L, 1.1L, 12, 0.05L, 0.22L, 28},
    {kNoaa19, 0.13L, 0.1L, 17, 0.17L, 0.11L, 17},
    {kMolniya, 0.02L, 0.15L, 31, 0.14L, 0.1L, 73},
    {kMeteosat, 0.11L, 0.04L, 3.1L, 0.03L, 0.09L, 0.6L},
};

TEST(OrbitAgainstSgp4, LookAnglesSubPointAndHeight) {
    const auto reference = rowsOf(fixtureLines("orbit/sgp4_reference.txt"), "LOOK");
    ASSERT_EQ(reference.size(), std::size(kLookTolerances) * 3);
    for (const LookTolerance& tol : kLookTolerances) {
        OrbitModel model(tol.catalogNumber);
        for (const auto& r : reference) {
            if (int(r[0]) != tol.catalogNumber) continue;
            const ModelLook m = model.look(r[2]);
            const std::string where = std::to_string(tol.catalogNumber) + " at epoch + " +
                                      std::to_string(int(r[1])) + " d";
            EXPECT_NEAR(double(angleDifference(m.azimuth, r[3])), 0, double(tol.azimuthDeg))
                << "azimuth, " << where;
            EXPECT_NEAR(double(m.elevation), double(r[4]), double(tol.elevationDeg))
                << "elevation, " << where;
            EXPECT_NEAR(double(m.range), double(r[5]), double(tol.rangeKm)) << "range, " << where;
            EXPECT_NEAR(double(m.subLatitude), double(r[6]), double(tol.latitudeDeg))
                << "sub-latitude, " << where;
            EXPECT_NEAR(double(angleDifference(m.subLongitude, r[7])), 0, double(tol.longitudeDeg))
                << "sub-longitude, " << where;
            EXPECT_NEAR(double(m.height), double(r[8]), double(tol.heightKm))
                << "height, " << where;
        }
    }
}

struct DriftTolerance {
    int catalogNumber;
    long double nodeDegPerDay, perigeeDegPerDay;
};
// The node and perigee of the stationary orbit are not defined well enough to compare. Measured
// largest (deg/day, node / perigee): ISS 0.0098 / 0.0165, NOAA 19 0.00054 / 0.0020,
// MOLNIYA 1-53 0.0052 / 0.0011; allowed about 1.5 times that.
constexpr DriftTolerance kDriftTolerances[] = {
    {kIss, 0.015L, 0.025L},
    {kNoaa19, 0.001L, 0.003L},
    {kMolniya, 0.008L, 0.0016L},
};

TEST(OrbitAgainstSgp4, NodeAndPerigeeDrift) {
    const auto reference = rowsOf(fixtureLines("orbit/sgp4_reference.txt"), "DRIFT");
    for (const DriftTolerance& tol : kDriftTolerances) {
        OrbitModel model(tol.catalogNumber);
        int compared = 0;
        for (const auto& r : reference) {
            if (int(r[0]) != tol.catalogNumber) continue;
            const Drift d = modelDrift(model, r[1]);
            const std::string where =
                std::to_string(tol.catalogNumber) + " over " + std::to_string(int(r[1])) + " d";
            EXPECT_NEAR(double(d.nodeDegPerDay), double(r[2]), double(tol.nodeDegPerDay))
                << "node, " << where;
            EXPECT_NEAR(double(d.perigeeDegPerDay), double(r[3]), double(tol.perigeeDegPerDay))
                << "perigee, " << where;
            ++compared;
        }
        EXPECT_EQ(compared, 2) << tol.catalogNumber;
    }
}

// Searched from the culmination of a pass above 80 degrees, the LOS lies a little after SGP4's
// set: measured 98.5 s for the ISS (its first 7-minute step above 70 degrees ends below the
// horizon) and 4.8 s for NOAA 19; allowed 0 to 150 s.
TEST(PassSearchAgainstSgp4, LosOfAHighPass) {
    const auto reference = rowsOf(fixtureLines("orbit/sgp4_reference.txt"), "PASS");
    ASSERT_EQ(reference.size(), 2U);
    for (const auto& r : reference) {
        OrbitModel model{int(r[0])};
        const long double culmination = r[1], setTime = r[4];
        ASSERT_GT(model.look(culmination).elevation, 70) << int(r[0]);
        const orbit::ElementSet e = model.passSearchAt(culmination);
        const long double lateSeconds = (e.pass.losTime - setTime) / kSecond;
        EXPECT_GE(double(lateSeconds), 0) << int(r[0]);
        EXPECT_LE(double(lateSeconds), 150) << int(r[0]);
    }
}

// ------------------------------------------------------------------ the model's own results

constexpr long double kPinnedTolerance = 1e-9L;  // degrees, km, deg/day and days
constexpr int kPinnedSets[] = {kIss, kNoaa19, kMolniya, kMeteosat};
constexpr int kPinnedDays[] = {0, 1, 3};
constexpr int kPinnedDriftSets[] = {kIss, kNoaa19, kMolniya};

// Every value of the table, in the table's order: a line's kind and numbers.
std::vector<std::pair<std::string, std::vector<long double>>> presentResults() {
    const auto passes = rowsOf(fixtureLines("orbit/sgp4_reference.txt"), "PASS");
    std::vector<std::pair<std::string, std::vector<long double>>> rows;
    for (const int number : kPinnedSets) {
        OrbitModel model(number);
        const long double epoch = model.entry().epoch;
        for (const int days : kPinnedDays) {
            const ModelLook m = model.look(epoch + days);
            rows.push_back({"LOOK",
                            {static_cast<long double>(number), static_cast<long double>(days),
                             m.azimuth, m.elevation, m.range, m.subLatitude, m.subLongitude,
                             m.height, m.position[0], m.position[1], m.position[2]}});
        }
        for (const int drift : kPinnedDriftSets) {
            if (drift != number) continue;
            for (const int days : {1, 3}) {
                const Drift d = modelDrift(model, days);
                rows.push_back({"DRIFT",
                                {static_cast<long double>(number), static_cast<long double>(days),
                                 d.nodeDegPerDay, d.perigeeDegPerDay}});
            }
        }
        const orbit::ElementSet aos = model.passSearchAt(epoch);
        rows.push_back({"SEARCH",
                        {static_cast<long double>(number), epoch, aos.pass.aosTime,
                         aos.pass.maxElevation, aos.pass.maxElevationTime, aos.pass.losTime}});
        for (const auto& pass : passes) {
            if (int(pass[0]) != number) continue;
            const orbit::ElementSet los = model.passSearchAt(pass[1]);
            rows.push_back({"SEARCH",
                            {static_cast<long double>(number), pass[1], los.pass.aosTime,
                             los.pass.maxElevation, los.pass.maxElevationTime, los.pass.losTime}});
        }
    }
    return rows;
}

// Look angles, sub-satellite point, height and inertial position at 0, 1 and 3 days, the drift
// of node and perigee, an AOS search from each epoch and the LOS search from the culmination of
// the high passes: all as the model gives them today.
TEST(OrbitPinned, PresentResultsUnchanged) {
    const auto results = presentResults();
    if (const char* path = std::getenv("CELVISTA_WRITE_MODEL_TABLE")) {
        std::ofstream out(path);
        out << "# The orbit model's own results (tests/orbit/orbit_golden_test.cpp); kinds:\n"
               "# LOOK <number> <days> <az> <el> <range> <sub-lat> <sub-lon> <height> <x> <y> <z>\n"
               "# DRIFT <number> <days> <node deg/day> <perigee deg/day>\n"
               "# SEARCH <number> <now> <aos> <max elevation> <its time> <los>\n";
        char field[64];
        for (const auto& [kind, values] : results) {
            out << kind;
            for (const long double v : values) {
                std::snprintf(field, sizeof field, " %.13Lf", v);
                out << field;
            }
            out << "\n";
        }
        GTEST_SKIP() << "wrote " << path;
    }
    const std::vector<std::string> table = fixtureLines("orbit/model_table.txt");
    ASSERT_EQ(table.size(), results.size());
    for (std::size_t i = 0; i < table.size(); ++i) {
        std::istringstream in(table[i]);
        std::string kind;
        in >> kind;
        EXPECT_EQ(kind, results[i].first) << "line " << i + 1;
        for (std::size_t k = 0; k < results[i].second.size(); ++k) {
            std::string field;
            in >> field;
            EXPECT_NEAR(double(results[i].second[k]), double(std::strtold(field.c_str(), nullptr)),
                        double(kPinnedTolerance))
                << table[i] << " (field " << k + 1 << ")";
        }
    }
}

}  // namespace
