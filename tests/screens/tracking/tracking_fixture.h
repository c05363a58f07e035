// A program state on the headless backend for the tracking list's tests: the station DL0DA,
// a second station, the Sun, and satellites taken from real element sets of January 2018.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "files/element_file.h"
#include "orbit/day_number.h"
#include "orbit/math_functions.h"
#include "orbit/observer_geometry.h"
#include "orbit/sun_entry.h"
#include "platform/headless_platform.h"
#include "screens/tracking/tracking_screen.h"
#include "state/current_time.h"
#include "state/model_setup.h"
#include "state/program_state.h"
#include "state/propagate.h"
#include "textui/number_text.h"

namespace screens_test {

// Line 1 and line 2 of every set in the bulletin of January 2018, by the name line.
inline const std::map<std::string, std::pair<std::string, std::string>>& elementLines() {
    static const auto sets = [] {
        std::map<std::string, std::pair<std::string, std::string>> read;
        const std::string path = CELVISTA_FIXTURES_DIR "/elements-2018-01.tle";
        std::ifstream in(path);
        if (!in) ADD_FAILURE() << "missing fixture " << path;
        std::string name, line1, line2;
        while (std::getline(in, name) && std::getline(in, line1) && std::getline(in, line2)) {
            while (!name.empty() && (name.back() == ' ' || name.back() == '\r')) name.pop_back();
            read[name] = {line1, line2};
        }
        return read;
    }();
    return sets;
}

// Attributes: background * 16 + foreground.
constexpr std::uint8_t kNormal = 0x70;        // black on light grey
constexpr std::uint8_t kCursor = 0x5F;        // white on magenta
constexpr std::uint8_t kAboveHorizon = 0x4F;  // white on red

// The headless backend with a hook after every wait between passes, so that a test can type
// a key after the tracking loop's start or count its passes, and one after every screen shown.
class TestPlatform : public platform::HeadlessPlatform {
  public:
    std::function<void()> afterWait;
    std::function<void()> afterPresent;
    int waits = 0;
    void present() override {
        HeadlessPlatform::present();
        if (afterPresent) afterPresent();
    }
    void waitForInput(int maxMs) override {
        HeadlessPlatform::waitForInput(maxMs);
        ++waits;
        if (afterWait) afterWait();
    }
};

class TrackingTest : public ::testing::Test {
  protected:
    TestPlatform p;
    state::ProgramState s{p};
    screens::TrackingLoop loop;

    TrackingTest() {
        s.settings.copro387 = true;
        state::selectMathFunctions(s);
        s.catalog[orbit::kSunSlot] = orbit::sunEntry();
        s.settings.call = "DL0DA";
        s.settings.locator = "JO41RG";
        s.settings.locator2 = "JO31OK";
        s.settings.aosOn = true;
        s.settings.soundOn = true;
        station(1, 51.263L, 9.417L, 205);
        station(2, 51.427L, 7.193L, 0);
        p.setClock(2018, 1, 21, 12 * 3600);
    }

    void station(int observer, long double latitude, long double longitude, long double heightM) {
        orbit::Observer& o = s.observers[std::size_t(observer)];
        o.latitude = latitude;
        o.longitude = longitude;
        o.altitude = heightM;
        state::prepareObserver(s, observer);
    }

    // Appends the satellite of that name line, listed under `listName` (default: the name).
    int add(const std::string& tleName, std::string listName = {}) {
        const auto& sets = elementLines();
        const auto found = sets.find(tleName);
        EXPECT_NE(found, sets.end()) << tleName;
        orbit::ElementSet e;
        if (found != sets.end())
            files::parseTwoLineSet(found->second.first, found->second.second, e);
        if (listName.empty()) listName = tleName;
        e.name = textui::padRight(listName, 11);
        s.catalog.slots.push_back(e);
        return s.catalog.count();
    }
    // Copies of one satellite under numbered names: "SAT 1", "SAT 2", ...
    void addCopies(int count, const std::string& tleName = "NOAA 19",
                   const std::string& prefix = "SAT ") {
        for (int i = 1; i <= count; ++i) add(tleName, prefix + std::to_string(i));
    }

    void start() { screens::startTrackingScreen(s, loop); }
    void pass(int passes = 1) {
        for (int i = 0; i < passes; ++i) screens::runTrackingPass(s, loop);
    }

    long double now() { return state::currentTime(s); }
    void setClockTo(long double dayNumber) {
        const orbit::CalendarDate d = orbit::calendarOfDayNumber(dayNumber);
        const long double midnight = orbit::dayNumberOfDate(d.year, d.month, d.day);
        p.setClock(d.year, d.month, d.day, (dayNumber - midnight) * 86400);
    }

    // The satellite as observer 1 sees it at t, without touching its range memory.
    orbit::SatState seen(int slot, long double t, int observer = 1) {
        const orbit::ElementSet keep = s.catalog[slot];
        state::propagateInto(s, t, slot, observer, false);
        const orbit::SatState sat = s.sat;
        s.catalog[slot] = keep;
        return sat;
    }
    // The first time after `from`, in steps of `stepSeconds`, at which the satellite is above
    // (rising) or below (setting) the horizon having been on the other side.
    long double nextCrossing(int slot, long double from, bool rising, long double stepSeconds = 5) {
        const long double step = stepSeconds / 86400;
        bool wasOtherSide = false;
        for (long double t = from; t < from + 1; t += step) {
            const long double el = seen(slot, t).elevation;
            if (rising ? el > 0 : el < 0) {
                if (wasOtherSide) return t;
            } else {
                wasOtherSide = true;
            }
        }
        ADD_FAILURE() << "no crossing within a day";
        return from;
    }

    std::string row(int r) const { return p.rowText(r); }
    std::string text(int column, int r, int width) const { return p.rowText(r, column, width); }
    std::uint8_t attr(int column, int r) const { return p.attrAt(column, r); }
};

}  // namespace screens_test
