// The data registers of the parallel ports LPT1 (1) and LPT2 (2); this base writes nowhere.
#pragma once

#include <cstdint>

namespace platform {

class ParallelPort {
  public:
    virtual ~ParallelPort() = default;
    virtual void portWrite(int lpt, std::uint8_t value) {}
};

}  // namespace platform
