// The rotator on the tracking list: Ctrl+R points it at once through the port, the update
// rule paces it on the real clock, and a drive that does not work says so on row 25.
#include <gtest/gtest.h>

#include <limits>
#include <span>
#include <string>
#include <vector>

#include "rotor/port_bytes.h"
#include "rotor/rotor_drive.h"
#include "rotor/rotor_follow.h"
#include "screens/tracking/tracking_list.h"
#include "tests/rotor/fake_daemon.h"
#include "tests/screens/tracking/tracking_fixture.h"

namespace {

using screens_test::TrackingTest;

// Runs the tracking loop pass by pass on the headless platform and checks what reaches the
// parallel port, which position the drive remembers and what the status text says. Tests that need
// a failing or networked drive install it first. followWithCtrlR() then starts the list and reads
// the key, and the next pass sends the first position. The retry delay is crossed by advancing the
// test clock, not by sleeping.
class RotorOnList : public TrackingTest {
  protected:
    RotorOnList() {
        noaa = add("NOAA 19");
        s.settings.rotorOn = true;
        // The base fixture's constructor runs first and turns the sound on, so it has to be
        // switched off here.
        s.settings.soundOn = false;
    }
    // Character 18 is Ctrl+R. The pass that reads it only switches following on and writes nothing
    // to the port, so a test that expects a position runs one more pass.
    void followWithCtrlR() {
        start();
        p.pushKey(18);
        pass();
    }
    // 31 cells from column 50 reach column 80, so expected texts are padded to 31 and leftovers of
    // a longer message would fail the comparison.
    std::string rotorRow() { return p.rowText(25, 50, 31); }
    int noaa = 0;
};

TEST_F(RotorOnList, CtrlRPointsAtOnceAndTheMovementRulePacesTheUpdates) {
    followWithCtrlR();
    pass();  // the pass after the key updates, whatever the mode
    const orbit::SatState sat = seen(noaa, now());
    const rotor::PortBytes bytes = rotor::portBytes(s.rotor, sat.azimuth, sat.elevation);
    ASSERT_EQ(p.portWrites().size(), 48u);
    std::vector<std::uint8_t> values;
    for (const auto& [lpt, value] : p.portWrites()) {
        EXPECT_EQ(lpt, 1);
        values.push_back(value);
    }
    EXPECT_EQ(values, rotor::portSequence(bytes));
    EXPECT_NEAR(double(s.rotor.lastAzimuthDeg), double(sat.azimuth), 1e-6);

    pass(3);  // under a second later: nothing has moved by 10 degrees
    EXPECT_EQ(p.portWrites().size(), 48u);
    // With both steps at 0, the small movement during the next second is enough for a second full
    // sequence: 48 + 48 = 96 writes.
    s.rotor.horizontalStepDeg = 0;  // any movement now counts
    s.rotor.verticalStepDeg = 0;
    p.advanceMs(1000);
    pass();
    EXPECT_EQ(p.portWrites().size(), 96u);
}

TEST_F(RotorOnList, ThePredictionClockDoesNotMoveTheRotator) {
    followWithCtrlR();
    s.run.predicting = true;
    // 0.3 day is 7.2 hours, far enough that pointing by simulated time would miss the azimuth
    // expected for the real clock.
    s.run.simulatedTime = now() + 0.3L;  // the satellite is elsewhere in simulated time
    pass();
    s.run.predicting = false;
    const orbit::SatState sat = seen(noaa, now());
    EXPECT_NEAR(double(s.rotor.lastAzimuthDeg), double(sat.azimuth), 1e-3);
}

TEST_F(RotorOnList, APortThatCannotBeOpenedShowsAStatusAndIsRetriedAfterFiveSeconds) {
    struct MissingPort : platform::ParallelPort {
        bool open(int, std::string& error) override {
            ++opens;
            error = "no device";
            return false;
        }
        int opens = 0;
    } port;
    const int& opens = port.opens;
    rotor::installRotorDrive(s.rotorDrive, rotor::platformPortDevices(port));
    followWithCtrlR();
    pass();
    EXPECT_EQ(opens, 1);
    EXPECT_EQ(rotorRow(), textui::padRight("Rotor: LPT1 not available", 31));
    // 1000 lies outside any real azimuth and stays in place until a position has been sent
    // successfully.
    EXPECT_EQ(s.rotor.lastAzimuthDeg, 1000);  // not sent
    for (int i = 0; i < 10; ++i) pass();      // 2 s: not tried again
    EXPECT_EQ(opens, 1);
    p.advanceMs(5000);
    pass();
    EXPECT_EQ(opens, 2);
}

TEST_F(RotorOnList, APortWhoseWriteFailsIsOpenedAgainAfterFiveSeconds) {
    struct FailingPort : platform::ParallelPort {
        bool open(int lpt, std::string&) override {
            opened.push_back(lpt);
            return true;
        }
        // The old count is compared: the first call sees 0 and fails, every later one succeeds.
        // The reopened port therefore works at once.
        bool writeData(int, std::span<const std::uint8_t>) override { return writes++ > 0; }
        std::vector<int> opened;
        int writes = 0;
    } port;
    rotor::installRotorDrive(s.rotorDrive, rotor::platformPortDevices(port));
    followWithCtrlR();
    pass();
    EXPECT_EQ(port.opened, std::vector<int>{1});
    EXPECT_EQ(rotorRow(), textui::padRight("Rotor: LPT1 not available", 31));
    EXPECT_EQ(s.rotor.lastAzimuthDeg, 1000);  // not sent
    p.advanceMs(5000);
    pass();
    EXPECT_EQ(port.opened, (std::vector<int>{1, 1})) << "the port is reached for again";
    // One failed and one successful call, so a whole position goes out in a single writeData call.
    EXPECT_EQ(port.writes, 2);
    EXPECT_NE(s.rotor.lastAzimuthDeg, 1000);
    EXPECT_EQ(rotor::rotorStatusText(rotor::rotorContext(s)), "");
}

TEST_F(RotorOnList, ANetworkRotatorThatIsNotThereSaysSoOnceAndTheListGoesOn) {
    std::vector<std::shared_ptr<testing_rotor::FakePeer>> peers;
    rotor::RotorDevices devices = rotor::platformPortDevices(p);
    devices.networkRotator = true;
    devices.rotctld =
        std::make_unique<testing_rotor::FakeConnector>(peers, platform::StreamLink::Status::Closed);
    rotor::installRotorDrive(s.rotorDrive, std::move(devices));
    followWithCtrlR();
    pass();
    EXPECT_EQ(rotorRow(), textui::padRight("Rotor: no connection", 31));
    // The devices were built from the working port p, yet with networkRotator set nothing falls
    // back to it.
    EXPECT_TRUE(p.portWrites().empty());
    s.settings.english = false;
    // Redrawing without another pass shows that the message is worded in the current language when
    // drawn, not stored when the connection failed.
    screens::drawStatusLine(s);
    EXPECT_EQ(rotorRow(), textui::padRight("Rotor: keine Verbindung", 31));
}

TEST_F(RotorOnList, APositionThatIsNotANumberSendsNothingAndKeepsTheLastOne) {
    followWithCtrlR();
    // Recognisable values, so that a rejected position overwriting either of them would show.
    s.rotor.lastAzimuthDeg = 12;
    s.rotor.lastElevationDeg = 34;
    rotor::RotorDrive& drive = rotor::rotorDrive(s.rotorDrive, s.devices.port);
    const long double nowMs = p.steadyMs();
    EXPECT_FALSE(rotor::pointRotor(s.rotor, drive, std::numeric_limits<long double>::quiet_NaN(),
                                   10, nowMs));
    EXPECT_FALSE(
        rotor::pointRotor(s.rotor, drive, 10, std::numeric_limits<long double>::infinity(), nowMs));
    EXPECT_TRUE(p.portWrites().empty());
    EXPECT_EQ(s.rotor.lastAzimuthDeg, 12);
    EXPECT_EQ(s.rotor.lastElevationDeg, 34);
    EXPECT_EQ(rotor::rotorStatusText(rotor::rotorContext(s)), "Rotor: bad position");
    // The same nowMs as in the rejected calls: a bad position starts no retry delay, and the next
    // finite one clears the message.
    EXPECT_TRUE(rotor::pointRotor(s.rotor, drive, 10, 10, nowMs));
    EXPECT_EQ(rotor::rotorStatusText(rotor::rotorContext(s)), "");
}

TEST_F(RotorOnList, TheSetupSwitchOffEndsFollowing) {
    followWithCtrlR();
    ASSERT_TRUE(s.run.rotorTracking);
    // Changing the setting must also clear the running state, or following would go on with the
    // rotator switched off.
    rotor::setRotorOn(s.settings, s.run, false);
    EXPECT_FALSE(s.run.rotorTracking);
    EXPECT_FALSE(s.settings.rotorOn);
}

}  // namespace
