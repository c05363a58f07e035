// Batch jobs of the real program, as cron or a script runs them (no terminal) and as a user
// starts them at a terminal; and the command line's own options.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tmux_harness.h"

namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct ProgramRun {
    int status = -1;
    std::string out, err;
};

// The program in `directory` with its standard input, output and error not a terminal.
ProgramRun runWithoutTerminal(const std::string& directory, const std::string& arguments) {
    const std::string out = directory + "/stdout.txt", err = directory + "/stderr.txt";
    const std::string command = "cd " + e2e::shellQuote(directory) +
                                " && env -u CELVISTA_BACKEND " + e2e::shellQuote(CELVISTA_BINARY) +
                                " " + arguments + " </dev/null >" + e2e::shellQuote(out) + " 2>" +
                                e2e::shellQuote(err);
    const int raw = std::system(command.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, readFile(out), readFile(err)};
}

TEST(BatchJob, TheSampleJobWithoutATerminal) {
    e2e::TemporaryCopy station(CELVISTA_SAMPLE_DIR);
    const ProgramRun run = runWithoutTerminal(station.path(), "JOB.INI");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "Prediction finished...\n");
    EXPECT_EQ(run.err, "");
    const std::string listing =
        readFile(std::filesystem::path(station.path()) / "OUTPUT" / "NOAA19.SAT");
    EXPECT_TRUE(
        listing.starts_with("Sat-Tracking for DL0DA in JO41RG\r\n"
                            "Satellite: NOAA 19                       Catalog number: "
                            "33591\r\n"));
    EXPECT_TRUE(listing.ends_with("*** End of Prediction ***\r\n\f\r\n"));
    EXPECT_EQ(listing.find("\n\n"), std::string::npos);  // every line ends with CR LF
}

TEST(BatchJob, AnUnknownSatelliteWithoutATerminalEndsWithItsMessageAndStatusOne) {
    e2e::TemporaryCopy station(CELVISTA_SAMPLE_DIR);
    std::ofstream(std::filesystem::path(station.path()) / "UNKNOWN.INI")
        << "SATELLITE = NOSUCHSAT;\nDAYS = 1;\n";
    const ProgramRun run = runWithoutTerminal(station.path(), "unknown");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("Satellite not found: NOSUCHSAT\n"), std::string::npos) << run.err;
    EXPECT_FALSE(
        std::filesystem::exists(std::filesystem::path(station.path()) / "OUTPUT" / "OUT.SAT"));
}

TEST(BatchJob, AnErrorInTheBatchFileGivesItsLine) {
    e2e::TemporaryCopy station(CELVISTA_SAMPLE_DIR);
    std::ofstream(std::filesystem::path(station.path()) / "BAD.INI")
        << "SATELLITE = NOAA 19;\n\nINCREMENT = 60\n";
    const ProgramRun run = runWithoutTerminal(station.path(), "BAD.INI");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Batchdatei : line  3 : Bad INCREMENT!!!\n"), std::string::npos)
        << run.err;
}

TEST(CommandLine, HelpAndVersionTouchNoStationFile) {
    const std::string empty = std::filesystem::temp_directory_path().string();
    const ProgramRun help = runWithoutTerminal(empty, "--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("Usage: celvista")) << help.out;
    EXPECT_NE(help.out.find("CELVISTA_BACKEND"), std::string::npos);
    EXPECT_NE(help.out.find("SATELLITE = NOAA 19;"), std::string::npos);
    EXPECT_NE(help.out.find("Exit status"), std::string::npos);
    const ProgramRun version = runWithoutTerminal(empty, "--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "celvista 2.3a\n");
}

TEST(CommandLine, AMistypedOptionIsRefusedWithStatusTwo) {
    const std::string empty = std::filesystem::temp_directory_path().string();
    const ProgramRun run = runWithoutTerminal(empty, "--frobnicate");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_TRUE(run.err.starts_with("celvista: unknown option --frobnicate\nUsage: celvista "))
        << run.err;
}

TEST(BatchJob, TheSampleJobAtATerminal) {
    e2e::TemporaryCopy station(CELVISTA_SAMPLE_DIR);
    const std::string command =
        "sh -c " + e2e::shellQuote("\"$0\" JOB.INI; echo \"EXIT:$?\"; exec sleep 600") + " " +
        e2e::shellQuote(CELVISTA_BINARY);
    e2e::TmuxSession s(command, station.path());
    ASSERT_TRUE(s.started());
    ASSERT_TRUE(s.waitForText("Prediction finished...", 20000)) << s.capture();
    ASSERT_TRUE(s.waitForText("EXIT:", 20000)) << s.captureAll();
    EXPECT_NE(s.captureAll().find("EXIT:0"), std::string::npos) << s.captureAll();
    EXPECT_TRUE(readFile(std::filesystem::path(station.path()) / "OUTPUT" / "NOAA19.SAT")
                    .ends_with("*** End of Prediction ***\r\n\f\r\n"));
}

}  // namespace
