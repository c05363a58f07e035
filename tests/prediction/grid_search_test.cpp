// The grid search of the short form's fast-forward on made-up elevation curves: which grid
// steps it leaves out before a rise, a maximum and a set, and the elevation it hands over, where a
// period's end cuts the stretch, and that it leaves out none when its probes contradict the curve
// it assumes.
#include "prediction/grid_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

namespace {

using prediction::GridEvent;

// A day number with many bits behind the point, and the short form's 15 seconds: grid time i
// made by i additions differs from origin + i * increment.
constexpr long double kOrigin = 24855.5123456789L;
constexpr long double kIncrement = 15.0L / 86400;

long double gridTime(int i) {
    long double t = kOrigin;
    for (int k = 0; k < i; ++k) t += kIncrement;
    return t;
}

// The curve as a function of the (fractional) grid index.
using Curve = std::function<long double(long double x)>;

struct Case {
    std::string what;
    GridEvent event;
    Curve curve;
    long double previousDeg;
    int lastIndex;      // grid times after this one end the stretch
    int expectedIndex;  // where the caller expects the event
    int skipped;        // the steps to leave out (event index - 2, or 0)
};

long double parabola(long double x, long double topDeg, long double topIndex) {
    return topDeg - (x - topIndex) * (x - topIndex);
}

const Case kCases[] = {
    {"rising through the horizon at step 7", GridEvent::Rise,
     [](long double x) { return x - 6.5L; }, 0, 40, 6, 6},
    {"the same, expected far too early", GridEvent::Rise, [](long double x) { return x - 6.5L; }, 0,
     40, 1, 6},
    {"the same, expected far too late", GridEvent::Rise, [](long double x) { return x - 6.5L; }, 0,
     40, 30, 6},
    {"up at the first step", GridEvent::Rise, [](long double x) { return x - 0.5L; }, 0, 40, 4, 0},
    {"up at the second step: the first left out", GridEvent::Rise,
     [](long double x) { return x - 1.5L; }, 0, 40, 2, 1},
    {"the pass search's AOS comes first", GridEvent::Rise, [](long double x) { return x - 20; }, 0,
     9, 12, 9},
    {"highest at step 8, lower at 9", GridEvent::Fall,
     [](long double x) { return parabola(x, 60, 8.3L); }, 1, 40, 8, 8},
    {"the same, expected early", GridEvent::Fall,
     [](long double x) { return parabola(x, 60, 8.3L); }, 1, 40, 2, 8},
    {"the first step is lower than the one before the stretch", GridEvent::Fall,
     [](long double x) { return parabola(x, 60, 8.3L); }, 50, 40, 8, 0},
    {"below the horizon before a step falls", GridEvent::Fall,
     [](long double x) { return x < 5.5L ? x : -1; }, 0, 40, 6, 5},
    {"setting at step 7", GridEvent::Set, [](long double x) { return 5 - 0.8L * x; }, 10, 40, 6, 6},
    {"the period ends first", GridEvent::Set, [](long double x) { return 30 - 0.8L * x; }, 31, 12,
     30, 12},
    {"farther off than the search goes", GridEvent::Set, [](long double x) { return 300 - x; }, 301,
     1000, 8, 0},
    // The probes see what the bisection does not assume: the steps are processed instead.
    {"a grazing pass before the expected step (the probes fall)", GridEvent::Rise,
     [](long double x) { return -1 + 1.2L * std::exp(-(x - 3) * (x - 3)) - 0.02L * x; }, 0, 20, 8,
     0},
    {"two maxima, expected at the second (the probes rise again)", GridEvent::Fall,
     [](long double x) { return 40 + 10 * std::sin(x * 3.14159L / 8); }, 41, 40, 19, 0},
    {"a set that rises again (the probes rise)", GridEvent::Set,
     [](long double x) { return 3 + 0.1L * (x - 6) * (x - 6) - 0.8L * x + 0.3L * x; }, 10, 40, 20,
     0},
    {"level after a fall at the first step", GridEvent::Fall,
     [](long double x) { return x < 3.5L ? 9 : 8; }, 10, 40, 4, 0},
    // The model has no orbit there (an elevation of minus infinity): the rows' own steps decide.
    {"no orbit before the set", GridEvent::Set,
     [](long double x) {
         return x > 6.5L ? -std::numeric_limits<long double>::infinity() : 5 - 0.1L * x;
     },
     10, 40, 6, 0},
};

TEST(GridSearch, LeavesOutTheStepsBeforeTheEvent) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        int probes = 0;
        const auto elevationAt = [&](long double t) {
            ++probes;
            return c.curve((t - kOrigin) / kIncrement);
        };
        const prediction::GridStretch stretch{c.event,       kOrigin,
                                              kIncrement,    gridTime(c.lastIndex),
                                              c.previousDeg, gridTime(c.expectedIndex)};
        const prediction::GridSkip skip = prediction::findQuietSteps(stretch, elevationAt);
        EXPECT_EQ(skip.steps, c.skipped);
        // The time the loop goes on from is the grid's own, made by the loop's additions, and
        // the elevation it hands over is that of the step there.
        EXPECT_EQ(skip.origin, gridTime(skip.steps));
        if (skip.steps > 0) {
            EXPECT_EQ(skip.lastDeg, elevationAt(skip.origin));
        }
        // Expected where it comes, the event costs fewer probes than the steps up to it.
        if (c.skipped >= 4 && std::abs(c.expectedIndex - (c.skipped + 1)) <= 2) {
            EXPECT_LT(probes, c.skipped + 1);
        }
    }
}

TEST(GridSearch, AgreesWithSteppingThroughEveryGridStep) {
    // Curves of every event at many phases against the grid: the search leaves out exactly the
    // steps that stepping through finds quiet, up to the one before the event.
    for (const GridEvent event : {GridEvent::Rise, GridEvent::Fall, GridEvent::Set}) {
        for (int phase = 0; phase < 40; ++phase) {
            const long double shift = 3 + phase * 0.37L;
            const Curve curve = [&](long double x) -> long double {
                switch (event) {
                    case GridEvent::Rise:
                        return 0.7L * (x - shift);
                    case GridEvent::Set:
                        return 0.7L * (shift - x);
                    case GridEvent::Fall:
                        break;
                }
                return parabola(x, 400, shift);
            };
            const long double previousDeg = event == GridEvent::Fall ? curve(0) : 20;
            const auto at = [&](int i) { return curve((gridTime(i) - kOrigin) / kIncrement); };
            int expected = 0;  // stepping through: the first step that is not quiet
            for (int i = 1;; ++i) {
                const long double e = at(i), p = i == 1 ? previousDeg : at(i - 1);
                const bool quiet = event == GridEvent::Rise  ? e < 0
                                   : event == GridEvent::Set ? e >= 0
                                                             : e >= 0 && !(p > e);
                if (!quiet) {
                    expected = i;
                    break;
                }
            }
            SCOPED_TRACE(::testing::Message() << int(event) << " at " << double(shift));
            for (const int hint : {1, 5, 9, 20}) {
                const prediction::GridStretch stretch{event,        kOrigin,     kIncrement,
                                                      gridTime(60), previousDeg, gridTime(hint)};
                const prediction::GridSkip skip = prediction::findQuietSteps(
                    stretch, [&](long double t) { return curve((t - kOrigin) / kIncrement); });
                EXPECT_EQ(skip.steps, std::max(0, expected - 1)) << "expected at " << hint;
                if (skip.steps > 0) {
                    EXPECT_EQ(skip.lastDeg, at(skip.steps));
                }
            }
        }
    }
}

TEST(GridSearch, TheGridsTimesDifferFromMultiplesOfTheIncrement) {
    // Else the test above could not tell the loop's additions from a product.
    bool differs = false;
    for (int i = 1; i <= 12; ++i) differs |= gridTime(i) != kOrigin + i * kIncrement;
    EXPECT_TRUE(differs);
}

}  // namespace
