/*
 * Disturbs the floating-point state on purpose, then expects routineFloatingPointHolds to notice
 * it and setRoutineFloatingPoint to repair it. The state outlives a test, so the repair also
 * restores it for whatever runs next in the thread.
 */
#include "platform/floating_point.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cstdint>

namespace {

// Each mode the routines rely on, changed behind the program's back, is found and set again.
TEST(RoutineFloatingPoint, RoundingModeIsFoundAndSetToNearest) {
    for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        ASSERT_EQ(std::fesetround(mode), 0);
        EXPECT_FALSE(platform::routineFloatingPointHolds()) << mode;
        EXPECT_TRUE(platform::setRoutineFloatingPoint()) << mode;
        EXPECT_EQ(std::fegetround(), FE_TONEAREST) << mode;
    }
    EXPECT_TRUE(platform::routineFloatingPointHolds());
}

#if defined(__x86_64__) || defined(__i386__)
std::uint16_t controlWord() {
    std::uint16_t word = 0;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}

TEST(RoutineFloatingPoint, X87PrecisionIsFoundAndSetToTheFullMantissa) {
    if (__LDBL_MANT_DIG__ != 64) GTEST_SKIP() << "long double is not the x87's";
    const std::uint16_t saved = controlWord();
    // Bits 8 and 9 select the x87 precision: binary 10 is the 53-bit mantissa, 11 the 64-bit one.
    // A word of 0x037F becomes 0x027F, all other bits kept.
    const std::uint16_t doublePrecision = std::uint16_t((saved & ~0x0300) | 0x0200);
    asm volatile("fldcw %0" : : "m"(doublePrecision));
    EXPECT_FALSE(platform::routineFloatingPointHolds());
    EXPECT_TRUE(platform::setRoutineFloatingPoint());
    EXPECT_EQ(controlWord() & 0x0300, 0x0300);
    EXPECT_EQ(controlWord(), saved);  // nothing else changed
}
#endif

}  // namespace
