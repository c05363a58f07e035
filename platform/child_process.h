// Programs started for the program's automation: directly with their arguments (no shell),
// in the background, output appended to a log file, and reaped without waiting.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

struct StartResult {
    int pid = -1;       // -1: not started
    std::string error;  // why not, from the system
};

// Starts `words[0]` (searched on PATH when it holds no "/") with the other words as its
// arguments, the program's environment plus `environment` ("NAME=value"), standard input
// from /dev/null, and standard output and error appended to `logPath`.
StartResult startChildProgram(const std::vector<std::string>& words,
                              const std::vector<std::string>& environment,
                              const std::string& logPath);

// The exit code of `pid` once it has ended (128 + the signal when a signal ended it);
// nothing while it runs. Never waits.
std::optional<int> reapChildProgram(int pid);

}  // namespace platform
