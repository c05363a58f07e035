// The signals the terminal backend serves: termination (the terminal is restored before the
// end), window size changes, and a stop and continue from outside.
#pragma once

#include <signal.h>
#include <termios.h>

#include <array>
#include <string_view>

namespace platform {

inline constexpr std::array kTerminationSignals = {SIGINT, SIGTERM, SIGHUP};
// Signals that end the program at once (a fault, an abort, a quit from the keyboard or
// outside): the terminal is given back before the signal takes its course.
inline constexpr std::array kFatalSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGQUIT};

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

// Prepares what a fatal signal (or a second termination signal before the first was
// served) writes to give the terminal back: `restoreBytes` (mouse reporting off, the normal
// screen and cursor) and the line settings the shell had. Only write(2) and tcsetattr are
// used then, both safe in a signal handler.
void prepareEmergencyRestore(std::string_view restoreBytes, const termios& shellModes);
void installFatalSignalHandlers();
// For a run without a terminal: the termination signals are noted (terminationNoted), a
// second one before the first was served takes the default action; ignored ones stay ignored.
void installTerminationNoting();
void restoreTerminationNoting();
void restoreFatalSignalHandlers();

}  // namespace platform
