// Points the rotator at the followed satellite when the rotator drive says an update is due.
#include "screens/tracking/rotor_follow.h"

#include "screens/cell_text.h"
#include "screens/pending_calls.h"
#include "screens/tracking/tracking_colors.h"
#include "screens/tracking/tracking_layout.h"
#include "screens/tracking/tracking_list.h"
#include "state/current_time.h"
#include "state/propagate.h"
#include "textui/console.h"
#include "textui/keyboard.h"

namespace screens {

namespace {
// In this mode the time alone is meant to decide, so the satellite is located only after an update
// is found due.
constexpr int kByTime = 0;
constexpr int kSignalHz = 1000, kSignalMs = 50, kSilenceMs = 50;

// The result is left in s.sat, in place of the values of the satellite propagated before.
void locateRotorSatellite(state::ProgramState& s, long double now) {
    orbit::propagate(s, now, s.run.rotorSatellite, orbit::kStation1, false);
}
}  // namespace

void followRotor(state::ProgramState& s) {
    const int satellite = s.run.rotorSatellite;
    if (!s.settings.rotorOn || !s.run.rotorTracking) return;
    if (satellite < 1 || satellite > s.catalog.count()) return;

    // While this flag is off, currentTime gives the real clock and not the simulated time of the
    // prediction.
    const bool predicting = s.run.predicting;
    s.run.predicting = false;
    const long double now = orbit::currentTime(s);
    const int mode = rotorMode(s);
    // Outside the time mode the decision depends on where the satellite stands, so s.sat has to be
    // filled before rotorUpdateDue reads it.
    if (mode != kByTime) locateRotorSatellite(s, now);
    if (rotorUpdateDue(s, now, s.sat.azimuth, s.sat.elevation)) {
        setColorPair(s, slot::Yellow, s.settings.mono ? slot::Black : slot::LightGrey);
        putText(s, layout::kRotorStatusColumn, layout::kRotorStatusRow,
                "Rotor: " + s.catalog[satellite].name + " (^R - " +
                    (s.settings.english ? "End)" : "Ende)"));
        noteRotorUpdate(s, now);
        // pointRotor takes its angles from s.sat, which until here may still describe another
        // satellite in the time mode.
        if (mode == kByTime) locateRotorSatellite(s, now);
        pointRotor(s, s.sat.azimuth, s.sat.elevation);
        if (s.settings.soundOn) {
            textui::beep(s.kit, kSignalHz, kSignalMs);
            s.devices.clock.delayMs(kSilenceMs);
        }
        drawStatusLine(s);
    }
    // A return added between the clearing of the flag and this line would leave a running
    // prediction switched off.
    s.run.predicting = predicting;
}

}  // namespace screens
