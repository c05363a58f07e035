/*
 * Chooses one number of whole turns for a pass's azimuths so that the course stays inside the
 * rotator's range, or two numbers with a single unwinding between them. planAzimuths first makes
 * the course continuous, then asks turnFitting for a turn that suits all of it, and tries the
 * possible splits when there is none. PassPlan::azimuthAt later applies the stored plan to a live
 * azimuth by time.
 */
#include "rotor/pass_plan.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace rotor {

namespace {

constexpr long double kFullCircleDeg = 360;
constexpr long double kHalfCircleDeg = 180;

// The course made continuous: each azimuth the equivalent nearest the one before.
std::vector<long double> unwrapped(const std::vector<CoursePoint>& course) {
    std::vector<long double> u;
    u.reserve(course.size());
    for (const CoursePoint& p : course) {
        // For 350, 358, 6 the last becomes 366, so a crossing of north no longer looks like a jump
        // of 352 degrees. A step of exactly 180 is left alone.
        long double a = p.azimuthDeg;
        if (!u.empty()) {
            while (a - u.back() > kHalfCircleDeg) a -= kFullCircleDeg;
            while (u.back() - a > kHalfCircleDeg) a += kFullCircleDeg;
        }
        u.push_back(a);
    }
    return u;
}

// The whole turns that bring [low, high] inside the range, the one whose `first` lands
// nearest `near`; nothing when no turn fits.
std::optional<long double> turnFitting(long double low, long double high, long double first,
                                       std::optional<long double> near, const RotatorRange& range) {
    // For a course from 350 to 370, a range of 0..450 gives fewest = 0 and most = 0, so it fits as
    // it is. A range of 0..360 gives most = -1, below fewest, and the loop finds nothing.
    const long double fewest = std::ceil((range.minAzimuthDeg - low) / kFullCircleDeg);
    const long double most = std::floor((range.maxAzimuthDeg - high) / kFullCircleDeg);
    std::optional<long double> best;
    for (long double n = fewest; n <= most; ++n) {
        const long double start = first + n * kFullCircleDeg;
        const long double reference = near.value_or(first);
        // A tie keeps the lower turn. With range 0..450, course 20..80 and `near` 400, turns 0 and
        // 1 start at 20 and 380, and 1 wins.
        if (!best ||
            std::fabs(start - reference) < std::fabs(first + *best * kFullCircleDeg - reference))
            best = n;
    }
    return best;
}

}  // namespace

std::optional<std::vector<long double>> planAzimuths(const std::vector<CoursePoint>& course,
                                                     const RotatorRange& range,
                                                     std::optional<long double> startNearDeg) {
    if (course.empty()) return std::nullopt;
    const std::vector<long double> u = unwrapped(course);
    const std::size_t n = u.size();
    const auto [low, high] = std::minmax_element(u.begin(), u.end());
    if (const auto turn = turnFitting(*low, *high, u.front(), startNearDeg, range)) {
        std::vector<long double> plan = u;
        for (long double& a : plan) a += *turn * kFullCircleDeg;
        return plan;
    }
    // One unwinding between point i - 1 and point i, where both parts fit and the higher of
    // the two points is lowest.
    std::vector<long double> headLow(n), headHigh(n), tailLow(n), tailHigh(n);
    // The extremes of points 0..i and, below, of i..n-1 let each split be tested without walking
    // the course again.
    for (std::size_t i = 0; i < n; ++i) {
        headLow[i] = i ? std::min(headLow[i - 1], u[i]) : u[i];
        headHigh[i] = i ? std::max(headHigh[i - 1], u[i]) : u[i];
    }
    for (std::size_t i = n; i-- > 0;) {
        tailLow[i] = i + 1 < n ? std::min(tailLow[i + 1], u[i]) : u[i];
        tailHigh[i] = i + 1 < n ? std::max(tailHigh[i + 1], u[i]) : u[i];
    }
    std::optional<std::size_t> split;
    long double headTurn = 0, tailTurn = 0;
    for (std::size_t i = 1; i < n; ++i) {
        const auto height = [&](std::size_t j) {
            return std::max(course[j - 1].elevationDeg, course[j].elevationDeg);
        };
        // Equal heights keep the earlier split. A lower split replaces the chosen one only after
        // both its parts are found to fit.
        if (split && !(height(i) < height(*split))) continue;
        const auto head =
            turnFitting(headLow[i - 1], headHigh[i - 1], u.front(), startNearDeg, range);
        if (!head) continue;
        const long double headEnd = u[i - 1] + *head * kFullCircleDeg;
        // The tail is placed nearest the head's end to keep the unwinding short. In a range of
        // 0..360 the course 350, 370 keeps 350 and takes turn -1 for the tail, giving 10.
        const auto tail = turnFitting(tailLow[i], tailHigh[i], u[i], headEnd, range);
        if (!tail) continue;
        split = i;
        headTurn = *head;
        tailTurn = *tail;
    }
    // Also the outcome for a single point that does not fit, as it has no place to split.
    if (!split) return std::nullopt;
    std::vector<long double> plan = u;
    for (std::size_t i = 0; i < n; ++i)
        plan[i] += (i < *split ? headTurn : tailTurn) * kFullCircleDeg;
    return plan;
}

std::optional<long double> PassPlan::azimuthAt(long double day, long double azimuthDeg) const {
    if (commandedDeg.empty() || course.empty() || day < course.front().day ||
        day > course.back().day)
        return std::nullopt;
    // The point at or before `day`.
    const auto after =
        std::upper_bound(course.begin(), course.end(), day,
                         [](long double d, const CoursePoint& p) { return d < p.day; });
    // Between two points the earlier one's turn holds, so an unwinding takes effect at the time of
    // the tail's first point. `commandedDeg` must have an entry for each point of the course.
    const std::size_t i = std::size_t(std::max<std::ptrdiff_t>(after - course.begin() - 1, 0));
    const long double planned = commandedDeg[i];
    // Planned 370 and live azimuth 12 give round(358 / 360) = 1 and so 372. The result follows the
    // live azimuth and is not limited to the range here.
    const long double turns = std::round((planned - azimuthDeg) / kFullCircleDeg);
    return azimuthDeg + turns * kFullCircleDeg;
}

}  // namespace rotor
