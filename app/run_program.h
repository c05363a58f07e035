// The program's entry: picks the backend, runs the start-up and the screens, and turns a
// fatal error into its line and exit status 1.
#pragma once

namespace app {

int runProgram(int argc, char** argv);

}  // namespace app
