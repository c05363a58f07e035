// Waiting between passes of the tracking loop, measured on the platform clock.
#include "screens/tracking/tracking_pace.h"

#include <algorithm>
#include <cmath>

#include "orbit/day_number.h"

namespace screens {

namespace {

constexpr long double kMsPerDay = 86400000.0L;

long double clockMs(state::ProgramState& s) {
    const platform::LocalClockReading now = s.devices.clock.localClock();
    return orbit::dayNumberOfDate(now.year, now.month, now.day) * kMsPerDay +
           now.secondsOfDay * 1000.0L;
}

}  // namespace

int passPeriodMs(const state::RunState& run) {
    if (!run.predicting) return kRealTimePassMs;
    return run.predictionToFile ? 0 : kScreenPredictionPassMs;
}

// A clock set back during the pass gives no negative wait and none longer than a period.
int remainingWaitMs(int periodMs, long double elapsedMs) {
    if (!(elapsedMs >= 0)) return periodMs;
    return int(std::clamp<long double>(std::ceil(periodMs - elapsedMs), 0, periodMs));
}

PassTimer::PassTimer(state::ProgramState& s) : s_(s), startMs_(clockMs(s)) {}

long double PassTimer::elapsedMs() {
    return clockMs(s_) - startMs_;
}

void PassTimer::waitForNextPass() {
    waitForRestOf(passPeriodMs(s_.run));
}

void PassTimer::waitForRestOf(int periodMs) {
    const int waitMs = remainingWaitMs(periodMs, elapsedMs());
    if (waitMs > 0) s_.devices.input.waitForInput(waitMs);
}

}  // namespace screens
