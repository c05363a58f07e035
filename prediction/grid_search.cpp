#include "prediction/grid_search.h"

#include <array>
#include <cmath>
#include <limits>

namespace prediction {

namespace {

// A minute of the short form's 15-second grid: the pass search samples no more densely near
// the horizon.
constexpr int kMaxProbeGap = 4;

// Whether a step with elevation e after one with p leaves the stretch going on (the same
// comparisons as the listing step's).
bool quiet(GridEvent event, long double e, long double p) {
    switch (event) {
        case GridEvent::Rise:
            return e < 0;
        case GridEvent::Set:
            return e >= 0;
        case GridEvent::Fall:
            break;
    }
    return e >= 0 && !(p > e);
}

class GridSearch {
  public:
    GridSearch(const GridStretch& stretch, const ElevationAt& elevationAt)
        : s_(stretch), elevationAt_(elevationAt) {
        times_[0] = s_.origin;
        degs_[0] = s_.previousDeg;
        known_[0] = s_.event != GridEvent::Rise;
    }

    GridSkip run() {
        const GridSkip none{0, s_.origin};
        if (!(s_.increment > 0)) return none;
        if (s_.event != GridEvent::Rise && !(s_.previousDeg >= 0)) return none;
        int expected = 1;
        while (expected < kMaxGridSearchSteps && timeAt(expected) < s_.expectedTime) ++expected;
        // The bracket, from the expected step outwards by doubling distances: lo keeps the
        // stretch going (0: the origin), hi ends it; then bisection between them.
        int lo = 0, hi = 0;
        if (endsAt(expected)) {
            hi = expected;
            for (int d = 1;; d *= 2) {
                const int j = expected - d;
                if (j < 1) break;
                if (!endsAt(j)) {
                    lo = j;
                    break;
                }
                hi = j;
            }
        } else {
            lo = expected;
            for (int d = 1;; d *= 2) {
                const int j = expected + d;
                if (j > kMaxGridSearchSteps || failed_) return none;
                if (endsAt(j)) {
                    hi = j;
                    break;
                }
                lo = j;
            }
        }
        while (hi - lo > 1) {
            const int mid = lo + (hi - lo) / 2;
            (endsAt(mid) ? hi : lo) = mid;
        }
        // hi is the event; the steps before it are left out once the probes bear out the shape.
        const int steps = hi - 1;
        if (steps < 1) return none;
        probeGaps(hi);
        if (failed_ || !shapeHolds(hi) || !probesQuiet(hi)) return none;
        return {steps, timeAt(steps), degs_[std::size_t(steps)]};
    }

  private:
    long double timeAt(int i) {
        for (; timesMade_ <= i; ++timesMade_)
            times_[std::size_t(timesMade_)] = times_[std::size_t(timesMade_ - 1)] + s_.increment;
        return times_[std::size_t(i)];
    }

    long double degAt(int i) {
        if (!known_[std::size_t(i)]) {
            const long double deg = elevationAt_(timeAt(i));
            // No finite elevation (the model has no orbit there): the rows' own steps decide.
            if (!std::isfinite(deg)) failed_ = true;
            degs_[std::size_t(i)] = deg;
            known_[std::size_t(i)] = true;
        }
        return degs_[std::size_t(i)];
    }

    bool endsAt(int i) {
        if (!(timeAt(i) <= s_.lastTime)) return true;
        const long double e = degAt(i);
        const long double p = s_.event == GridEvent::Fall ? degAt(i - 1) : 0;
        return !quiet(s_.event, e, p);
    }

    bool known(int i) const { return known_[std::size_t(i)]; }

    // Every probed step before the event keeps the stretch going (a Fall step after the step
    // before it, where that was probed as well).
    bool probesQuiet(int event) const {
        const bool fall = s_.event == GridEvent::Fall;
        for (int i = 1; i < event; ++i) {
            if (!known(i) || (fall && !known(i - 1))) continue;
            const long double p = fall ? degs_[std::size_t(i - 1)] : 0;
            if (!quiet(s_.event, degs_[std::size_t(i)], p)) return false;
        }
        return true;
    }

    // Probes at least every kMaxProbeGap steps from the step before the stretch (the first
    // step for a Rise stretch, which has no elevation before it) to the one before the event,
    // so that the shape the bisection assumes is checked over all the steps it leaves out.
    void probeGaps(int event) {
        int last = s_.event == GridEvent::Rise ? 1 : 0;
        degAt(last);
        for (int i = last + 1; i < event; ++i) {
            if (!known(i) && i - last < kMaxProbeGap) continue;
            degAt(i);
            last = i;
        }
    }

    // The probes in grid order rise (Rise), fall (Set), or rise up to the event and then fall
    // (Fall), as the bisection assumes of the steps between them.
    bool shapeHolds(int event) const {
        bool falling = s_.event == GridEvent::Set;
        long double last = std::numeric_limits<long double>::quiet_NaN();
        for (std::size_t i = 0; i < known_.size(); ++i) {
            if (!known_[i]) continue;
            const long double deg = degs_[i];
            if (!std::isnan(last)) {
                if (deg < last && !falling) {
                    // A Fall stretch rises up to the step before its event.
                    if (s_.event == GridEvent::Rise || int(i) < event) return false;
                    falling = true;
                } else if (deg > last && falling) {
                    return false;
                }
            }
            last = deg;
        }
        return true;
    }

    const GridStretch& s_;
    const ElevationAt& elevationAt_;
    // Grid time i (made by i additions), the elevation probed there (0: previousDeg).
    static constexpr std::size_t kSteps = kMaxGridSearchSteps + 1;
    std::array<long double, kSteps> times_{};
    int timesMade_ = 1;
    std::array<long double, kSteps> degs_{};
    std::array<bool, kSteps> known_{};
    bool failed_ = false;
};

}  // namespace

GridSkip findQuietSteps(const GridStretch& stretch, const ElevationAt& elevationAt) {
    return GridSearch(stretch, elevationAt).run();
}

}  // namespace prediction
