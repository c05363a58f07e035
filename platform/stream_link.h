// A byte stream to a peer that never makes the program wait: connecting, sending and
// receiving return at once, and the caller polls.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// receive() hands back at most this many bytes a call, so a peer that never pauses cannot
// hold the caller or fill its memory.
inline constexpr std::size_t kReceiveLimitBytes = 8192;

class StreamLink {
  public:
    enum class Status { Connecting, Open, Closed };
    virtual ~StreamLink() = default;
    // Looks, without waiting, whether the connection has been made or has gone.
    virtual Status status() = 0;
    // Queues the bytes and hands the peer what it takes now; false once the link is closed.
    virtual bool send(std::string_view bytes) = 0;
    // What has arrived, without waiting, at most kReceiveLimitBytes; "" when nothing has.
    // After the end of the stream or an error the status is Closed.
    virtual std::string receive() = 0;
    // True when the link is Closed because its peer's name did not resolve.
    virtual bool nameNotFound() const { return false; }
};

// Opens links to one fixed peer.
class StreamConnector {
  public:
    virtual ~StreamConnector() = default;
    // Starts a new connection; never waits. The link may already be Closed.
    virtual std::unique_ptr<StreamLink> connect() = 0;
};

// A TCP peer. Every connect resolves the host name again, off the caller's thread, so a name
// that resolves only later (a network not up yet) is reached then; the link is Connecting
// meanwhile. The name goes to the resolver only.
std::unique_ptr<StreamConnector> tcpConnector(const std::string& host, int port);

}  // namespace platform
