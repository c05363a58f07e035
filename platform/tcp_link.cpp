// TCP links on non-blocking sockets: the name is resolved on a thread of its own, a connect
// in progress is polled with zero timeout, the addresses of a name are tried in turn, reads
// are bounded, and sends never raise SIGPIPE.
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/stream_link.h"

namespace platform {

namespace {

// A copy of one getaddrinfo result, so that the list can be freed at once. sockaddr_storage has
// room for IPv4 and IPv6 alike.
struct Address {
    sockaddr_storage bytes{};
    socklen_t length = 0;
    int family = AF_INET;
};

// One resolution of a name, shared by the link and the thread that resolves it; a link that
// is dropped meanwhile leaves the thread to finish alone.
struct Resolution {
    // Guards the three fields below, which the resolving thread writes and the link reads.
    std::mutex mutex;
    bool done = false;
    bool found = false;
    std::vector<Address> addresses;
};

// Works on local data during getaddrinfo, which may block for long, and takes the lock only to
// publish. A failed lookup publishes an empty list with done set, so the link does not stay in
// Connecting.
void resolve(const std::string& host, int port, Resolution& r) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    // The service is already a port number, so no service name is looked up.
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(port);
    std::vector<Address> addresses;
    if (::getaddrinfo(host.c_str(), service.c_str(), &hints, &found) == 0) {
        for (const addrinfo* a = found; a; a = a->ai_next) {
            if (a->ai_addrlen > sizeof(sockaddr_storage)) continue;
            Address address;
            std::memcpy(&address.bytes, a->ai_addr, a->ai_addrlen);
            address.length = a->ai_addrlen;
            address.family = a->ai_family;
            addresses.push_back(address);
        }
        ::freeaddrinfo(found);
    }
    const std::lock_guard lock(r.mutex);
    r.found = !addresses.empty();
    r.addresses = std::move(addresses);
    r.done = true;
}

// Moves from Connecting to Open or Closed only when polled: status(), also called by receive(),
// takes the resolved addresses, checks the connect and sends queued bytes. While resolution_ is
// set there is no socket yet.
class TcpLink : public StreamLink {
  public:
    TcpLink(const std::string& host, int port) : resolution_(std::make_shared<Resolution>()) {
        status_ = Status::Connecting;
        try {
            // The thread holds copies of host and port and a share of the Resolution, nothing of
            // the link itself, so the link may be destroyed while the lookup runs.
            std::thread([host, port, r = resolution_] { resolve(host, port, *r); }).detach();
        } catch (const std::system_error&) {
            resolve(host, port, *resolution_);  // no thread to be had: resolved here, once
        }
    }
    ~TcpLink() override { closeSocket(); }
    TcpLink(const TcpLink&) = delete;
    TcpLink& operator=(const TcpLink&) = delete;

    // The order lets one call go all the way: take the addresses, start a connect, find it made
    // and send what was queued.
    Status status() override {
        if (resolution_) takeResolution();
        if (status_ == Status::Connecting && !resolution_) checkConnect();
        if (status_ == Status::Open) flush();
        return status_;
    }

    bool send(std::string_view bytes) override {
        if (status_ == Status::Closed) return false;
        // Bytes queued while Connecting wait here until status() finds the link open.
        pending_.append(bytes);
        if (status_ == Status::Open) flush();
        return status_ != Status::Closed;
    }

    std::string receive() override {
        std::string received;
        // Goes through status() so that a connect just completed can be read from in the same
        // call.
        if (status() != Status::Open) return received;
        received.resize(kReceiveLimitBytes);
        std::size_t length = 0;
        while (length < received.size()) {
            const ssize_t n =
                ::recv(fd_, received.data() + length, received.size() - length, MSG_DONTWAIT);
            if (n > 0) {
                length += std::size_t(n);
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) break;
            // Bytes read before the end are still returned below, although the status is Closed by
            // then.
            fail();  // end of stream or an error
            break;
        }
        received.resize(length);
        return received;
    }

    bool nameNotFound() const override { return nameNotFound_; }

  private:
    void takeResolution() {
        {
            const std::lock_guard lock(resolution_->mutex);
            if (!resolution_->done) return;
            addresses_ = std::move(resolution_->addresses);
            nameNotFound_ = !resolution_->found;
        }
        // Must follow the inner block: the lock has to be released before the reset, which may
        // destroy the mutex with the Resolution.
        resolution_.reset();
        startNextAddress();
    }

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
        // Closes the socket of the attempt that failed, if there is one. next_ only grows, so no
        // address is tried twice.
        closeSocket();
        while (next_ < addresses_.size()) {
            const Address& a = addresses_[next_++];
            fd_ = ::socket(a.family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
            if (fd_ < 0) continue;
            if (::connect(fd_, reinterpret_cast<const sockaddr*>(&a.bytes), a.length) == 0) {
                status_ = Status::Open;
                return;
            }
            // The usual answer of a non-blocking socket; checkConnect() finds out later how the
            // attempt ended.
            if (errno == EINPROGRESS) {
                status_ = Status::Connecting;
                return;
            }
            closeSocket();
        }
        status_ = Status::Closed;
    }

    void checkConnect() {
        // A socket becomes writable when its connect has ended, well or badly; SO_ERROR then tells
        // which. A failure moves on to the next address, and only the last one closes the link.
        pollfd p{fd_, POLLOUT, 0};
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
                // The socket may take a part only: if it accepts 4000 of 10000 bytes, the other
                // 6000 move to the front and are tried next.
                pending_.erase(0, std::size_t(n));
                continue;
            }
            if (n < 0 && errno == EINTR) continue;
            // The socket's buffer is full; the rest stays queued for the next status() or send().
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
            fail();
            return;
        }
    }

    std::shared_ptr<Resolution> resolution_;  // null once its result is taken
    bool nameNotFound_ = false;
    std::vector<Address> addresses_;
    std::size_t next_ = 0;
    int fd_ = -1;
    Status status_ = Status::Closed;
    // Sent only once the link is Open, and no other address is tried after that, so a failed
    // attempt loses none of it.
    std::string pending_;
};

class TcpConnector : public StreamConnector {
  public:
    TcpConnector(std::string host, int port) : host_(std::move(host)), port_(port) {}
    std::unique_ptr<StreamLink> connect() override {
        return std::make_unique<TcpLink>(host_, port_);
    }

  private:
    std::string host_;
    int port_;
};

}  // namespace

std::unique_ptr<StreamConnector> tcpConnector(const std::string& host, int port) {
    return std::make_unique<TcpConnector>(host, port);
}

}  // namespace platform
