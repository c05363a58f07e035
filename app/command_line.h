// The command line's own options: --help and --version; any other first argument names a
// batch file.
#pragma once

#include <string>
#include <vector>

namespace app {

enum class CommandLineRequest { Run, Help, Version };

CommandLineRequest commandLineRequest(const std::vector<std::string>& arguments);
std::string usageText();    // UTF-8, for standard output
std::string versionText();  // one line

}  // namespace app
