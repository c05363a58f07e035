// A batch job without a terminal, as the parts that leave work out for it ask.
#pragma once

#include "state/program_state.h"

namespace state {

// Nobody hears its signals, watches its pauses or sees its screen.
inline bool unattendedBatch(const ProgramState& s) {
    return s.batch.satelliteGiven && !s.devices.input.interactive();
}

// Its prediction into a file: the rows, the clock and the pass search's last state only feed
// the listing.
inline bool unattendedListing(const ProgramState& s) {
    return s.run.predictionToFile && unattendedBatch(s);
}

}  // namespace state
