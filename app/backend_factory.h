// Picks the backend: CELVISTA_BACKEND (terminal, unattended, headless, window) or, by
// default, the terminal when standard input and output are terminals and the unattended
// backend (real clock, no keys) otherwise.
#pragma once

#include <memory>
#include <string>

#include "platform/platform.h"

namespace app {

struct BackendChoice {
    std::unique_ptr<platform::Platform> platform;  // null when the choice failed
    std::string error;                             // why, for the user
};

BackendChoice makePlatform();

}  // namespace app
