// The Earth's rotation at one instant, made once for all the satellites located then.
#pragma once

#include "orbit/element_set.h"
#include "orbit/math_functions.h"

namespace orbit {

// The Earth's rotation at one instant for the element sets of one epoch year (the sidereal
// formula counts from that year's start): the same for every satellite located then, so a
// caller that locates many at one time makes it once.
struct EarthRotation {
    long double t = 0;
    long double yearStartRevs = 0;
    // The math table it was made with.
    void (*sineCosine)(long double, long double&, long double&) = nullptr;
    long double (*pi)() = nullptr;
    long double sine = 0, cosine = 1;  // of the Greenwich angle
};

EarthRotation earthRotation(long double t, long double yearStartRevs, const MathFunctions& m);
// Whether the rotation holds for an element set with these constants at t.
inline bool rotationHolds(const EarthRotation& r, long double t, const ElementConstants& c) {
    return r.t == t && r.yearStartRevs == c.yearStartRevs && r.sineCosine == c.sineCosine &&
           r.pi == c.pi;
}

}  // namespace orbit
