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

#include "files/transponder_file.h"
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
    // A linear transponder: once a second the main VFO is read; where the operator has turned
    // it, the downlink the satellite sends there becomes the one followed. The pair is that
    // downlink times `dopplerFactor` (1 - v/c) and its uplink on the passband's line divided
    // by it; it starts at the passband's centre.
    void followTransponder(const files::Transponder& transponder, long double dopplerFactor);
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
    void takeHeardHz(std::int64_t heardHz);
    void queuePair();
    std::optional<files::Transponder> linear_;
    long double factor_ = 1;
    long double sentFactor_ = 1;                // the factor of the pair last sent
    std::optional<long double> nominalDownHz_;  // the downlink followed, as the satellite sends it
    bool readingMain_ = false;
    std::optional<long double> lastSendMs_;
};

}  // namespace rotor
