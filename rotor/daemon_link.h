// A line-based link to a Hamlib daemon (rotctld, rigctld) that never holds up the program:
// one command in flight, time limits for connecting and for the reply, and a link that is
// closed on any fault and opened again a while later. The caller's steady clock drives it.
// A reply longer than kMaxReplyBytes, or bytes beyond one reply, close it as a bad reply, and
// one poll reads at most one bounded chunk, so no peer can hold the program or fill its
// memory.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/stream_link.h"

namespace rotor {

inline constexpr long double kConnectLimitMs = 2000;  // resolving the name and connecting
inline constexpr long double kReplyLimitMs = 5000;
inline constexpr long double kReopenDelayMs = 5000;
// Every command's reply fits in this by far.
inline constexpr std::size_t kMaxReplyBytes = 4096;

enum class LinkFault {
    None,
    UnknownHost,   // the name did not resolve (it is tried again at every reopen)
    NoConnection,  // refused, not made in time, or gone
    NoReply,       // no complete reply in time
    BadReply,      // a reply out of step with the command
    Error,         // the daemon answered RPRT with a code other than 0
};

struct LinkStatus {
    LinkFault fault = LinkFault::None;
    int errorCode = 0;  // the RPRT code of an Error
    friend bool operator==(const LinkStatus&, const LinkStatus&) = default;
};

// What ends a reply: a single "RPRT n" line, a block of lines closed by "done", or a single
// line holding a value (a daemon that does not know the command, or fails it, answers with
// one RPRT line instead).
enum class ReplyForm { Report, Block, Line };

struct Reply {
    std::vector<std::string> lines;
    std::optional<int> report;  // the code of an RPRT line, when the reply is one
};

class DaemonLink {
  public:
    // Without a connector (the name did not resolve) the link stays down with UnknownHost.
    explicit DaemonLink(std::unique_ptr<platform::StreamConnector> connector);

    // Connects, sends and collects the reply; a finished reply is returned once. An RPRT
    // code other than 0 keeps the link and is reported in the status.
    std::optional<Reply> poll(long double nowMs);
    // True when the link is open and no command is in flight.
    bool ready() const { return phase_ == Phase::Ready; }
    // Sends one command (the text without its line end); only when ready().
    void send(const std::string& command, ReplyForm form, long double nowMs);
    // True once after every new connection, so the owner can ask what it needs first.
    bool takeNewConnection();

    LinkStatus status() const { return status_; }

  private:
    enum class Phase { Down, Connecting, Ready, Waiting };
    void close(LinkFault fault, long double nowMs);
    std::optional<Reply> collectReply(long double nowMs);

    std::unique_ptr<platform::StreamConnector> connector_;
    std::unique_ptr<platform::StreamLink> link_;
    Phase phase_ = Phase::Down;
    long double phaseStartMs_ = 0;
    bool reopenAtOnce_ = true;
    bool newConnection_ = false;
    ReplyForm form_ = ReplyForm::Report;
    std::string received_;
    std::size_t replyBytes_ = 0;  // of the reply being collected
    std::vector<std::string> lines_;
    LinkStatus status_;
};

}  // namespace rotor
