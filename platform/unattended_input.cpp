/*
 * Ties the noting of termination signals to this object's lifetime and lets the program poll for
 * one.
 */
#include "platform/unattended_input.h"

#include "platform/terminal_signals.h"

namespace platform {

UnattendedInput::UnattendedInput() {
    installTerminationNoting();
}

UnattendedInput::~UnattendedInput() {
    restoreTerminationNoting();
}

bool UnattendedInput::terminationRequested() const {
    return terminationNoted();
}

}  // namespace platform
