// A rotator behind Hamlib's rotctld: it learns the rotator's range after connecting and
// sends the latest target with "P az el", choosing among a and a +- 360 the azimuth inside
// the range nearest the last one commanded, so a rotator with more than 360 degrees does
// not unwind through its stop during a pass.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rotor/daemon_link.h"
#include "rotor/port_bytes.h"

namespace rotor {

struct RotatorRange {
    long double minAzimuthDeg = 0;
    long double maxAzimuthDeg = 360;
    long double minElevationDeg = 0;
    long double maxElevationDeg = 90;
};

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
    void point(RotatorAngles angles);
    void poll(long double nowMs);
    LinkStatus status() const { return link_.status(); }
    const std::optional<RotatorRange>& range() const { return range_; }
    // The azimuth last commanded, inside the range.
    std::optional<long double> lastCommandedDeg() const { return lastCommandedDeg_; }

  private:
    DaemonLink link_;
    std::optional<RotatorRange> range_;
    bool askingRange_ = false;
    std::optional<RotatorAngles> target_;
    bool targetSent_ = true;
    std::optional<long double> lastCommandedDeg_;
};

}  // namespace rotor
