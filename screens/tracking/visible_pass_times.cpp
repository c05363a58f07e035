// Pass searches for one satellite or the visible ones.
#include "screens/tracking/visible_pass_times.h"

#include "screens/tracking/tracking_loop.h"
#include "state/pass_times.h"
#include "textui/boxes.h"

namespace screens {

void updatePassTimesOf(state::ProgramState& s, int satellite) {
    if (satellite < 1 || satellite > s.catalog.count()) return;
    textui::StatusLine status(s.kit);
    state::updatePassTimes(s, satellite, status);
    s.devices.input.serveSignals();
}

void updateVisiblePassTimes(state::ProgramState& s) {
    for (int satellite = s.run.topSatellite; satellite <= lastVisibleSatellite(s); ++satellite)
        updatePassTimesOf(s, satellite);
}

}  // namespace screens
