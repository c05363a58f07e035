// A program state on the headless backend for the dialogs' tests: the station DL0DA in JO41RG,
// ISS and NOAA 19 from element sets of January 2018, a clock on 2018-01-21, and scripted
// answers that are typed whenever the program waits for a key.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "../files/temp_dir.h"
#include "files/element_file.h"
#include "orbit/math_functions.h"
#include "orbit/observer_geometry.h"
#include "orbit/sun_entry.h"
#include "platform/headless_platform.h"
#include "screens/dialogs/dialog_labels.h"
#include "state/model_setup.h"
#include "state/program_state.h"
#include "textui/console.h"
#include "textui/number_text.h"

namespace dialogs_test {

// Form keys as the field editor reads them.
inline const std::string kEsc = "\x1b", kEnter = "\r", kUp = "\x05", kDown = "\x18",
                         kClear = "\x19";

// Keys that move from field 1 to field n.
inline std::string toField(int n) {
    std::string keys;
    for (int i = 1; i < n; ++i) keys += kDown;
    return keys;
}

// Field n typed afresh with the text, then Esc: the form ends with everything else as shown.
inline std::string typeInto(int n, const std::string& text) {
    return toField(n) + kClear + text + kEsc;
}

// The headless backend with a look at the screen during every pause of the program.
class DialogPlatform : public platform::HeadlessPlatform {
  public:
    std::function<void(int ms)> onDelay;
    void delayMs(int ms) override {
        if (onDelay) onDelay(ms);
        HeadlessPlatform::delayMs(ms);
    }
};

class DialogTest : public ::testing::Test {
  protected:
    testing_files::TempDir directory;
    DialogPlatform p;
    state::ProgramState s{p};
    // Each time the program waits for a key and none is left, the screen is kept here and
    // the next answer is typed.
    std::deque<std::string> answers;
    std::vector<std::vector<std::string>> screensSeen;
    std::vector<std::vector<std::uint8_t>> attributesSeen;  // 80 x 25, row by row

    DialogTest() {
        s.settings.copro387 = true;
        orbit::selectMathFunctions(s);
        s.catalog[orbit::kSunSlot] = orbit::sunEntry();
        s.settings.call = "DL0DA";
        s.settings.locator = "JO41RG";
        s.settings.aosOn = true;
        orbit::Observer& station = s.observers[1];
        station.latitude = 51.263L;
        station.longitude = 9.417L;
        station.altitude = 205;
        orbit::prepareObserver(s, 1);
        s.observers[2] = station;
        add("ISS (ZARYA)", "1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992",
            "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614");
        add("NOAA 19", "1 33591U 09005A   18020.91958580  .00000107  00000-0  83477-4 0  9992",
            "2 33591  99.1238 356.1693 0014450  24.0615 336.1228 14.12247534461122");
        p.setClock(2018, 1, 21, 12 * 3600);
        textui::setFullWindow(s.kit);
        screens::buildDialogLabels(s);
        p.setOutOfKeys([this] {
            screensSeen.push_back(screen());
            attributesSeen.push_back(attributes());
            if (answers.empty()) throw platform::OutOfScriptedInput();
            p.pushKeys(answers.front());
            answers.pop_front();
        });
    }

    void add(const std::string& name, const std::string& line1, const std::string& line2) {
        orbit::ElementSet e;
        files::parseTwoLineSet(line1, line2, e);
        e.name = textui::padRight(name, 11);
        s.catalog.slots.push_back(e);
    }

    void answer(std::initializer_list<std::string> typed) {
        for (const std::string& t : typed) answers.push_back(t);
    }

    std::vector<std::string> screen() const {
        std::vector<std::string> rows;
        for (int r = 1; r <= platform::kScreenRows; ++r) rows.push_back(p.rowText(r));
        return rows;
    }
    std::vector<std::uint8_t> attributes() const {
        std::vector<std::uint8_t> cells;
        for (int r = 1; r <= platform::kScreenRows; ++r)
            for (int c = 1; c <= platform::kScreenColumns; ++c) cells.push_back(p.attrAt(c, r));
        return cells;
    }
    std::uint8_t attributeSeen(std::size_t snapshot, int column, int row) const {
        return attributesSeen[snapshot]
                             [std::size_t((row - 1) * platform::kScreenColumns + column - 1)];
    }
    std::string text(int column, int row, int width) const { return p.rowText(row, column, width); }
    // Text in a window interior whose top left cell is at column 11, row 8.
    static std::string inside(const std::vector<std::string>& rows, int column, int row,
                              int width) {
        return rows[std::size_t(row + 7 - 1)].substr(std::size_t(column + 10 - 1),
                                                     std::size_t(width));
    }
};

}  // namespace dialogs_test
