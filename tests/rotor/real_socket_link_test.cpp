// The daemon links over real loopback sockets: a server that floods the link with endless
// reply lines is cut off as a bad reply within a poll or two, every poll returns at once,
// and a name that does not resolve is reported and tried again at the next reopen.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <string>
#include <thread>

#include "rotor/network_radio.h"
#include "rotor/network_rotator.h"
#include "rotor/rotor_drive.h"

namespace {

using rotor::LinkFault;

// Accepts every connection and writes "RPRT 0" lines into it as fast as it takes them.
class FloodingServer {
  public:
    FloodingServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof a;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &length);
        port_ = ntohs(a.sin_port);
        ::listen(listener_, 8);
        thread_ = std::thread([this] { serve(); });
    }
    ~FloodingServer() {
        stop_ = true;
        thread_.join();
        ::close(listener_);
    }
    int port() const { return port_; }
    int connections() const { return connections_; }

  private:
    void serve() {
        std::string lines;
        for (int i = 0; i < 4096; ++i) lines += "RPRT 0\n";
        while (!stop_) {
            pollfd p{listener_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const int client = ::accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            ++connections_;
            while (!stop_) {
                pollfd w{client, POLLOUT, 20};
                if (::poll(&w, 1, 20) <= 0) continue;
                if (::send(client, lines.data(), lines.size(), MSG_NOSIGNAL | MSG_DONTWAIT) < 0 &&
                    errno != EAGAIN)
                    break;  // the link closed its end
            }
            ::close(client);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_ = false;
    std::atomic<int> connections_ = 0;
    std::thread thread_;
};

long double steadyMs() {
    using namespace std::chrono;
    return duration<long double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Runs `work` and fails the whole run when it does not end in time: a poll that never
// returns would otherwise hang the suite.
template <class Work>
void withinSeconds(int seconds, Work work) {
    auto done = std::async(std::launch::async, work);
    if (done.wait_for(std::chrono::seconds(seconds)) == std::future_status::timeout) {
        std::fprintf(stderr, "a poll of the link did not return within %d s\n", seconds);
        std::_Exit(1);
    }
    done.get();
}

TEST(RealSocketLink, EveryReadFromAFloodingServerIsBounded) {
    FloodingServer server;
    auto connector = platform::tcpConnector("127.0.0.1", server.port());
    withinSeconds(10, [&] {
        auto link = connector->connect();
        const long double end = steadyMs() + 3000;
        while (link->status() == platform::StreamLink::Status::Connecting && steadyMs() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        ASSERT_EQ(link->status(), platform::StreamLink::Status::Open);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));  // the buffers fill
        for (int i = 0; i < 20; ++i)
            EXPECT_LE(link->receive().size(), platform::kReceiveLimitBytes);
    });
}

TEST(RealSocketLink, RotatorAndRadioBothShowABadReplyAndTheListGoesOn) {
    FloodingServer server;
    rotor::RotorDevices devices;
    devices.networkRotator = true;
    devices.rotctld = platform::tcpConnector("127.0.0.1", server.port());
    devices.networkRadio = true;
    devices.rigctld = platform::tcpConnector("127.0.0.1", server.port());
    rotor::RotorDrive drive(std::move(devices));
    files::RotorConfig config;
    withinSeconds(10, [&] {
        const long double start = steadyMs();
        drive.send(config, 100, 10, 0);
        drive.tuneRadio(145800000);
        // Both links connect, send their first command and meet the flood, all within the
        // connect limit; time stands still for the links so none is opened again.
        while (steadyMs() - start < 1500 &&
               !(drive.networkRotator()->status().fault == LinkFault::BadReply &&
                 drive.networkRadio()->status().fault == LinkFault::BadReply)) {
            drive.poll(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    EXPECT_EQ(drive.networkRotator()->status().fault, LinkFault::BadReply);
    EXPECT_EQ(drive.networkRadio()->status().fault, LinkFault::BadReply);
    EXPECT_EQ(drive.statusText(config, true), "Rotor: bad reply");
    EXPECT_EQ(server.connections(), 2) << "each link connected once and stayed closed";
}

TEST(RealSocketLink, ANameThatDoesNotResolveIsReportedAndTriedAgainAtTheReopen) {
    rotor::NetworkRotator rotator(platform::tcpConnector("nosuch.invalid", 4533));
    rotator.point({1, 1});
    withinSeconds(10, [&] {
        const long double start = steadyMs();
        while (rotator.status().fault != LinkFault::UnknownHost && steadyMs() - start < 2000) {
            rotator.poll(0);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(rotator.status().fault, LinkFault::UnknownHost);
        // The reopen resolves the name again: Connecting (no fault shown) until it fails.
        rotator.poll(rotor::kReopenDelayMs);
        EXPECT_EQ(rotator.status().fault, LinkFault::UnknownHost);
    });
}

}  // namespace
