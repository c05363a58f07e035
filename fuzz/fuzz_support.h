// What every fuzz target shares: a scratch station folder on a memory file system, the input
// written there as the reader's file, and checks that end the run with a report.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/fatal_error.h"

namespace fuzzing {

// Enters a fresh folder of its own (under /dev/shm when there is one) on the first call; the
// corpus and artifact paths given to libFuzzer must therefore be absolute (tools/fuzz does so).
void enterScratchFolder();
// The input as the file of that name in the scratch folder.
void writeInput(const char* fileName, const std::uint8_t* data, std::size_t size);

[[noreturn]] void fail(const char* what, const char* file, int line, const std::string& detail);

// A refusal as the user sees it: one line that names the file (as written, or in capitals)
// and says why.
void checkRefusal(const files::FatalError& e, std::string_view fileName);

}  // namespace fuzzing

// A property that must hold for every input; a violation aborts, so libFuzzer keeps the input.
#define FUZZ_CHECK(condition, detail)                                                \
    do {                                                                             \
        if (!(condition)) ::fuzzing::fail(#condition, __FILE__, __LINE__, (detail)); \
    } while (false)
