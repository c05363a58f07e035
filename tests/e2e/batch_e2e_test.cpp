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

// Runs the built program as a whole and checks what a caller can observe: exit status, output
// streams and the listing in OUTPUT. The tests of job files work on their own temporary copy of
// the sample station, so files they add or produce stay out of the sample. Runs without a terminal
// go through a shell with redirected streams, which are read back once the program has ended. The
// terminal run goes through a tmux session and waits for text in the pane instead.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct ProgramRun {
    // Stays -1 for a run that did not exit normally, a value no real exit status (0 to 255) can
    // take.
    int status = -1;
    std::string out, err;
};

// The program in `directory` with its standard input, output and error not a terminal.
ProgramRun runWithoutTerminal(const std::string& directory, const std::string& arguments) {
    const std::string out = directory + "/stdout.txt", err = directory + "/stderr.txt";
    // CELVISTA_BACKEND is removed so that the caller's environment cannot influence the run. The
    // paths are quoted but the arguments are not, so the shell splits them into words.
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

// SDL and the fifty libraries it brings are loaded only for a window, libpng only for a
// picture: a batch job loads none of them, so it starts fast and runs on a machine without
// them. The dynamic loader's own log names every library it loads, at start or later.
TEST(BatchJob, LoadsNoWindowLibraries) {
    e2e::TemporaryCopy station(CELVISTA_SAMPLE_DIR);
    const std::string err = station.path() + "/loader.txt";
    const std::string command = "cd " + e2e::shellQuote(station.path()) +
                                " && env -u CELVISTA_BACKEND LD_DEBUG=files " +
                                e2e::shellQuote(CELVISTA_BINARY) +
                                " JOB.INI </dev/null >/dev/null 2>" + e2e::shellQuote(err);
    const int raw = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0);
    const std::string loaded = readFile(err);
    ASSERT_NE(loaded.find("file=libc.so.6"), std::string::npos) << "no log of the loader";
    for (const char* library :
         {"libSDL2", "libX11", "libpulse", "libasound", "libwayland", "libpng"})
        EXPECT_EQ(loaded.find(library), std::string::npos) << library << " loaded:\n" << loaded;
}

// --update-elements as cron runs it: a catalogue two days newer for ISS and AO-7 (keyword
// form), one day older for NOAA 19. Only the two carried pairs change, elemente.old is the
// previous file, and a second run changes nothing (elemente.old stays).
TEST(UpdateElements, WithoutATerminalUpdatesOnlyTheCarriedSetsOnceAndReports) {
    e2e::TemporaryCopy station(CELVISTA_SAMPLE_DIR);
    const std::filesystem::path dir = station.path();
    const std::string before = readFile(dir / "ELEMENTE.DAT");
    const auto withCheckDigit = [](std::string line) {
        int sum = 0;
        for (std::size_t i = 0; i < 68; ++i)
            sum += line[i] >= '0' && line[i] <= '9' ? line[i] - '0' : line[i] == '-';
        line[68] = char('0' + sum % 10);
        return line;
    };
    const std::string issOld =
        "1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992";
    const std::string issNew =
        withCheckDigit("1 25544U 98067A   18022.89808844  .00002078  00000-0  38550-4 0  9992");
    const std::string issLine2 =
        "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614";
    const std::string ao7Line1 =
        withCheckDigit("1 07530U 74089B   18022.92882759 -.00000031  00000-0  83259-4 0  9990");
    const std::string ao7Line2 =
        "2 07530 101.6660 350.5859 0011799 260.7489 115.8236 12.53630761975916";
    const std::string noaa19 =
        "NOAA 19\n" +
        withCheckDigit("1 33591U 09005A   18019.91958580  .00000107  00000-0  83477-4 0  9992") +
        "\n2 33591  99.1238 356.1693 0014450  24.0615 336.1228 14.12247534461122\n";
    std::ofstream(dir / "newer.tle") << "ISS (ZARYA)\n"
                                     << issNew << "\n"
                                     << issLine2 << "\nOSCAR 7 (AO-7)\n"
                                     << ao7Line1 << "\n"
                                     << ao7Line2 << "\n"
                                     << noaa19;
    ASSERT_NE(before.find(issOld), std::string::npos);
    std::string expected = before;
    expected.replace(expected.find(issOld), issOld.size(), issNew);
    expected.replace(expected.find("EPOCH TIME: 18020.92882759"), 26, "EPOCH TIME: 18022.92882759");

    const ProgramRun first = runWithoutTerminal(station.path(), "--update-elements newer.tle");
    EXPECT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.err, "");
    EXPECT_TRUE(
        first.out.starts_with("ELEMENTE.DAT: 2 updated, 0 already current, 1 older in "
                              "the file, 397 not in the file\n"))
        << first.out;
    EXPECT_NE(first.out.find("  updated 07530 AO-7\n"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("  updated 25544 ISS (ZARYA)\n"), std::string::npos) << first.out;
    EXPECT_EQ(readFile(dir / "ELEMENTE.DAT"), expected);
    EXPECT_EQ(readFile(dir / "elemente.old"), before);

    const ProgramRun second = runWithoutTerminal(station.path(), "--update-elements newer.tle");
    EXPECT_EQ(second.status, 0) << second.err;
    EXPECT_TRUE(second.out.starts_with("ELEMENTE.DAT: 0 updated, 2 already current")) << second.out;
    EXPECT_EQ(readFile(dir / "ELEMENTE.DAT"), expected);
    EXPECT_EQ(readFile(dir / "elemente.old"), before);

    const ProgramRun missing = runWithoutTerminal(station.path(), "--update-elements none.tle");
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_EQ(missing.err, "none.tle : line  0 : none.tle not found!!!\n");
    EXPECT_EQ(readFile(dir / "ELEMENTE.DAT"), expected);
}

TEST(BatchJob, AnUnknownSatelliteWithoutATerminalEndsWithItsMessageAndStatusOne) {
    e2e::TemporaryCopy station(CELVISTA_SAMPLE_DIR);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the program starts.
    std::ofstream(std::filesystem::path(station.path()) / "UNKNOWN.INI")
        << "SATELLITE = NOSUCHSAT;\nDAYS = 1;\n";
    // The job is named in lower case and without its extension; the satellite name in the expected
    // message shows that UNKNOWN.INI was read.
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
            // A sanitizer build accepts the library loaded ahead of its runtime.
            ::setenv("ASAN_OPTIONS", "verify_asan_link_order=0", 1);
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

// OUTFILE = - sends the listing, in either format, down a pipe and nothing else; no file is
// written. The same job into a file gives the same bytes.
TEST(BatchJob, AListingToStandardOutputGivesOnlyTheListingInAPipe) {
    const char* faketime = "/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1";
    if (!std::filesystem::exists(faketime)) GTEST_SKIP() << "no libfaketime";
    for (const std::string format : {"TEXT", "CSV"}) {
        SCOPED_TRACE(format);
        e2e::TemporaryCopy station(CELVISTA_SAMPLE_DIR);
        const std::filesystem::path dir = station.path();
        const std::string job =
            "SATELLITE = ISS (ZARYA);\nSHORT_OUTPUT = 1;\nDAYS = 3;\nFORMAT = " + format + ";\n";
        std::ofstream(dir / "PIPE.INI") << job << "OUTFILE = -;\n";
        std::ofstream(dir / "FILE.INI") << job << "OUTFILE = FILE;\n";
        const std::string clock = std::string(
                                      "env -u CELVISTA_BACKEND TZ=UTC "
                                      "ASAN_OPTIONS=verify_asan_link_order=0 LD_PRELOAD=") +
                                  faketime + " FAKETIME='@2018-01-21 12:00:00' " +
                                  e2e::shellQuote(CELVISTA_BINARY);
        const std::string command =
            "cd " + e2e::shellQuote(dir.string()) + " && bash -c " +
            e2e::shellQuote("set -o pipefail; " + clock +
                            " PIPE.INI </dev/null 2>err.txt | cat >out.txt") +
            " && " + clock + " FILE.INI </dev/null >/dev/null 2>&1";
        const int raw = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << readFile(dir / "err.txt");
        const std::string piped = readFile(dir / "out.txt");
        EXPECT_EQ(piped, readFile(dir / "OUTPUT" / (format == "CSV" ? "FILE.CSV" : "FILE.SAT")));
        EXPECT_TRUE(format == "CSV" ? piped.starts_with("aos_utc,")
                                    : piped.starts_with("Sat-Tracking for DL0DA in JO41RG\r\n"))
            << piped.substr(0, 80);
        EXPECT_EQ(readFile(dir / "err.txt"), "");
        EXPECT_FALSE(std::filesystem::exists(dir / "OUTPUT" / "-.SAT"));
        EXPECT_FALSE(std::filesystem::exists(dir / "OUTPUT" / "-.CSV"));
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
    // The inner shell receives the binary as $0 and prints its status; the sleep then keeps the
    // pane open for reading.
    const std::string command =
        "sh -c " + e2e::shellQuote("\"$0\" JOB.INI; echo \"EXIT:$?\"; exec sleep 600") + " " +
        e2e::shellQuote(CELVISTA_BINARY);
    e2e::TmuxSession s(command, station.path());
    ASSERT_TRUE(s.started());
    ASSERT_TRUE(s.waitForText("Prediction finished...", 20000)) << s.capture();
    // Waiting for the bare marker lets a nonzero status fail the next check at once instead of
    // running into the timeout.
    ASSERT_TRUE(s.waitForText("EXIT:", 20000)) << s.captureAll();
    EXPECT_NE(s.captureAll().find("EXIT:0"), std::string::npos) << s.captureAll();
    EXPECT_TRUE(readFile(std::filesystem::path(station.path()) / "OUTPUT" / "NOAA19.SAT")
                    .ends_with("*** End of Prediction ***\r\n\f\r\n"));
}

}  // namespace
