/*
 * Hands the arguments to runProgram and returns its exit status.
 */
#include "app/run_program.h"

int main(int argc, char** argv) {
    return app::runProgram(argc, argv);
}
