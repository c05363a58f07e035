// The constants kept with an entry give exactly the results of the plain computation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "orbit/locate.h"
#include "orbit/observer_geometry.h"

namespace {

bool sameBits(long double a, long double b) {
    // The 80 bits of the x87 format; the padding bytes behind them are left out.
    return std::memcmp(&a, &b, 10) == 0;
}

orbit::ElementSet molniya() {
    orbit::ElementSet e;
    e.epochYear = 118;
    e.epoch = 14630.25L;
    e.inclination = 63.4L;
    e.eccentricity = 0.72L;
    e.argPerigee = 270;
    e.raan = 120;
    e.meanMotion = 2.006L;
    e.decayRate = 1e-6L;
    e.epochRev = 2000;
    e.meanAnomaly = 10;
    return e;
}

void expectSameState(const orbit::SatState& a, const orbit::SatState& b) {
    EXPECT_TRUE(sameBits(a.subLongitude, b.subLongitude));
    EXPECT_TRUE(sameBits(a.subLatitude, b.subLatitude));
    EXPECT_TRUE(sameBits(a.height, b.height));
    EXPECT_TRUE(sameBits(a.range, b.range));
    EXPECT_TRUE(sameBits(a.orbitNumber, b.orbitNumber));
    EXPECT_TRUE(sameBits(a.elevation, b.elevation));
    EXPECT_TRUE(sameBits(a.azimuth, b.azimuth));
    EXPECT_TRUE(sameBits(a.phase, b.phase));
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(sameBits(a.position[i], b.position[i]));
    EXPECT_TRUE(sameBits(a.semiMajorAxis, b.semiMajorAxis));
}

// Constants kept from before an edit, or made with the other math table, are never used.
TEST(ElementConstants, AStaleCopyChangesNoResult) {
    orbit::Observer station;
    station.latitude = 48.1L;
    station.longitude = 11.6L;
    const orbit::MathFunctions copro = orbit::coprocessorMathFunctions();
    const orbit::MathFunctions software = orbit::softwareMathFunctions();
    orbit::prepareObserver(station, copro);
    struct Edit {
        const char* what;
        void (*apply)(orbit::ElementSet&);
    };
    const Edit edits[] = {
        {"nothing", [](orbit::ElementSet&) {}},
        {"inclination", [](orbit::ElementSet& e) { e.inclination = 98.2L; }},
        {"eccentricity", [](orbit::ElementSet& e) { e.eccentricity = 0.001L; }},
        {"epoch year", [](orbit::ElementSet& e) { e.epochYear = 96; }},
        {"revolution", [](orbit::ElementSet& e) { e.epochRev = 17; }},
        {"mean anomaly", [](orbit::ElementSet& e) { e.meanAnomaly = 200; }},
    };
    for (const Edit& edit : edits)
        for (const orbit::MathFunctions* m : {&copro, &software}) {
            SCOPED_TRACE(edit.what);
            orbit::ElementSet kept = molniya();
            orbit::prepareElements(kept, copro);
            edit.apply(kept);
            orbit::ElementSet plain = molniya();
            edit.apply(plain);
            for (long double t : {14630.25L, 14631.7L, 14640.1L}) {
                expectSameState(orbit::locate(kept, station, t, *m),
                                orbit::locate(plain, station, t, *m));
                orbit::ElementSet prepared = plain;
                orbit::prepareElements(prepared, *m);
                EXPECT_TRUE(orbit::constantsMatch(prepared, *m));
                expectSameState(orbit::locate(prepared, station, t, *m),
                                orbit::locate(plain, station, t, *m));
            }
        }
}

}  // namespace
