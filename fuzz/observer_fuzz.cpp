// OBSERVER.DAT: at most 2000 places with names of at most 25 characters, or the file
// refused with its line.
#include <cmath>

#include "files/observer_file.h"
#include "fuzz/fuzz_support.h"
#include "platform/headless_platform.h"
#include "state/program_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::writeInput("OBSERVER.DAT", data, size);
    static platform::HeadlessPlatform p;  // one for the whole run: a fresh one costs most of a run
    state::ProgramState s{p};
    try {
        textui::NullStatusSink status;
        files::NoReadProgress progress;
        files::loadObserverList(s.observerList, s.settings.english, status, progress);
    } catch (const files::FatalError& e) {
        fuzzing::checkRefusal(e, "OBSERVER.DAT");
        return 0;
    }
    FUZZ_CHECK(s.observerList.sites.size() <= 2000, "count");
    for (const auto& site : s.observerList.sites) {
        FUZZ_CHECK(site.name.size() <= 25, site.name);
        FUZZ_CHECK(std::isfinite(site.longitudeDeg) && std::isfinite(site.latitudeDeg), site.name);
    }
    return 0;
}
