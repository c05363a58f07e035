// TCP links on non-blocking sockets: a connect in progress is polled with zero timeout, the
// addresses of a name are tried in turn, and sends never raise SIGPIPE.
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/stream_link.h"

namespace platform {

namespace {

// Resolves a host name once into a list of addresses, then makes non-blocking connections to them.
// Each link works through its own copy of the list: it starts one connect, and the caller's
// polling through status() or receive() finds the outcome and moves on to the next address after a
// failure. Bytes sent before the connection stands wait in a queue, which later calls write out as
// the socket accepts them. Nothing progresses unless the caller keeps calling. Closed is final for
// a link; trying again takes a new one from the connector.
struct Address {
    sockaddr_storage bytes{};
    socklen_t length = 0;
    int family = AF_INET;
};

class TcpLink : public StreamLink {
  public:
    explicit TcpLink(const std::vector<Address>& addresses) : addresses_(addresses) {
        startNextAddress();
    }
    ~TcpLink() override { closeSocket(); }
    // The link owns its descriptor; a copy would close the same number a second time, perhaps
    // after it had been given to another file.
    TcpLink(const TcpLink&) = delete;
    TcpLink& operator=(const TcpLink&) = delete;

    Status status() override {
        // The connect is checked first so that bytes queued meanwhile go out in the very call that
        // finds the link open. flush() can itself close the link, so status_ is read last.
        if (status_ == Status::Connecting) checkConnect();
        if (status_ == Status::Open) flush();
        return status_;
    }

    bool send(std::string_view bytes) override {
        if (status_ == Status::Closed) return false;
        // Bytes are queued while connecting too, so true means accepted into the queue, not
        // delivered.
        pending_.append(bytes);
        if (status_ == Status::Open) flush();
        return status_ != Status::Closed;
    }

    std::string receive() override {
        std::string received;
        if (status() != Status::Open) return received;
        char chunk[4096];
        for (;;) {
            const ssize_t n = ::recv(fd_, chunk, sizeof chunk, MSG_DONTWAIT);
            if (n > 0) {
                received.append(chunk, std::size_t(n));
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
            // Bytes read before the end of the stream are still returned; the caller learns of the
            // end from the status.
            fail();  // end of stream or an error
            break;
        }
        return received;
    }

  private:
    void closeSocket() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }
    void fail() {
        closeSocket();
        status_ = Status::Closed;
    }

    // Starts a connect to the next address not tried yet; Closed when none is left.
    void startNextAddress() {
        closeSocket();
        while (next_ < addresses_.size()) {
            // The index moves on before the attempt, so an address that fails is not tried again
            // by this link.
            const Address& a = addresses_[next_++];
            fd_ = ::socket(a.family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (fd_ < 0) continue;
            if (::connect(fd_, reinterpret_cast<const sockaddr*>(&a.bytes), a.length) == 0) {
                status_ = Status::Open;
                return;
            }
            if (errno == EINPROGRESS) {
                status_ = Status::Connecting;
                return;
            }
            closeSocket();
        }
        status_ = Status::Closed;
    }

    void checkConnect() {
        pollfd p{fd_, POLLOUT, 0};
        // A socket turns writable when its connect ends, well or badly, so SO_ERROR below has to
        // tell which. No event means that the attempt is still running.
        if (::poll(&p, 1, 0) <= 0) return;
        int error = 0;
        socklen_t length = sizeof error;
        if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &length) != 0) error = errno;
        if (error == 0)
            status_ = Status::Open;
        else
            startNextAddress();
    }

    void flush() {
        while (!pending_.empty()) {
            const ssize_t n =
                ::send(fd_, pending_.data(), pending_.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n > 0) {
                // The socket may take only a part: of 10 queued bytes with 4 taken, the last 6
                // stay at the front for the next round.
                pending_.erase(0, std::size_t(n));
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            fail();
            return;
        }
    }

    std::vector<Address> addresses_;
    std::size_t next_ = 0;
    int fd_ = -1;
    Status status_ = Status::Closed;
    std::string pending_;
};

class TcpConnector : public StreamConnector {
  public:
    explicit TcpConnector(std::vector<Address> addresses) : addresses_(std::move(addresses)) {}
    std::unique_ptr<StreamLink> connect() override { return std::make_unique<TcpLink>(addresses_); }

  private:
    std::vector<Address> addresses_;
};

}  // namespace

std::unique_ptr<StreamConnector> tcpConnector(const std::string& host, int port,
                                              std::string& error) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    const int result = ::getaddrinfo(host.c_str(), service.c_str(), &hints, &found);
    if (result != 0) {
        error = ::gai_strerror(result);
        return nullptr;
    }
    std::vector<Address> addresses;
    for (const addrinfo* a = found; a; a = a->ai_next) {
        // An address that would not fit the fixed storage is passed over, as copying it would
        // overrun the buffer.
        if (a->ai_addrlen > sizeof(sockaddr_storage)) continue;
        Address address;
        std::memcpy(&address.bytes, a->ai_addr, a->ai_addrlen);
        address.length = a->ai_addrlen;
        address.family = a->ai_family;
        addresses.push_back(address);
    }
    ::freeaddrinfo(found);
    if (addresses.empty()) {
        error = "no address";
        return nullptr;
    }
    return std::make_unique<TcpConnector>(std::move(addresses));
}

}  // namespace platform
