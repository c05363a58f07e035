// A radio behind Hamlib's rigctld, tuned for Doppler with "F hz": at most once a second,
// only when the frequency has changed, and never to 0 Hz or below.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "rotor/daemon_link.h"

namespace rotor {

inline constexpr long double kRadioTuningPeriodMs = 1000;

class NetworkRadio {
  public:
    explicit NetworkRadio(std::unique_ptr<platform::StreamConnector> connector)
        : link_(std::move(connector)) {}

    // The frequency the radio should be on; the latest one wins.
    void tune(std::int64_t frequencyHz);
    void poll(long double nowMs);
    LinkStatus status() const { return link_.status(); }
    std::optional<std::int64_t> lastSentHz() const { return lastSentHz_; }

  private:
    DaemonLink link_;
    std::optional<std::int64_t> wantedHz_;
    std::optional<std::int64_t> lastSentHz_;
    std::optional<long double> lastSendMs_;
};

}  // namespace rotor
