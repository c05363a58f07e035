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

#include "orbit/element_set.h"
#include "orbit/math_functions.h"
#include "orbit/observer.h"
#include "orbit/sat_state.h"
#include "platform/devices.h"
#include "textui/text_kit.h"

namespace state {

// ---------------------------------------------------------------- settings (SATELLIT.INI)

// A named place: used by the QTH list and the observer list.
struct Site {
    std::string name;        // at most 25 characters
    float longitudeDeg = 0;  // east positive
    float latitudeDeg = 0;   // north positive
    float heightM = 0;
};

inline constexpr int kMaxListEntries = 32;

struct Settings {
    std::string call;      // at most 13 characters
    std::string locator;   // 6 characters or empty
    std::string locator2;  // 6 characters or empty
    int footprintPoints = 50;
    long double timeShiftDays = 0;  // the PC clock runs this far ahead of UTC
    long double incrementSeconds = 0;
    bool aosOn = false;
    bool soundOn = true;
    bool trackOn = true;
    bool footprintOn = true;
    bool checksumOn = true;
    bool copro387 = false;
    bool milesOn = false;
    bool english = true;
    bool mono = false;
    bool terminatorOn = false;
    bool rotorOn = false;
    std::array<long double, 3> dopplerFrequencyMHz{0, 0, 0};
    std::vector<std::string> sequenceList;  // at most 32 patterns of up to 11 characters
    std::vector<std::string> orderList;     // at most 32 patterns of up to 11 characters
    std::vector<Site> qthList;              // at most 32 places
};

// ---------------------------------------------------------------- observers

// Count 1 = not loaded, 0 = missing or empty (not read again), 2+ = loaded.
struct ObserverList {
    std::vector<Site> sites;
    int count = 1;
};

// ---------------------------------------------------------------- world map (WELT.MAP)

// One point of a map outline; the longitude is kept negated (west positive) as the map
// drawing expects, the file itself is east positive.
struct MapPoint {
    float negatedLongitudeDeg = 0;
    float latitudeDeg = 0;
};

inline constexpr int kMaxMapObjects = 128;  // per list
inline constexpr int kMaxMapPoints = 350;   // per object

struct MapObject {
    std::vector<MapPoint> points;  // at most kMaxMapPoints
};

// Land areas (filled green), inland waters (filled light blue) and rivers (open lines).
struct WorldMap {
    std::vector<MapObject> landAreas;   // WOBJEKT
    std::vector<MapObject> waterAreas;  // LOBJEKT
    std::vector<MapObject> waterLines;  // ROBJEKT
};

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
    // Values of the followed satellite handed to the prediction listing, degrees and km.
    long double listingElevation = 0;       // observer 1, this pass
    long double previousPassElevation = 0;  // the elevation last computed in the previous row
    long double listingAzimuth = 0;         // two-site layout, observer 1
    long double listingRange = 0;           // two-site layout, observer 1
};

// ---------------------------------------------------------------- the program state

struct ProgramState {
    explicit ProgramState(platform::Devices d) : devices(d) {}
    ProgramState(const ProgramState&) = delete;
    ProgramState& operator=(const ProgramState&) = delete;

    platform::Devices devices;
    Settings settings;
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
    ObserverList observerList;
    WorldMap worldMap;
    TrackingList tracking;
};

}  // namespace state
