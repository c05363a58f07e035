// Picks the backend: CELVISTA_BACKEND (terminal, unattended, headless, window) or, by
// default, the terminal when standard input and output are terminals and the unattended
// backend (real clock, no keys) otherwise; and combines its devices.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/devices.h"

namespace app {

// Owns the devices of the chosen backend; one object may serve as several of them.
struct Backend {
    std::shared_ptr<platform::Display> display;
    std::shared_ptr<platform::Input> input;
    std::shared_ptr<platform::Clock> clock;
    std::shared_ptr<platform::Speaker> speaker;
    std::shared_ptr<platform::ParallelPort> port;

    platform::Devices devices() const { return {*display, *input, *clock, *speaker, *port}; }
};

struct BackendChoice {
    std::optional<Backend> backend;  // nothing when the choice failed
    std::string error;               // why, for the user
};

BackendChoice makeBackend();

}  // namespace app
