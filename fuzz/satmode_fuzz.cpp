// SATMODE.DAT: the mode tables of the catalogue's satellites within their bounds, or the
// file refused with its line.
#include "files/mode_schedule.h"
#include "fuzz/fuzz_support.h"
#include "platform/headless_platform.h"
#include "state/program_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::writeInput("SATMODE.DAT", data, size);
    static platform::HeadlessPlatform p;  // one for the whole run: a fresh one costs most of a run
    state::ProgramState s{p};
    for (const auto& [name, number] : {std::pair{"AO-7       ", 7530}, {"ISS (ZARYA)", 25544}}) {
        orbit::ElementSet e;
        e.name = name;
        e.catalogNumber = number;
        s.catalog.slots.push_back(e);
    }
    try {
        files::loadModeSchedules(s.catalog, s.settings.english);
    } catch (const files::FatalError& e) {
        fuzzing::checkRefusal(e, "satmode.dat");
        return 0;
    }
    for (int slot = 1; slot <= s.catalog.count(); ++slot) {
        const orbit::ElementSet& e = s.catalog[slot];
        FUZZ_CHECK(e.modeCount >= 0 && e.modeCount <= orbit::kMaxModes, e.name);
        for (int phase = 0; phase < 256; phase += 5)
            FUZZ_CHECK(files::modeFor(e, phase).size() == 3, e.name);
    }
    return 0;
}
