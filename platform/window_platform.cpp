/*
 * Runs display, input and clock over one window. Window events reach the program only through
 * pump(), which puts typed keys in a queue that readKey empties from the front; waits therefore
 * pump in a loop and redraw between pumps. Once shutdown() has cleared the shared `active` flag
 * the window is gone, so whatever would touch it tests that flag first.
 */
#include "platform/window_platform.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <deque>

#include "platform/real_clock.h"
#include "platform/sdl_window.h"

namespace platform {

namespace {

std::int64_t monotonicMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The milliseconds left until a deadline, rounded up: a wait in whole milliseconds then never
// ends before it, as one from a truncated millisecond clock could.
int msUntil(std::chrono::steady_clock::time_point deadline) {
    using namespace std::chrono;
    // With 4.2 ms left this gives 5; a deadline already passed gives zero or less, which ends the
    // callers' loops.
    return int(ceil<milliseconds>(deadline - steady_clock::now()).count());
}

std::chrono::steady_clock::time_point deadlineIn(int ms) {
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(ms, 0));
}

// Keys and clicks are seen at once; the picture follows a program that only draws at this pace.
constexpr std::int64_t kPollPresentIntervalMs = 20;

}  // namespace

struct WindowPlatform::State {
    std::unique_ptr<SdlWindow> window;
    std::deque<std::uint8_t> keys;
    std::int64_t lastPresentMs = 0;
    bool active = true;
};

std::unique_ptr<WindowPlatform> WindowPlatform::open(std::string& error) {
    if (auto missing = windowDisplayMissing()) {
        error = "the window backend needs a graphics display (DISPLAY or WAYLAND_DISPLAY)";
        return nullptr;
    }
    auto state = std::make_unique<State>();
    state->window = SdlWindow::open(DisplayMode::Text, error);
    if (!state->window) return nullptr;
    auto platform = std::unique_ptr<WindowPlatform>(new WindowPlatform(std::move(state)));
    // The blanks must be in place before the first present() draws the cells.
    for (auto& c : platform->screen().cells) c = Cell{' ', 0x07};
    platform->present();
    return platform;
}

WindowPlatform::WindowPlatform(std::unique_ptr<State> state) : state_(std::move(state)) {}

WindowPlatform::~WindowPlatform() {
    shutdown();
}

void WindowPlatform::present() {
    if (!state_->active) return;
    // Taken before the drawing, so the drawing's own time counts towards the interval.
    state_->lastPresentMs = monotonicMs();
    state_->window->show(*this);
}

std::optional<GraphicsRefusal> WindowPlatform::setMode(DisplayMode mode) {
    // Noted first, because present() draws from this object's state.
    noteMode(mode);
    present();
    return std::nullopt;
}

void WindowPlatform::shutdown() {
    // The destructor calls this again after an explicit shutdown, which must then do nothing.
    if (!state_->active) return;
    state_->active = false;
    state_->window.reset();
}

bool WindowPlatform::pump(int timeoutMs) {
    if (!state_->active) return false;
    const bool input = state_->window->pump(timeoutMs, state_->keys);
    if (state_->window->closed()) {
        // As when a terminal goes away: the program ends at once.
        shutdown();
        // exit() destroys no local objects, so a platform owned by one would keep its window open
        // but for the shutdown before it.
        std::exit(1);
    }
    return input;
}

bool WindowPlatform::keyPressed() {
    // A program polling in a tight loop redraws at most about 50 times a second, yet takes events
    // on each call.
    if (monotonicMs() - state_->lastPresentMs >= kPollPresentIntervalMs) present();
    pump(0);
    return !state_->keys.empty();
}

std::uint8_t WindowPlatform::readKey() {
    present();
    while (state_->keys.empty()) {
        // Keys queued before a shutdown are still handed out; only an empty queue ends in the
        // exception.
        if (!state_->active) throw NoInputLeft{};
        pump(-1);
        present();  // a redraw the window asked for
    }
    const std::uint8_t k = state_->keys.front();
    state_->keys.pop_front();
    return k;
}

void WindowPlatform::flushKeys() {
    pump(0);
    state_->keys.clear();
}

void WindowPlatform::waitForInput(int maxMs) {
    present();
    const auto deadline = deadlineIn(maxMs);
    if (!state_->keys.empty()) return;
    while (state_->active) {
        const int left = msUntil(deadline);
        if (left <= 0) return;
        // Input ends the wait early; otherwise the picture is redrawn and the rest of the time
        // waited out.
        if (pump(left)) return;
        present();
    }
}

MouseReading WindowPlatform::mouseState() {
    if (monotonicMs() - state_->lastPresentMs >= kPollPresentIntervalMs) present();
    pump(0);
    return state_->active ? state_->window->mouse() : MouseReading{};
}

MouseMotion WindowPlatform::mouseMotion() {
    pump(0);
    return state_->active ? state_->window->takeMotion() : MouseMotion{};
}

void WindowPlatform::mouseMoveTo(int xPixels, int yPixels) {
    if (state_->active) state_->window->moveMouseTo(xPixels, yPixels);
}

void WindowPlatform::mouseRange(int xMin, int xMax, int yMin, int yMax) {
    if (state_->active) state_->window->setMouseRange(xMin, xMax, yMin, yMax);
}

LocalClockReading WindowPlatform::localClock() {
    return readRealLocalClock();
}

long double WindowPlatform::steadyMs() {
    return readSteadyMs();
}

void WindowPlatform::delayMs(int ms) {
    present();
    const auto deadline = deadlineIn(ms);
    while (state_->active) {
        const int left = msUntil(deadline);
        if (left <= 0) return;
        // The result is ignored: keys typed meanwhile stay queued and the delay runs on to its
        // deadline.
        pump(left);
        present();
    }
}

std::optional<IndexedPicture> WindowPlatform::capture() {
    if (!state_->active) return std::nullopt;
    // Drawn first, so that the capture holds changes not yet shown.
    present();
    return state_->window->capture();
}

}  // namespace platform
