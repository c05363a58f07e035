// TRANSPON.DAT: the downlink and uplink of a satellite's transponder, for the radio's
// Doppler tuning of both. Beside SATMODE.DAT, read case-insensitively; missing means none.
//
// One line per satellite: its catalogue number, DOWN with a frequency in MHz or a passband
// "low-high", UP the same, and INVERTING for a linear transponder whose uplink runs the
// other way. "#" starts a comment line.
//     7530   DOWN 145.925-145.975  UP 432.125-432.175  INVERTING
//     27607  DOWN 436.795          UP 145.850
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace files {

// One frequency when low equals high; else a linear transponder's passband.
struct Passband {
    long double lowMHz = 0;
    long double highMHz = 0;
    long double centreMHz() const { return (lowMHz + highMHz) / 2; }
};

struct Transponder {
    std::int32_t catalogNumber = 0;
    Passband down, up;
    bool inverting = false;
    // The uplink that belongs to a downlink on the passband's line (inverting or not).
    long double uplinkForMHz(long double downlinkMHz) const;
};

using TransponderList = std::vector<Transponder>;

// The lines of a file's text; throws FatalError with "transpon.dat: line  <n> : ..." (German
// "Zeile ") on a bad line.
TransponderList parseTransponders(const std::vector<std::string>& lines, bool english);
// TRANSPON.DAT of the current directory; none without one.
TransponderList loadTransponders(bool english);
// The first entry for the catalogue number; nothing when there is none.
const Transponder* transponderFor(const TransponderList& list, std::int32_t catalogNumber);

}  // namespace files
