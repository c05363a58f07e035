// A rotator behind Hamlib's rotctld: it learns the rotator's range after connecting and
// sends the latest target with "P az el". Within a planned pass the azimuth is the plan's
// equivalent, chosen for the whole pass so a rotator with more than 360 degrees never unwinds
// through its stop at the pass's top; otherwise, among a and a +- 360, the one inside the
// range nearest the last one commanded.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rotor/daemon_link.h"
#include "rotor/pass_plan.h"
#include "rotor/port_bytes.h"

namespace rotor {

// The range from the lines of "\dump_state" (min_az=..., max_az=..., min_el=..., max_el=...);
// what is missing or unreadable keeps the default of a plain 0..360, 0..90 rotator.
RotatorRange rangeFromDumpState(const std::vector<std::string>& lines);

// The azimuth a (0..360) or a +- 360 inside the range, the one nearest `lastDeg` (nearest a
// itself when nothing was commanded yet); the nearest end of the range when none fits.
long double azimuthInRange(long double a, std::optional<long double> lastDeg,
                           const RotatorRange& range);
long double elevationInRange(long double e, const RotatorRange& range);

// "P 123.45 10.00": two decimals, a point whatever the locale.
std::string positionCommand(long double azimuthDeg, long double elevationDeg);

class NetworkRotator {
  public:
    explicit NetworkRotator(std::unique_ptr<platform::StreamConnector> connector)
        : link_(std::move(connector)) {}

    // The latest target replaces one not yet sent; after a new connection it is sent again.
    // `day` (the real clock) places it in the planned pass.
    void point(RotatorAngles angles, std::optional<long double> day = std::nullopt);
    // The course of the pass to come (or under way), azimuths after the offsets; planned once
    // the range is known. An empty course ends the plan.
    void planPass(std::vector<CoursePoint> course);
    void poll(long double nowMs);
    LinkStatus status() const { return link_.status(); }
    const std::optional<RotatorRange>& range() const { return range_; }
    // True when the latest target has been sent and answered.
    bool idle() const { return targetSent_ && link_.ready(); }
    // The azimuth last commanded, inside the range.
    std::optional<long double> lastCommandedDeg() const { return lastCommandedDeg_; }

  private:
    long double commandedAzimuth(const RotatorRange& range);

    DaemonLink link_;
    std::optional<RotatorRange> range_;
    bool askingRange_ = false;
    std::optional<RotatorAngles> target_;
    std::optional<long double> targetDay_;
    PassPlan plan_;
    bool planned_ = false;
    bool targetSent_ = true;
    std::optional<long double> lastCommandedDeg_;
};

}  // namespace rotor
