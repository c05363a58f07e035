// A byte stream to a peer that never makes the program wait: connecting, sending and
// receiving return at once, and the caller polls.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace platform {

class StreamLink {
  public:
    enum class Status { Connecting, Open, Closed };
    virtual ~StreamLink() = default;
    // Looks, without waiting, whether the connection has been made or has gone.
    virtual Status status() = 0;
    // Queues the bytes and hands the peer what it takes now; false once the link is closed.
    virtual bool send(std::string_view bytes) = 0;
    // What has arrived, without waiting; "" when nothing has. After the end of the stream or
    // an error the status is Closed.
    virtual std::string receive() = 0;
};

// Opens links to one fixed peer.
class StreamConnector {
  public:
    virtual ~StreamConnector() = default;
    // Starts a new connection; never waits. The link may already be Closed.
    virtual std::unique_ptr<StreamLink> connect() = 0;
};

// A TCP peer. The host name is resolved here, once (this may wait for the name service);
// nothing, with `error` set, when it cannot be resolved. The name goes to the resolver only.
std::unique_ptr<StreamConnector> tcpConnector(const std::string& host, int port,
                                              std::string& error);

}  // namespace platform
