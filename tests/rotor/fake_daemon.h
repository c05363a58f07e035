// A scripted peer for the daemon links: each connection's status, what the program sent and
// what the peer hands back, one chunk per poll.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/stream_link.h"

namespace testing_rotor {

struct FakePeer {
    platform::StreamLink::Status status = platform::StreamLink::Status::Open;
    std::string sent;
    std::deque<std::string> chunks;  // one chunk per receive(); "" is a poll with nothing
    bool endAfterChunks = false;     // the peer closes once the chunks are taken
};

class FakeLink : public platform::StreamLink {
  public:
    explicit FakeLink(std::shared_ptr<FakePeer> peer) : peer_(std::move(peer)) {}
    Status status() override { return peer_->status; }
    bool send(std::string_view bytes) override {
        if (peer_->status == Status::Closed) return false;
        peer_->sent.append(bytes);
        return true;
    }
    std::string receive() override {
        if (peer_->status != Status::Open) return "";
        if (peer_->chunks.empty()) {
            if (peer_->endAfterChunks) peer_->status = Status::Closed;
            return "";
        }
        std::string chunk = peer_->chunks.front();
        peer_->chunks.pop_front();
        return chunk;
    }

  private:
    std::shared_ptr<FakePeer> peer_;
};

// Every connect makes a new peer that starts in `startStatus`.
class FakeConnector : public platform::StreamConnector {
  public:
    explicit FakeConnector(std::vector<std::shared_ptr<FakePeer>>& peers,
                           platform::StreamLink::Status startStatus)
        : peers_(peers), startStatus_(startStatus) {}
    std::unique_ptr<platform::StreamLink> connect() override {
        auto peer = std::make_shared<FakePeer>();
        peer->status = startStatus_;
        peers_.push_back(peer);
        return std::make_unique<FakeLink>(peer);
    }

  private:
    std::vector<std::shared_ptr<FakePeer>>& peers_;
    platform::StreamLink::Status startStatus_;
};

// The dump of Hamlib's dummy rotator: a -180..450 degree azimuth range.
inline const char* kDummyDumpState =
    "1\n1\nmin_az=-180.000000\nmax_az=450.000000\nmin_el=0.000000\nmax_el=90.000000\n"
    "south_zero=0\nrot_type=AzEl\ndone\n";

}  // namespace testing_rotor
