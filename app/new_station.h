// celvista --new-station DIR: a station folder made from the installed sample station, with
// the next steps for the user.
#pragma once

#include <string>
#include <vector>

namespace app {

// The files a new station gets; not the sample's skyline (umgebung.dat), which belongs to the
// sample's site, nor its batch job.
extern const std::vector<std::string> kNewStationFiles;

// Where the sample station is looked for, in this order: beside the installed program
// (../share/celvista/sample), the configured install prefix, and the source tree of a build.
std::vector<std::string> sampleStationCandidates();

// Makes the folder and copies the files into it. Writes what was done and the next two steps
// to `out`, or one error line to `err`; returns the exit status (0, or 1 on a failure).
int makeNewStation(const std::string& folder, const std::vector<std::string>& candidates,
                   std::string& out, std::string& err);

}  // namespace app
