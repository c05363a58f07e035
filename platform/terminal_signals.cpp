// The signal handlers only note a signal; the backend serves it while reading input, with
// the signals blocked, or before drawing a frame.
#include "platform/terminal_signals.h"

#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstring>

#include "platform/terminal_state.h"

namespace platform {

namespace {

// Signals that need the program's attention, noted by the handlers. Read and cleared only
// while these signals are blocked.
volatile std::sig_atomic_t terminationPending = 0;
volatile std::sig_atomic_t resizePending = 0;
volatile std::sig_atomic_t suspendPending = 0;
volatile std::sig_atomic_t continuePending = 0;

// What the handlers of fatal signals need, prepared beforehand. Signal handlers can reach
// nothing else, so this one record lives at namespace scope.
struct EmergencyRestore {
    char bytes[512] = {};
    std::size_t length = 0;
    termios shellModes{};
    volatile std::sig_atomic_t armed = 0;
    struct sigaction previous[kFatalSignals.size()] = {};
    volatile std::sig_atomic_t installed = 0;
};
EmergencyRestore emergency;

// Async-signal-safe: write(2) and tcsetattr only.
void restoreTerminalNow() {
    if (!emergency.armed) return;
    emergency.armed = 0;
    std::size_t written = 0;
    while (written < emergency.length) {
        const ssize_t n =
            ::write(STDOUT_FILENO, emergency.bytes + written, emergency.length - written);
        if (n <= 0) break;
        written += std::size_t(n);
    }
    ::tcsetattr(STDIN_FILENO, TCSANOW, &emergency.shellModes);
}

extern "C" void onFatalSignal(int signal) {
    restoreTerminalNow();
    // Then the signal takes the course it had before (the default, or a sanitizer's report).
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i)
        if (kFatalSignals[i] == signal) sigaction(signal, &emergency.previous[i], nullptr);
    sigset_t just;
    sigemptyset(&just);
    sigaddset(&just, signal);
    sigprocmask(SIG_UNBLOCK, &just, nullptr);
    raise(signal);
}

// A sanitizer ends the program without a signal after its report.
extern "C" void onSanitizerDeath() {
    restoreTerminalNow();
}

extern "C" void onTerminationSignal(int signal) {
    if (terminationPending) {
        // The first request was never served (the program is stuck): give the terminal
        // back and end now, as the signal's default does.
        restoreTerminalNow();
        struct sigaction byDefault {};
        byDefault.sa_handler = SIG_DFL;
        sigaction(signal, &byDefault, nullptr);
        raise(signal);  // delivered as soon as this handler returns
        return;
    }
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

void prepareEmergencyRestore(std::string_view restoreBytes, const termios& shellModes) {
    emergency.armed = 0;
    emergency.length = std::min(restoreBytes.size(), sizeof emergency.bytes);
    std::memcpy(emergency.bytes, restoreBytes.data(), emergency.length);
    emergency.shellModes = shellModes;
    emergency.armed = 1;
}

extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

void installFatalSignalHandlers() {
    if (emergency.installed) return;
    struct sigaction sa {};
    sigemptyset(&sa.sa_mask);
    sa.sa_handler = onFatalSignal;
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i)
        sigaction(kFatalSignals[i], &sa, &emergency.previous[i]);
    emergency.installed = 1;
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(onSanitizerDeath);
}

void restoreFatalSignalHandlers() {
    emergency.armed = 0;
    if (!emergency.installed) return;
    for (std::size_t i = 0; i < kFatalSignals.size(); ++i)
        sigaction(kFatalSignals[i], &emergency.previous[i], nullptr);
    emergency.installed = 0;
}

namespace {
struct sigaction previousNoting[kTerminationSignals.size()] = {};
bool notingInstalled = false;
}  // namespace

void installTerminationNoting() {
    if (notingInstalled) return;
    struct sigaction sa {};
    sigemptyset(&sa.sa_mask);
    sa.sa_handler = onTerminationSignal;
    for (std::size_t i = 0; i < kTerminationSignals.size(); ++i) {
        sigaction(kTerminationSignals[i], nullptr, &previousNoting[i]);
        if (previousNoting[i].sa_handler != SIG_IGN)
            sigaction(kTerminationSignals[i], &sa, nullptr);
    }
    notingInstalled = true;
}

void restoreTerminationNoting() {
    if (!notingInstalled) return;
    for (std::size_t i = 0; i < kTerminationSignals.size(); ++i)
        sigaction(kTerminationSignals[i], &previousNoting[i], nullptr);
    notingInstalled = false;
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
    // A second termination signal before the first was served gives the terminal back and
    // takes the default action, in case the program never comes back to read its input.
    // Signals ignored from the start (nohup) stay ignored.
    sa.sa_handler = onTerminationSignal;
    for (std::size_t i = 0; i < kTerminationSignals.size(); ++i) {
        sigaction(kTerminationSignals[i], nullptr, &previousTermination[i]);
        if (previousTermination[i].sa_handler != SIG_IGN)
            sigaction(kTerminationSignals[i], &sa, nullptr);
    }
}

void TerminalPlatform::State::restoreSignalHandlers() {
    restoreFatalSignalHandlers();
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
