// The AOS/LOS search: the next pass of a satellite from a given time on.
#pragma once

#include "orbit/element_set.h"
#include "orbit/math_functions.h"
#include "orbit/observer.h"
#include "orbit/sat_state.h"

namespace orbit {

// Which search ran: none (the pass in the entry still holds, or a verdict was reached
// without searching), the LOS of a pass under way, or the next AOS and highest elevation.
enum class PassSearchKind { None, Los, Aos };

struct PassSearchResult {
    PassEvent pass;  // the entry's pass after the search
    PassSearchKind search = PassSearchKind::None;
    bool aosFound = false;  // an AOS search found one within its span
    bool decayed = false;   // the satellite is below the ground at `now`
    // The model state of the search's last step (at `now` when it stopped at once, or when
    // the caller asked for the state at the start only), km.
    SatState lastState;
};

// Whether the search ends by making the whole state of its last step: a caller that makes its
// own state next has no use for it.
enum class LastState { Located, AtStart };

// Searches from `now` on as `observer` sees the satellite, starting from the pass `e.pass`
// the entry holds: a pass still to come, or under way, is kept.
PassSearchResult findNextPass(const ElementSet& e, const Observer& observer, long double now,
                              const MathFunctions& m, LastState last = LastState::Located);

}  // namespace orbit
