/*
 * Calls the program's entry point inside the test process and checks the exit status and the exact
 * text on the error output. The fixture gives each test its own folder with start files, and a
 * helper builds the argument list and selects the headless backend through the environment. That
 * variable stays set for the rest of the process.
 */
#include "app/run_program.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app_fixture.h"

namespace {

struct ProgramRun {
    int status;
    std::string errorOutput;
};

// Runs the program on the headless backend (no terminal) with the given arguments.
ProgramRun runWithoutTerminal(std::vector<std::string> arguments) {
    ::setenv("CELVISTA_BACKEND", "headless", 1);
    // The name goes in before the pointers are taken: a later insert could move the strings and
    // leave argv dangling.
    arguments.insert(arguments.begin(), "celvista");
    std::vector<char*> argv;
    for (auto& a : arguments) argv.push_back(a.data());
    argv.push_back(nullptr);
    testing::internal::CaptureStderr();
    const int status = app::runProgram(int(arguments.size()), argv.data());
    return {status, testing::internal::GetCapturedStderr()};
}

class RunProgramTest : public ::testing::Test {
  protected:
    void SetUp() override { writeStartFiles(dir); }
    testing_files::TempDir dir;
};

TEST_F(RunProgramTest, WithoutATerminalOrABatchFileNothingIsShown) {
    const ProgramRun run = runWithoutTerminal({});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.errorOutput, "Celvista needs a terminal (or a batch file as its argument).\n");
    EXPECT_FALSE(std::filesystem::exists("OUTPUT"));
}

TEST_F(RunProgramTest, AFatalLineEndsTheRunWithStatusOneAndStaysReadable) {
    struct Case {
        std::string settings;
        std::string line;
    };
    const Case cases[] = {
        {appFixture("SATELLIT.INI"), "Batchdatei : line  0 : job.bat not found!\n"},
        {appFixture("SATELLIT.INI") + "ENGLISH = 0;\n",
         "Batchdatei : Zeile 0 : job.bat nicht gefunden!\n"},
        {"ENGLISH = 0;\nHEIGHT = x;\n", "satellit.ini : Zeile 2 : Höhe falsch!!!\n"},
    };
    for (const Case& c : cases) {
        dir.write("SATELLIT.INI", c.settings);
        const ProgramRun run = runWithoutTerminal({"job.bat", "ignored"});
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.errorOutput, c.line);  // UTF-8 on the error output
    }
}

}  // namespace
