// The radio's frequency for a range rate.
#include <gtest/gtest.h>

#include "rotor/rotor_follow.h"

namespace {

TEST(DopplerFrequency, ShiftedToWholeHertzAndNeverZeroOrBelow) {
    struct {
        long double frequencyMHz, rangeRateKmS;
        std::optional<long long> hz;
    } const cases[] = {
        {435, 7, 434989843},      // -10.157 kHz receding
        {145.8L, -7, 145803404},  // approaching
        {145.8L, 0, 145800000},    {0, 5, std::nullopt},
        {-1, 5, std::nullopt},     {1e-7L, 0, std::nullopt},  // below 1 Hz
        {435, 3e6L, std::nullopt},  // a range rate beyond light turns the frequency negative
    };
    for (const auto& c : cases)
        EXPECT_EQ(rotor::dopplerFrequencyHz(c.frequencyMHz, c.rangeRateKmS), c.hz)
            << double(c.frequencyMHz) << " " << double(c.rangeRateKmS);
}

}  // namespace
