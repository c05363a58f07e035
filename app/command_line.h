// The command line: the program's own options, kept in one table, and the batch file that
// any other first argument names.
#pragma once

#include <string>
#include <vector>

namespace app {

enum class CommandLineRequest { Run, Help, Version, NewStation, UpdateElements, Invalid };

struct CommandLine {
    CommandLineRequest request = CommandLineRequest::Run;
    std::string batchFile;  // Run: the batch file, or empty for the tracking list
    std::string argument;   // the value of an option that takes one
    std::string error;      // Invalid: the one-line error, without the program's name
    bool addNew = false;    // UpdateElements: --add-new followed FILE
};

CommandLine parseCommandLine(const std::vector<std::string>& arguments);

std::string usageText();    // the synopsis, for standard error after an invalid command line
std::string helpText();     // the synopsis and the details, UTF-8, for standard output
std::string versionText();  // one line

// Exit status of a command line the program does not understand.
inline constexpr int kExitUsage = 2;

}  // namespace app
