// The pace of the tracking loop: waits between passes, none while a prediction writes a file.
#include <gtest/gtest.h>

#include "screens/tracking/tracking_screen.h"
#include "tracking_fixture.h"

namespace {

using screens_test::TrackingTest;

// The file case sets predictionToFile on top of predicting, so it shows that the file output
// overrides the pace of a prediction on the screen.
TEST(TrackingPace, PassPeriods) {
    state::RunState run;
    EXPECT_EQ(screens::passPeriodMs(run), screens::kRealTimePassMs);
    run.predicting = true;
    EXPECT_EQ(screens::passPeriodMs(run), screens::kScreenPredictionPassMs);
    run.predictionToFile = true;
    EXPECT_EQ(screens::passPeriodMs(run), 0);
}

// The rest is rounded up to whole milliseconds: 200 - 30.5 = 169.5 gives 170, and 0.1 ms left
// still gives 1. An overrun gives 0, and a negative elapsed time, as after a clock set back, gives
// one full period and not 5200.
TEST(TrackingPace, RemainingWait) {
    struct Case {
        int periodMs;
        long double elapsedMs;
        int waitMs;
    };
    for (const Case& c :
         {Case{200, 0, 200}, Case{200, 30.5L, 170}, Case{200, 199.9L, 1}, Case{200, 200, 0},
          Case{200, 900, 0}, Case{200, -5000, 200}, Case{0, 0, 0}})
        EXPECT_EQ(screens::remainingWaitMs(c.periodMs, c.elapsedMs), c.waitMs)
            << c.periodMs << " " << double(c.elapsedMs);
}

class PaceTest : public TrackingTest {
  protected:
    // Runs the whole screen for that many waits, then quits.
    long double runFor(int waits) {
        addCopies(3);
        // Esc goes in after the wanted number of waits, and Y is supplied once the keys have run
        // out, so that the run can end. Both hooks must be set before the screen starts, because
        // the call returns only when the screen is left.
        p.setOutOfKeys([&] { p.pushKeys("Y"); });
        p.afterWait = [&] {
            if (p.waits == waits) p.pushKey(27);
        };
        const long double before = p.elapsedMs();
        screens::runTrackingScreen(s);
        return p.elapsedMs() - before;
    }
};

TEST_F(PaceTest, FollowingTheClockFivePassesASecond) {
    EXPECT_EQ(runFor(10), 10 * 200);
}

// The key is already pending when the wait begins, so the clock must not move at all.
TEST_F(PaceTest, WaitEndsWhenAKeyArrives) {
    addCopies(3);
    screens::startTrackingScreen(s, loop);
    screens::PassTimer timer(s);
    p.pushKey('m');
    const long double before = p.elapsedMs();
    timer.waitForNextPass();
    EXPECT_EQ(p.elapsedMs(), before);
}

// The period counts from the timer's construction: 120 ms are used, so 80 of the 200 remain.
TEST_F(PaceTest, ThePassesOwnTimeCountsAgainstTheWait) {
    screens::PassTimer timer(s);
    p.advanceMs(120);
    const long double before = p.elapsedMs();
    timer.waitForNextPass();
    EXPECT_EQ(p.elapsedMs() - before, 80);
}

TEST_F(PaceTest, APredictionOnTheScreenTwentyPassesASecond) {
    s.run.predicting = true;
    s.run.simulatedTime = now();
    addCopies(1);
    screens::startTrackingScreen(s, loop);
    const long double before = p.elapsedMs();
    // A new timer is made ahead of each pass; made after it, the pass's own time would be added to
    // the 50 ms.
    for (int i = 0; i < 20; ++i) {
        screens::PassTimer timer(s);
        screens::runTrackingPass(s, loop);
        timer.waitForNextPass();
    }
    EXPECT_EQ(p.elapsedMs() - before, 20 * 50);
}

TEST_F(PaceTest, APredictionIntoAFileDoesNotWait) {
    s.run.predicting = true;
    s.run.predictionToFile = true;
    screens::PassTimer timer(s);
    const long double before = p.elapsedMs();
    timer.waitForNextPass();
    EXPECT_EQ(p.elapsedMs(), before);
    EXPECT_EQ(p.waits, 0);
}

}  // namespace
