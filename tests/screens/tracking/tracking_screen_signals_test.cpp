// The rise and set signals of the tracking list, recorded as tones on the headless backend.
#include <gtest/gtest.h>

#include <vector>

#include "textui/pass_text.h"
#include "tracking_fixture.h"

namespace {

using screens_test::TrackingTest;

constexpr long double kSecond = 1.0L / 86400;

struct Tone {
    int frequencyHz;
    long double onMs, silenceAfterMs;
    friend bool operator==(const Tone&, const Tone&) = default;
};

// The tones recorded from the given index on, as lengths and the silences between them.
std::vector<Tone> tonesFrom(const std::vector<platform::ToneEvent>& events, std::size_t first) {
    std::vector<Tone> tones;
    for (std::size_t i = first; i + 1 < events.size(); i += 2) {
        const long double next = i + 2 < events.size() ? events[i + 2].atMs : events[i + 1].atMs;
        tones.push_back({events[i].frequencyHz, events[i + 1].atMs - events[i].atMs,
                         next - events[i + 1].atMs});
    }
    if (!tones.empty()) tones.back().silenceAfterMs = 50;  // the silence after the last tone
    return tones;
}

const std::vector<Tone> kSignalK{{1000, 150, 50}, {1000, 50, 50}, {1000, 150, 50}};
const std::vector<Tone> kSignalSK{{1000, 50, 50},  {1000, 50, 50}, {1000, 50, 50},
                                  {1000, 150, 50}, {1000, 50, 50}, {1000, 150, 50}};

class SignalTest : public TrackingTest {
  protected:
    int noaa = 0, iss = 0;
    long double rise = 0, set = 0;

    void SetUp() override {
        noaa = add("NOAA 19");
        iss = add("ISS (ZARYA)");
        rise = nextCrossing(iss, now(), true, 1);
        set = nextCrossing(iss, rise, false, 1);
    }
    // Starts 3 seconds before the time and runs the first two passes there.
    void startBefore(long double t) {
        setClockTo(t - 3 * kSecond);
        start();
        pass(2);
    }
    std::vector<Tone> passAfter(int ms) {
        const std::size_t first = p.tones().size();
        p.advanceMs(ms);
        pass();
        return tonesFrom(p.tones(), first);
    }
};

TEST_F(SignalTest, RiseGivesTheAosSignalAndTheLosTime) {
    startBefore(rise);
    EXPECT_TRUE(p.tones().empty());
    EXPECT_EQ(passAfter(5000), kSignalK);
    const orbit::ElementSet& e = s.catalog[iss];
    EXPECT_GT(e.pass.losTime, now()) << "the pass search ran at the rise";
    EXPECT_EQ(text(68, 6, 6), " " + textui::losText(e.pass));
    EXPECT_EQ(attr(69, 6), 0x4E) << "the LOS time in yellow";
    EXPECT_TRUE(passAfter(1000).empty()) << "one signal per rise";
}

TEST_F(SignalTest, SetGivesTheLosSignal) {
    startBefore(set);
    EXPECT_TRUE(p.tones().empty());
    EXPECT_EQ(passAfter(5000), kSignalSK);
    EXPECT_GT(s.catalog[iss].pass.aosTime, now()) << "the next AOS searched at the set";
}

TEST_F(SignalTest, NoSignalInTheFirstPass) {
    setClockTo(rise + 2 * kSecond);
    s.catalog[iss].lastElevation = -1;
    start();
    pass();
    EXPECT_TRUE(p.tones().empty());
}

TEST_F(SignalTest, NoSignalWhilePredicting) {
    startBefore(rise);
    s.run.predicting = true;
    s.run.simulatedTime = rise + 2 * kSecond;
    s.run.timeStep = kSecond;
    pass();
    EXPECT_TRUE(p.tones().empty());
    EXPECT_GT(s.catalog[iss].lastElevation, 0);
}

TEST_F(SignalTest, NoSignalWithTheSoundOff) {
    s.settings.soundOn = false;
    startBefore(rise);
    EXPECT_TRUE(passAfter(5000).empty());
}

// After a scroll the elevation memory is 0, so the rise in that pass gives no signal, and the
// sound stays off until the pass has ended.
TEST_F(SignalTest, ScrollInTheRisingPassGivesNoSignal) {
    s.catalog.slots.erase(s.catalog.slots.begin() + 1, s.catalog.slots.end());
    addCopies(2);
    iss = add("ISS (ZARYA)");  // slot 3: row 3, after the scroll row 2
    addCopies(20, "NOAA 19", "NOAA ");
    startBefore(rise);
    s.run.cursorSatellite = 16;
    loop.cursorRow = 16;
    p.pushExtendedKey(80);  // Down, read after the first row
    EXPECT_TRUE(passAfter(5000).empty());
    EXPECT_EQ(s.run.topSatellite, 2);
    EXPECT_GT(s.catalog[iss].lastElevation, 0);
    EXPECT_EQ(text(62, 20, 6), "  0.00") << "the new cursor satellite's Vrel starts again";
    EXPECT_TRUE(s.settings.soundOn) << "the sound is back after the pass";
    EXPECT_TRUE(passAfter(1000).empty());
}

TEST_F(SignalTest, AWholeRedrawAlsoForgetsTheLastElevations) {
    startBefore(rise);
    p.pushKey('l');           // the screen is written again after the menu item
    bool locatorOpen = true;  // the locator window waits for a key: Esc closes it
    p.afterWait = [&] {
        if (locatorOpen) p.pushKey(27);
        locatorOpen = false;
    };
    EXPECT_TRUE(passAfter(5000).empty());
    EXPECT_TRUE(passAfter(1000).empty());
}

}  // namespace
