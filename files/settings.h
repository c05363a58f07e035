// The station and the options as SATELLIT.INI sets them.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "orbit/math_functions.h"

namespace files {

// A named place: used by the QTH list and the observer list.
struct Site {
    std::string name;        // at most 25 characters
    float longitudeDeg = 0;  // east positive
    float latitudeDeg = 0;   // north positive
    float heightM = 0;
};

inline constexpr int kMaxListEntries = 32;
// A prediction step no longer than the longest prediction a batch job can ask for (DAYS is
// a 16-bit number): a longer one cannot give a second line.
inline constexpr long double kMaxIncrementSeconds = 32767.0L * 86400;

struct Settings {
    std::string call;      // at most 13 characters
    std::string locator;   // 6 characters or empty
    std::string locator2;  // 6 characters or empty
    int footprintPoints = 50;
    long double timeShiftDays = 0;  // the PC clock runs this far ahead of UTC
    // TIME = AUTO: the shift is the system time zone's offset at each reading of the clock
    // (daylight saving and half-hour zones included); timeShiftDays is then unused.
    bool timeShiftAuto = false;
    long double incrementSeconds = 0;  // at most kMaxIncrementSeconds in magnitude
    // Element sets older than this (days before the time shown) are marked; 0: never.
    long double elementAgeDays = 0;
    bool aosOn = false;
    bool soundOn = true;
    bool trackOn = true;
    bool footprintOn = true;
    bool checksumOn = true;
    bool copro387 = false;
    bool milesOn = false;
    bool english = true;
    bool mono = false;
    bool terminatorOn = false;
    bool rotorOn = false;
    orbit::OrbitModel orbitModel = orbit::OrbitModel::Kepler;  // MODEL = KEPLER; or SGP4;
    std::array<long double, 3> dopplerFrequencyMHz{0, 0, 0};
    // Programs run for the marked satellites' passes, as written (case kept); empty: none.
    std::vector<std::string> aosCommand;  // the program and its arguments
    std::vector<std::string> losCommand;
    int preAosMinutes = 0;                  // the AOS command runs this long before AOS
    std::vector<std::string> sequenceList;  // at most 32 patterns of up to 11 characters
    std::vector<std::string> orderList;     // at most 32 patterns of up to 11 characters
    std::vector<Site> qthList;              // at most 32 places
};

}  // namespace files
