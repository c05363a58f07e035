// The data register of a parallel printer port, for the rotator interface.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace platform {

class ParallelPort {
  public:
    virtual ~ParallelPort() = default;
    // Writes the values to the data register one after the other, without pause; false when
    // the port could not be reached (then it is unknown how many got through).
    virtual bool writeData(std::span<const std::uint8_t> values) = 0;
};

// LPT1 or LPT2 through the operating system's port driver; nothing when the port cannot be
// opened, and `error` then says why.
std::unique_ptr<ParallelPort> openParallelPort(int lpt, std::string& error);

}  // namespace platform
