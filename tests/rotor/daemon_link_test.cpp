// The daemon links against a scripted peer on a virtual clock: connecting, time limits,
// replies split over polls, faults that close and re-open the link, and the range mapping.
#include <gtest/gtest.h>

#include "rotor/network_radio.h"
#include "rotor/network_rotator.h"
#include "tests/rotor/fake_daemon.h"

namespace {

using testing_rotor::FakeConnector;
using testing_rotor::FakePeer;
using Status = platform::StreamLink::Status;
using rotor::LinkFault;

// Each test moves the time itself through poll(ms), so intervals of seconds pass without sleeping.
// Every attempt to connect adds a FakePeer to peers: peers.size() counts the attempts, and a
// peer's sent holds what the link wrote to it.
class RotatorLink : public ::testing::Test {
  protected:
    // The status a connection starts with: Open can be written to in the first poll, while the
    // derived fixtures start with Closed or Connecting to test the way there.
    explicit RotatorLink(Status start = Status::Open)
        : rotator(std::make_unique<FakeConnector>(peers, start)) {}
    void poll(long double ms) {
        nowMs = ms;
        rotator.poll(ms);
    }
    // Connects and answers the range question as the dummy rotator does.
    void connectWithRange() {
        // The first poll opens the link and asks for the range, so the peer exists only from here
        // on. The answer queued below is read by the second poll. Clearing sent then leaves the
        // tests just the commands that follow.
        poll(0);
        ASSERT_EQ(peers.size(), 1u);
        EXPECT_EQ(peers[0]->sent, "\\dump_state\n");
        peers[0]->chunks.push_back(testing_rotor::kDummyDumpState);
        poll(10);
        peers[0]->sent.clear();
    }
    // The newest connection, which after a reconnect is no longer peers[0]. It needs an earlier
    // poll that has opened one, since back() of an empty vector is undefined.
    FakePeer& peer() { return *peers.back(); }

    // Declared before rotator because members are constructed in this order: the connector made
    // for rotator is given this vector and fills it.
    std::vector<std::shared_ptr<FakePeer>> peers;
    rotor::NetworkRotator rotator;
    long double nowMs = 0;
};

TEST_F(RotatorLink, ReadsTheRangeThenSendsTheTarget) {
    connectWithRange();
    ASSERT_TRUE(rotator.range());
    // The target is written by the next poll, not by this call, and with two decimals: 123.456
    // goes out as 123.46.
    rotator.point({123.456L, 45.5L});
    EXPECT_EQ(rotator.range()->minAzimuthDeg, -180);
    EXPECT_EQ(rotator.range()->maxAzimuthDeg, 450);
    poll(20);
    EXPECT_EQ(peer().sent, "P 123.46 45.50\n");
    peer().chunks.push_back("RPRT 0\n");
    poll(30);
    EXPECT_EQ(rotator.status().fault, LinkFault::None);
}

// The target 20 is never sent: 30 replaces it while the reply to the first command is outstanding.
// A rotator slower than the targets thus gets the newest one, not a queue of old ones.
TEST_F(RotatorLink, OneCommandInFlightAndTheLatestTargetReplacesAPendingOne) {
    connectWithRange();
    rotator.point({10, 10});
    poll(20);
    rotator.point({20, 10});
    rotator.point({30, 12});
    poll(30);
    EXPECT_EQ(peer().sent, "P 10.00 10.00\n");  // the reply has not come yet
    peer().chunks.push_back("RPRT 0\n");
    poll(40);
    EXPECT_EQ(peer().sent, "P 10.00 10.00\nP 30.00 12.00\n");
}

// The cuts fall inside a key (min_a|z), inside a number (540|.0) and inside the closing word
// (do|ne), so a line may be read only once its newline has come.
TEST_F(RotatorLink, RepliesSplitOverPollsAreJoined) {
    poll(0);
    for (const char* part :
         {"1\n1\nmin_a", "z=0.000000\nmax_az=540", ".0\nmin_el=0\nmax_el=180\n", "do", "ne\n"})
        peer().chunks.push_back(part);
    for (int i = 1; i <= 5; ++i) poll(i);
    ASSERT_TRUE(rotator.range());
    EXPECT_EQ(rotator.range()->maxAzimuthDeg, 540);
    EXPECT_EQ(rotator.range()->maxElevationDeg, 180);
    rotator.point({100, 100});
    poll(6);
    peer().chunks.push_back("RP");
    // The reply's line may also end in a carriage return and newline.
    peer().chunks.push_back("RT 0\r\n");
    poll(7);
    poll(8);
    EXPECT_EQ(rotator.status().fault, LinkFault::None);
    EXPECT_EQ(peer().sent, "\\dump_state\nP 100.00 100.00\n");
}

// A report with a code other than 0 is still a well-formed reply, so the link stays in step: the
// next target goes over the same connection, and the next RPRT 0 clears the fault.
TEST_F(RotatorLink, AnErrorReportKeepsTheLinkAndShowsTheCode) {
    connectWithRange();
    rotator.point({10, 10});
    poll(20);
    peer().chunks.push_back("RPRT -1\n");
    poll(30);
    EXPECT_EQ(rotator.status(), (rotor::LinkStatus{LinkFault::Error, -1}));
    rotator.point({30, 10});
    poll(40);
    EXPECT_EQ(peers.size(), 1u);
    EXPECT_EQ(peer().sent, "P 10.00 10.00\nP 30.00 10.00\n");
    peer().chunks.push_back("RPRT 0\n");
    poll(50);
    EXPECT_EQ(rotator.status().fault, LinkFault::None);
}

// The command goes out at 100, so 5100 is exactly 5 s and still allowed, and 5101 is too late. The
// wait before reopening counts from the fault: 5101 + 5000 = 10101. The new connection asks for
// the range again before it sends the target that was set while the old one was failing.
TEST_F(RotatorLink, NoReplyInFiveSecondsClosesAndReopensWithTheLatestTarget) {
    connectWithRange();
    rotator.point({10, 10});
    poll(100);
    poll(5100);
    EXPECT_EQ(rotator.status().fault, LinkFault::None);  // 5 s are allowed
    rotator.point({40, 20});
    poll(5101);
    EXPECT_EQ(rotator.status().fault, LinkFault::NoReply);
    poll(10000);
    EXPECT_EQ(peers.size(), 1u);  // 5 s before it is opened again
    poll(10101);
    ASSERT_EQ(peers.size(), 2u);
    peer().chunks.push_back(testing_rotor::kDummyDumpState);
    poll(10102);
    poll(10103);
    EXPECT_EQ(peer().sent, "\\dump_state\nP 40.00 20.00\n");
    EXPECT_EQ(rotator.status().fault, LinkFault::None);
}

TEST_F(RotatorLink, EndOfStreamOrGarbageClosesTheLink) {
    struct {
        const char* reply;
        bool end;
        LinkFault fault;
    } const cases[] = {
        {"", true, LinkFault::NoConnection},
        {"RPRT 0 and more\n", false, LinkFault::BadReply},
        {"45.0\n", false, LinkFault::BadReply},
        {"RPRT 0\nRPRT 0\n", false, LinkFault::BadReply},  // out of step
    };
    for (const auto& c : cases) {
        // Leaves peers to the fresh rotator of this case, so that the count of 2 below means one
        // opening and one reopening. The fixture's own rotator is not polled in this test and adds
        // none.
        peers.clear();
        rotor::NetworkRotator fresh(std::make_unique<FakeConnector>(peers, Status::Open));
        fresh.poll(0);
        peer().chunks.push_back(testing_rotor::kDummyDumpState);
        fresh.poll(1);
        fresh.point({10, 10});
        fresh.poll(2);
        if (*c.reply) peer().chunks.push_back(c.reply);
        peer().endAfterChunks = c.end;
        fresh.poll(3);
        fresh.poll(4);
        EXPECT_EQ(fresh.status().fault, c.fault) << c.reply;
        // 5 s after the later of the two polls above, so the reopening is due whichever of them
        // found the fault.
        fresh.poll(5004);
        EXPECT_EQ(peers.size(), 2u) << c.reply;
    }
}

// No target is set after the range is read, so this report answers no command. Taking it as good
// would pair later replies with the wrong commands.
TEST_F(RotatorLink, BytesWhileNothingIsAskedAreOutOfStep) {
    connectWithRange();
    peer().chunks.push_back("RPRT 0\n");
    poll(20);
    EXPECT_EQ(rotator.status().fault, LinkFault::BadReply);
}

class RefusingRotator : public RotatorLink {
  protected:
    RefusingRotator() : RotatorLink(Status::Closed) {}
};

// A refused attempt adds a peer too, which is how the retries are counted. Nothing is written to
// it, not even the range question, as it never opened.
TEST_F(RefusingRotator, ARefusedConnectIsRetriedEveryFiveSeconds) {
    rotator.point({10, 10});
    poll(0);
    EXPECT_EQ(rotator.status().fault, LinkFault::NoConnection);
    poll(4999);
    EXPECT_EQ(peers.size(), 1u);
    poll(5000);
    EXPECT_EQ(peers.size(), 2u);
    EXPECT_EQ(peers[1]->sent, "");
}

class SilentRotator : public RotatorLink {
  protected:
    SilentRotator() : RotatorLink(Status::Connecting) {}
};

// The limit for connecting is shorter than that for a reply: 2000 ms is allowed, 2001 is not. The
// next attempt follows at 2001 + 5000 = 7001, and the question is sent in the poll that first
// finds the connection open.
TEST_F(SilentRotator, AConnectThatNeverCompletesGivesUpAfterTwoSeconds) {
    poll(0);
    poll(2000);
    EXPECT_EQ(rotator.status().fault, LinkFault::None);
    poll(2001);
    EXPECT_EQ(rotator.status().fault, LinkFault::NoConnection);
    poll(7001);
    EXPECT_EQ(peers.size(), 2u);
    peers[1]->status = Status::Open;  // the daemon is back
    poll(7002);
    EXPECT_EQ(rotator.status().fault, LinkFault::None);
    EXPECT_EQ(peers[1]->sent, "\\dump_state\n");
}

// Counted from 500, the poll at 5400 is within the limit and the one at 5600 is 5.1 s later,
// beyond it. Counted from the sending at 1000, 5600 would be only 4.6 s and give no fault.
TEST_F(RotatorLink, AClockThatGoesBackDoesNotStallTheLink) {
    connectWithRange();
    rotator.point({10, 10});
    poll(1000);
    poll(500);   // a time change: the reply's interval starts again
    poll(5400);  // 4.9 s since then
    EXPECT_EQ(rotator.status().fault, LinkFault::None);
    poll(5600);
    EXPECT_EQ(rotator.status().fault, LinkFault::NoReply);
}

// Equivalents differ by 360 degrees. For 5 after 355 the wide range offers 5 and 365, and 365 is
// 10 degrees away instead of 350. With no equivalent inside, the result is an end of the range,
// compared as plain numbers: 359 gives 180, although it is one degree from 0 round the circle.
TEST(RotatorRange, AzimuthNearestTheLastCommandedInsideTheRange) {
    const rotor::RotatorRange wide{-180, 450, 0, 90};
    const rotor::RotatorRange plain{};
    const rotor::RotatorRange half{0, 180, 0, 90};
    struct {
        long double a;
        std::optional<long double> last;
        const rotor::RotatorRange& range;
        long double sent;
    } const cases[] = {
        {350, std::nullopt, wide, 350},  // a itself first
        {5, 355.0L, wide, 365},          // across north without unwinding
        {10, 365.0L, wide, 370},        {200, -170.0L, wide, -160},
        {350, 10.0L, wide, -10},        {5, 355.0L, plain, 5},  // a 0..360 rotator has to go round
        {270, std::nullopt, half, 180},                         // outside: the nearest end
        {359, 10.0L, half, 180},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rotor::azimuthInRange(c.a, c.last, c.range), c.sent) << double(c.a);
    // An elevation has no equivalent a turn away, so it is just limited to the ends of the range.
    EXPECT_EQ(rotor::elevationInRange(95, wide), 90);
    EXPECT_EQ(rotor::elevationInRange(-2, wide), 0);
}

TEST_F(RotatorLink, APassAcrossNorthKeepsTurningTheSameWay) {
    connectWithRange();
    std::string expected;
    long double ms = 100;
    for (const long double azimuthDeg : {340.0L, 355.0L, 8.0L, 20.0L}) {
        // The reply is given before the next target, or that target would wait and could be
        // replaced. From 355 the target 8 is 13 degrees away as 368 but 347 as 8.
        rotator.point({azimuthDeg, 30});
        poll(ms += 10);
        peer().chunks.push_back("RPRT 0\n");
        poll(ms += 10);
    }
    EXPECT_EQ(peer().sent, "P 340.00 30.00\nP 355.00 30.00\nP 368.00 30.00\nP 380.00 30.00\n");
}

// An SL-14 R/B pass from 356 degrees across north to 145 degrees on the dummy's -180..450
// rotator: nearest the last command it would start at 356 and swing from 443 back to 94 at
// 30 degrees elevation; planned for the whole pass it starts at -4 and turns one way.
TEST_F(RotatorLink, APlannedPassAcrossNorthStartsAtTheEquivalentThatFitsTheWholePass) {
    // Starting at 356, the azimuth 95 would need 455, beyond the end at 450. Starting at 356 - 360
    // = -4, the whole course up to 145 fits.
    connectWithRange();
    const long double minute = 1.0L / 1440, first = 18000;
    const long double azimuths[] = {356, 2, 25, 60, 84, 95, 130, 145};
    const long double elevations[] = {1, 12, 30, 38, 30, 28, 10, 0.5L};
    std::vector<rotor::CoursePoint> course;
    // The times are in days, a minute apart. point() below is given the same times, by which a
    // target is matched to the planned course.
    for (int i = 0; i < 8; ++i) course.push_back({first + i * minute, azimuths[i], elevations[i]});
    rotator.planPass(course);
    long double ms = 100;
    for (int i = 0; i < 8; ++i) {
        rotator.point({azimuths[i], elevations[i]}, first + i * minute);
        poll(ms += 10);
        peer().chunks.push_back("RPRT 0\n");
        poll(ms += 10);
    }
    EXPECT_EQ(peer().sent,
              "P -4.00 1.00\nP 2.00 12.00\nP 25.00 30.00\nP 60.00 38.00\nP 84.00 30.00\n"
              "P 95.00 28.00\nP 130.00 10.00\nP 145.00 0.50\n");
    // After the pass the nearest equivalent again.
    rotator.point({350, 0}, first + 9 * minute);
    // Two minutes after the course's last point the plan no longer counts: from 145, -10 is 155
    // degrees away and 350 is 205.
    poll(ms += 10);
    EXPECT_EQ(rotator.lastCommandedDeg(), -10);
}

// The plain rotator is 0..360 in azimuth and 0..90 in elevation. It stands in for limits that are
// absent, for a minimum above its maximum, and for a value that is not a number.
TEST(RangeFromDumpState, MissingOrContradictoryLimitsGiveThePlainRotator) {
    EXPECT_EQ(rotor::rangeFromDumpState({"0", "done"}).maxAzimuthDeg, 360);
    EXPECT_EQ(rotor::rangeFromDumpState({"min_az=400", "max_az=100"}).minAzimuthDeg, 0);
    EXPECT_EQ(rotor::rangeFromDumpState({"max_el=x"}).maxElevationDeg, 90);
}

// The first frequency goes out at 0, so the change made at 10 is held back at 500 and sent at
// 1000. At 3000 the second has long passed, so it is the unchanged value that keeps the radio
// quiet.
TEST(RadioLink, TunesAtMostOnceASecondAndOnlyOnAChange) {
    std::vector<std::shared_ptr<FakePeer>> peers;
    rotor::NetworkRadio radio(std::make_unique<FakeConnector>(peers, Status::Open));
    auto answer = [&] { peers.back()->chunks.push_back("RPRT 0\n"); };
    radio.tune(145800123);
    radio.poll(0);
    EXPECT_EQ(peers.back()->sent, "F 145800123\n");
    answer();
    radio.poll(10);
    radio.tune(145800100);
    radio.poll(500);
    EXPECT_EQ(peers.back()->sent, "F 145800123\n");  // not within the second
    radio.poll(1000);
    EXPECT_EQ(peers.back()->sent, "F 145800123\nF 145800100\n");
    answer();
    radio.poll(1010);
    radio.poll(3000);  // unchanged: nothing sent
    radio.tune(0);
    radio.tune(-5);
    radio.poll(4000);  // 0 Hz and below are never sent
    EXPECT_EQ(peers.back()->sent, "F 145800123\nF 145800100\n");
    EXPECT_EQ(radio.lastSentHz(), 145800100);
}

TEST(RadioLink, APairTunesTheMainAndTheSubVfoAndEndsOnTheMain) {
    std::vector<std::shared_ptr<FakePeer>> peers;
    rotor::NetworkRadio radio(std::make_unique<FakeConnector>(peers, Status::Open));
    radio.tunePair(436802285, 145847568);
    long double ms = 0;
    // One command per poll, each after the reply to the one before: five polls send the five
    // commands and the sixth takes the last reply. They follow 10 ms apart, so the limit of one
    // tuning a second does not separate the commands of a pair.
    for (int i = 0; i < 6; ++i) {
        radio.poll(ms += 10);
        peers.back()->chunks.push_back("RPRT 0\n");
    }
    EXPECT_EQ(peers.back()->sent, "V Main\nF 436802285\nV Sub\nF 145847568\nV Main\n");
    EXPECT_TRUE(radio.idle());
    radio.tunePair(436802285, 145847568);
    radio.poll(ms += 2000);  // unchanged: nothing sent
    radio.tunePair(436802000, 145847568);
    radio.poll(ms += 10);
    EXPECT_EQ(peers.back()->sent.substr(peers.back()->sent.size() - 7), "V Main\n");
    EXPECT_FALSE(radio.idle());
}

// AO-7's mode B: down 145.925-145.975, up 432.125-432.175, inverting. At a standstill
// (factor 1) the centres; when the operator turns the main VFO to 145.940 the uplink goes
// to 432.175 - (145.940 - 145.925) = 432.160.
TEST(RadioLink, ALinearTransponderFollowsTheOperatorsTuningOnTheInvertingLine) {
    std::vector<std::shared_ptr<FakePeer>> peers;
    rotor::NetworkRadio radio(std::make_unique<FakeConnector>(peers, Status::Open));
    // The downlink band comes before the uplink band, both in MHz, while the commands carry whole
    // Hz.
    const files::Transponder ao7{7530, {145.925L, 145.975L}, {432.125L, 432.175L}, true};
    radio.followTransponder(ao7, 1);
    long double ms = 0;
    // One round of the radio: mainVfo is what the daemon reports as the main VFO's frequency.
    // Returns just the commands of this round, because sent is emptied first; before the first
    // round there is no peer to empty.
    const auto cycle = [&](const std::string& mainVfo) {
        if (!peers.empty()) peers.back()->sent.clear();
        radio.poll(ms += 1000);  // connects at first, and reads the main VFO
        peers.back()->chunks.push_back(mainVfo + "\n");
        radio.poll(ms += 10);
        // Each command of the pair answered in turn.
        for (std::size_t sent = 0; sent < 4 && !radio.idle(); ++sent) {
            // Four replies at most: to F, V Sub, F and V Main. When the reading changes nothing
            // the radio is idle already and no reply is queued, which would be out of step.
            peers.back()->chunks.push_back("RPRT 0\n");
            radio.poll(ms += 10);
        }
        return peers.back()->sent;
    };
    EXPECT_EQ(cycle("145000000"), "f\nF 145950000\nV Sub\nF 432150000\nV Main\n");
    EXPECT_EQ(cycle("145950000"), "f\n") << "unchanged: only read";
    EXPECT_EQ(cycle("145940000"), "f\nF 145940000\nV Sub\nF 432160000\nV Main\n");
    EXPECT_EQ(cycle("146100000"), "f\nF 145975000\nV Sub\nF 432125000\nV Main\n")
        << "kept inside the passband";
    // Moving away: the same downlink is followed, shifted.
    radio.followTransponder(ao7, 1 - 5 / 299792.458L);
    // Moving away at 5 km/s lowers the downlink by about 2435 Hz and raises the uplink sent by
    // about 7207 Hz, so that it arrives at 432.125 MHz. The main VFO still reads what was last
    // sent, so this is not taken for the operator's tuning.
    EXPECT_EQ(cycle("145975000"), "f\nF 145972565\nV Sub\nF 432132207\nV Main\n");
}

// tune() is not called again: the link itself must send the frequency anew, as the rule of sending
// only changes would otherwise leave the new connection untuned.
TEST(RadioLink, AfterAReconnectTheFrequencyIsSentAgain) {
    std::vector<std::shared_ptr<FakePeer>> peers;
    rotor::NetworkRadio radio(std::make_unique<FakeConnector>(peers, Status::Open));
    radio.tune(435000000);
    radio.poll(0);
    peers.back()->endAfterChunks = true;
    radio.poll(10);
    EXPECT_EQ(radio.status().fault, rotor::LinkFault::NoConnection);
    radio.poll(5010);
    ASSERT_EQ(peers.size(), 2u);
    EXPECT_EQ(peers.back()->sent, "F 435000000\n");
}

// A null connector stands for a host that was not found. Targets are still accepted, and the fault
// stays the same long after the 5 s at which other faults lead to a new attempt.
TEST(UnknownHost, TheLinkStaysDownAndSaysWhy) {
    rotor::NetworkRotator rotator(nullptr);
    rotator.point({1, 1});
    rotator.poll(0);
    rotator.poll(100000);
    EXPECT_EQ(rotator.status().fault, LinkFault::UnknownHost);
}

}  // namespace
