// Pass searches for one satellite or the visible ones.
#include "screens/tracking/visible_pass_times.h"

#include "screens/tracking/tracking_loop.h"

namespace screens {

void updateVisiblePassTimes(state::ProgramState& s) {
    for (int satellite = s.run.topSatellite; satellite <= lastVisibleSatellite(s); ++satellite)
        updatePassTimesOf(s, satellite);
}

}  // namespace screens
