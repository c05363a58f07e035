#include "app/run_program.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "app/backend_factory.h"
#include "app/command_line.h"
#include "app/new_station.h"
#include "app/start_program.h"
#include "app/update_elements.h"
#include "files/fatal_error.h"
#include "platform/cp437.h"
#include "platform/file_system.h"
#include "platform/floating_point.h"
#include "textui/console.h"

namespace app {

namespace {

constexpr int kExitOk = 0, kExitFailure = 1;

// The fatal line on a line of its own at the cursor, for as long as the screen is shown.
void showFatalLine(state::ProgramState& s, const std::string& line) {
    if (textui::whereX(s.kit) != 1) textui::writeLine(s.kit);
    textui::writeLine(s.kit, line);
    s.devices.display.present();
}

}  // namespace

int runProgram(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const CommandLine commandLine = parseCommandLine(arguments);
    switch (commandLine.request) {
        case CommandLineRequest::Help:
            std::fputs(helpText().c_str(), stdout);
            return kExitOk;
        case CommandLineRequest::Version:
            std::fputs(versionText().c_str(), stdout);
            return kExitOk;
        case CommandLineRequest::NewStation: {
            std::string out, err;
            const int status =
                makeNewStation(commandLine.argument, sampleStationCandidates(), out, err);
            std::fputs(out.c_str(), stdout);
            std::fputs(err.c_str(), stderr);
            return status;
        }
        case CommandLineRequest::UpdateElements: {
            std::string out, err;
            const int status = updateElements(commandLine.argument, commandLine.addNew, out, err);
            std::fputs(out.c_str(), stdout);
            std::fputs(err.c_str(), stderr);
            return status;
        }
        case CommandLineRequest::Invalid:
            std::fprintf(stderr, "celvista: %s\n%s", commandLine.error.c_str(),
                         usageText().c_str());
            return kExitUsage;
        case CommandLineRequest::Run:
            break;
    }

    // The orbit model's routines round in the processor's mode: to nearest, with the x87's
    // full mantissa. Set before anything is computed; a processor that keeps another mode
    // would give wrong positions.
    if (!platform::setRoutineFloatingPoint()) {
        std::fputs(
            "celvista: the floating-point unit does not round to nearest with a 64-bit "
            "mantissa.\n",
            stderr);
        return kExitFailure;
    }

    BackendChoice choice = makeBackend();
    if (!choice.backend) {
        std::fprintf(stderr, "celvista: %s\n", choice.error.c_str());
        return kExitFailure;
    }
    const platform::Devices devices = choice.backend->devices();
    platform::Display& screen = devices.display;
    if (!devices.input.interactive() && commandLine.batchFile.empty()) {
        screen.shutdown();
        std::fputs("Celvista needs a terminal (or a batch file as its argument).\n", stderr);
        return kExitFailure;
    }

    state::ProgramState s{devices};
    try {
        initialiseModules(s);
        startProgram(s, commandLine.batchFile);
    } catch (const files::FatalError& e) {
        showFatalLine(s, e.line());
        screen.shutdown();
        // Once more after the full screen has gone, so that the line stays readable.
        std::fprintf(stderr, "%s\n", platform::utf8FromCp437(e.line()).c_str());
        return kExitFailure;
    } catch (const platform::TerminationRequested&) {
        screen.shutdown();
        return kExitFailure;
    } catch (const std::exception& e) {
        screen.shutdown();
        std::fprintf(stderr, "celvista: internal error: %s\n", e.what());
        return kExitFailure;
    }
    screen.shutdown();
    // A finished batch job says so once the full screen has gone, unless its listing went to
    // standard output, which then holds nothing else.
    if (s.batchResult.outcome == prediction::BatchOutcome::Finished && !s.batch.toStandardOutput)
        std::printf("%s\n", platform::utf8FromCp437(trimmedMessage(s.batchResult.message)).c_str());
    return kExitOk;
}

}  // namespace app
