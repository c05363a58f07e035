// The command line as a user types it: the program's own options, a mistyped option and the
// batch file's name, each with its exact output and exit status.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/run_program.h"
#include "app_fixture.h"

namespace {

// What a user would see of one run: the exit status and the two output streams, kept apart so that
// a message on the wrong stream fails the test.
struct ProgramRun {
    int status;
    std::string out, err;
};

// Runs the whole program inside the test process, with the headless backend so that no terminal is
// needed, and captures both streams around the call.
ProgramRun run(std::vector<std::string> arguments) {
    ::setenv("CELVISTA_BACKEND", "headless", 1);
    // Arguments start at index 1, as in a real main, so the program's name goes in first. This
    // must happen before the pointers are collected, because inserting moves the strings.
    arguments.insert(arguments.begin(), "celvista");
    std::vector<char*> argv;
    for (auto& a : arguments) argv.push_back(a.data());
    // The closing null follows the C convention for argv and is not part of the count passed on.
    argv.push_back(nullptr);
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int status = app::runProgram(int(arguments.size()), argv.data());
    std::string out = testing::internal::GetCapturedStdout();
    return {status, std::move(out), testing::internal::GetCapturedStderr()};
}

// Written out in full instead of being taken from the program, so a change to the usage text has
// to be repeated here. Bad options print it after their message, and the help begins with it.
const std::string kUsage =
    "Usage: celvista                    track satellites in real time (needs a terminal)\n"
    "       celvista BATCHFILE          write one pass prediction and end\n"
    "       celvista --new-station DIR  make a station folder DIR from the sample station\n"
    "       celvista --update-elements FILE [--add-new]\n"
    "                                   refresh ELEMENTE.DAT from FILE and end\n"
    "       celvista --help             show the arguments, backends and environment\n"
    "       celvista --version          show the version\n";

class CommandLineTest : public ::testing::Test {
  protected:
    // The start-up reads these files, so with them in place the NOSUCH cases can get as far as the
    // missing batch file.
    void SetUp() override { writeStartFiles(dir); }
    testing_files::TempDir dir;
};

TEST_F(CommandLineTest, EachCaseWithItsOutputAndStatus) {
    struct Case {
        std::vector<std::string> arguments;
        int status;
        std::string out, err;
    };
    // Status 2 marks a mistyped command line and comes with the usage text; status 1 is a fatal
    // error while running and prints only its own line. Options are case-sensitive (--HELP is
    // unknown), an empty DIR counts as a missing one, and an unknown option is refused even when a
    // batch file follows it.
    const Case cases[] = {
        {{"--frobnicate"}, 2, "", "celvista: unknown option --frobnicate\n" + kUsage},
        {{"-x", "JOB.INI"}, 2, "", "celvista: unknown option -x\n" + kUsage},
        {{"--HELP"}, 2, "", "celvista: unknown option --HELP\n" + kUsage},
        {{"--new-station"}, 2, "", "celvista: --new-station needs DIR\n" + kUsage},
        {{"--new-station", ""}, 2, "", "celvista: --new-station needs DIR\n" + kUsage},
        {{"--update-elements"}, 2, "", "celvista: --update-elements needs FILE\n" + kUsage},
        {{"--update-elements", "new.tle", "--all"},
         2,
         "",
         "celvista: --update-elements FILE takes only --add-new after it\n" + kUsage},
        {{"NOSUCH.INI"}, 1, "", "Batchdatei : line  0 : NOSUCH.INI not found!\n"},
        {{"NOSUCH"}, 1, "", "Batchdatei : line  0 : NOSUCH.INI not found!\n"},
        {{"--version"}, 0, "celvista 2.3a\n", ""},
        {{"-V", "ignored"}, 0, "celvista 2.3a\n", ""},
        {{"--help"}, 0, app::helpText(), ""},
        {{"-h"}, 0, app::helpText(), ""},
    };
    for (const Case& c : cases) {
        const ProgramRun r = run(c.arguments);
        EXPECT_EQ(r.status, c.status) << c.arguments[0];
        EXPECT_EQ(r.out, c.out) << c.arguments[0];
        EXPECT_EQ(r.err, c.err) << c.arguments[0];
    }
}

// The help names every argument form, every backend and every variable the program reads.
TEST(CommandLineHelp, NamesArgumentsBackendsAndEnvironment) {
    const std::string help = app::helpText();
    // The help must open with the very text that errors print, so the two cannot drift apart.
    EXPECT_TRUE(help.starts_with(kUsage));
    for (const char* word :
         {"BATCHFILE", "--help", "--version", "--new-station", "--update-elements", "terminal",
          "unattended", "headless", "window", "CELVISTA_BACKEND", "TERM", "LANG", "LC_ALL", "TZ",
          "DISPLAY", "WAYLAND_DISPLAY", "SDL_AUDIODRIVER", "Exit status", "SATELLITE = NOAA 19;"})
        EXPECT_NE(help.find(word), std::string::npos) << word;
}

TEST(CommandLineParse, FirstArgumentDecides) {
    EXPECT_EQ(app::parseCommandLine({}).request, app::CommandLineRequest::Run);
    // Without arguments the request is also Run; the empty batchFile is what distinguishes it from
    // a batch job.
    EXPECT_EQ(app::parseCommandLine({}).batchFile, "");
    // Once the first argument is a batch file, the unknown option after it is not refused, unlike
    // the same option in first place.
    const app::CommandLine batch = app::parseCommandLine({"JOB.INI", "--frobnicate"});
    EXPECT_EQ(batch.request, app::CommandLineRequest::Run);
    EXPECT_EQ(batch.batchFile, "JOB.INI");
    const app::CommandLine update =
        app::parseCommandLine({"--update-elements", "new.json", "--add-new"});
    EXPECT_EQ(update.request, app::CommandLineRequest::UpdateElements);
    EXPECT_EQ(update.argument, "new.json");
    EXPECT_TRUE(update.addNew);
    // addNew stays off unless it is asked for.
    EXPECT_FALSE(app::parseCommandLine({"--update-elements", "new.json"}).addNew);
    // A lone "-" is a name, as for most programs.
    EXPECT_EQ(app::parseCommandLine({"-"}).batchFile, "-");
}

}  // namespace
