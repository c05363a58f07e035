#include "app/run_program.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/backend_factory.h"
#include "app/command_line.h"
#include "app/start_program.h"
#include "platform/cp437.h"
#include "state/fatal_error.h"
#include "textui/console.h"

namespace app {

namespace {

constexpr int kExitOk = 0, kExitFailure = 1;

// The fatal line on a line of its own at the cursor, for as long as the screen is shown.
void showFatalLine(state::ProgramState& s, const std::string& line) {
    if (textui::whereX(s) != 1) textui::writeLine(s);
    textui::writeLine(s, line);
    s.platform.present();
}

}  // namespace

int runProgram(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    switch (commandLineRequest(arguments)) {
        case CommandLineRequest::Help:
            std::fputs(usageText().c_str(), stdout);
            return kExitOk;
        case CommandLineRequest::Version:
            std::fputs(versionText().c_str(), stdout);
            return kExitOk;
        case CommandLineRequest::Run:
            break;
    }

    BackendChoice choice = makePlatform();
    if (!choice.platform) {
        std::fprintf(stderr, "celvista: %s\n", choice.error.c_str());
        return kExitFailure;
    }
    platform::Platform& machine = *choice.platform;
    if (!machine.interactive() && arguments.empty()) {
        machine.shutdown();
        std::fputs("Celvista needs a terminal (or a batch file as its argument).\n", stderr);
        return kExitFailure;
    }

    state::ProgramState s{machine};
    try {
        initialiseModules(s);
        startProgram(s, arguments);
    } catch (const state::FatalError& e) {
        showFatalLine(s, e.line());
        machine.shutdown();
        // Once more after the full screen has gone, so that the line stays readable.
        std::fprintf(stderr, "%s\n", platform::utf8FromCp437(e.line()).c_str());
        return kExitFailure;
    } catch (const std::exception& e) {
        machine.shutdown();
        std::fprintf(stderr, "celvista: internal error: %s\n", e.what());
        return kExitFailure;
    }
    machine.shutdown();
    // A finished batch job says so once the full screen has gone.
    if (s.batchResult.outcome == state::BatchOutcome::Finished)
        std::printf("%s\n", platform::utf8FromCp437(trimmedMessage(s.batchResult.message)).c_str());
    return kExitOk;
}

}  // namespace app
