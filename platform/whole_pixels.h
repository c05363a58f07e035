// Whole numbers of small extended values (|x| below 2^31), as pixels need them. Each is cut
// as a double, which needs no switch of the processor's rounding mode (a cast or a floor of
// the extended value switches it for every value, which stalls the drawing of a whole map,
// footprint, track or filled outline), then set one step back where rounding to the double
// reached the next whole number.
#pragma once

namespace platform {

inline long long truncatedWhole(long double x) {
    long long i = (long long)double(x);
    if (x >= 0 ? i > x : i < x) i += x >= 0 ? -1 : 1;
    return i;
}

inline long long floorWhole(long double x) {
    long long i = (long long)double(x);
    if (i > x) --i;
    return i;
}

inline long long ceilWhole(long double x) {
    long long i = (long long)double(x);
    if (i < x) ++i;
    return i;
}

}  // namespace platform
