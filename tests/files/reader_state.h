// What the readers fill, held as the program state holds it and under the same names, so that
// the readers' tests need nothing above files/: the devices and the text kit, the settings,
// the stations, the catalogue, the lists and the world map.
#pragma once

#include <array>

#include "files/observer_file.h"
#include "files/settings.h"
#include "files/world_map.h"
#include "orbit/earth_rotation.h"
#include "orbit/element_set.h"
#include "orbit/math_functions.h"
#include "orbit/observer.h"
#include "orbit/sat_state.h"
#include "platform/devices.h"
#include "textui/text_kit.h"

namespace testing_files {

struct ReaderState {
    explicit ReaderState(platform::Devices d) : devices(d) {}
    ReaderState(const ReaderState&) = delete;
    ReaderState& operator=(const ReaderState&) = delete;

    platform::Devices devices;
    files::Settings settings;
    orbit::SatelliteCatalog catalog;
    std::array<orbit::Observer, 3> observers{};
    struct {
        bool graphicsActive = false;
    } run;
    orbit::SatState sat;
    orbit::SatState sun;
    orbit::MathFunctions math;
    orbit::EarthRotation earthRotation;
    textui::TextKit kit{devices.display,
                        devices.input,
                        devices.clock,
                        devices.speaker,
                        {settings.mono, settings.soundOn, settings.english, run.graphicsActive}};
    struct {
        long double incrementMinutes = 1.0L;  // the prediction step SATELLIT.INI may set
    } prediction;
    files::ObserverList observerList;
    files::WorldMap worldMap;
};

}  // namespace testing_files
