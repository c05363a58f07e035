// The daemon links against Hamlib's real daemons with their dummy devices (rotctld -m 1,
// rigctld -m 1), each started on a free loopback port and stopped by its own pid. Skipped
// when Hamlib's programs are not installed.
//
// Hamlib 4.5's daemons close a leaving client's descriptor three times; a client accepted
// between those closes gets the same descriptor number and is cut off before its first
// command is read. So nothing here connects to a daemon just before the link under test
// connects: readiness is seen in the kernel's table of listening sockets, and read-back
// clients only talk to a daemon once the link under test has been served.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "rotor/network_radio.h"
#include "rotor/network_rotator.h"
#include "rotor/rotor_context.h"
#include "rotor/rotor_drive.h"
#include "rotor/rotor_follow.h"

namespace {

constexpr const char* kRotctld = "/usr/bin/rotctld";
constexpr const char* kRigctld = "/usr/bin/rigctld";

long double steadyMs() {
    using namespace std::chrono;
    return duration<long double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

int freeLoopbackPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof a;
    ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &length);
    ::close(fd);
    return ntohs(a.sin_port);
}

// A blocking client for reading back what the daemon holds.
std::string ask(int port, const std::string& command) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(std::uint16_t(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string reply;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
        timeval limit{2, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        const std::string line = command + "\n";
        ::send(fd, line.data(), line.size(), MSG_NOSIGNAL);
        ::shutdown(fd, SHUT_WR);
        char chunk[512];
        for (ssize_t n; (n = ::recv(fd, chunk, sizeof chunk, 0)) > 0;) reply.append(chunk, n);
    }
    ::close(fd);
    return reply;
}

// The inodes of the sockets listening on `port`, from /proc/net/tcp and /proc/net/tcp6.
std::set<std::string> listeningInodes(int port) {
    constexpr const char* kListenState = "0A";
    std::set<std::string> inodes;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream in(table);
        std::string line;
        std::getline(in, line);  // the column titles
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
            fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >>
                timeout >> inode;
            const auto colon = local.rfind(':');
            if (colon == std::string::npos || state != kListenState) continue;
            if (std::stoi(local.substr(colon + 1), nullptr, 16) == port) inodes.insert(inode);
        }
    }
    return inodes;
}

// True when process `pid` holds a socket listening on `port`.
bool isListening(pid_t pid, int port) {
    const auto inodes = listeningInodes(port);
    if (inodes.empty()) return false;
    std::error_code error;
    const std::filesystem::path fds = "/proc/" + std::to_string(pid) + "/fd";
    // A process that is gone meanwhile ends the walk without an exception.
    for (std::filesystem::directory_iterator fd(fds, error), end; !error && fd != end;
         fd.increment(error)) {
        const std::string target = std::filesystem::read_symlink(fd->path(), error).string();
        for (const std::string& inode : inodes)
            if (target == "socket:[" + inode + "]") return true;
        error.clear();
    }
    return false;
}

// One daemon process, stopped by its pid when the object goes.
class Daemon {
  public:
    Daemon(const char* program, int port) : port_(port) {
        pid_ = ::fork();
        if (pid_ == 0) {
            std::freopen("/dev/null", "w", stdout);
            std::freopen("/dev/null", "w", stderr);
            const std::string portText = std::to_string(port);
            ::execl(program, program, "-m", "1", "-T", "127.0.0.1", "-t", portText.c_str(),
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        // Ready once it listens; connections made from then on wait in its backlog.
        constexpr long double kStartLimitMs = 10000;
        const long double endMs = steadyMs() + kStartLimitMs;
        while (!(ready_ = isListening(pid_, port_)) && steadyMs() < endMs)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    bool ready() const { return ready_; }
    ~Daemon() { stop(); }
    void stop() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGTERM);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

  private:
    int port_;
    pid_t pid_ = -1;
    bool ready_ = false;
};

// The links' clock: the real steady clock, moved on at once where a test skips a timer's
// wait instead of sleeping through it.
class ScriptedClock {
  public:
    long double nowMs() const { return steadyMs() + skippedMs_; }
    void skip(long double ms) { skippedMs_ += ms; }

  private:
    long double skippedMs_ = 0;
};

// Polls until `done` or until `limitMs` have passed on the link's clock.
template <class Link, class Done>
bool pollUntil(Link& link, const ScriptedClock& clock, Done done, long double limitMs) {
    const long double end = clock.nowMs() + limitMs;
    while (clock.nowMs() < end) {
        link.poll(clock.nowMs());
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

std::unique_ptr<platform::StreamConnector> connectorTo(int port) {
    return platform::tcpConnector("127.0.0.1", port);
}

TEST(HamlibDaemons, RotctldTakesTheTargetAndTheLinkComesBackAfterARestart) {
    if (::access(kRotctld, X_OK) != 0)
        GTEST_SKIP() << kRotctld << " not installed (Debian package libhamlib-utils)";
    const int port = freeLoopbackPort();
    auto daemon = std::make_unique<Daemon>(kRotctld, port);
    ASSERT_TRUE(daemon->ready());
    ScriptedClock clock;
    rotor::NetworkRotator rotator(connectorTo(port));
    rotator.point({8.5L, 4.25L});
    ASSERT_TRUE(pollUntil(
        rotator, clock, [&] { return rotator.lastCommandedDeg().has_value(); }, 3000));
    ASSERT_TRUE(rotator.range());
    EXPECT_EQ(rotator.range()->minAzimuthDeg, -180);  // the dummy's range
    EXPECT_EQ(rotator.range()->maxAzimuthDeg, 450);
    // The dummy turns at a few degrees a second.
    std::string position;
    for (int i = 0; i < 100 && position != "8.50\n4.25\n"; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        rotator.poll(clock.nowMs());
        position = ask(port, "p");
    }
    EXPECT_EQ(position, "8.50\n4.25\n");
    EXPECT_EQ(rotator.status().fault, rotor::LinkFault::None);

    daemon->stop();
    rotator.point({9, 5});
    EXPECT_TRUE(pollUntil(
        rotator, clock, [&] { return rotator.status().fault == rotor::LinkFault::NoConnection; },
        3000));
    daemon = std::make_unique<Daemon>(kRotctld, port);
    ASSERT_TRUE(daemon->ready());
    // Not opened again before 5 s after the fault; then the range is asked again and the
    // latest target sent.
    EXPECT_FALSE(pollUntil(
        rotator, clock, [&] { return rotator.status().fault == rotor::LinkFault::None; }, 300));
    clock.skip(rotor::kReopenDelayMs);
    ASSERT_TRUE(pollUntil(
        rotator, clock,
        [&] {
            return rotator.status().fault == rotor::LinkFault::None && rotator.range() &&
                   rotator.lastCommandedDeg() == 9;
        },
        3000));
    EXPECT_TRUE(pollUntil(
        rotator, clock, [&] { return (position = ask(port, "p")) == "9.00\n5.00\n"; }, 10000));
    EXPECT_EQ(position, "9.00\n5.00\n");
    EXPECT_EQ(rotator.status().fault, rotor::LinkFault::None);
}

// The program's drive following a satellite on the clock readings the test gives: the wall
// clock's day stands still unless the test moves it; the steady clock times the links.
class FollowingProgram {
  public:
    explicit FollowingProgram(int port) {
        settings.rotorOn = true;
        run.rotorTracking = true;
        run.rotorSatellite = 1;
        rotor::RotorDevices devices;
        devices.networkRotator = true;
        devices.rotctld = connectorTo(port);
        rotor::installRotorDrive(owner, std::move(devices));
    }
    rotor::RotorContext context() { return {config, *owner, settings, run, 1, locate}; }
    // True when the rotator was pointed.
    bool pass() {
        const rotor::ClockReadings now{day, clock.nowMs()};
        rotor::serveRotorDrive(context(), now);
        return rotor::followRotor(context(), now).has_value();
    }
    const rotor::NetworkRotator& rotator() const { return *owner->networkRotator(); }

    static constexpr long double kStartDay = 17900.25L;
    long double day = kStartDay;
    rotor::SatelliteLocator locate = [](long double) {
        orbit::SatState seen;
        seen.azimuth = 30;
        seen.elevation = 20;
        return seen;
    };
    ScriptedClock clock;
    files::RotorConfig config;
    files::Settings settings;
    state::RunState run;
    state::RotorDriveOwner owner;
};

// Passes until `done` or until `limitMs` have passed on the steady clock.
template <class Done>
bool passUntil(FollowingProgram& program, Done done, long double limitMs) {
    const long double end = program.clock.nowMs() + limitMs;
    while (program.clock.nowMs() < end) {
        program.pass();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

TEST(HamlibDaemons, WithTheWallClockFrozenARestartedRotctldIsDrivenAgainWithinTenSeconds) {
    if (::access(kRotctld, X_OK) != 0)
        GTEST_SKIP() << kRotctld << " not installed (Debian package libhamlib-utils)";
    const int port = freeLoopbackPort();
    auto daemon = std::make_unique<Daemon>(kRotctld, port);
    ASSERT_TRUE(daemon->ready());
    FollowingProgram program(port);
    const rotor::NetworkRotator& rotator = program.rotator();
    ASSERT_TRUE(passUntil(
        program, [&] { return rotator.lastCommandedDeg() == 30; }, 3000));
    daemon->stop();
    ASSERT_TRUE(passUntil(
        program, [&] { return rotator.status().fault == rotor::LinkFault::NoConnection; }, 3000));
    daemon = std::make_unique<Daemon>(kRotctld, port);
    ASSERT_TRUE(daemon->ready());
    const long double restartMs = program.clock.nowMs();
    program.clock.skip(rotor::kReopenDelayMs);  // the reopen pause, on the steady clock only
    // The new dummy starts at 0/0 and turns towards the target it was sent; it is asked only
    // once the link has read the range and sent the target again.
    std::string position;
    EXPECT_TRUE(passUntil(
        program,
        [&] {
            if (rotator.status().fault != rotor::LinkFault::None || !rotator.range()) return false;
            position = ask(port, "p");
            return !position.empty() && position != "0.00\n0.00\n";
        },
        restartMs + 10000 - program.clock.nowMs()))
        << position;
    EXPECT_LE(program.clock.nowMs() - restartMs, 10000);
    EXPECT_EQ(program.config.lastUpdateTime, FollowingProgram::kStartDay);
}

// A pass from 356 degrees across north to 145 degrees, 12 minutes long, 40 degrees high,
// followed on the movement rule with 5 degree steps.
TEST(HamlibDaemons, ANorthCrossingPassIsFollowedWithoutASwing) {
    if (::access(kRotctld, X_OK) != 0)
        GTEST_SKIP() << kRotctld << " not installed (Debian package libhamlib-utils)";
    const int port = freeLoopbackPort();
    Daemon daemon(kRotctld, port);
    ASSERT_TRUE(daemon.ready());
    FollowingProgram program(port);
    constexpr long double kMinute = 1.0L / 1440, kPassMinutes = 12, kPi = 3.14159265358979L;
    const long double aos = FollowingProgram::kStartDay + 2 * kMinute;
    program.config.horizontalStepDeg = 5;
    program.config.verticalStepDeg = 5;
    program.locate = [aos](long double day) {
        const long double f = (day - aos) / (kPassMinutes * kMinute);  // 0 at AOS, 1 at LOS
        orbit::SatState seen;
        seen.azimuth = std::fmod(356 + 149 * std::clamp<long double>(f, -0.2L, 1.2L) + 360, 360);
        seen.elevation = 40 * std::sin(kPi * f);
        return seen;
    };
    std::vector<std::pair<long double, long double>> commanded;  // azimuth, elevation
    for (; program.day < aos + (kPassMinutes + 1) * kMinute; program.day += 5.0L / 86400) {
        if (!program.pass()) continue;
        const long double elevation = program.locate(program.day).elevation;
        // Each position is sent and answered before the next is taken.
        ASSERT_TRUE(passUntil(
            program, [&] { return program.rotator().idle(); }, 3000));
        ASSERT_TRUE(program.rotator().lastCommandedDeg());
        commanded.push_back({*program.rotator().lastCommandedDeg(), elevation});
    }
    ASSERT_GT(commanded.size(), 20u);
    for (std::size_t i = 1; i < commanded.size(); ++i) {
        if (commanded[i].second > 5 && commanded[i - 1].second > 5) {
            EXPECT_LT(std::fabs(commanded[i].first - commanded[i - 1].first), 20)
                << double(commanded[i - 1].first) << " to " << double(commanded[i].first);
        }
    }
    EXPECT_EQ(program.rotator().status().fault, rotor::LinkFault::None) << "every command taken";
    const auto risen = std::find_if(commanded.begin(), commanded.end(),
                                    [](const auto& c) { return c.second >= 0; });
    ASSERT_NE(risen, commanded.end());
    EXPECT_LT(risen->first, 0) << "from AOS below north, near -4 rather than 356";
    EXPECT_GT(commanded.back().first, 140);
}

// SO-50's FM repeater (down 436.795 MHz, up 145.850 MHz) followed at three instants with
// range rates of -5, 0 and +6.5 km/s. By hand, f (1 - v/c) and f / (1 - v/c) with
// c = 299792.458 km/s: -5 km/s gives 436795000 * (1 + 1.66782e-5) = 436802285 Hz down and
// 145850000 / 1.0000166782 = 145847568 Hz up; +6.5 km/s gives 436785530 Hz and 145853162 Hz.
TEST(HamlibDaemons, BothVfosOfRigctldCarryTheDopplerShiftedTransponderPair) {
    if (::access(kRigctld, X_OK) != 0)
        GTEST_SKIP() << kRigctld << " not installed (Debian package libhamlib-utils)";
    const int port = freeLoopbackPort();
    Daemon daemon(kRigctld, port);
    ASSERT_TRUE(daemon.ready());
    files::RotorConfig config;
    config.rigDoppler = files::kRigDopplerTransponder;
    files::Settings settings;
    settings.rotorOn = true;
    state::RunState run;
    run.rotorTracking = true;
    run.rotorSatellite = 1;
    state::RotorDriveOwner owner;
    rotor::RotorDevices devices;
    devices.networkRadio = true;
    devices.rigctld = connectorTo(port);
    rotor::installRotorDrive(owner, std::move(devices));
    const files::Transponder so50{27607, {436.795L, 436.795L}, {145.850L, 145.850L}, false};
    long double rateKmS = 0;
    const long double day = 17900.5L;
    const rotor::RotorContext c{config,
                                *owner,
                                settings,
                                run,
                                1,
                                [&](long double t) {
                                    orbit::SatState seen;
                                    seen.elevation = 30;
                                    seen.range = 2000 + rateKmS * (t - day) * 86400;
                                    return seen;
                                },
                                &so50};
    ScriptedClock clock;
    const rotor::NetworkRadio& radio = *owner->networkRadio();
    struct Instant {
        long double rateKmS;
        const char* vfos;  // main, then sub
    } const instants[] = {
        {-5, "436802285\n145847568\n"},
        {0, "436795000\n145850000\n"},
        {6.5L, "436785530\n145853162\n"},
    };
    for (const Instant& instant : instants) {
        rateKmS = instant.rateKmS;
        clock.skip(rotor::kRadioTuningPeriodMs);
        const long double end = clock.nowMs() + 3000;
        std::string vfos;
        while (clock.nowMs() < end && vfos != instant.vfos) {
            rotor::serveRotorDrive(c, {day, clock.nowMs()});
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // Read back once the link has sent the whole pair.
            if (radio.lastSentHz() && radio.idle()) {
                const std::string main = ask(port, "f");
                const std::string sub = ask(port, "V Sub\nf\nV Main");
                vfos =
                    main + sub.substr(sub.find('\n') + 1, sub.rfind("RPRT") - sub.find('\n') - 1);
            }
        }
        EXPECT_EQ(vfos, instant.vfos) << double(instant.rateKmS) << " km/s";
    }
    EXPECT_EQ(radio.status().fault, rotor::LinkFault::None);
}

// AO-7's linear transponder (down 145.925-145.975, up 432.125-432.175, inverting) at a
// standstill: the centres first; the operator turns the main VFO to 145.940 MHz and the sub
// VFO follows to 432.175 - 0.015 = 432.160 MHz.
TEST(HamlibDaemons, TheSubVfoFollowsTheOperatorOnALinearTransponder) {
    if (::access(kRigctld, X_OK) != 0)
        GTEST_SKIP() << kRigctld << " not installed (Debian package libhamlib-utils)";
    const int port = freeLoopbackPort();
    Daemon daemon(kRigctld, port);
    ASSERT_TRUE(daemon.ready());
    rotor::RotorDevices devices;
    devices.networkRadio = true;
    devices.rigctld = connectorTo(port);
    rotor::RotorDrive drive(std::move(devices));
    const files::Transponder ao7{7530, {145.925L, 145.975L}, {432.125L, 432.175L}, true};
    ScriptedClock clock;
    const rotor::NetworkRadio& radio = *drive.networkRadio();
    const auto vfosAfterACycle = [&] {
        clock.skip(rotor::kRadioTuningPeriodMs);
        drive.followTransponder(ao7, 1);
        drive.poll(clock.nowMs());
        for (int i = 0; i < 150 && !radio.idle(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            drive.poll(clock.nowMs());
        }
        // Both VFOs in one read-back client (a second one right behind the first may be cut off
        // by the daemon): "main", RPRT, "sub", RPRT.
        std::string reply;
        for (int i = 0; i < 10 && reply.empty(); ++i) {
            reply = ask(port, "f\nV Sub\nf\nV Main");
            if (reply.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        std::istringstream lines(reply);
        std::string main, report, sub;
        std::getline(lines, main);
        std::getline(lines, report);
        std::getline(lines, sub);
        return main + "\n" + sub + "\n";
    };
    EXPECT_EQ(vfosAfterACycle(), "145950000\n432150000\n");
    // The operator's turn of the dial (asked again when the daemon cut the client off).
    for (int i = 0; i < 10 && ask(port, "F 145940000").empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(vfosAfterACycle(), "145940000\n432160000\n");
    EXPECT_EQ(radio.status().fault, rotor::LinkFault::None);
}

TEST(HamlibDaemons, RigctldIsTunedToTheFrequency) {
    if (::access(kRigctld, X_OK) != 0)
        GTEST_SKIP() << kRigctld << " not installed (Debian package libhamlib-utils)";
    const int port = freeLoopbackPort();
    Daemon daemon(kRigctld, port);
    ASSERT_TRUE(daemon.ready());
    ScriptedClock clock;
    rotor::NetworkRadio radio(connectorTo(port));
    radio.tune(145812345);
    ASSERT_TRUE(pollUntil(
        radio, clock, [&] { return radio.lastSentHz() == 145812345; }, 3000));
    // The radio's connection is in the daemon's queue ahead of every read-back client.
    std::string frequency;
    EXPECT_TRUE(pollUntil(
        radio, clock, [&] { return (frequency = ask(port, "f")) == "145812345\n"; }, 3000));
    EXPECT_EQ(frequency, "145812345\n");
    EXPECT_EQ(radio.status().fault, rotor::LinkFault::None);
}

}  // namespace
