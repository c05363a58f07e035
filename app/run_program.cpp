#include "app/run_program.h"

#include <cstdio>

namespace app {

int runProgram(int, char**) {
    std::fputs("celvista: not yet assembled\n", stderr);
    return 1;
}

}  // namespace app
