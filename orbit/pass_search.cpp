// The AOS/LOS search: steps the orbit model forward on the borrowed simulated clock, coarse far
// below the horizon and fine near it, and keeps the next pass in the satellite's entry.
#include "orbit/pass_search.h"

#include <cmath>
#include <span>
#include <string>

#include "orbit/clock.h"
#include "orbit/propagate.h"
#include "orbit/real48.h"
#include "orbit/time_text.h"
#include "platform/cp437.h"

namespace orbit {

namespace {

using namespace platform::literals;

constexpr long double kStep30Min = 0.020833333333333332L;
constexpr long double kStep15Min = 0.010416666666666666L;
constexpr long double kStep10Min = 0.006944444444444444L;
constexpr long double kStep7Min = 0.004861111111111111L;
constexpr long double kStep6Min = 0.004166666666666667L;
constexpr long double kStep4Min = 0.002777777777777778L;
constexpr long double kStep3Min = 0.0020833333333333333L;
constexpr long double kStep90Sec = 0.0010416666666666667L;
constexpr long double kStep1Min = 0.0006944444444444445L;
constexpr long double kStep1Hour = 0.041666666666666664L;

// A row applies when the elevation lies beyond its limit (above it for the falling and LOS
// tables, below it for the rising table); the first row that applies gives the step.
struct StepRow {
    long double limitDeg;
    long double stepDays;
};

// AOS search, elevation falling; below the last limit the last step applies.
constexpr StepRow kFallingSteps[] = {{-10, kStep30Min}, {-30, kStep15Min}};
constexpr long double kFallingLowestStep = kStep10Min;
// AOS search, elevation rising or level; from -5 degrees on the step last used stays.
constexpr StepRow kRisingSteps[] = {{-70, kStep30Min}, {-50, kStep15Min}, {-40, kStep10Min},
                                    {-30, kStep6Min},  {-20, kStep3Min},  {-10, kStep90Sec},
                                    {-5, kStep1Min}};
// LOS search; at 50 degrees and below one minute.
constexpr StepRow kLosSteps[] = {{70, kStep7Min}, {50, kStep4Min}};
constexpr long double kLosLowestStep = kStep1Min;

constexpr long double kFirstAosStep = kStep1Min;
constexpr long double kMaxElevationStep = kStep1Min;
constexpr long double kAosSearchSpanDays = 2;

// Stationary tests: a mean motion within this of one revolution per day.
constexpr long double kStationaryMeanMotionTolerance = 0.01L;
constexpr int kStationaryBelowSamples = 48;  // 30 minutes apart
constexpr int kStationaryAboveSamples = 24;  // one hour apart

constexpr long double kGeoDecayHoldDays = 100;
constexpr long double kUnvisibleHoldDays = 1000;

constexpr int kObserver = 1;

long double stepAbove(std::span<const StepRow> rows, long double lowestStep, long double el) {
    for (const StepRow& row : rows)
        if (el > row.limitDeg) return row.stepDays;
    return lowestStep;
}

long double risingStep(long double el, long double lastStep) {
    for (const StepRow& row : kRisingSteps)
        if (el < row.limitDeg) return row.stepDays;
    return lastStep;  // also for a non-finite elevation
}

std::string hourMinuteText(long double dayNumber) {
    const ClockParts p = clockPartsOf(dayNumber);
    return timeText(p.hour, p.minute, p.second).substr(0, 5);
}

std::string statusText(bool english, std::string_view englishText, std::string_view germanText,
                       const std::string& name) {
    return std::string(english ? englishText : germanText) + name;
}

// The search borrows the simulated clock and SatState's elevation and gives them back.
class PassSearch {
  public:
    PassSearch(state::ProgramState& s, int slot, state::StatusSink& status)
        : s_(s), e_(s.catalog[slot]), slot_(slot), status_(status) {}

    void run() {
        now_ = currentTime(s_);
        s_.run.simulatedTime = now_;
        savedElevation_ = s_.sat.elevation;
        savedPredicting_ = s_.run.predicting;

        const long double el0 = elevationAt(now_);
        if (now_ < e_.aosTime && el0 < 0) return giveBack();
        if (now_ < e_.losTime && el0 > 0) return giveBack();

        if (el0 < 0 && nearlySynchronous() && staysBelowHorizon()) {
            e_.aosText = " GEO?";
            e_.aosTime = roundToReal48(now_ + kGeoDecayHoldDays);
            e_.maxElevation = 0;
            return giveBack();
        }

        propagate(s_, now_, slot_, kObserver, false);
        if (s_.sat.height < 0) {
            // SatState stays the satellite's state at now.
            e_.aosText = "DECAY";
            e_.aosTime = roundToReal48(now_ + kGeoDecayHoldDays);
            e_.maxElevation = 0;
            s_.run.predicting = savedPredicting_;
            s_.run.simulatedTime = now_;
            return;
        }

        if (el0 > 0 && now_ > e_.losTime) return searchLos(el0);
        searchAos();
    }

  private:
    long double elevationAt(long double t) {
        s_.run.simulatedTime = t;
        propagate(s_, t, slot_, kObserver, false);
        return s_.sat.elevation;
    }

    bool nearlySynchronous() const {
        return std::fabs(e_.meanMotion - 1) < kStationaryMeanMotionTolerance;
    }

    bool staysBelowHorizon() {
        s_.run.predicting = true;
        bool below = true;
        for (int k = 1; k <= kStationaryBelowSamples && below; ++k)
            below = !(elevationAt(now_ + k * kStep30Min) >= 0);
        s_.run.predicting = savedPredicting_;
        s_.run.simulatedTime = now_;
        return below;
    }

    bool staysAboveHorizon() {
        s_.run.predicting = true;
        bool above = true;
        for (int k = 1; k <= kStationaryAboveSamples && above; ++k)
            above = !(elevationAt(now_ + k * kStep1Hour) < 0);
        s_.run.predicting = savedPredicting_;
        s_.run.simulatedTime = now_;
        return above;
    }

    void searchLos(long double el0) {
        if (nearlySynchronous() && staysAboveHorizon()) {
            e_.losText = " GEO?";
            e_.losTime = roundToReal48(now_ + kGeoDecayHoldDays);
            return giveBack();
        }
        const bool english = s_.settings.english;
        status_.show(
            statusText(english, "LOS-computation for ", "LOS-Berechnung für "_cp, e_.name));
        s_.run.predicting = true;
        s_.run.simulatedTime = now_;
        long double el = el0;
        while (el > 0) {  // a non-finite elevation ends the search too
            const long double step = stepAbove(kLosSteps, kLosLowestStep, el);
            el = elevationAt(s_.run.simulatedTime + step);
        }
        e_.losTime = roundToReal48(s_.run.simulatedTime);
        e_.losText = hourMinuteText(e_.losTime);
        giveBack();
        status_.clear();
    }

    void searchAos() {
        const bool english = s_.settings.english;
        status_.show(
            statusText(english, "AOS-computation for ", "AOS-Berechnung für "_cp, e_.name));
        s_.run.predicting = true;
        const long double t0 = now_;
        const auto spanExceeded = [&] { return s_.run.simulatedTime - t0 > kAosSearchSpanDays; };
        long double step = kFirstAosStep;
        long double prev = elevationAt(now_);
        bool found = false;
        for (;;) {
            long double el = elevationAt(s_.run.simulatedTime);
            if (prev > el) {
                // Falling: step on until the elevation turns upward; prev keeps the turning value.
                do {
                    step = stepAbove(kFallingSteps, kFallingLowestStep, el);
                    prev = el;
                    el = elevationAt(s_.run.simulatedTime + step);
                } while (!(prev < el) && std::isfinite(el) && !spanExceeded());
            } else {
                step = risingStep(el, step);
            }
            s_.run.simulatedTime += step;
            if (el >= 0) {
                found = true;
                break;
            }
            if (spanExceeded()) break;
        }
        if (!found) {
            e_.aosText = "UNVIS";
            e_.aosTime = roundToReal48(s_.run.simulatedTime + kUnvisibleHoldDays);
            e_.maxElevation = 0;
            giveBack();
            status_.clear();
            return;
        }

        // One step after the first sample at or above the horizon.
        e_.aosTime = roundToReal48(s_.run.simulatedTime);
        e_.aosText = hourMinuteText(e_.aosTime);
        e_.maxElevation = 0;
        const long double aosTime = s_.run.simulatedTime;
        for (;;) {
            const long double el = elevationAt(s_.run.simulatedTime);
            if (el > e_.maxElevation) {
                e_.maxElevation = el;
                e_.maxElevationTime = s_.run.simulatedTime;
            }
            s_.run.simulatedTime += kMaxElevationStep;
            if (e_.maxElevation > el || !std::isfinite(el)) break;
            if (s_.run.simulatedTime - aosTime > kAosSearchSpanDays) break;
        }
        giveBack();
        if (s_.run.predictionToFile)
            status_.show(statusText(english, "Prediction to file for ",
                                    "Vorhersage in Datei für "_cp, e_.name));
    }

    void giveBack() {
        s_.run.predicting = savedPredicting_;
        s_.run.simulatedTime = now_;
        s_.sat.elevation = savedElevation_;
    }

    state::ProgramState& s_;
    state::ElementSet& e_;
    int slot_;
    state::StatusSink& status_;
    long double now_ = 0;
    long double savedElevation_ = 0;
    bool savedPredicting_ = false;
};

}  // namespace

void updatePassTimes(state::ProgramState& s, int slot, state::StatusSink& status) {
    if (!s.settings.aosOn) return;
    if (s.run.predictionToFile && slot != s.run.predictedSatellite) return;
    PassSearch(s, slot, status).run();
}

}  // namespace orbit
