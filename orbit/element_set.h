// A satellite's element set with its per-satellite working values and its next pass, and
// the catalogue of them (ELEMENTE.DAT).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "orbit/sgp4.h"

namespace orbit {

inline constexpr int kSunSlot = 0;
inline constexpr int kMaxModes = 10;

// What a pass time stands for: not searched yet, a found time, or the search's verdicts
// (a stationary satellite that stays below or above the horizon, a decayed orbit, no AOS
// within the search span). A verdict holds until its time, far in the future, has come.
enum class PassMark : std::uint8_t { None, Time, Geo, Decay, Unvisible };

// The next AOS, highest elevation and LOS of a satellite, as the pass search leaves them.
// aosTime and losTime keep only a 6-byte real's precision.
struct PassEvent {
    long double aosTime = 0;  // day number
    PassMark aos = PassMark::None;
    long double maxElevation = 0;      // degrees
    long double maxElevationTime = 0;  // day number
    long double losTime = 0;           // day number
    PassMark los = PassMark::None;     // None, Time or Geo
    friend bool operator==(const PassEvent&, const PassEvent&) = default;
};

// Values of the orbit model that depend only on the element set and the math table, kept
// with the entry so that a propagation need not compute them again. They hold the values they
// were made from; the model makes them afresh for a set that no longer matches (an edited
// entry, another math table), so a stale copy never changes a result.
struct ElementConstants {
    // Made from these.
    long double inclination = 0, eccentricity = 0, epochYear = 0, epochRev = 0, meanAnomaly = 0;
    long double meanMotion = 0, decayRate = 0;
    void (*sineCosine)(long double, long double&, long double&) = nullptr;
    long double (*pi)() = nullptr;
    // The values.
    long double startRev = 0;  // epochRev + meanAnomaly / 360
    long double sinI = 0, cosI = 1;
    long double oneMinusE2 = 1, sqrtOneMinusE2 = 1;
    long double driftDivisor = 1;   // (1 - e^2)^2
    long double perigeeFactor = 0;  // 2.5 cos^2 i - 0.5
    long double yearStartRevs = 0;  // the sidereal angle at the start of the epoch's year
    long double twoPi = 0;
    // The semi-major axis (km) and the drift rate of node and perigee (degrees per day) at the
    // epoch, and the relative change of the mean motion per day.
    long double epochAxisKm = 0, epochDriftDegPerDay = 0;
    long double decayRatioPerDay = 0;  // decayRate / meanMotion
    // The SGP4 model's constants, made only while that model is chosen, from the set's other
    // values as well.
    bool sgp4Made = false;
    long double raan = 0, argPerigee = 0, epoch = 0, bstar = 0;
    sgp4::Model sgp4;
};

struct ElementSet {
    std::int32_t catalogNumber = 0;  // Alpha-5 numbers (to 339 999) and beyond fit
    std::string name;                // upper case; exactly 11 characters after loading
    std::string fullName;            // the whole name as read, upper case; may be empty
    long double raan = 0;            // degrees
    long double argPerigee = 0;      // degrees
    long double semiMajorAxis = 0;   // km, written by every propagation
    long double inclination = 0;     // degrees
    long double epochYear = 0;       // years since 1900 after the century rule
    long double decayRate = 0;       // rev/day^2 as the two-line field states it, i.e. n'/2
    long double epoch = 0;           // day number
    long double eccentricity = 0;
    long double meanMotion = 0;  // rev/day
    long double epochRev = 0;
    long double meanAnomaly = 0;  // degrees
    // Kept for the SGP4 model; zero (and 'U') where the keyword form has no such field.
    long double bstar = 0;           // 1/earth radii
    long double meanMotionDdot = 0;  // rev/day^3 as the two-line field states it, i.e. n''/6
    char classification = 'U';
    std::int32_t elementSetNumber = 0;
    // The built-in Sun: located by the Kepler orbit whatever the chosen model.
    bool keplerOnly = false;
    long double lastRange = 0;       // km, previous range-rate sample
    long double lastRangeTime = 0;   // day number of that sample; Sun entry: cache time
    long double lastElevation = 0;   // degrees, observer 1, for rise/set detection
    long double lastElevation2 = 0;  // degrees, observer 2
    std::uint8_t trend = ' ';        // 24 rising, 25 falling (code page 437 arrows)
    std::uint8_t trend2 = ' ';
    long double rangeRate = 0;  // km/s
    PassEvent pass;
    ElementConstants constants;  // see prepareElements
    // Transponder mode schedule.
    bool hasModes = false;
    int modeCount = 0;
    std::array<std::uint8_t, kMaxModes> modeStartPhase{};
    std::array<std::string, kMaxModes> modeName{};
    bool marked = false;
};

// Slot 0 holds the Sun; slots 1..count() the satellites.
struct SatelliteCatalog {
    std::vector<ElementSet> slots = std::vector<ElementSet>(1);

    int count() const { return int(slots.size()) - 1; }
    ElementSet& operator[](int slot) { return slots[std::size_t(slot)]; }
    const ElementSet& operator[](int slot) const { return slots[std::size_t(slot)]; }
};

}  // namespace orbit
