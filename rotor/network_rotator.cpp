/*
 * Steers a rotator through a daemon link, sending one command at a time as the caller polls. Each
 * new connection first asks for the rotator's limits, and no position is sent before they are
 * known. The latest target is then fitted to those limits: its azimuth comes from the plan of the
 * whole pass where that gives a usable value, otherwise from the equivalent angle nearest the last
 * command.
 */
#include "rotor/network_rotator.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "files/key_line.h"

namespace rotor {

namespace {
constexpr long double kFullCircleDeg = 360;
constexpr int kCommandDecimals = 2;

void readLimit(const std::string& line, std::string_view key, long double& value) {
    // A limit whose line is missing or holds no readable number keeps its default.
    if (line.compare(0, key.size(), key) != 0) return;
    if (const auto number = files::parseDecimal(std::string_view(line).substr(key.size())))
        value = *number;
}

std::string fixedText(long double value) {
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, double(value),
                                      std::chars_format::fixed, kCommandDecimals);
    return std::string(text, result.ptr);
}
}  // namespace

RotatorRange rangeFromDumpState(const std::vector<std::string>& lines) {
    RotatorRange range;
    for (const std::string& line : lines) {
        readLimit(line, "min_az=", range.minAzimuthDeg);
        readLimit(line, "max_az=", range.maxAzimuthDeg);
        readLimit(line, "min_el=", range.minElevationDeg);
        readLimit(line, "max_el=", range.maxElevationDeg);
    }
    // Reversed limits would break the precondition of std::clamp in the functions below, so the
    // whole set falls back to the defaults.
    if (range.minAzimuthDeg > range.maxAzimuthDeg || range.minElevationDeg > range.maxElevationDeg)
        return RotatorRange{};
    return range;
}

long double azimuthInRange(long double a, std::optional<long double> lastDeg,
                           const RotatorRange& range) {
    const long double reference = lastDeg.value_or(a);
    std::optional<long double> best;
    // With a range of 0 to 450 and the last command at 355, an azimuth of 10 becomes 370: a turn
    // of 15 degrees instead of 345.
    for (const long double candidate : {a, a - kFullCircleDeg, a + kFullCircleDeg}) {
        if (candidate < range.minAzimuthDeg || candidate > range.maxAzimuthDeg) continue;
        if (!best || std::fabs(candidate - reference) < std::fabs(*best - reference))
            best = candidate;
    }
    // No turn fits, so the nearer limit is taken: with a range of 90 to 270, 10 gives 90.
    return best ? *best : std::clamp(a, range.minAzimuthDeg, range.maxAzimuthDeg);
}

long double elevationInRange(long double e, const RotatorRange& range) {
    return std::clamp(e, range.minElevationDeg, range.maxElevationDeg);
}

std::string positionCommand(long double azimuthDeg, long double elevationDeg) {
    return "P " + fixedText(azimuthDeg) + " " + fixedText(elevationDeg);
}

void NetworkRotator::point(RotatorAngles angles, std::optional<long double> day) {
    target_ = angles;
    targetDay_ = day;
    // A target not yet sent is simply replaced, so a busy link skips to the newest one.
    targetSent_ = false;
}

void NetworkRotator::planPass(std::vector<CoursePoint> course) {
    plan_ = PassPlan{std::move(course), {}};
    // The planning waits until a position is due, because it needs the range and the last
    // commanded azimuth.
    planned_ = false;
}

long double NetworkRotator::commandedAzimuth(const RotatorRange& range) {
    if (!planned_) {
        plan_.commandedDeg = planAzimuths(plan_.course, range, lastCommandedDeg_)
                                 .value_or(std::vector<long double>{});
        planned_ = true;
    }
    if (targetDay_) {
        const auto planned = plan_.azimuthAt(*targetDay_, target_->azimuthDeg);
        if (planned && *planned >= range.minAzimuthDeg && *planned <= range.maxAzimuthDeg)
            return *planned;
    }
    return azimuthInRange(target_->azimuthDeg, lastCommandedDeg_, range);
}

void NetworkRotator::poll(long double nowMs) {
    if (const auto reply = link_.poll(nowMs); reply && askingRange_) {
        askingRange_ = false;
        // A daemon that answers with a bare report code gives no limits, so the defaults apply.
        range_ = reply->report ? RotatorRange{} : rangeFromDumpState(reply->lines);
    }
    if (link_.takeNewConnection()) {
        range_.reset();
        planned_ = false;  // the rotator may have another range now
        askingRange_ = false;
        // The current target goes out again after a reconnection; without one there is nothing to
        // send.
        targetSent_ = !target_;
    }
    if (!link_.ready()) return;
    if (!range_) {
        link_.send("\\dump_state", ReplyForm::Block, nowMs);
        askingRange_ = true;  // a failed send drops the link, and reconnecting resets this
        return;
    }
    if (target_ && !targetSent_) {
        const long double a = commandedAzimuth(*range_);
        const long double e = elevationInRange(target_->elevationDeg, *range_);
        link_.send(positionCommand(a, e), ReplyForm::Report, nowMs);
        lastCommandedDeg_ = a;
        targetSent_ = true;
    }
}

}  // namespace rotor
