// ELEMENTE.DAT in its two-line and keyword forms: every set taken is one the model can use,
// and the model, the listing's orbit line and the mode table take it without a fault.
#include <cmath>

#include "files/element_file.h"
#include "files/mode_schedule.h"
#include "fuzz/fuzz_support.h"
#include "orbit/day_number.h"
#include "platform/headless_platform.h"
#include "prediction/listing_lines.h"
#include "state/model_setup.h"
#include "state/program_state.h"
#include "state/propagate.h"
#include "textui/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::writeInput("ELEMENTE.DAT", data, size);
    static platform::HeadlessPlatform p;  // one for the whole run: a fresh one costs most of a run
    static platform::UnheardSpeaker nobody;
    const long double startMs = p.elapsedMs();
    state::ProgramState s{platform::Devices{p, p, p, nobody, p}};
    try {
        files::loadElementFile(s.kit, s.settings, s.catalog);
    } catch (const files::FatalError& e) {
        fuzzing::checkRefusal(e, "elemente.dat");
        return 0;
    }
    // Refused sets cost no time without a listener; the one pause to read the rows stays.
    FUZZ_CHECK(p.elapsedMs() - startMs <= 1000, std::to_string(double(p.elapsedMs() - startMs)));
    FUZZ_CHECK(files::elementsUsable(s.catalog[0]), "the Sun");
    s.observers[1].latitude = 51.263L;
    s.observers[1].longitude = 9.417L;
    s.observers[1].altitude = 205;
    state::prepareObserver(s, 1);
    const long double t = orbit::dayNumberOfDate(2018, 1, 21) + 0.5L;
    for (int slot = 1; slot <= s.catalog.count(); ++slot) {
        const orbit::ElementSet& e = s.catalog[slot];
        FUZZ_CHECK(files::satelliteElementsUsable(e), e.name);
        FUZZ_CHECK(e.name.size() == 11, e.name);
        FUZZ_CHECK(std::fabs(e.epochRev) <= files::kMaxEpochRev, e.name);
        state::propagateInto(s, t, slot, 1, false);
        prediction::listing::newOrbitSeparator(s.sat.orbitNumber);
        files::modeFor(e, s.sat.phase);
        textui::fixed(s.sat.azimuth, 6, 2);
        textui::fixed(s.sat.phase, 3, 0);
    }
    return 0;
}
