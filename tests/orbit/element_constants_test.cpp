// The constants kept with an entry give exactly the results of the plain computation.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "orbit/locate.h"
#include "orbit/observer_geometry.h"
#include "orbit/pass_search.h"

namespace {

// Stricter than ==: zeros of different sign count as different, while a NaN equals one with the
// same bits.
bool sameBits(long double a, long double b) {
    // The 80 bits of the x87 format; the padding bytes behind them are left out.
    return std::memcmp(&a, &b, 10) == 0;
}

// A long, eccentric orbit of about two revolutions a day, with its epoch at 06:00 on 2018-01-20
// (the year is counted from 1900). It is returned without a call of prepareElements, and the tests
// rely on that for their plain computation.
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

// No tolerance is given, because kept constants may save work but may not change even the last
// bit. EXPECT rather than ASSERT lets one run show all the members that differ.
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
        {"mean motion", [](orbit::ElementSet& e) { e.meanMotion = 14.2L; }},
        {"decay", [](orbit::ElementSet& e) { e.decayRate = 3e-4L; }},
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
                // The pass search takes its steps with the constants it checked once.
                const orbit::PassSearchResult keptPass = orbit::findNextPass(kept, station, t, *m);
                const orbit::PassSearchResult plainPass =
                    orbit::findNextPass(plain, station, t, *m);
                EXPECT_EQ(keptPass.pass, plainPass.pass);
                expectSameState(keptPass.lastState, plainPass.lastState);
                // Asked for the state at the start only, the search finds the same pass.
                const orbit::PassSearchResult startOnly =
                    orbit::findNextPass(plain, station, t, *m, orbit::LastState::AtStart);
                EXPECT_EQ(startOnly.pass, plainPass.pass);
                expectSameState(startOnly.lastState, orbit::locate(plain, station, t, *m));
            }
        }
}

}  // namespace

namespace {

// A rotation made once for an instant gives the same results as the model's own; one made
// for another instant, another epoch year or the other math table is not taken but made
// afresh in its place, and then holds for the next set of that year located then.
TEST(EarthRotation, SharedAtOneInstantChangesNoResult) {
    orbit::Observer station;
    station.latitude = -33.9L;
    station.longitude = 151.2L;
    const orbit::MathFunctions copro = orbit::coprocessorMathFunctions();
    const orbit::MathFunctions software = orbit::softwareMathFunctions();
    for (const orbit::MathFunctions* m : {&copro, &software}) {
        orbit::prepareObserver(station, *m);
        orbit::ElementSet e = molniya();
        orbit::prepareElements(e, *m);
        orbit::ElementSet otherYear = molniya();
        // Only the epoch year differs, so both sets can be located at the same instant but need
        // different rotations.
        otherYear.epochYear = 117;
        orbit::prepareElements(otherYear, *m);
        const orbit::MathFunctions& other = m == &copro ? software : copro;
        for (long double t : {14630.25L, 14631.7L, 14640.1L}) {
            const orbit::EarthRotation made =
                orbit::earthRotation(t, e.constants.yearStartRevs, *m);
            const orbit::SatState plain = orbit::locate(e, station, t, *m);
            // A copy, because locate may overwrite the rotation it is given; made has to stay
            // untouched as the expected value for the stale ones below.
            orbit::EarthRotation here = made;
            expectSameState(orbit::locate(e, station, t, *m, &here), plain);
            // Each of the first three is wrong in one respect only: the instant, the year start or
            // the math table. The last was never filled.
            orbit::EarthRotation stale[] = {
                orbit::earthRotation(t + 0.01L, e.constants.yearStartRevs, *m),
                orbit::earthRotation(t, otherYear.constants.yearStartRevs, *m),
                orbit::earthRotation(t, e.constants.yearStartRevs, other),
                {},
            };
            // Taken by reference, so that the checks after locate see the rotation it wrote in
            // place of the stale one.
            for (orbit::EarthRotation& r : stale) {
                expectSameState(orbit::locate(e, station, t, *m, &r), plain);
                EXPECT_TRUE(orbit::rotationHolds(r, t, e.constants));
                EXPECT_TRUE(sameBits(r.sine, made.sine));
                EXPECT_TRUE(sameBits(r.cosine, made.cosine));
            }
            // The rotation still belongs to the year of e at this point, so locating the other set
            // has to replace it.
            expectSameState(orbit::locate(otherYear, station, t, *m, &here),
                            orbit::locate(otherYear, station, t, *m));
            EXPECT_TRUE(orbit::rotationHolds(here, t, otherYear.constants));
        }
    }
}

}  // namespace
