// Writes the orbit model's look angles and passes of two-line element sets for one station,
// for the comparison with SGP4 (tools/compare-sgp4.py). Times are day numbers.
//
//   orbit_dump <tle file> <latitude> <longitude> <height m> <start day number> <hours>
//              <sample minutes>
//
// Lines written:
//   SAT  <catalog number> <epoch> <mean motion>
//   LOOK <catalog number> <t> <azimuth> <elevation> <range km>
//   RISE|SET <catalog number> <t>        crossings of 0 degrees, bisected to 0.1 s
//   PASS <catalog number> <aos> <los> <max elevation> "<aos text>" "<los text>"  (the search)
//   SPECIAL <catalog number> "<aos text>" "<los text>"
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "files/element_file.h"
#include "orbit/math_functions.h"
#include "orbit/observer_geometry.h"
#include "orbit/sun_entry.h"
#include "platform/headless_platform.h"
#include "state/model_setup.h"
#include "state/pass_times.h"
#include "state/program_state.h"
#include "state/propagate.h"
#include "textui/pass_text.h"

namespace {

constexpr long double kSecond = 1.0L / 86400;
constexpr long double kMinute = 60 * kSecond;
constexpr long double kScanStep = 30 * kSecond;
constexpr int kMaxPassesPerSatellite = 40;

long double elevationAt(state::ProgramState& s, int slot, long double t) {
    state::propagateInto(s, t, slot, 1, false);
    return s.sat.elevation;
}

long double bisectCrossing(state::ProgramState& s, int slot, long double below, long double above) {
    // `below` and `above` bracket the crossing; either may be the later one.
    while (std::abs(double(above - below)) > 0.1 * double(kSecond)) {
        const long double mid = (below + above) / 2;
        (elevationAt(s, slot, mid) >= 0 ? above : below) = mid;
    }
    return (below + above) / 2;
}

void dumpSatellite(state::ProgramState& s, int slot, long double start, long double end,
                   long double sampleStep) {
    const orbit::ElementSet& e = s.catalog[slot];
    const int number = e.catalogNumber;
    std::printf("SAT %d %.10Lf %.8Lf\n", number, e.epoch, e.meanMotion);
    for (long double t = start; t <= end; t += sampleStep) {
        state::propagateInto(s, t, slot, 1, false);
        std::printf("LOOK %d %.10Lf %.4Lf %.4Lf %.3Lf\n", number, t, s.sat.azimuth, s.sat.elevation,
                    s.sat.range);
    }
    long double previousT = start;
    long double previousEl = elevationAt(s, slot, start);
    for (long double t = start + kScanStep; t <= end; t += kScanStep) {
        const long double el = elevationAt(s, slot, t);
        if (previousEl < 0 && el >= 0)
            std::printf("RISE %d %.10Lf\n", number, bisectCrossing(s, slot, previousT, t));
        if (previousEl >= 0 && el < 0)
            std::printf("SET %d %.10Lf\n", number, bisectCrossing(s, slot, t, previousT));
        previousT = t;
        previousEl = el;
    }

    // The pass search as the tracking list uses it, on the simulated clock.
    textui::NullStatusSink status;
    orbit::ElementSet& entry = s.catalog[slot];
    long double t = start;
    for (int pass = 0; pass < kMaxPassesPerSatellite && t < end; ++pass) {
        s.run.predicting = true;
        s.run.simulatedTime = t;
        state::updatePassTimes(s, slot, status);
        if (textui::aosText(entry.pass) == " GEO?" || textui::aosText(entry.pass) == "DECAY" ||
            textui::aosText(entry.pass) == "UNVIS" || textui::losText(entry.pass) == " GEO?") {
            std::printf("SPECIAL %d \"%s\" \"%s\"\n", number, textui::aosText(entry.pass).c_str(),
                        textui::losText(entry.pass).c_str());
            return;
        }
        if (elevationAt(s, slot, t) > 0) {
            t = entry.pass.losTime + kMinute;  // the LOS of the pass under way was found
            continue;
        }
        const long double aos = entry.pass.aosTime;
        const long double maxElevation = entry.pass.maxElevation;
        const std::string aosText = textui::aosText(entry.pass);
        s.run.simulatedTime = aos;
        state::updatePassTimes(s, slot, status);
        std::printf("PASS %d %.10Lf %.10Lf %.3Lf \"%s\" \"%s\"\n", number, aos, entry.pass.losTime,
                    maxElevation, aosText.c_str(), textui::losText(entry.pass).c_str());
        t = entry.pass.losTime + kMinute;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 8) {
        std::fprintf(stderr,
                     "usage: orbit_dump <tle file> <latitude> <longitude> <height m> "
                     "<start day number> <hours> <sample minutes>\n");
        return 2;
    }
    std::ifstream tle(argv[1]);
    if (!tle) {
        std::fprintf(stderr, "cannot read %s\n", argv[1]);
        return 2;
    }
    platform::HeadlessPlatform platform;
    state::ProgramState s(platform);
    s.settings.copro387 = true;
    s.settings.aosOn = true;
    state::selectMathFunctions(s);
    s.catalog[orbit::kSunSlot] = orbit::sunEntry();
    s.observers[1].latitude = std::strtold(argv[2], nullptr);
    s.observers[1].longitude = std::strtold(argv[3], nullptr);
    s.observers[1].altitude = std::strtold(argv[4], nullptr);
    state::prepareObserver(s, 1);
    const long double start = std::strtold(argv[5], nullptr);
    const long double end = start + std::strtold(argv[6], nullptr) / 24;
    const long double sampleStep = std::strtold(argv[7], nullptr) * kMinute;

    std::string name, line1, line2;
    while (std::getline(tle, name) && std::getline(tle, line1) && std::getline(tle, line2)) {
        orbit::ElementSet e;
        files::parseTwoLineSet(line1, line2, e);
        e.name = name;
        if (!files::elementsUsable(e)) continue;
        s.catalog.slots.assign(1, s.catalog[orbit::kSunSlot]);
        s.catalog.slots.push_back(e);
        dumpSatellite(s, 1, start, end, sampleStep);
    }
    return 0;
}
