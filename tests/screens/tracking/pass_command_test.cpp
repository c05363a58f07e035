// The AOS and LOS commands on the tracking list: started at the marked satellite's AOS and
// LOS with the pass in their environment, in the background while the list goes on; one that
// cannot start shows on the status row. Real child processes; the clock is the virtual one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "orbit/day_number.h"
#include "rotor/pass_commands.h"
#include "screens/tracking/tracking_list.h"
#include "tests/files/temp_dir.h"
#include "tests/screens/tracking/tracking_fixture.h"

namespace {

using screens_test::TrackingTest;

// Gives an empty string when the file does not exist, so callers can poll a log that has not been
// created yet.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class PassCommands : public TrackingTest {
  protected:
    // The LOS is searched from the AOS onward, not from now, so the two times belong to the same
    // pass even if the satellite is up at the start.
    PassCommands() {
        noaa = add("NOAA 19");
        s.catalog[noaa].marked = true;
        std::filesystem::create_directory("OUTPUT");
        aos = nextCrossing(noaa, now(), true);
        los = nextCrossing(noaa, aos, false);
    }
    // Passes until `path` exists (the child runs on its own), at most a few real seconds.
    bool passUntilFile(const std::string& path) {
        // Up to 200 rounds of 10 ms. The sleep is real time for the child process, and the passes
        // in between give the list its chance to start commands.
        for (int i = 0; i < 200 && !std::filesystem::exists(path); ++i) {
            pass();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return std::filesystem::exists(path);
    }
    testing_files::TempDir dir;
    int noaa = 0;
    long double aos = 0, los = 0;
};

TEST_F(PassCommands, TheAosCommandGetsThePassInItsEnvironmentAndTheLosCommandFollows) {
    const std::string envFile = dir.path().string() + "/aos.env";
    s.settings.aosCommand = {"/bin/sh", "-c", "env > '" + envFile + "'"};
    // The shell expands the variable in the child, so the logged line proves that the LOS command
    // received the pass in its environment.
    s.settings.losCommand = {"/bin/sh", "-c", "echo LOS at $CELVISTA_LOS"};
    s.settings.preAosMinutes = 1;
    start();
    setClockTo(aos - 2.0L / 1440);
    pass();
    EXPECT_FALSE(std::filesystem::exists(envFile)) << "two minutes before AOS";
    // 0.9 minutes is 54 seconds before AOS, inside the lead of one minute set above. The check at
    // two minutes was outside it.
    setClockTo(aos - 0.9L / 1440);  // within PRE_AOS
    ASSERT_TRUE(passUntilFile(envFile));
    // The shell creates the file before env has written to it, so its existence alone does not
    // mean that the content is complete.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const std::string env = readFile(envFile);
    EXPECT_NE(env.find("CELVISTA_EVENT=AOS\n"), std::string::npos);
    EXPECT_NE(env.find("CELVISTA_SATELLITE=NOAA 19\n"), std::string::npos);
    EXPECT_NE(env.find("CELVISTA_CATALOG_NUMBER=33591\n"), std::string::npos);
    // The first 16 characters reach to the minute, as in 2018-01-21T12:34. The seconds are left
    // out of the comparison.
    EXPECT_NE(env.find("CELVISTA_AOS=" + rotor::isoTimeUtc(aos).substr(0, 16)), std::string::npos)
        << env;
    EXPECT_NE(env.find("CELVISTA_LOCATOR=JO41RG\n"), std::string::npos);
    setClockTo(los + 1.0L / 1440);
    const std::string log = "OUTPUT/COMMANDS.LOG";
    // Waits for the text and not for the file, since the log may exist before the command's output
    // has arrived in it.
    for (int i = 0; i < 200 && readFile(log).find("LOS at") == std::string::npos; ++i) {
        pass();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_NE(readFile(log).find("LOS at " + rotor::isoTimeUtc(los).substr(0, 16)),
              std::string::npos)
        << readFile(log);
    EXPECT_EQ(text(50, 25, 31), std::string(31, ' ')) << "nothing failed";
}

TEST_F(PassCommands, ACommandThatDoesNotExistShowsOnTheStatusRowAndTheListGoesOn) {
    s.settings.aosCommand = {"no-such-recorder-program"};
    start();
    setClockTo(aos + 1.0L / 1440);
    pass();
    // The status field is 31 characters wide. "AOS: " takes 5 and " failed" 7, which leaves 19 for
    // the program name, so it is cut after "no-such-recorder-pr".
    EXPECT_EQ(text(50, 25, 31), textui::padRight("AOS: no-such-recorder-pr failed", 31));
    EXPECT_NE(readFile("OUTPUT/COMMANDS.LOG").find("not started"), std::string::npos);
    p.advanceMs(2000);
    pass(3);
    EXPECT_EQ(text(2, 5, 7), "NOAA 19") << "the list goes on";
    // Switching the language and redrawing must not lose or rebuild the message.
    s.settings.english = false;
    screens::drawStatusLine(s);
    EXPECT_EQ(text(50, 25, 4), "AOS:") << "the text is kept as made";
}

TEST_F(PassCommands, ACommandThatEndsWithAnErrorIsReapedAndShown) {
    s.settings.aosCommand = {"/bin/false"};
    start();
    setClockTo(aos + 1.0L / 1440);
    // This program does start, so the failure is known only after the child has ended and a later
    // pass has collected its exit status. Hence the loop, where a program that cannot start shows
    // after one pass.
    for (int i = 0; i < 200 && s.passCommands.failure.empty(); ++i) {
        pass();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The status row shows the program's name without its directory, while the log keeps the full
    // path and the exit code.
    EXPECT_EQ(text(50, 25, 31), textui::padRight("AOS: false failed", 31));
    EXPECT_TRUE(s.passCommands.running.empty()) << "reaped";
    EXPECT_NE(readFile("OUTPUT/COMMANDS.LOG").find("AOS: /bin/false: exit 1"), std::string::npos);
}

TEST_F(PassCommands, NothingRunsWhileAPredictionRunsOrForAnUnmarkedSatellite) {
    const std::string envFile = dir.path().string() + "/aos.env";
    s.settings.aosCommand = {"/bin/sh", "-c", "env > '" + envFile + "'"};
    start();
    // One minute into the pass the command would be due. Each pass below has just one reason not
    // to start it: first the running prediction, then the missing mark.
    setClockTo(aos + 1.0L / 1440);
    s.run.predicting = true;
    pass();
    s.run.predicting = false;
    s.catalog[noaa].marked = false;
    pass();
    // A child started by mistake needs real time to create the file. Without this wait the check
    // could pass too early.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    pass();
    EXPECT_FALSE(std::filesystem::exists(envFile));
}

TEST(PassCommandTimes, IsoTimeIsUtcToTheSecond) {
    const long double day =
        orbit::dayNumberOfDate(2018, 1, 21) + (12 * 3600 + 34 * 60 + 56.7L) / 86400;
    // The 56.7 seconds are cut to 56, not rounded to 57.
    EXPECT_EQ(rotor::isoTimeUtc(day), "2018-01-21T12:34:56Z");
    // A whole day number is midnight, and the leap day checks the calendar conversion at the end
    // of February.
    EXPECT_EQ(rotor::isoTimeUtc(orbit::dayNumberOfDate(2020, 2, 29)), "2020-02-29T00:00:00Z");
}

}  // namespace
