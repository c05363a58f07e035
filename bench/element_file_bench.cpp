// Reading a whole catalogue: 20 000 element sets as a three-line file and as OMM JSON, and
// the way from the start to the first tracking screen with them (without the notice's wait).
// The memory an entry takes is reported as a counter.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "files/element_file.h"
#include "files/mode_schedule.h"
#include "files/settings_file.h"
#include "platform/headless_platform.h"
#include "screens/tracking/tracking_loop.h"
#include "state/model_setup.h"
#include "state/program_state.h"

namespace {

constexpr int kSets = 20000;

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A station folder of its own for the benchmark, the current directory while it lives.
class Station {
  public:
    Station() : home_(std::filesystem::current_path()) {
        char pattern[] = "/tmp/celvista-bench-XXXXXX";
        path_ = ::mkdtemp(pattern);
        for (const char* name : {"SATELLIT.INI", "SATMODE.DAT"})
            std::filesystem::copy_file(std::string(CELVISTA_SAMPLE_DIR) + "/" + name, path_ / name);
        std::filesystem::current_path(path_);
    }
    ~Station() {
        std::filesystem::current_path(home_);
        std::filesystem::remove_all(path_);
    }
    void write(const std::string& text) const {
        std::ofstream(path_ / "ELEMENTE.DAT", std::ios::binary) << text;
    }

  private:
    std::filesystem::path home_, path_;
};

// The January 2018 catalogue's 979 sets over and over.
std::string twoLineCatalogue() {
    std::istringstream in(readFile(std::string(CELVISTA_FIXTURES_DIR) + "/elements-2018-01.tle"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::string text;
    for (int i = 0; i < kSets; ++i) {
        const std::size_t at = std::size_t(i % int(lines.size() / 3)) * 3;
        text += lines[at] + "\n" + lines[at + 1] + "\n" + lines[at + 2] + "\n";
    }
    return text;
}

// The fixture's OMM JSON records over and over.
std::string jsonCatalogue() {
    const std::string part =
        readFile(std::string(CELVISTA_FIXTURES_DIR) + "/omm/elements-2018-01-part.json");
    std::vector<std::string> records;
    for (std::size_t start = part.find('{'); start != std::string::npos;) {
        const std::size_t end = part.find('}', start);
        records.push_back(part.substr(start, end - start + 1));
        start = part.find('{', end);
    }
    std::string text = "[";
    for (int i = 0; i < kSets; ++i)
        text += (i ? "," : "") + records[std::size_t(i) % records.size()];
    return text + "]\n";
}

void load(benchmark::State& state, const std::string& text) {
    Station station;
    station.write(text);
    std::size_t bytesPerEntry = 0;
    for (auto _ : state) {
        platform::HeadlessPlatform p;
        state::ProgramState s{p};
        const struct mallinfo2 start = mallinfo2();
        files::loadElementFile(s.kit, s.settings, s.catalog);
        const struct mallinfo2 end = mallinfo2();
        bytesPerEntry = (end.uordblks + end.hblkhd - start.uordblks - start.hblkhd) /
                        std::size_t(s.catalog.count());
        if (s.catalog.count() != kSets) state.SkipWithError("not every set was read");
        benchmark::DoNotOptimize(s.catalog);
    }
    state.counters["bytes_per_entry"] = double(bytesPerEntry);
    state.counters["sizeof_ElementSet"] = double(sizeof(orbit::ElementSet));
}

void BM_Read20000TwoLineSets(benchmark::State& state) {
    load(state, twoLineCatalogue());
}
BENCHMARK(BM_Read20000TwoLineSets)->Unit(benchmark::kMillisecond);

void BM_Read20000OmmJsonRecords(benchmark::State& state) {
    load(state, jsonCatalogue());
}
BENCHMARK(BM_Read20000OmmJsonRecords)->Unit(benchmark::kMillisecond);

// SATELLIT.INI, ELEMENTE.DAT and SATMODE.DAT read, the stations prepared, the tracking list
// drawn and its first pass over the visible rows made, as the start does after the notice.
void BM_StartToFirstTrackingScreenWith20000Sets(benchmark::State& state) {
    Station station;
    station.write(twoLineCatalogue());
    for (auto _ : state) {
        platform::HeadlessPlatform p;
        p.setClock(2018, 1, 21, 12 * 3600);
        state::ProgramState s{p};
        files::loadSettings(s.settings, s.observers, s.prediction.incrementMinutes, s.math);
        files::loadElementFile(s.kit, s.settings, s.catalog);
        files::loadModeSchedules(s.catalog, s.settings.english);
        orbit::prepareObserver(s, 1);
        orbit::prepareObserver(s, 2);
        screens::TrackingLoop loop;
        screens::startTrackingScreen(s, loop);
        for (int row = 0; row < 16; ++row) screens::runTrackingPass(s, loop);
        benchmark::DoNotOptimize(p.rowText(5));
    }
}
BENCHMARK(BM_StartToFirstTrackingScreenWith20000Sets)->Unit(benchmark::kMillisecond);

}  // namespace
