#include "orbit/pass_reset.h"

namespace orbit {

namespace {

constexpr const char* kNoPassText = "*****";

}  // namespace

void forgetPassData(state::ProgramState& s, int slot) {
    state::ElementSet& e = s.catalog[slot];
    e.aosTime = 0;
    e.aosText = kNoPassText;
    e.maxElevation = 0;
    e.maxElevationTime = 0;
    e.losTime = 0;
    e.losText = kNoPassText;
    e.lastRange = 0;
    e.lastRangeTime = 0;
    e.rangeRate = 0;
    if (slot >= 0 && std::size_t(slot) < s.tracking.passBackup.size())
        s.tracking.passBackup[std::size_t(slot)] =
            state::PassBackup{0, kNoPassText, 0, 0, 0, kNoPassText};
}

}  // namespace orbit
