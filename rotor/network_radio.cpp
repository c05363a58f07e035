#include "rotor/network_radio.h"

#include <string>

namespace rotor {

void NetworkRadio::tune(std::int64_t frequencyHz) {
    if (frequencyHz > 0) wantedHz_ = frequencyHz;
}

void NetworkRadio::poll(long double nowMs) {
    link_.poll(nowMs);
    // A new connection may reach a radio that was tuned elsewhere meanwhile.
    if (link_.takeNewConnection()) lastSentHz_.reset();
    if (!link_.ready() || !wantedHz_ || wantedHz_ == lastSentHz_) return;
    // A clock that went back allows the next send at once.
    if (lastSendMs_ && nowMs >= *lastSendMs_ && nowMs - *lastSendMs_ < kRadioTuningPeriodMs) return;
    link_.send("F " + std::to_string(*wantedHz_), ReplyForm::Report, nowMs);
    lastSentHz_ = wantedHz_;
    lastSendMs_ = nowMs;
}

}  // namespace rotor
