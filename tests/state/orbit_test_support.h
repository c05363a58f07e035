// Shared helpers of the orbit tests: a program state on the headless backend with the Sun in
// slot 0 and a station.
#pragma once

#include <string>

#include "orbit/math_functions.h"
#include "orbit/observer_geometry.h"
#include "orbit/sun_entry.h"
#include "platform/headless_platform.h"
#include "state/model_setup.h"
#include "state/program_state.h"

namespace orbit_test {

// A circular orbit with whole revolution number and mean anomaly 0 at the epoch.
inline orbit::ElementSet circularOrbit(long double meanMotion, long double inclination,
                                       long double epoch) {
    orbit::ElementSet e;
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
        state::selectMathFunctions(s);
        s.catalog[orbit::kSunSlot] = orbit::sunEntry();
    }
    int add(const orbit::ElementSet& e) {
        s.catalog.slots.push_back(e);
        return s.catalog.count();
    }
    void station(long double latitude, long double longitude, long double altitudeM = 0,
                 int observer = 1) {
        s.observers[std::size_t(observer)].latitude = latitude;
        s.observers[std::size_t(observer)].longitude = longitude;
        s.observers[std::size_t(observer)].altitude = altitudeM;
        state::prepareObserver(s, observer);
    }
};

}  // namespace orbit_test
