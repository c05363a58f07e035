// The sample station at a frozen clock: settings, element sets, world map and skyline read
// from a copy of sample/, and the picture's canvas with its symbols.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "files/element_file.h"
#include "files/horizon_profile.h"
#include "files/settings_file.h"
#include "files/world_map.h"
#include "graphics/canvas.h"
#include "graphics/graphics_cursor.h"
#include "graphics/map_background.h"
#include "graphics/symbols.h"
#include "orbit/day_number.h"
#include "orbit/locate.h"
#include "platform/framebuffer.h"
#include "platform/headless_platform.h"
#include "tests/files/reader_state.h"
#include "tests/files/temp_dir.h"
#include "tests/sample_station.h"

namespace testing_graphics {

class SampleScene : public ::testing::Test {
  protected:
    SampleScene() {
        testing_sample::copySampleStation(std::string(CELVISTA_SOURCE_DIR) + "/sample", dir.path());
        files::loadSettings(s.settings, s.observers, s.prediction.incrementMinutes, s.math);
        files::loadElementFile(s.kit, s.settings, s.catalog);
        s.run.graphicsActive = true;
        files::readWorldMap(s.kit, s.worldMap, s.settings.english);
        skyline = files::readHorizonProfile();
        s.settings.footprintOn = s.settings.trackOn = s.settings.terminatorOn = true;
    }

    void useMono() {
        s.settings.mono = true;
        graphics::applyMonoScheme(canvas.colors);
    }
    void makeSymbols() {
        symbols = graphics::makeSymbols(canvas.colors);
        cursor.image = symbols.cursor;
    }
    // The followed satellite (slot 1, the ISS) and the Sun at t, seen from station 1, as the
    // program keeps them.
    void propagateAt(long double t) {
        s.sat = locateAt(1, t);
        s.sun = locateAt(orbit::kSunSlot, t);
    }
    orbit::SatState locateAt(int slot, long double t) {
        orbit::ElementSet& e = s.catalog[slot];
        orbit::prepareElements(e, s.math);
        orbit::SatState located =
            orbit::locate(e, e.constants, s.observers[1], t, s.math, &s.earthRotation);
        e.semiMajorAxis = located.semiMajorAxis;
        if (s.settings.milesOn) {
            located.height *= orbit::kMileFactor;
            located.range *= orbit::kMileFactor;
        }
        return located;
    }
    graphics::MapScene mapScene() const { return {s.worldMap, s.settings, s.observers, false}; }

    // 2018 January 20, 12:00 UT: within the sample's element epochs.
    const long double t0 = orbit::dayNumberOfDate(2018, 1, 20) + 0.5L;
    testing_files::TempDir dir;
    platform::HeadlessPlatform p;
    testing_files::ReaderState s{p};
    std::optional<std::vector<files::HorizonPoint>> skyline;
    platform::Framebuffer fb;
    graphics::Canvas canvas{fb};
    graphics::SymbolImages symbols;
    graphics::GraphicsCursor cursor;
};

}  // namespace testing_graphics
