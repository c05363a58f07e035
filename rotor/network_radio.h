// A radio behind Hamlib's rigctld, tuned for Doppler with "F hz": at most once a second,
// only when the frequency has changed, and never to 0 Hz or below. For a transponder both
// VFOs: the downlink on the main VFO, the uplink on the sub VFO ("V Sub", "F hz"), ending on
// the main VFO again.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rotor/daemon_link.h"

namespace rotor {

inline constexpr long double kRadioTuningPeriodMs = 1000;

class NetworkRadio {
  public:
    explicit NetworkRadio(std::unique_ptr<platform::StreamConnector> connector)
        : link_(std::move(connector)) {}

    // The frequency the radio should be on; the latest one wins.
    void tune(std::int64_t frequencyHz);
    // The main VFO on the downlink and the sub VFO on the uplink.
    void tunePair(std::int64_t downlinkHz, std::int64_t uplinkHz);
    void poll(long double nowMs);
    LinkStatus status() const { return link_.status(); }
    std::optional<std::int64_t> lastSentHz() const { return lastSentHz_; }
    std::optional<std::int64_t> lastSentUplinkHz() const { return lastSentUpHz_; }
    // True when nothing is in flight or waiting to be sent.
    bool idle() const { return queued_.empty() && link_.ready(); }

  private:
    DaemonLink link_;
    std::optional<std::int64_t> wantedHz_;
    std::optional<std::int64_t> wantedUpHz_;  // set: both VFOs are tuned
    std::optional<std::int64_t> lastSentHz_;
    std::optional<std::int64_t> lastSentUpHz_;
    std::vector<std::string> queued_;  // the rest of a two-VFO tuning, in order
    std::optional<long double> lastSendMs_;
};

}  // namespace rotor
