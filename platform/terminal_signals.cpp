// The signal handlers only note a signal; the backend serves it while reading input, with
// the signals blocked, or before drawing a frame.
#include "platform/terminal_signals.h"

#include <csignal>

#include "platform/terminal_state.h"

namespace platform {

namespace {

// Signals that need the program's attention, noted by the handlers. Read and cleared only
// while these signals are blocked.
volatile std::sig_atomic_t terminationPending = 0;
volatile std::sig_atomic_t resizePending = 0;
volatile std::sig_atomic_t suspendPending = 0;
volatile std::sig_atomic_t continuePending = 0;

extern "C" void onTerminationSignal(int) {
    terminationPending = 1;
}
extern "C" void onResizeSignal(int) {
    resizePending = 1;
}
extern "C" void onSuspendSignal(int) {
    suspendPending = 1;
}
extern "C" void onContinueSignal(int) {
    continuePending = 1;
}

}  // namespace

PendingSignals takePendingSignals() {
    PendingSignals p;
    p.termination = terminationPending != 0;
    p.resize = resizePending != 0;
    p.suspend = suspendPending != 0;
    p.resume = continuePending != 0;
    terminationPending = 0;
    resizePending = 0;
    suspendPending = 0;
    continuePending = 0;
    return p;
}

bool terminationNoted() {
    return terminationPending != 0;
}

void TerminalPlatform::State::installSignalHandlers() {
    struct sigaction sa {};
    sa.sa_mask = handledSignals();  // handlers never interrupt each other
    sa.sa_handler = onResizeSignal;
    sigaction(SIGWINCH, &sa, &previousResize);
    // A stop from outside (kill -TSTP; Ctrl+Z is an ordinary key here) first gives the
    // terminal back to the shell; a continue takes it over again and redraws.
    sa.sa_handler = onSuspendSignal;
    sigaction(SIGTSTP, nullptr, &previousSuspend);
    if (previousSuspend.sa_handler != SIG_IGN) sigaction(SIGTSTP, &sa, nullptr);
    sa.sa_handler = onContinueSignal;
    sigaction(SIGCONT, &sa, &previousContinue);
    // A second termination signal takes the default action, in case the program
    // never comes back to read its input. Signals ignored from the start (nohup)
    // stay ignored.
    sa.sa_handler = onTerminationSignal;
    sa.sa_flags = SA_RESETHAND;
    for (std::size_t i = 0; i < kTerminationSignals.size(); ++i) {
        sigaction(kTerminationSignals[i], nullptr, &previousTermination[i]);
        if (previousTermination[i].sa_handler != SIG_IGN)
            sigaction(kTerminationSignals[i], &sa, nullptr);
    }
}

void TerminalPlatform::State::restoreSignalHandlers() {
    sigaction(SIGWINCH, &previousResize, nullptr);
    sigaction(SIGTSTP, &previousSuspend, nullptr);
    sigaction(SIGCONT, &previousContinue, nullptr);
    for (std::size_t i = 0; i < kTerminationSignals.size(); ++i)
        sigaction(kTerminationSignals[i], &previousTermination[i], nullptr);
}

sigset_t TerminalPlatform::State::handledSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGWINCH);
    sigaddset(&set, SIGTSTP);
    sigaddset(&set, SIGCONT);
    for (int s : kTerminationSignals) sigaddset(&set, s);
    return set;
}

void TerminalPlatform::State::suspendToShell(const ScreenBuffer& buffer) {
    leaveFullScreen();
    struct sigaction stop {};
    stop.sa_handler = SIG_DFL;
    struct sigaction ours {};
    sigaction(SIGTSTP, &stop, &ours);
    raise(SIGTSTP);  // returns at once in an orphaned process group, which cannot stop
    sigaction(SIGTSTP, &ours, nullptr);
    continuePending = 0;  // the continue that ended this stop is handled right here
    resumeFullScreen(buffer);
}

void TerminalPlatform::State::resumeFullScreen(const ScreenBuffer& buffer) {
    reset_prog_mode();
    writeToTerminal(kMouseOn);
    shownCursorVisibility = -1;
    resize(buffer);
}

[[noreturn]] void TerminalPlatform::State::leave() {
    shutdown();
    std::exit(1);
}

}  // namespace platform
