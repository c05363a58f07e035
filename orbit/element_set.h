// A satellite's element set with its per-satellite working values and its next pass, and
// the catalogue of them (ELEMENTE.DAT).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace orbit {

inline constexpr int kCatalogCapacity = 700;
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

struct ElementSet {
    std::int32_t catalogNumber = 0;  // five-digit numbers fit
    std::string name;                // upper case; exactly 11 characters after loading
    long double raan = 0;            // degrees
    long double argPerigee = 0;      // degrees
    long double semiMajorAxis = 0;   // km, written by every propagation
    long double inclination = 0;     // degrees
    long double epochYear = 0;       // years since 1900 after the century rule
    long double decayRate = 0;       // rev/day^2
    long double epoch = 0;           // day number
    long double eccentricity = 0;
    long double meanMotion = 0;  // rev/day
    long double epochRev = 0;
    long double meanAnomaly = 0;     // degrees
    long double lastRange = 0;       // km, previous range-rate sample
    long double lastRangeTime = 0;   // day number of that sample; Sun entry: cache time
    long double lastElevation = 0;   // degrees, observer 1, for rise/set detection
    long double lastElevation2 = 0;  // degrees, observer 2
    std::uint8_t trend = ' ';        // 24 rising, 25 falling (code page 437 arrows)
    std::uint8_t trend2 = ' ';
    long double rangeRate = 0;  // km/s
    PassEvent pass;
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
