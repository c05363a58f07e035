// The whole run state of the program in one object: settings, the catalogue, the two
// observers, the run state, the last satellite and Sun states, the text kit's state and
// the lists. Every function takes what it needs from it by reference; nothing else holds
// mutable state, so each test builds a fresh one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "files/observer_file.h"
#include "files/rotor_config.h"
#include "files/settings.h"
#include "files/transponder_file.h"
#include "files/world_map.h"
#include "orbit/earth_rotation.h"
#include "orbit/element_set.h"
#include "orbit/math_functions.h"
#include "orbit/observer.h"
#include "orbit/sat_state.h"
#include "platform/devices.h"
#include "prediction/prediction_output.h"
#include "prediction/prediction_state.h"
#include "state/editor_memory.h"
#include "textui/text_kit.h"

namespace rotor {
class RotorDrive;
}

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

inline constexpr int kPredictionFields = 13, kSetupFields = 11;

// The labels of the prediction and setup forms in the language chosen last.
struct DialogLabels {
    std::array<std::string, kPredictionFields> prediction;
    std::array<std::string, kSetupFields> setup;
};

// ---------------------------------------------------------------- rotator drive

// The drive hands in its own destructor when it is made, so the state owns it without
// knowing its type.
struct RotorDriveDeleter {
    void (*destroy)(rotor::RotorDrive*) = nullptr;
    void operator()(rotor::RotorDrive* drive) const { destroy(drive); }
};
using RotorDriveOwner = std::unique_ptr<rotor::RotorDrive, RotorDriveDeleter>;

// ---------------------------------------------------------------- pass commands

// A marked satellite's next pass as the AOS and LOS commands watch it.
struct PassWatch {
    std::int32_t catalogNumber = 0;  // whose pass; another one starts the watch afresh
    bool known = false;              // a pass was looked for
    bool found = false;              // ... and found: the times below hold
    long double aosDay = 0, losDay = 0;
    long double maxElevationDeg = 0, maxAzimuthDeg = 0;
    long double searchAgainDay = 0;  // without a pass, when to look again
    bool aosStarted = false;
};

struct RunningCommand {
    int pid = -1;
    std::string statusName;  // "AOS: <program>", for a failure on the status row
};

struct PassCommandState {
    std::vector<PassWatch> watches;  // by catalogue slot
    std::vector<RunningCommand> running;
    std::string failure;  // the status row's text for the last failed command; "" when none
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

// Free memory the text editor may fill with text; tests lower it to make memory run out.
inline constexpr std::size_t kDefaultMemoryBudgetBytes = std::size_t(64) * 1024 * 1024;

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
    orbit::EarthRotation earthRotation;  // of the last propagate's instant
    textui::TextKit kit{devices.display,
                        devices.input,
                        devices.clock,
                        devices.speaker,
                        {settings.mono, settings.soundOn, settings.english, run.graphicsActive}};
    ::prediction::PredictionParameters prediction;
    DialogLabels dialogLabels;
    files::ObserverList observerList;
    files::WorldMap worldMap;
    TrackingList tracking;
    files::TransponderList transponders;  // TRANSPON.DAT
    PassCommandState passCommands;
    files::RotorConfig rotor;
    bool rotorConfigRead = false;  // ROTOR.INI is read when the rotator is first switched on
    RotorDriveOwner rotorDrive;    // made when the drive is first used
    EditorMemory editor;
    std::size_t memoryBudgetBytes = kDefaultMemoryBudgetBytes;
    ::prediction::BatchJob batch;
    ::prediction::BatchResult batchResult;
    ::prediction::ListingState listing;
    // The listing file OUTPUT/<name>.SAT that the prediction dialog created, open while
    // run.predictionToFile is on (null while none is written); its failed() tells whether
    // every write so far has landed.
    std::unique_ptr<::prediction::PredictionOutput> predictionOutput;
};

}  // namespace state
