// Reading SATMODE.DAT for a full catalogue: 700 satellites and a file with 10 MB of filler
// lines before the blocks, as a large hand-kept file may have.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/mode_schedule.h"
#include "orbit/element_set.h"

namespace {

constexpr int kSatellites = 700;
// The filler comes to 10,485,760 bytes; writeModeFile's filler line is 2 + 76 + 2 = 80 bytes long,
// so exactly 131,072 of them are written before the first block.
constexpr std::size_t kFillerBytes = 10u << 20;

orbit::SatelliteCatalog fullCatalog() {
    orbit::SatelliteCatalog catalog;
    for (int i = 1; i <= kSatellites; ++i) {
        orbit::ElementSet e;
        e.name = "SAT " + std::to_string(i);
        e.name.resize(11, ' ');
        e.catalogNumber = 40000 + i;
        catalog.slots.push_back(e);
    }
    return catalog;
}

void writeModeFile(const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    const std::string filler = "# " + std::string(76, '-') + "\r\n";
    for (std::size_t written = 0; written < kFillerBytes; written += filler.size()) out << filler;
    // Only odd numbers get a block, from SAT 1 to SAT 699, so 350 satellites have one and the
    // other 350, SAT 700 in the last slot among them, have none.
    for (int i = 1; i <= kSatellites; i += 2) out << "SAT " << i << "\r\n000 B\r\n128 J\r\nEND\r\n";
}

void BM_LoadModeSchedules(benchmark::State& state) {
    const std::filesystem::path home = std::filesystem::current_path();
    // mkdtemp writes the chosen name over the X's, so this must be a writable array, and dir stays
    // valid only as long as it does.
    char pattern[] = "/tmp/celvista-bench-XXXXXX";
    const char* dir = mkdtemp(pattern);
    if (!dir) {
        state.SkipWithError("no temporary directory");
        return;
    }
    std::filesystem::current_path(dir);
    writeModeFile("SATMODE.DAT");
    for (auto _ : state) {
        // Each round needs a catalogue not yet filled by the one before; building it counts in the
        // measured time.
        orbit::SatelliteCatalog catalog = fullCatalog();
        files::loadModeSchedules(catalog, true);
        benchmark::DoNotOptimize(catalog.slots.back().hasModes);
    }
    std::filesystem::current_path(home);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_LoadModeSchedules)->Unit(benchmark::kMillisecond);

}  // namespace
