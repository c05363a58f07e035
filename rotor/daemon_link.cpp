/*
 * Exchanges single commands and their replies with a daemon over a stream, as a state machine that
 * moves on only when the caller polls or sends. A link goes from down through connecting to ready;
 * sending a command makes it wait, and the complete reply makes it ready again. Faults in the
 * stream or in the form of a reply go through one closing routine, which drops the partial input
 * and starts the delay before the next attempt.
 */
#include "rotor/daemon_link.h"

#include <charconv>

namespace rotor {

namespace {
constexpr std::size_t kMaxReplyLines = 64;

std::optional<int> reportCode(const std::string& line) {
    constexpr std::string_view kReport = "RPRT ";
    if (line.compare(0, kReport.size(), kReport) != 0) return std::nullopt;
    int code = 0;
    const char* first = line.data() + kReport.size();
    const char* last = line.data() + line.size();
    const auto [end, error] = std::from_chars(first, last, code);
    // The number must fill the rest of the line: "RPRT -1" gives -1, but "RPRT 0 x" counts as no
    // report.
    if (error != std::errc() || end != last) return std::nullopt;
    return code;
}

// Time since `startMs`; a clock that went back starts the interval again.
long double elapsedMs(long double& startMs, long double nowMs) {
    if (nowMs < startMs) startMs = nowMs;
    return nowMs - startMs;
}
}  // namespace

DaemonLink::DaemonLink(std::unique_ptr<platform::StreamConnector> connector)
    : connector_(std::move(connector)) {
    // Polling returns early without a connector, so this status stays for good.
    if (!connector_) status_ = {LinkFault::UnknownHost, 0};
}

bool DaemonLink::takeNewConnection() {
    const bool isNew = newConnection_;
    newConnection_ = false;
    return isNew;
}

void DaemonLink::close(LinkFault fault, long double nowMs) {
    link_.reset();
    phase_ = Phase::Down;
    phaseStartMs_ = nowMs;
    // Set only at construction: the first connection is tried at once, and after a close each new
    // attempt waits kReopenDelayMs.
    reopenAtOnce_ = false;
    newConnection_ = false;
    received_.clear();
    replyBytes_ = 0;
    lines_.clear();
    status_ = {fault, 0};
}

std::optional<Reply> DaemonLink::poll(long double nowMs) {
    if (!connector_) return std::nullopt;
    if (phase_ == Phase::Down) {
        if (!reopenAtOnce_ && elapsedMs(phaseStartMs_, nowMs) < kReopenDelayMs) return std::nullopt;
        link_ = connector_->connect();
        phase_ = Phase::Connecting;
        phaseStartMs_ = nowMs;
    }
    switch (phase_) {
        case Phase::Connecting: {
            const auto linkStatus = link_->status();
            if (linkStatus == platform::StreamLink::Status::Open) {
                phase_ = Phase::Ready;
                newConnection_ = true;
                // Until this point the status still shows the fault that closed the previous link.
                status_ = {};
            } else if (linkStatus == platform::StreamLink::Status::Closed &&
                       link_->nameNotFound()) {
                close(LinkFault::UnknownHost, nowMs);
            } else if (linkStatus == platform::StreamLink::Status::Closed ||
                       elapsedMs(phaseStartMs_, nowMs) > kConnectLimitMs) {
                close(LinkFault::NoConnection, nowMs);
            }
            return std::nullopt;
        }
        case Phase::Ready: {
            // Nothing is due while no command is in flight: bytes now are out of step.
            const std::string unasked = link_->receive();
            if (!unasked.empty())
                close(LinkFault::BadReply, nowMs);
            else if (link_->status() == platform::StreamLink::Status::Closed)
                close(LinkFault::NoConnection, nowMs);
            return std::nullopt;
        }
        case Phase::Waiting:
            return collectReply(nowMs);
        case Phase::Down:
            break;
    }
    return std::nullopt;
}

void DaemonLink::send(const std::string& command, ReplyForm form, long double nowMs) {
    if (phase_ != Phase::Ready) return;
    if (!link_->send(command + "\n")) {
        close(LinkFault::NoConnection, nowMs);
        return;
    }
    phase_ = Phase::Waiting;
    phaseStartMs_ = nowMs;
    form_ = form;
    // The other buffers are already empty: a reply is accepted only with nothing behind it, and
    // close clears them.
    replyBytes_ = 0;
}

std::optional<Reply> DaemonLink::collectReply(long double nowMs) {
    const std::string chunk = link_->receive();
    // Counts what has arrived since the command, including lines already taken out of received_,
    // so many short lines reach the limit too.
    replyBytes_ += chunk.size();
    if (replyBytes_ > kMaxReplyBytes) {
        close(LinkFault::BadReply, nowMs);
        return std::nullopt;
    }
    received_ += chunk;
    std::optional<Reply> reply;
    std::size_t lineEnd;
    // Stops at the line that completes the reply; whatever follows stays in received_ for the
    // check below.
    while (!reply && (lineEnd = received_.find('\n')) != std::string::npos) {
        std::string line = received_.substr(0, lineEnd);
        received_.erase(0, lineEnd + 1);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines_.push_back(line);
        const auto code = reportCode(line);
        if (form_ == ReplyForm::Report && !code) {
            close(LinkFault::BadReply, nowMs);
            return std::nullopt;
        }
        // An RPRT line ends every form, so a query the daemon refuses does not wait for its "done"
        // or its value.
        if (code || line == "done" || form_ == ReplyForm::Line)
            reply = Reply{std::move(lines_), code};
    }
    if (reply) {
        lines_.clear();
        // Anything behind the reply belongs to no command.
        if (!received_.empty()) {
            close(LinkFault::BadReply, nowMs);
            return std::nullopt;
        }
        phase_ = Phase::Ready;
        status_ = reply->report && *reply->report != 0
                      ? LinkStatus{LinkFault::Error, *reply->report}
                      : LinkStatus{};
        return reply;
    }
    // Only an unfinished block gets here with lines, since the other two forms are settled by
    // their first line.
    if (lines_.size() > kMaxReplyLines)
        close(LinkFault::BadReply, nowMs);
    else if (link_->status() == platform::StreamLink::Status::Closed)
        close(LinkFault::NoConnection, nowMs);
    else if (elapsedMs(phaseStartMs_, nowMs) > kReplyLimitMs)
        close(LinkFault::NoReply, nowMs);
    return std::nullopt;
}

}  // namespace rotor
