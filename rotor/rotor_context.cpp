/*
 * Gathers from the program state what the rotator code works on, and reads its two clocks.
 */
#include "rotor/rotor_context.h"

#include "geo/earth.h"
#include "state/current_time.h"
#include "state/propagate.h"

namespace rotor {

// The transponder is picked now, but the locator reads the satellite number at each call: build a
// new context after that number changes. The locator refers to `s`, which must outlive it.
RotorContext rotorContext(state::ProgramState& s) {
    const int followed = s.run.rotorSatellite;
    const bool valid = followed >= 1 && followed <= s.catalog.count();
    return {
        s.rotor,
        rotorDrive(s.rotorDrive, s.devices.port),
        s.settings,
        s.run,
        s.catalog.count(),
        [&s](long double day) {
            state::propagateInto(s, day, s.run.rotorSatellite, orbit::kStation1, false);
            orbit::SatState seen = s.sat;
            // Only the copy is converted to kilometres; s.sat keeps what the propagation wrote.
            if (s.settings.milesOn) {
                seen.height /= geo::kMileFactor;
                seen.range /= geo::kMileFactor;
            }
            return seen;
        },
        valid ? files::transponderFor(s.transponders, s.catalog[followed].catalogNumber) : nullptr};
}

ClockReadings readClocks(state::ProgramState& s) {
    return {state::realTime(s), s.devices.clock.steadyMs()};
}

}  // namespace rotor
