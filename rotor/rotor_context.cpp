#include "rotor/rotor_context.h"

#include "geo/earth.h"
#include "state/current_time.h"
#include "state/propagate.h"

namespace rotor {

RotorContext rotorContext(state::ProgramState& s) {
    return {s.rotor,
            rotorDrive(s.rotorDrive, s.devices.port),
            s.settings,
            s.run,
            s.catalog.count(),
            [&s](long double day) {
                orbit::propagate(s, day, s.run.rotorSatellite, orbit::kStation1, false);
                orbit::SatState seen = s.sat;
                if (s.settings.milesOn) {
                    seen.height /= geo::kMileFactor;
                    seen.range /= geo::kMileFactor;
                }
                return seen;
            }};
}

ClockReadings readClocks(state::ProgramState& s) {
    return {orbit::realTime(s), s.devices.clock.steadyMs()};
}

}  // namespace rotor
