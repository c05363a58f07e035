// The data registers of the parallel ports LPT1 (1) and LPT2 (2), for the rotator interface.
// This base writes nowhere and reports every write as done.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace platform {

class ParallelPort {
  public:
    virtual ~ParallelPort() = default;
    // Makes port `lpt` ready for writing; false, with the reason in `error`, when it cannot be
    // reached. A port that is ready stays so until a write to it fails.
    virtual bool open(int lpt, std::string& error) { return true; }
    // Writes the values to the data register one after the other, without pause; false when
    // the port could not be reached (then it is unknown how many got through).
    virtual bool writeData(int lpt, std::span<const std::uint8_t> values) { return true; }
};

// LPT1 and LPT2 through the operating system's port driver.
std::shared_ptr<ParallelPort> makeSystemParallelPort();

}  // namespace platform
