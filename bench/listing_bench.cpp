// Speed of the prediction listing, written as a batch job writes it (through the tracking
// list) into a file in a temporary directory: the long form of a low-orbit satellite, its
// short form, and the short form of the sample's first 33 satellites one after the other.
// Counters: the passes listed, the propagate calls and the orbit model's steps (whole states
// and elevation-only steps of the pass search) per listed pass (counted by wrapping the
// functions at link time) and the time per pass.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "files/element_file.h"
#include "files/mode_schedule.h"
#include "files/settings_file.h"
#include "orbit/locate.h"
#include "orbit/math_functions.h"
#include "orbit/observer_geometry.h"
#include "platform/file_system.h"
#include "platform/headless_platform.h"
#include "screens/tracking/tracking_screen.h"
#include "state/model_setup.h"
#include "state/program_state.h"
#include "textui/number_text.h"

namespace {
std::uint64_t propagateCalls = 0;
std::uint64_t modelSteps = 0;  // whole states and elevation-only steps of the orbit model
}  // namespace

// state::propagateInto(state::ProgramState&, long double, int, int, bool), counted.
extern "C" void __real__ZN5state13propagateIntoERNS_12ProgramStateEeiib(state::ProgramState&,
                                                                        long double, int, int,
                                                                        bool);
extern "C" void __wrap__ZN5state13propagateIntoERNS_12ProgramStateEeiib(state::ProgramState& s,
                                                                        long double t, int slot,
                                                                        int observer,
                                                                        bool sampleRangeRate) {
    ++propagateCalls;
    __real__ZN5state13propagateIntoERNS_12ProgramStateEeiib(s, t, slot, observer, sampleRangeRate);
}

// orbit::locate(const ElementSet&, const ElementConstants&, const Observer&, long double,
// const MathFunctions&, EarthRotation*) and orbit::elevationAt(const ElementSet&,
// const ElementConstants&, const Observer&, long double, const MathFunctions&), counted: the
// forms propagate and the pass search call (the others call these within the model).
extern "C" orbit::SatState
__real__ZN5orbit6locateERKNS_10ElementSetERKNS_16ElementConstantsERKNS_8ObserverEeRKNS_13MathFunctionsEPNS_13EarthRotationE(
    const orbit::ElementSet&, const orbit::ElementConstants&, const orbit::Observer&, long double,
    const orbit::MathFunctions&, orbit::EarthRotation*);
extern "C" orbit::SatState
__wrap__ZN5orbit6locateERKNS_10ElementSetERKNS_16ElementConstantsERKNS_8ObserverEeRKNS_13MathFunctionsEPNS_13EarthRotationE(
    const orbit::ElementSet& e, const orbit::ElementConstants& c, const orbit::Observer& o,
    long double t, const orbit::MathFunctions& m, orbit::EarthRotation* r) {
    ++modelSteps;
    return __real__ZN5orbit6locateERKNS_10ElementSetERKNS_16ElementConstantsERKNS_8ObserverEeRKNS_13MathFunctionsEPNS_13EarthRotationE(
        e, c, o, t, m, r);
}
extern "C" long double
__real__ZN5orbit11elevationAtERKNS_10ElementSetERKNS_16ElementConstantsERKNS_8ObserverEeRKNS_13MathFunctionsE(
    const orbit::ElementSet&, const orbit::ElementConstants&, const orbit::Observer&, long double,
    const orbit::MathFunctions&);
extern "C" long double
__wrap__ZN5orbit11elevationAtERKNS_10ElementSetERKNS_16ElementConstantsERKNS_8ObserverEeRKNS_13MathFunctionsE(
    const orbit::ElementSet& e, const orbit::ElementConstants& c, const orbit::Observer& o,
    long double t, const orbit::MathFunctions& m) {
    ++modelSteps;
    return __real__ZN5orbit11elevationAtERKNS_10ElementSetERKNS_16ElementConstantsERKNS_8ObserverEeRKNS_13MathFunctionsE(
        e, c, o, t, m);
}

namespace {

constexpr int kDays = 30;
constexpr int kSatellites = 33;

// The sample station read once; every job runs in a fresh copy of its state.
struct Station {
    platform::HeadlessPlatform platform;
    state::ProgramState s{platform};
    std::filesystem::path work;

    Station() {
        if (!platform::changeDirectory(CELVISTA_SAMPLE_DIR))
            throw std::runtime_error("no sample directory " CELVISTA_SAMPLE_DIR);
        files::loadSettings(s.settings, s.observers, s.prediction.incrementMinutes, s.math);
        files::loadElementFile(s.kit, s.settings, s.catalog);
        files::loadModeSchedules(s.catalog, s.settings.english);
        std::string pattern = (std::filesystem::temp_directory_path() / "celvista-bench-XXXXXX");
        work = ::mkdtemp(pattern.data());
        std::filesystem::create_directory(work / "OUTPUT");
        platform::changeDirectory(work.string());
        platform.setClock(2018, 1, 21, 12 * 3600);
        state::selectMathFunctions(s);
        state::prepareObserver(s, 1);
        state::prepareObserver(s, 2);
    }
    ~Station() {
        std::error_code ignored;
        std::filesystem::remove_all(work, ignored);
    }
};

Station& station() {
    static Station st;
    return st;
}

// A data line of either form starts with a time or a date; a pass starts after a line that is
// not one (long form), or is one line (short form).
int passesIn(const std::filesystem::path& file, bool shortForm) {
    std::ifstream in(file, std::ios::binary);
    std::string line;
    int passes = 0;
    bool inPass = false;
    while (std::getline(in, line)) {
        const bool data = line.size() > 8 && line[2] == ':' && line[5] == ':';
        const bool shortLine = line.size() > 12 && line[9] == ' ' && line[12] == ':';
        if (shortForm) {
            passes += shortLine;
        } else {
            if (data && !inPass) ++passes;
            inPass = data;
        }
    }
    return passes;
}

// One batch job for the satellite; the passes of its listing.
int runJob(state::ProgramState& s, const state::ProgramState& fresh, int satellite, bool shortForm,
           long double incrementMinutes, orbit::OrbitModel model = orbit::OrbitModel::Kepler) {
    s.catalog = fresh.catalog;
    s.settings = fresh.settings;
    s.settings.orbitModel = model;
    state::selectMathFunctions(s);
    s.observers = fresh.observers;
    s.run = state::RunState{};
    s.tracking = state::TrackingList{};
    s.listing = prediction::ListingState{};
    s.batchResult = prediction::BatchResult{};
    s.batch = prediction::BatchJob{};
    s.batch.satelliteGiven = true;
    s.batch.catalogNumber = s.catalog[satellite].catalogNumber;
    s.batch.days = kDays;
    s.batch.incrementMinutes = incrementMinutes;
    s.batch.shortOutput = shortForm;
    s.batch.outputFile = "BENCH";
    s.settings.aosOn = false;
    screens::runTrackingScreen(s);
    if (s.batchResult.outcome != prediction::BatchOutcome::Finished)
        throw std::runtime_error("job not finished: " + s.batchResult.message);
    return passesIn(station().work / "OUTPUT" / "BENCH.SAT", shortForm);
}

void report(benchmark::State& state, int passes) {
    const double perPass = double(state.iterations()) * passes;
    state.counters["passes"] = passes;
    state.counters["propagate/pass"] = double(propagateCalls) / perPass;
    state.counters["steps/pass"] = double(modelSteps) / perPass;
    // Seconds per listed pass (printed with its SI prefix, "u" for microseconds).
    state.counters["time/pass"] = benchmark::Counter(
        passes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

const state::ProgramState& freshCopy() {
    static platform::HeadlessPlatform p;
    static state::ProgramState copy{p};
    static bool made = false;
    if (!made) {
        copy.catalog = station().s.catalog;
        copy.settings = station().s.settings;
        copy.observers = station().s.observers;
        made = true;
    }
    return copy;
}

int satelliteNamed(const std::string& name) {
    const orbit::SatelliteCatalog& catalog = station().s.catalog;
    for (int slot = 1; slot <= catalog.count(); ++slot)
        if (catalog[slot].name == textui::padRight(name, 11)) return slot;
    throw std::runtime_error("no " + name + " in the sample");
}

void BM_LongFormLowOrbit30Days(benchmark::State& state) {
    state::ProgramState& s = station().s;
    const int noaa19 = satelliteNamed("NOAA 19");
    int passes = 0;
    propagateCalls = modelSteps = 0;
    for (auto _ : state) passes = runJob(s, freshCopy(), noaa19, false, 1);
    report(state, passes);
}
BENCHMARK(BM_LongFormLowOrbit30Days)->Unit(benchmark::kMillisecond);

void BM_ShortFormLowOrbit30Days(benchmark::State& state) {
    state::ProgramState& s = station().s;
    const int noaa19 = satelliteNamed("NOAA 19");
    int passes = 0;
    propagateCalls = modelSteps = 0;
    for (auto _ : state) passes = runJob(s, freshCopy(), noaa19, true, 1);
    report(state, passes);
}
BENCHMARK(BM_ShortFormLowOrbit30Days)->Unit(benchmark::kMillisecond);

// The short form of the first satellites one after the other, with the model given.
void shortFormOfTheFirstSatellites(benchmark::State& state, orbit::OrbitModel model) {
    state::ProgramState& s = station().s;
    int passes = 0;
    propagateCalls = modelSteps = 0;
    for (auto _ : state) {
        passes = 0;
        for (int satellite = 1; satellite <= kSatellites; ++satellite)
            passes += runJob(s, freshCopy(), satellite, true, 1, model);
    }
    report(state, passes);
}

void BM_ShortForm33Satellites30Days(benchmark::State& state) {
    shortFormOfTheFirstSatellites(state, orbit::OrbitModel::Kepler);
}
BENCHMARK(BM_ShortForm33Satellites30Days)->Unit(benchmark::kMillisecond);

// The same listings with MODEL = SGP4.
void BM_ShortForm33Satellites30DaysSgp4(benchmark::State& state) {
    shortFormOfTheFirstSatellites(state, orbit::OrbitModel::Sgp4);
}
BENCHMARK(BM_ShortForm33Satellites30DaysSgp4)->Unit(benchmark::kMillisecond);

}  // namespace
