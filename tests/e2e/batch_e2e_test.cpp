// Batch jobs of the real program, as cron or a script runs them (no terminal) and as a user
// starts them at a terminal; and the command line's own options.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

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

// A job without a terminal asked to end from outside stops as at a terminal: the listing
// ends with its last whole line and is in place, the message goes to standard error, and the
// status is 1. The clock is frozen by libfaketime loaded into the program itself, so that the
// signal reaches the program and no wrapper.
TEST(BatchJob, ASignalStopsAJobWithoutATerminalAfterItsLastWholeLine) {
    const char* faketime = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1";
    if (!std::filesystem::exists(faketime)) GTEST_SKIP() << "no libfaketime";
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        e2e::TemporaryCopy station(CELVISTA_SAMPLE_DIR);
        const std::filesystem::path dir = station.path();
        // Long enough to be running when the signal comes: a line every 50 ms of model time.
        std::ofstream(dir / "LONG.INI")
            << "SATELLITE = ISS (ZARYA);\nDAYS = 30;\nINCREMENT = 0,05;\nOUTFILE = LONG;\n";
        const pid_t child = ::fork();
        if (child == 0) {
            ::chdir(dir.c_str());
            const int in = ::open("/dev/null", O_RDONLY);
            const int out = ::open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int err = ::open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(in, 0), ::dup2(out, 1), ::dup2(err, 2);
            ::setenv("LD_PRELOAD", faketime, 1);
            ::setenv("FAKETIME", "@2018-01-21 12:00:00", 1);
            ::setenv("TZ", "UTC", 1);
            ::unsetenv("CELVISTA_BACKEND");
            // The signals a shell leaves ignored for background jobs are the program's again.
            std::signal(SIGINT, SIG_DFL);
            std::signal(SIGHUP, SIG_DFL);
            ::execl(CELVISTA_BINARY, CELVISTA_BINARY, "LONG.INI", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ASSERT_GT(child, 0);
        // Until the listing has grown: the job is in its prediction.
        const std::filesystem::path output = dir / "OUTPUT";
        for (int i = 0; i < 200; ++i) {
            bool growing = false;
            std::error_code ignored;
            if (std::filesystem::exists(output, ignored))
                for (const auto& entry : std::filesystem::directory_iterator(output, ignored))
                    growing = growing || entry.file_size(ignored) > 100000;
            if (growing) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        ::kill(child, signal);
        int raw = 0;
        ::waitpid(child, &raw, 0);
        ASSERT_TRUE(WIFEXITED(raw)) << "ended by the signal itself";
        EXPECT_EQ(WEXITSTATUS(raw), 1);
        EXPECT_EQ(readFile(dir / "stdout.txt"), "");
        EXPECT_EQ(readFile(dir / "stderr.txt"), "Prediction stopped!!!\n");
        const std::string listing = readFile(output / "LONG.SAT");
        ASSERT_GT(listing.size(), 100000u);
        EXPECT_TRUE(listing.ends_with(" E\r\n") || listing.ends_with(" D\r\n") ||
                    listing.ends_with(" V\r\n"))
            << listing.substr(listing.size() - 80);
        EXPECT_EQ(listing.find("End of Prediction"), std::string::npos);
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(output),
                                std::filesystem::directory_iterator{}),
                  1)
            << "no work file left";
    }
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
