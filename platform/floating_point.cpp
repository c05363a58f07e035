/*
 * Sets and checks the rounding mode and, where long double has a 64-bit mantissa on x86, the x87
 * precision field. Setting ends in the same check that callers can make on their own, so its
 * result tells what is really in force. The modes belong to the calling thread.
 */
#include "platform/floating_point.h"

#include <cfenv>
#include <cstdint>
#include <limits>

namespace platform {

namespace {

#if defined(__x86_64__) || defined(__i386__)
// The x87 control word's precision field (bits 8 and 9): 3 is the 64-bit mantissa.
constexpr std::uint16_t kPrecisionMask = 0x0300, kExtendedPrecision = 0x0300;
constexpr bool kX87 = std::numeric_limits<long double>::digits == 64;

std::uint16_t x87ControlWord() {
    std::uint16_t word = 0;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}
void setX87ControlWord(std::uint16_t word) {
    asm volatile("fldcw %0" : : "m"(word));
}
#else
constexpr bool kX87 = false;
#endif

bool extendedPrecisionHolds() {
#if defined(__x86_64__) || defined(__i386__)
    if (kX87) return (x87ControlWord() & kPrecisionMask) == kExtendedPrecision;
#endif
    return true;
}

}  // namespace

bool routineFloatingPointHolds() {
    return std::fegetround() == FE_TONEAREST && extendedPrecisionHolds();
}

bool setRoutineFloatingPoint() {
    std::fesetround(FE_TONEAREST);
#if defined(__x86_64__) || defined(__i386__)
    // Only the precision bits are raised; a control word of 0x027F becomes 0x037F and keeps its
    // exception masks.
    if (kX87) setX87ControlWord(std::uint16_t(x87ControlWord() | kExtendedPrecision));
#endif
    return routineFloatingPointHolds();
}

}  // namespace platform
