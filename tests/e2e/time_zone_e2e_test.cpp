// The installed program as a new user meets it: `cmake --install`, a station folder made with
// --new-station (without ROTOR.INI, since the station has no rotator), and TIME = AUTO: at
// one frozen instant the tracking list is the same in every time zone; with a numeric TIME
// it is not (the clock is then taken as written).
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tmux_harness.h"

namespace {

using e2e::TmuxSession;

constexpr std::time_t kInstant = 1516536000;  // 2018-01-21 12:00:00 UTC

// The instant as the zone's wall clock, which faketime takes as local time.
std::string wallClockIn(const std::string& zone) {
    const char* saved = std::getenv("TZ");
    const std::string previous = saved ? saved : "";
    ::setenv("TZ", zone.c_str(), 1);
    ::tzset();
    std::tm local{};
    localtime_r(&kInstant, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    if (saved)
        ::setenv("TZ", previous.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
    return text;
}

bool faketimeAvailable() {
    return std::system("command -v faketime >/dev/null 2>&1") == 0;
}

// Rows 1 to 21 of the tracking list in `directory`, the clock frozen at the instant in `zone`.
std::vector<std::string> trackingRows(const std::string& binary, const std::string& directory,
                                      const std::string& zone) {
    const std::string command =
        "env TZ=" + e2e::shellQuote(zone) +
        " ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0"  // faketime loads first
        " FAKETIME_DONT_FAKE_MONOTONIC=1 faketime -f " +
        e2e::shellQuote(wallClockIn(zone)) + " " + e2e::shellQuote(binary);
    TmuxSession s(command, directory);
    EXPECT_TRUE(s.started());
    EXPECT_TRUE(s.waitForText("Important!!!")) << s.capture();
    s.sendKey("Enter");
    EXPECT_TRUE(s.waitForText("Selection: Prediction for")) << s.capture();
    // The second pass has searched the next passes.
    EXPECT_TRUE(TmuxSession::waitFor([&] {
        return s.capture().find("*****") == std::string::npos;
    })) << s.capture();
    std::vector<std::string> rows = s.lines();
    rows.resize(21);
    return rows;
}

void setTime(const std::string& directory, const std::string& value) {
    const std::filesystem::path file = std::filesystem::path(directory) / "SATELLIT.INI";
    std::ifstream in(file);
    std::ostringstream out;
    for (std::string line; std::getline(in, line);)
        out << (line.starts_with("TIME") ? "TIME = " + value + ";" : line) << "\n";
    in.close();
    std::ofstream(file) << out.str();
}

struct Installed {
    std::string prefix, binary, station;
};

// Installs the build into a prefix inside `work` and makes a station there with the
// installed program.
Installed installAndMakeStation(const std::string& work) {
    Installed i{work + "/prefix", work + "/prefix/bin/celvista", work + "/home/station"};
    const std::string install = "cmake --install " + e2e::shellQuote(CELVISTA_BUILD_DIR) +
                                " --prefix " + e2e::shellQuote(i.prefix) + " >/dev/null";
    EXPECT_EQ(std::system(install.c_str()), 0);
    EXPECT_TRUE(std::filesystem::is_regular_file(i.binary));
    EXPECT_TRUE(std::filesystem::is_regular_file(i.prefix + "/share/celvista/sample/SATELLIT.INI"));
    const std::string make = "cd " + e2e::shellQuote(work) + " && " + e2e::shellQuote(i.binary) +
                             " --new-station home/station > made.txt";
    EXPECT_EQ(std::system(make.c_str()), 0);
    std::ifstream in(work + "/made.txt");
    std::ostringstream made;
    made << in.rdbuf();
    EXPECT_TRUE(made.str().starts_with("Station folder home/station made from the sample"))
        << made.str();
    EXPECT_FALSE(std::filesystem::exists(i.station + "/umgebung.dat"));
    return i;
}

TEST(TimeZone, WithAutoTheListIsTheSameInEveryZone) {
    if (!faketimeAvailable()) GTEST_SKIP() << "faketime is not installed";
    e2e::TemporaryCopy work(CELVISTA_SAMPLE_DIR);  // only a scratch folder here
    const Installed installed = installAndMakeStation(work.path());
    const std::string& binary = installed.binary;
    const std::string& station = installed.station;
    std::filesystem::remove(station + "/ROTOR.INI");
    const std::vector<std::string> utc = trackingRows(binary, station, "UTC");
    EXPECT_EQ(utc[0].substr(56), "So, 21 JAN 18  12:00:00");
    for (const char* zone : {"America/New_York", "Asia/Kolkata", "Europe/Berlin"})
        EXPECT_EQ(trackingRows(binary, station, zone), utc) << zone;

    // The same zone with TIME = 0 takes New York's wall clock for UTC: five hours off.
    setTime(station, "0");
    const std::vector<std::string> fixed = trackingRows(binary, station, "America/New_York");
    EXPECT_EQ(fixed[0].substr(56), "So, 21 JAN 18  07:00:00");
    EXPECT_NE(fixed[4], utc[4]);
}

}  // namespace
