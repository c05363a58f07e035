// A copy of the sample station for a test: the station's files from sample/, without what a
// run of the program may have left there (listings in OUTPUT/, the element update's backup
// and work file), so that no test depends on how the sample was used.
#pragma once

#include <filesystem>
#include <string>

namespace testing_sample {

inline bool isStationFile(const std::filesystem::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    return entry.is_regular_file() && name != "elemente.old" && name != "tmp.dat";
}

inline void copySampleStation(const std::filesystem::path& from, const std::filesystem::path& to) {
    for (const auto& entry : std::filesystem::directory_iterator(from))
        if (isStationFile(entry)) std::filesystem::copy(entry.path(), to / entry.path().filename());
}

}  // namespace testing_sample
