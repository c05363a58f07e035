// SATELLIT.INI: read completely with values in their ranges, or refused with its line.
#include <cmath>

#include "files/settings_file.h"
#include "fuzz/fuzz_support.h"
#include "platform/headless_platform.h"
#include "state/program_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::writeInput("SATELLIT.INI", data, size);
    static platform::HeadlessPlatform p;  // one for the whole run: a fresh one costs most of a run
    state::ProgramState s{p};
    try {
        files::loadSettings(s.settings, s.observers, s.prediction.incrementMinutes, s.math);
    } catch (const files::FatalError& e) {
        fuzzing::checkRefusal(e, "satellit.ini");
        return 0;
    }
    const files::Settings& f = s.settings;
    FUZZ_CHECK(f.locator.size() == 6, f.locator);
    FUZZ_CHECK(f.locator2.empty() || f.locator2.size() == 6, f.locator2);
    FUZZ_CHECK(f.sequenceList.size() <= 32 && f.orderList.size() <= 32 && f.qthList.size() <= 32,
               "lists");
    FUZZ_CHECK(f.footprintPoints >= 25 && f.footprintPoints <= 255, "points");
    FUZZ_CHECK(std::fabs(f.incrementSeconds) <= files::kMaxIncrementSeconds, "increment");
    FUZZ_CHECK(std::fabs(f.timeShiftDays) <= 0.5L, "time shift");
    for (const auto& site : f.qthList) FUZZ_CHECK(site.name.size() <= 25, site.name);
    return 0;
}
