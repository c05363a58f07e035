/*
 * Writes through stdio's buffer, so an error may surface only in flush(); failed_ then stays set.
 */
#include "platform/standard_output.h"

#include <cstdio>

namespace platform {

void StandardOutput::write(const std::string& bytes) {
    if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) != bytes.size()) failed_ = true;
}

bool StandardOutput::flush() {
    if (std::fflush(stdout) != 0) failed_ = true;
    return !failed_;
}

}  // namespace platform
