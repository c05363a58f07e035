/*
 * Copies a fixed set of files from the first complete sample folder into a new or empty one. The
 * sample is looked for before the target is touched, so a missing sample leaves no folder behind.
 * kNewStationFiles serves both as the test of completeness and as the list to copy. Texts and
 * status go back to the caller, which prints them.
 */
#include "app/new_station.h"

#include "platform/station_files.h"

namespace app {

namespace {

constexpr int kExitOk = 0, kExitFailure = 1;

// "st" and "st/" both give "st/WELT.MAP"; an empty folder gives the bare name.
std::string joined(const std::string& folder, const std::string& name) {
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

// The first candidate that holds every file of a new station.
std::string sampleFolder(const std::vector<std::string>& candidates) {
    for (const std::string& candidate : candidates) {
        bool complete = true;
        for (const std::string& name : kNewStationFiles)
            complete = complete && platform::isFile(joined(candidate, name));
        // A folder that lacks even one file is passed over whole, so files of two samples are
        // never mixed.
        if (complete) return candidate;
    }
    return "";
}

}  // namespace

const std::vector<std::string> kNewStationFiles = {"SATELLIT.INI", "ROTOR.INI", "OBSERVER.DAT",
                                                   "SATMODE.DAT",  "WELT.MAP",  "ELEMENTE.DAT"};

std::vector<std::string> sampleStationCandidates() {
    std::vector<std::string> candidates;
    if (const auto directory = platform::programDirectory())
        candidates.push_back(*directory + "/../share/celvista/sample");
    // Added unconditionally, so the list is never empty even when the program's directory is
    // unknown.
    candidates.push_back(CELVISTA_INSTALLED_SAMPLE_DIR);
    candidates.push_back(CELVISTA_SOURCE_SAMPLE_DIR);
    return candidates;
}

int makeNewStation(const std::string& folder, const std::vector<std::string>& candidates,
                   std::string& out, std::string& err) {
    const std::string sample = sampleFolder(candidates);
    // The candidates must hold at least one entry, since the message takes the first.
    if (sample.empty()) {
        err = "celvista: the sample station is not installed (looked in " + candidates.front() +
              ")\n";
        return kExitFailure;
    }
    bool existedWithEntries = false;
    if (!platform::makeEmptyFolder(folder, existedWithEntries)) {
        err = existedWithEntries ? "celvista: " + folder + " is not empty; nothing was changed\n"
                                 : "celvista: cannot make the folder " + folder + "\n";
        return kExitFailure;
    }
    for (const std::string& name : kNewStationFiles) {
        // Stops at the first failure; files copied before it stay in the folder.
        if (!platform::copyNewFile(joined(sample, name), joined(folder, name))) {
            err = "celvista: cannot write " + joined(folder, name) + "\n";
            return kExitFailure;
        }
    }
    out = "Station folder " + folder + " made from the sample station.\n" +
          "Next:\n"
          "  1. Set CALL and LOCATOR (or LONGITUDE, LATITUDE and HEIGHT) in " +
          joined(folder, "SATELLIT.INI") +
          ".\n"
          "  2. Put fresh element sets into " +
          joined(folder, "ELEMENTE.DAT") +
          " (the sample's date from January 2018).\n"
          "Then start celvista in that folder: cd " +
          folder + " && celvista\n";
    return kExitOk;
}

}  // namespace app
