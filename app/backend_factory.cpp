#include "app/backend_factory.h"

#include <unistd.h>

#include <cstdlib>

#include "platform/headless_platform.h"
#include "platform/terminal_platform.h"
#include "platform/unattended_platform.h"

namespace app {

BackendChoice makePlatform() {
    const char* variable = std::getenv("CELVISTA_BACKEND");
    std::string name = variable ? variable : "";
    if (name.empty())
        name = isatty(STDIN_FILENO) && isatty(STDOUT_FILENO) ? "terminal" : "unattended";

    BackendChoice choice;
    if (name == "terminal") {
        choice.platform = platform::TerminalPlatform::open(choice.error);
    } else if (name == "unattended") {
        choice.platform = std::make_unique<platform::UnattendedPlatform>();
    } else if (name == "headless") {
        choice.platform = std::make_unique<platform::HeadlessPlatform>();
    } else if (name == "window") {
        choice.error = "the window backend is not built in this version";
    } else {
        choice.error = "CELVISTA_BACKEND=" + name +
                       " is not known; use terminal, headless, unattended or window";
    }
    return choice;
}

}  // namespace app
