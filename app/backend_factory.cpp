#include "app/backend_factory.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/headless_platform.h"
#include "platform/parallel_port.h"
#include "platform/real_clock.h"
#include "platform/sdl_tone.h"
#include "platform/terminal_platform.h"
#include "platform/unattended_input.h"
#include "platform/window_platform.h"

namespace app {

namespace {

// A terminal has no speaker to tune; the rotator interface is on the machine's own
// parallel port.
Backend terminalBackend(std::shared_ptr<platform::TerminalPlatform> terminal) {
    return {terminal, terminal, terminal, std::make_shared<platform::Speaker>(),
            platform::makeSystemParallelPort()};
}

// The screen in memory, no keys, the machine's clock; nothing recorded, and no one to hear
// the tones, so they take no time.
Backend unattendedBackend() {
    return {std::make_shared<platform::Display>(), std::make_shared<platform::UnattendedInput>(),
            std::make_shared<platform::RealClock>(), std::make_shared<platform::UnheardSpeaker>(),
            std::make_shared<platform::ParallelPort>()};
}

// The window with SDL's audio for the tones; like the terminal, the rotator interface is on
// the machine's own parallel port.
Backend windowBackend(std::shared_ptr<platform::WindowPlatform> window) {
    return {window, window, window, std::make_shared<platform::SdlTone>(),
            platform::makeSystemParallelPort()};
}

// One object takes all five roles, so a test that holds it reaches the screen, keys, clock, tone
// and port together.
Backend headlessBackend() {
    auto headless = std::make_shared<platform::HeadlessPlatform>();
    return {headless, headless, headless, headless, headless};
}

}  // namespace

BackendChoice makeBackend() {
    const char* variable = std::getenv("CELVISTA_BACKEND");
    std::string name = variable ? variable : "";
    // A variable set to nothing counts as unset. Both ends must be terminals: with output sent to
    // a file, the default is unattended even though a keyboard is there.
    if (name.empty())
        name = isatty(STDIN_FILENO) && isatty(STDOUT_FILENO) ? "terminal" : "unattended";

    BackendChoice choice;
    if (name == "terminal") {
        // A null result skips the assignment, so the backend stays empty, which is how runProgram
        // recognises the failure.
        if (auto terminal = platform::TerminalPlatform::open(choice.error))
            choice.backend = terminalBackend(std::move(terminal));
    } else if (name == "unattended") {
        choice.backend = unattendedBackend();
    } else if (name == "headless") {
        choice.backend = headlessBackend();
    } else if (name == "window") {
        if (auto window = platform::WindowPlatform::open(choice.error))
            choice.backend = windowBackend(std::move(window));
    } else {
        choice.error = "CELVISTA_BACKEND=" + name +
                       " is not known; use terminal, headless, unattended or window";
    }
    return choice;
}

}  // namespace app
