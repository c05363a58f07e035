#include "rotor/network_radio.h"

#include <string>

namespace rotor {

void NetworkRadio::tune(std::int64_t frequencyHz) {
    if (frequencyHz <= 0) return;
    wantedHz_ = frequencyHz;
    wantedUpHz_.reset();
}

void NetworkRadio::tunePair(std::int64_t downlinkHz, std::int64_t uplinkHz) {
    if (downlinkHz <= 0 || uplinkHz <= 0) return;
    wantedHz_ = downlinkHz;
    wantedUpHz_ = uplinkHz;
}

void NetworkRadio::poll(long double nowMs) {
    link_.poll(nowMs);
    // A new connection may reach a radio that was tuned elsewhere meanwhile.
    if (link_.takeNewConnection()) {
        lastSentHz_.reset();
        lastSentUpHz_.reset();
        queued_.clear();
    }
    if (!link_.ready()) return;
    if (!queued_.empty()) {
        link_.send(queued_.front(), ReplyForm::Report, nowMs);
        queued_.erase(queued_.begin());
        return;
    }
    if (!wantedHz_ || (wantedHz_ == lastSentHz_ && wantedUpHz_ == lastSentUpHz_)) return;
    if (lastSendMs_ && nowMs - *lastSendMs_ < kRadioTuningPeriodMs) return;
    const std::string down = "F " + std::to_string(*wantedHz_);
    if (wantedUpHz_) {
        link_.send("V Main", ReplyForm::Report, nowMs);
        queued_ = {down, "V Sub", "F " + std::to_string(*wantedUpHz_), "V Main"};
    } else {
        link_.send(down, ReplyForm::Report, nowMs);
    }
    lastSentHz_ = wantedHz_;
    lastSentUpHz_ = wantedUpHz_;
    lastSendMs_ = nowMs;
}

}  // namespace rotor
