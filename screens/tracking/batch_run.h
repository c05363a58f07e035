// The batch job inside the tracking list: the satellite search in the 16th pass, which starts
// the prediction into a file, and the end of the job with its message.
#pragma once

#include "screens/tracking/tracking_loop.h"
#include "state/program_state.h"

namespace screens {

inline constexpr int kBatchSearchPass = 16;

// The first catalogue entry the job names: by catalogue number when it gives one, else by
// its 11-character name; 0 when none matches.
int findBatchSatellite(const orbit::SatelliteCatalog& catalog, const state::BatchJob& job);

// Pass steps 1 and 2 of a batch job; true when the job has ended and the list returns. The
// outcome and its message are left in s.batchResult.
bool batchPassSteps(state::ProgramState& s, TrackingLoop& loop);
// The user ended the program while the job ran: it ends as stopped, without its listing.
void noteBatchJobStopped(state::ProgramState& s);

}  // namespace screens
