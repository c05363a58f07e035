// Reading the terminal: bytes decoded into DOS keys and mouse reports, waits that end with
// the first input or the deadline, and the signals served meanwhile.
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

#include "platform/terminal_state.h"

namespace platform {

namespace {
// While the graphics window is open, waits on the terminal are cut into slices of this
// length to look at the window's events too.
constexpr int kWindowPollIntervalMs = 10;
}  // namespace

// Keys join the end of the queue in the order typed. Each mouse report is counted, because it
// leaves nothing in the queue by which waitForInput() could notice it.
void TerminalPlatform::State::absorb(DecodedInput&& input) {
    keys.insert(keys.end(), input.keyCodes.begin(), input.keyCodes.end());
    for (const auto& report : input.mouse) {
        mouse.apply(report);
        ++mouseReports;
    }
}

// Does one round of waiting and serving; a negative timeout waits without limit. True means that
// terminal bytes were read or the window had input, not that a key is ready. False also comes
// after a timeout, a signal or a closed terminal, so callers look at the state they are waiting
// for.
bool TerminalPlatform::State::pump(int timeoutMs, const ScreenBuffer& buffer) {
    if (!active) return false;
    const sigset_t handled = handledSignals();
    sigset_t previousMask;
    // Signals stay blocked from the look at the pending ones until ppoll(), which restores the old
    // mask only for the wait itself. A signal arriving in between thus ends the wait instead of
    // being slept through.
    sigprocmask(SIG_BLOCK, &handled, &previousMask);
    PendingSignals signals = takePendingSignals();
    pollfd input{STDIN_FILENO, POLLIN, 0};
    int ready = 0;
    if (window && (timeoutMs < 0 || timeoutMs > kWindowPollIntervalMs))
        timeoutMs = kWindowPollIntervalMs;
    if (!signals.any()) {
        // Splits milliseconds into seconds and nanoseconds: 1500 becomes 1 s and 500,000,000 ns.
        timespec timeout{timeoutMs / 1000, long(timeoutMs % 1000) * 1'000'000};
        ready = ppoll(&input, 1, timeoutMs < 0 ? nullptr : &timeout, &previousMask);
        signals = takePendingSignals();
    }
    sigprocmask(SIG_SETMASK, &previousMask, nullptr);

    if (signals.termination)
        leave();
    else if (signals.suspend)
        suspendToShell(buffer);
    else if (signals.resume)
        resumeFullScreen(buffer);
    else if (signals.resize)
        resize(buffer);
    bool readBytes = false;
    if (ready > 0) {
        if (input.revents & POLLIN) {
            char bytes[512];
            const ssize_t n = ::read(STDIN_FILENO, bytes, sizeof bytes);
            if (n > 0) {
                absorb(decoder.feed(std::string_view(bytes, std::size_t(n)), monotonicMs()));
                readBytes = true;
            } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
                leave();
            }
        } else if (input.revents & (POLLHUP | POLLERR | POLLNVAL)) {
            leave();
        }
    }
    // Runs even when no bytes came, since the decoder's deadline can pass in silence.
    absorb(decoder.expire(monotonicMs()));
    if (window && !windowClosed && window->pump(0, keys)) {
        ++windowInputs;
        windowClosed = window->closed();
        readBytes = true;
    }
    if (window && window->exposed()) window->show(*display);
    return readBytes;
}

void TerminalPlatform::serveSignals() {
    if (terminationNoted()) state_->leave();
}

void TerminalPlatform::State::pumpUntil(std::int64_t deadlineMs, const ScreenBuffer& buffer) {
    std::int64_t until = deadlineMs;
    if (const auto escape = decoder.deadlineMs()) until = std::min(until, *escape);
    // A deadline already past must give 0, as a negative timeout would wait for ever. The wait may
    // end early, so callers loop.
    pump(int(std::clamp<std::int64_t>(until - monotonicMs(), 0, 1'000'000)), buffer);
}

bool TerminalPlatform::keyPressed() {
    if (state_->presentDue()) present();
    state_->pump(0, screen());
    return !state_->keys.empty();
}

std::uint8_t TerminalPlatform::readKey() {
    // The screen is brought up to date before blocking, so that the user sees what the key is
    // asked for.
    present();
    while (state_->keys.empty()) {
        // Once the terminal has been given up pump() returns at once and no key can come; without
        // this exception the loop would spin for ever.
        if (!state_->active) throw std::runtime_error("the terminal has been closed");
        if (const auto escape = state_->decoder.deadlineMs())
            state_->pumpUntil(*escape, screen());
        else
            state_->pump(-1, screen());
    }
    const std::uint8_t k = state_->keys.front();
    state_->keys.pop_front();
    return k;
}

void TerminalPlatform::flushKeys() {
    // One round reads at most 512 bytes, so reading goes on until a round finds nothing; otherwise
    // the rest of a long paste would turn up as keys later.
    while (state_->pump(0, screen())) {
    }
    state_->keys.clear();
}

void TerminalPlatform::waitForInput(int maxMs) {
    present();
    const std::int64_t deadline = monotonicMs() + std::max(maxMs, 0);
    const int reportsBefore = state_->mouseReports;
    const int windowInputsBefore = state_->windowInputs;
    // The body runs before the test, so even a wait of 0 ms looks for input once.
    do {
        state_->pumpUntil(deadline, screen());
    } while (state_->active && state_->keys.empty() && state_->mouseReports == reportsBefore &&
             state_->windowInputs == windowInputsBefore && monotonicMs() < deadline);
}

bool TerminalPlatform::mousePresent() {
    return state_->window || state_->mouse.hasReported();
}

MouseReading TerminalPlatform::mouseState() {
    if (state_->presentDue()) present();
    state_->pump(0, screen());
    return state_->window ? state_->window->mouse() : state_->mouse.reading();
}

MouseMotion TerminalPlatform::mouseMotion() {
    state_->pump(0, screen());
    return state_->window ? state_->window->takeMotion() : state_->mouse.takeMotion();
}

void TerminalPlatform::mouseMoveTo(int xPixels, int yPixels) {
    if (state_->window)
        state_->window->moveMouseTo(xPixels, yPixels);
    else
        state_->mouse.moveTo(xPixels, yPixels);
}

// Applies to the mouse in use at the moment: a range set while the window is open does not reach
// the terminal's mouse.
void TerminalPlatform::mouseRange(int xMin, int xMax, int yMin, int yMax) {
    if (state_->window)
        state_->window->setMouseRange(xMin, xMax, yMin, yMax);
    else
        state_->mouse.setRange(xMin, xMax, yMin, yMax);
}

}  // namespace platform
