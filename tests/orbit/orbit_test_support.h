// Shared helpers of the orbit tests: a program state on the headless backend with the Sun in
// slot 0 and a station.
#pragma once

#include <string>

#include "orbit/math_functions.h"
#include "orbit/observer_geometry.h"
#include "platform/headless_platform.h"
#include "state/program_state.h"

namespace orbit_test {

// The built-in Sun entry of the element file.
inline state::ElementSet sunElements() {
    state::ElementSet sun;
    sun.name = "SUN        ";
    sun.epochYear = 89;
    sun.epoch = 4097.638194444L;  // 1989, day of year 79.638194444
    sun.inclination = 23.4406L;
    sun.eccentricity = 0.0167133L;
    sun.argPerigee = 282.7685L;
    sun.meanAnomaly = 75.38L;
    sun.meanMotion = 0.002737909256L;
    sun.epochRev = 1989.0L;
    return sun;
}

// A circular orbit with whole revolution number and mean anomaly 0 at the epoch.
inline state::ElementSet circularOrbit(long double meanMotion, long double inclination,
                                       long double epoch) {
    state::ElementSet e;
    e.name = "TESTSAT    ";
    e.epochYear = 118;
    e.epoch = epoch;
    e.inclination = inclination;
    e.meanMotion = meanMotion;
    e.epochRev = 1000;
    return e;
}

struct OrbitState {
    platform::HeadlessPlatform platform;
    state::ProgramState s{platform};

    explicit OrbitState(bool copro = true) {
        s.settings.copro387 = copro;
        orbit::selectMathFunctions(s);
        s.catalog[state::kSunSlot] = sunElements();
    }
    int add(const state::ElementSet& e) {
        s.catalog.slots.push_back(e);
        return s.catalog.count();
    }
    void station(long double latitude, long double longitude, long double altitudeM = 0,
                 int observer = 1) {
        s.observers[std::size_t(observer)].latitude = latitude;
        s.observers[std::size_t(observer)].longitude = longitude;
        s.observers[std::size_t(observer)].altitude = altitudeM;
        orbit::prepareObserver(s, observer);
    }
};

}  // namespace orbit_test
