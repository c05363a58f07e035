// The AOS/LOS search: steps the orbit model forward, coarse far below the horizon and fine
// near it.
#include "orbit/pass_search.h"

#include <cmath>
#include <limits>
#include <span>

#include "orbit/locate.h"
#include "orbit/real48.h"

namespace orbit {

namespace {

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
// A satellite still up after this much model time is taken as one that stays up: its LOS
// is not known, the row says so, and the search runs again when this span has passed.
constexpr long double kLosSearchSpanDays = kAosSearchSpanDays;

// Stationary tests: a mean motion within this of one revolution per day.
constexpr long double kStationaryMeanMotionTolerance = 0.01L;
constexpr int kStationaryBelowSamples = 48;  // 30 minutes apart
constexpr int kStationaryAboveSamples = 24;  // one hour apart

constexpr long double kGeoDecayHoldDays = 100;
constexpr long double kUnvisibleHoldDays = 1000;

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

class PassSearch {
  public:
    PassSearch(const ElementSet& e, const Observer& o, long double now, const MathFunctions& m,
               LastState last)
        : e_(e), c_(constantsFor(e, m, madeConstants_)), o_(o), m_(m), now_(now), last_(last) {
        result_.pass = e.pass;
    }

    PassSearchResult run() {
        search();
        if (lastTime_ != now_ && last_ == LastState::Located)
            result_.lastState = locate(e_, c_, o_, lastTime_, m_);
        return result_;
    }

  private:
    // The steps use the elevation alone; the full state of the last one is made at the end.
    void search() {
        PassEvent& pass = result_.pass;
        // The first step is the whole model at `now`: a pass that still holds ends here.
        t_ = lastTime_ = now_;
        result_.lastState = locate(e_, c_, o_, now_, m_);
        const long double el0 = result_.lastState.elevation;
        if (now_ < pass.aosTime && el0 < 0) return;
        if (now_ < pass.losTime && el0 > 0) return;

        if (el0 < 0 && nearlySynchronous() && staysBelowHorizon()) {
            pass.aos = PassMark::Geo;
            pass.aosTime = roundToReal48(now_ + kGeoDecayHoldDays);
            pass.maxElevation = 0;
            return;
        }

        lastTime_ = now_;
        if (result_.lastState.height < 0) {
            pass.aos = PassMark::Decay;
            pass.aosTime = roundToReal48(now_ + kGeoDecayHoldDays);
            pass.maxElevation = 0;
            result_.decayed = true;
            return;
        }

        if (el0 > 0 && now_ > pass.losTime)
            searchLos(el0);
        else
            searchAos();
    }

    // The search's time moves to t.
    long double elevationAt(long double t) {
        t_ = t;
        lastTime_ = t;
        const long double el = orbit::elevationAt(e_, c_, o_, t, m_);
        // Minus infinity: the model has no orbit there (SGP4's error states).
        if (el == -std::numeric_limits<long double>::infinity()) orbitEnds_ = true;
        return el;
    }

    bool nearlySynchronous() const {
        return std::fabs(e_.meanMotion - 1) < kStationaryMeanMotionTolerance;
    }

    bool staysBelowHorizon() {
        bool below = true;
        for (int k = 1; k <= kStationaryBelowSamples && below; ++k)
            below = !(elevationAt(now_ + k * kStep30Min) >= 0);
        return below;
    }

    bool staysAboveHorizon() {
        bool above = true;
        for (int k = 1; k <= kStationaryAboveSamples && above; ++k)
            above = !(elevationAt(now_ + k * kStep1Hour) < 0);
        return above;
    }

    void searchLos(long double el0) {
        PassEvent& pass = result_.pass;
        if (nearlySynchronous() && staysAboveHorizon()) {
            pass.los = PassMark::Geo;
            pass.losTime = roundToReal48(now_ + kGeoDecayHoldDays);
            return;
        }
        result_.search = PassSearchKind::Los;
        t_ = now_;
        long double el = el0;
        while (el > 0) {  // a non-finite elevation ends the search too
            if (t_ - now_ > kLosSearchSpanDays) {
                pass.los = PassMark::Geo;
                pass.losTime = roundToReal48(t_);
                return;
            }
            const long double step = stepAbove(kLosSteps, kLosLowestStep, el);
            el = elevationAt(t_ + step);
        }
        pass.losTime = roundToReal48(t_);
        pass.los = PassMark::Time;
    }

    void searchAos() {
        PassEvent& pass = result_.pass;
        result_.search = PassSearchKind::Aos;
        const long double t0 = now_;
        const auto spanExceeded = [&] { return t_ - t0 > kAosSearchSpanDays; };
        long double step = kFirstAosStep;
        long double prev = elevationAt(now_);
        bool found = false;
        for (;;) {
            long double el = elevationAt(t_);
            if (prev > el) {
                // Falling: step on until the elevation turns upward; prev keeps the turning value.
                do {
                    step = stepAbove(kFallingSteps, kFallingLowestStep, el);
                    prev = el;
                    el = elevationAt(t_ + step);
                } while (!(prev < el) && std::isfinite(el) && !spanExceeded());
            } else {
                step = risingStep(el, step);
            }
            t_ += step;
            if (el >= 0) {
                found = true;
                break;
            }
            if (spanExceeded()) break;
        }
        if (!found && orbitEnds_) {
            // The orbit ends before the next pass: decayed from here on.
            pass.aos = PassMark::Decay;
            pass.aosTime = roundToReal48(now_ + kGeoDecayHoldDays);
            pass.maxElevation = 0;
            return;
        }
        if (!found) {
            pass.aos = PassMark::Unvisible;
            pass.aosTime = roundToReal48(t_ + kUnvisibleHoldDays);
            pass.maxElevation = 0;
            return;
        }

        // One step after the first sample at or above the horizon.
        result_.aosFound = true;
        pass.aosTime = roundToReal48(t_);
        pass.aos = PassMark::Time;
        pass.maxElevation = 0;
        const long double aosTime = t_;
        for (;;) {
            const long double el = elevationAt(t_);
            if (el > pass.maxElevation) {
                pass.maxElevation = el;
                pass.maxElevationTime = t_;
            }
            t_ += kMaxElevationStep;
            if (pass.maxElevation > el || !std::isfinite(el)) break;
            if (t_ - aosTime > kAosSearchSpanDays) break;
        }
    }

    ElementConstants madeConstants_;  // for a set whose kept constants do not match
    const ElementSet& e_;
    const ElementConstants& c_;
    const Observer& o_;
    const MathFunctions& m_;
    long double now_;
    LastState last_;
    long double t_ = 0;         // the search's time
    long double lastTime_ = 0;  // the time of the last model step
    PassSearchResult result_;
    bool orbitEnds_ = false;
};

}  // namespace

PassSearchResult findNextPass(const ElementSet& e, const Observer& observer, long double now,
                              const MathFunctions& m, LastState last) {
    return PassSearch(e, observer, now, m, last).run();
}

}  // namespace orbit
