/*
 * Serves the rotator drive on each call and then lets the rotator follow its satellite. When the
 * follow step reports an update, row 25 names the satellite, a tone sounds if sound is on, and the
 * status line is drawn again. Without an update, only a changed drive status causes that redraw.
 */
#include "screens/tracking/rotor_row.h"

#include "rotor/rotor_follow.h"
#include "screens/cell_text.h"
#include "screens/tracking/tracking_colors.h"
#include "screens/tracking/tracking_layout.h"
#include "screens/tracking/tracking_list.h"
#include "textui/keyboard.h"

namespace screens {

namespace {
constexpr int kSignalHz = 1000, kSignalMs = 50, kSilenceMs = 50;
}  // namespace

void serveRotorOnList(state::ProgramState& s) {
    const rotor::RotorContext c = rotor::rotorContext(s);
    // Read once, so the drive and the follow step work with the same instant.
    const rotor::ClockReadings now = rotor::readClocks(s);
    rotor::serveRotorDrive(c, now);
    if (rotor::followRotor(c, now)) {
        setColorPair(s, slot::Yellow, s.settings.mono ? slot::Black : slot::LightGrey);
        putText(s, layout::kRotorStatusColumn, layout::kRotorStatusRow,
                "Rotor: " + s.catalog[s.run.rotorSatellite].name + " (^R - " +
                    (s.settings.english ? "End)" : "Ende)"));
        if (s.settings.soundOn) {
            textui::beep(s.kit, kSignalHz, kSignalMs);
            s.devices.clock.delayMs(kSilenceMs);
        }
        rotor::takeRotorStatusChange(c);  // drawStatusLine shows the status as it is now
        drawStatusLine(s);
    } else if (rotor::takeRotorStatusChange(c)) {
        drawStatusLine(s);
    }
}

}  // namespace screens
