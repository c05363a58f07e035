/*
 * Keeps a radio on the wanted frequencies by turning the latest request into daemon commands, one
 * for each poll that finds the link ready. Fixed requests are compared with what was last sent; a
 * linear transponder instead has the main VFO read first, and the answer decides the next pair.
 * Commands left over from a two-VFO tuning wait in a queue that goes out before anything new. A
 * new connection forgets what was sent, so the radio is tuned afresh.
 */
#include "rotor/network_radio.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace rotor {

namespace {
constexpr long double kHzPerMHz = 1e6L;
// A main VFO this far from the frequency sent has been turned by the operator.
constexpr std::int64_t kOperatorTurnHz = 10;
}  // namespace

void NetworkRadio::tune(std::int64_t frequencyHz) {
    if (frequencyHz <= 0) return;
    wantedHz_ = frequencyHz;
    wantedUpHz_.reset();
    linear_.reset();
}

void NetworkRadio::followTransponder(const files::Transponder& transponder,
                                     long double dopplerFactor) {
    if (!(dopplerFactor > 0)) return;
    // For another satellite the followed downlink is dropped, and the next reading starts at the
    // new passband's centre.
    if (!linear_ || linear_->catalogNumber != transponder.catalogNumber) nominalDownHz_.reset();
    linear_ = transponder;
    factor_ = dopplerFactor;
}

void NetworkRadio::takeHeardHz(std::int64_t heardHz) {
    const long double lowHz = linear_->down.lowMHz * kHzPerMHz;
    const long double highHz = linear_->down.highMHz * kHzPerMHz;
    // The radio still stands on a frequency made with the old factor, so that one is divided out:
    // 145905000 Hz heard at factor 1.00001 gives about 145903541 Hz at the satellite. Using the
    // new factor would add the Doppler change to the operator's turn.
    if (nominalDownHz_ && lastSentHz_ && std::llabs(heardHz - *lastSentHz_) > kOperatorTurnHz)
        nominalDownHz_ = std::clamp(heardHz / sentFactor_, lowHz, highHz);
    if (!nominalDownHz_) nominalDownHz_ = (lowHz + highHz) / 2;
}

void NetworkRadio::queuePair() {
    const long double upMHz = linear_->uplinkForMHz(*nominalDownHz_ / kHzPerMHz);
    const auto down = std::int64_t(std::llround(*nominalDownHz_ * factor_));
    const auto up = std::int64_t(std::llround(upMHz * kHzPerMHz / factor_));
    if (down == lastSentHz_ && up == lastSentUpHz_) return;
    // Ends on the main VFO because the next "f" must read the downlink.
    queued_ = {"F " + std::to_string(down), "V Sub", "F " + std::to_string(up), "V Main"};
    lastSentHz_ = down;
    lastSentUpHz_ = up;
    sentFactor_ = factor_;
}

void NetworkRadio::tunePair(std::int64_t downlinkHz, std::int64_t uplinkHz) {
    if (downlinkHz <= 0 || uplinkHz <= 0) return;
    wantedHz_ = downlinkHz;
    wantedUpHz_ = uplinkHz;
    linear_.reset();
}

void NetworkRadio::poll(long double nowMs) {
    const auto reply = link_.poll(nowMs);
    if (reply && readingMain_) {
        readingMain_ = false;
        std::int64_t heardHz = 0;
        const std::string& line = reply->lines.empty() ? std::string() : reply->lines.front();
        const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), heardHz);
        // The transponder may have been replaced by a fixed request while the reading was under
        // way; its answer is then ignored.
        if (linear_ && !reply->report && error == std::errc() && end == line.data() + line.size() &&
            heardHz > 0) {
            takeHeardHz(heardHz);
            queuePair();
        }
    }
    // A new connection may reach a radio that was tuned elsewhere meanwhile.
    if (link_.takeNewConnection()) {
        lastSentHz_.reset();
        lastSentUpHz_.reset();
        queued_.clear();
        readingMain_ = false;
    }
    if (!link_.ready()) {
        if (link_.status().fault != LinkFault::None) readingMain_ = false;
        return;
    }
    if (!queued_.empty()) {
        link_.send(queued_.front(), ReplyForm::Report, nowMs);
        queued_.erase(queued_.begin());
        return;
    }
    if (linear_) {
        if (lastSendMs_ && nowMs - *lastSendMs_ < kRadioTuningPeriodMs) return;
        link_.send("f", ReplyForm::Line, nowMs);
        readingMain_ = true;
        lastSendMs_ = nowMs;
        return;
    }
    // The uplinks are compared as well, so going from a pair to a single frequency sends again
    // even when the downlink is the same.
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
