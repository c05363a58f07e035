// Speed of the orbit model over the sample catalogue: propagation, the sunlight test and the
// AOS/LOS search for every satellite from cold.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <string>

#include "files/element_file.h"
#include "files/settings_file.h"
#include "orbit/locate.h"
#include "orbit/math_functions.h"
#include "orbit/observer_geometry.h"
#include "platform/file_system.h"
#include "platform/headless_platform.h"
#include "state/model_setup.h"
#include "state/pass_times.h"
#include "state/program_state.h"
#include "state/propagate.h"

namespace {

constexpr long double kSecond = 1.0L / 86400;

// The sample station with its element file, the clock at 2018-01-21 12:00 UTC; the
// benchmark's argument selects the coprocessor (1) or the software (0) functions.
struct SampleStation {
    platform::HeadlessPlatform platform;
    state::ProgramState s{platform};
    textui::NullStatusSink status;

    explicit SampleStation(const benchmark::State& state) {
        const std::string previous = platform::currentDirectory();
        if (!platform::changeDirectory(CELVISTA_SAMPLE_DIR))
            throw std::runtime_error("no sample directory " CELVISTA_SAMPLE_DIR);
        files::loadSettings(s.settings, s.observers, s.prediction.incrementMinutes, s.math);
        files::loadElementFile(s.kit, s.settings, s.catalog);
        platform::changeDirectory(previous);
        platform.setClock(2018, 1, 21, 12 * 3600);
        s.settings.copro387 = state.range(0) != 0;
        state::selectMathFunctions(s);
        state::prepareObserver(s, 1);
        s.settings.aosOn = true;
    }
    long double now() const { return 14631.5L; }
};

// Walks the catalogue satellite by satellite, a second later after each round.
struct CatalogWalk {
    int count;
    int slot = 1;
    long double t;

    void next() {
        if (++slot > count) {
            slot = 1;
            t += kSecond;
        }
    }
};

// One satellite of the catalogue after the other, with the station's model.
void propagateCatalog(benchmark::State& state, SampleStation& station) {
    CatalogWalk walk{station.s.catalog.count(), 1, station.now()};
    for (auto _ : state) {
        state::propagateInto(station.s, walk.t, walk.slot, 1, false);
        benchmark::DoNotOptimize(station.s.sat.elevation);
        walk.next();
    }
    state.counters["satellites"] = walk.count;
}

void BM_Propagate(benchmark::State& state) {
    SampleStation station(state);
    propagateCatalog(state, station);
}
BENCHMARK(BM_Propagate)->ArgName("copro")->Arg(0)->Arg(1);

// The tracking list's row: propagate with a range-rate sample, then the sunlight letter
// (the Sun renewed once per minute of model time).
void BM_PropagateAndSunlight(benchmark::State& state) {
    SampleStation station(state);
    CatalogWalk walk{station.s.catalog.count(), 1, station.now()};
    for (auto _ : state) {
        state::propagateInto(station.s, walk.t, walk.slot, 1, true);
        benchmark::DoNotOptimize(state::sunlight(station.s, walk.t));
        walk.next();
    }
}
BENCHMARK(BM_PropagateAndSunlight)->ArgName("copro")->Arg(0)->Arg(1);

// Every call a minute later: the Sun is propagated each time.
void BM_SunlightSunRenewed(benchmark::State& state) {
    SampleStation station(state);
    long double t = station.now();
    state::propagateInto(station.s, t, 1, 1, false);
    for (auto _ : state) {
        t += 61 * kSecond;
        benchmark::DoNotOptimize(state::sunlight(station.s, t));
    }
}
BENCHMARK(BM_SunlightSunRenewed)->ArgName("copro")->Arg(0)->Arg(1);

// The elementary functions the model calls, each call waiting for the one before (as the
// model's steps do): what one sine-and-cosine or one arcsine costs in either variant.
void BM_SineCosine(benchmark::State& state) {
    const orbit::MathFunctions m = orbit::mathFunctionsFor(state.range(0) != 0);
    long double x = 0.3L;
    for (auto _ : state) {
        long double s = 0, c = 0;
        m.sineCosine(x, s, c);
        x = 1.5L + s * 0.25L + c * 0.125L;
    }
    benchmark::DoNotOptimize(x);
}
BENCHMARK(BM_SineCosine)->ArgName("copro")->Arg(0)->Arg(1);

void BM_Arcsine(benchmark::State& state) {
    const orbit::MathFunctions m = orbit::mathFunctionsFor(state.range(0) != 0);
    long double x = 0.3L;
    for (auto _ : state) x = 0.25L + m.arcsine(x) * 0.5L;
    benchmark::DoNotOptimize(x);
}
BENCHMARK(BM_Arcsine)->ArgName("copro")->Arg(0)->Arg(1);

// One SGP4 step with the look angles (locate with the model's constants at hand), ISS, one
// instant a second after the one before.
void BM_LocateSgp4(benchmark::State& state) {
    SampleStation station(state);
    station.s.settings.orbitModel = orbit::OrbitModel::Sgp4;
    state::selectMathFunctions(station.s);
    const orbit::MathFunctions& m = station.s.math;
    int iss = 0;
    for (int slot = 1; slot <= station.s.catalog.count(); ++slot)
        if (station.s.catalog[slot].catalogNumber == 25544) iss = slot;
    orbit::ElementSet& e = station.s.catalog[iss];
    orbit::prepareElements(e, m);
    const orbit::Observer& o = station.s.observers[1];
    long double t = station.now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(orbit::locate(e, e.constants, o, t, m));
        t += kSecond;
    }
}
BENCHMARK(BM_LocateSgp4)->ArgName("copro")->Arg(0);

// BM_Propagate with SGP4: the whole catalogue (deep-space sets among them).
void BM_PropagateSgp4(benchmark::State& state) {
    SampleStation station(state);
    station.s.settings.orbitModel = orbit::OrbitModel::Sgp4;
    state::selectMathFunctions(station.s);
    propagateCatalog(state, station);
}
BENCHMARK(BM_PropagateSgp4)->ArgName("copro")->Arg(0);

// The next AOS/LOS of the whole catalogue, from cold (no stored times).
void BM_UpdatePassTimesCatalog(benchmark::State& state) {
    SampleStation station(state);
    const int count = station.s.catalog.count();
    for (auto _ : state) {
        for (int slot = 1; slot <= count; ++slot) {
            orbit::ElementSet& e = station.s.catalog[slot];
            e.pass.aosTime = 0;
            e.pass.losTime = 0;
        }
        for (int slot = 1; slot <= count; ++slot)
            state::updatePassTimes(station.s, slot, station.status);
    }
    state.counters["satellites"] = count;
}
BENCHMARK(BM_UpdatePassTimesCatalog)
    ->ArgName("copro")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
