// Speed of the text editor on a 10 000-line prediction listing: loading, saving (safely, with
// the flush to disk), and paging through the whole text on the headless screen.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "editor/edit_text.h"
#include "editor/line_file.h"
#include "platform/headless_platform.h"
#include "state/program_state.h"
#include "textui/console.h"

namespace {

constexpr int kListingLines = 10000;
constexpr int kPageDownScanCode = 81;

// A listing-like file in a directory of its own, removed afterwards.
class Listing {
  public:
    Listing() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "celvista-bench-XXXXXX").string();
        directory_ = ::mkdtemp(pattern.data());
        path_ = (directory_ / "LISTING.SAT").string();
        std::ofstream out(path_, std::ios::binary);
        for (int i = 0; i < kListingLines; ++i) {
            char line[96];
            std::snprintf(line, sizeof line,
                          "21.01.18  %02d:%02d:%02d  AO-07       %6.1f  %5.1f  %7.1f  %6d  ABC\r\n",
                          i / 3600 % 24, i / 60 % 60, i % 60, (i * 7) % 3600 / 10.0,
                          (i * 3) % 900 / 10.0, 1000.0 + i % 2000, 40000 + i);
            out << line;
        }
    }
    ~Listing() {
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
    const std::string& path() const { return path_; }

  private:
    std::filesystem::path directory_;
    std::string path_;
};

void BM_LoadListing(benchmark::State& state) {
    const Listing listing;
    for (auto _ : state) {
        editor::LineList list;
        editor::loadLines(listing.path(), list, state::kDefaultMemoryBudgetBytes);
        benchmark::DoNotOptimize(list.count());
    }
}
BENCHMARK(BM_LoadListing)->Unit(benchmark::kMillisecond);

void BM_SaveListing(benchmark::State& state) {
    const Listing listing;
    editor::LineList list;
    editor::loadLines(listing.path(), list, state::kDefaultMemoryBudgetBytes);
    for (auto _ : state) {
        if (!editor::saveLines(listing.path(), list).ok) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveListing)->Unit(benchmark::kMillisecond);

// PgDn from the first line to the last (about 590 pages of 17 lines) and Esc, all keys
// queued as if PgDn were held down.
void BM_PageThroughListing(benchmark::State& state) {
    const Listing listing;
    editor::LineList list;
    editor::loadLines(listing.path(), list, state::kDefaultMemoryBudgetBytes);
    for (auto _ : state) {
        platform::HeadlessPlatform p;
        state::ProgramState s{p};
        for (int i = 0; i < kListingLines / 17 + 1; ++i) p.pushExtendedKey(kPageDownScanCode);
        p.pushKey(27);
        textui::setWindow(s.kit, 9, 4, 75, 23);
        int column = 1, row = 1, line = 1;
        editor::editText({s.kit, s.editor, s.memoryBudgetBytes, s.settings.english}, list, column,
                         row, line, 67, 20, true);
        if (line != kListingLines) state.SkipWithError("did not reach the last line");
    }
}
BENCHMARK(BM_PageThroughListing)->Unit(benchmark::kMillisecond);

}  // namespace
