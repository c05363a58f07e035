// The signals the terminal backend serves: termination (the terminal is restored before the
// end), window size changes, and a stop and continue from outside.
#pragma once

#include <signal.h>

#include <array>

namespace platform {

inline constexpr std::array kTerminationSignals = {SIGINT, SIGTERM, SIGHUP};

struct PendingSignals {
    bool termination = false;
    bool resize = false;
    bool suspend = false;
    bool resume = false;
    bool any() const { return termination || resize || suspend || resume; }
};

// Takes the signals noted since the last call; call only while they are blocked.
PendingSignals takePendingSignals();
// True when a termination signal has been noted and not yet taken.
bool terminationNoted();

}  // namespace platform
