// The whole run state of the program in one object: settings, the catalogue, the two
// observers, the run state, the last satellite and Sun states, the text kit's state and
// the lists. Every function takes what it needs from it by reference; nothing else holds
// mutable state, so each test builds a fresh one.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "files/observer_file.h"
#include "files/settings.h"
#include "files/world_map.h"
#include "orbit/element_set.h"
#include "orbit/math_functions.h"
#include "orbit/observer.h"
#include "orbit/sat_state.h"
#include "platform/devices.h"
#include "textui/text_kit.h"

namespace state {

// ---------------------------------------------------------------- run state

struct RunState {
    long double simulatedTime = 0;
    long double timeStep = 0.00011574074L;  // 10 seconds
    long double predictionEnd = 0;
    bool predicting = false;
    bool predictionToFile = false;
    int predictedSatellite = 0;
    bool shortOutput = false;
    bool twoSiteMode = false;
    bool rotorTracking = false;
    int rotorSatellite = 1;
    int cursorSatellite = 0;
    int topSatellite = 1;
    int menuItem = 0;
    bool savedAosOn = false;
    bool mapView = false;
    bool graphicsActive = false;
};

// Prediction dialog values; the dialog itself fills the rest.
struct PredictionParameters {
    long double incrementMinutes = 1.0L;
};

// ---------------------------------------------------------------- tracking list and menu

inline constexpr int kMenuItems = 6;

struct TrackingList {
    // Every satellite's next pass, kept while a prediction or the world map view overwrites
    // it; by catalogue slot, sized when the list starts.
    std::vector<orbit::PassEvent> passBackup;
    // The menu bar's item texts (13-character fields); index 0 is item 1.
    std::array<std::string, kMenuItems> menuTexts;
    // A short-form prediction into a file moves its start back before the first pass it writes
    // until the satellite is below the horizon; armed at the start and after every such prediction.
    bool backOffArmed = true;
    long double previousPassElevation =
        0;  // degrees, the elevation last computed in the previous row
};

// ---------------------------------------------------------------- the program state

struct ProgramState {
    explicit ProgramState(platform::Devices d) : devices(d) {}
    ProgramState(const ProgramState&) = delete;
    ProgramState& operator=(const ProgramState&) = delete;

    platform::Devices devices;
    files::Settings settings;
    orbit::SatelliteCatalog catalog;
    std::array<orbit::Observer, 3> observers{};  // 1 = the station, 2 = the second station
    RunState run;
    orbit::SatState
        sat;  // the last propagate of a satellite (height and range in miles when milesOn)
    orbit::SatState sun;  // the last propagate of the Sun
    orbit::MathFunctions math;
    textui::TextKit kit{devices.display,
                        devices.input,
                        devices.clock,
                        devices.speaker,
                        {settings.mono, settings.soundOn, settings.english, run.graphicsActive}};
    PredictionParameters prediction;
    files::ObserverList observerList;
    files::WorldMap worldMap;
    TrackingList tracking;
};

}  // namespace state
