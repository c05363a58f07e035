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

// The values of the prediction dialog as last entered (the texts as typed, without leading
// zeros); the dialog sets the date and the start time from the clock each time it opens.
struct PredictionParameters {
    std::string day;                     // 2 characters
    std::string month;                   // 2 characters
    std::string year;                    // 2 characters, year modulo 100
    std::string startHour;               // 2 characters
    std::string startMinute;             // 2 characters
    std::string durationDays = "01";     // 3 characters
    std::string durationHours = "00";    // 2 characters
    std::string durationMinutes = "00";  // 2 characters
    // The reals keep a 6-byte real's precision, as the form stores them.
    long double incrementMinutes = 1.0L;
    long double minElevationLimit = 0;   // degrees
    long double maxElevationLimit = 90;  // degrees
    bool shortForm = false;
    std::string outputFile;  // at most 8 characters; empty = no listing file
    // The user typed a date of his own: it stays from one opening to the next. Until then the
    // date is that of the clock reading that gives the start time.
    bool dateTyped = false;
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

// ---------------------------------------------------------------- batch job

// The batch file's job; filled once before the tracking list starts, read-only afterwards.
struct BatchJob {
    bool active = false;             // a batch file is being run
    bool satelliteGiven = false;     // only then does the tracking list start a prediction itself
    std::int32_t catalogNumber = 0;  // 0: none; takes precedence over the name
    std::string satelliteName;       // padded with blanks to 11 characters
    std::string satelliteText;       // the name as given, up to 30 characters
    int days = 0;
    long double incrementMinutes = 60;
    long double minElevationDeg = 0;
    long double maxElevationDeg = 90;
    bool shortOutput = false;
    bool visualOnly = false;         // one-site long form: only the lines of visible passes
    std::string outputFile = "OUT";  // at most 8 characters
    // For scripts: the listing as comma-separated values (OUTPUT/<NAME>.CSV), on standard
    // output instead of a file (OUTFILE = -), and a start of its own instead of now.
    bool csv = false;
    bool toStandardOutput = false;
    bool startGiven = false;
    int startYear = 0, startMonth = 0, startDay = 0, startHour = 0, startMinute = 0;
    int hours = 0, minutes = 0;  // added to the days
};

// How a batch job ended, for the program's exit status and its last line.
enum class BatchOutcome { Running, Finished, Stopped, NotFound, FileNotCreated, WriteFailed };

struct BatchResult {
    BatchOutcome outcome = BatchOutcome::Running;
    std::string message;  // code page 437, as the tracking list shows it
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

// ---------------------------------------------------------------- prediction listing

// The state of a listing being written.
struct ListingState {
    int pageLines = 0;  // lines of the current page, as the heading block sets them
    std::string lastPrintedDate;
    long double lastPrintedOrbit = 0;  // 0 after every heading block
    std::string shortFormDate;         // date of the last short-form line group; empty at the start
    bool passOpen = false;    // a short-form line has its AOS part and waits for its LOS part
    bool maxWritten = false;  // ... and its maximum part
    // A short-form line is kept until it is complete, so that a page break never splits it and
    // a pass that does not reach the elevation window leaves nothing behind.
    std::string pendingLine;
    std::string pendingDate;
    bool pendingQualifies = false;
    files::PassRecord pendingPass;  // the same line as values
    // The progress of simulated time: a jump back never goes before the last written line,
    // nor twice to the same moment (back jumps go to ever later moments).
    long double startTime = 0;                // day number of the listing's start
    long double lastWrittenTime = -1e30L;     // day number of the last written line; none yet
    long double lastBackJumpTarget = -1e30L;  // day number; none yet
    // The short form's back-off found no horizon: the satellite was up for longer than it looks
    // back, so its line starts at the start of the listing.
    bool upAtStart = false;
    bool finished = false;     // the last listing reached its end time and has its end text
    bool writeFailed = false;  // the last listing could not be written completely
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
    PredictionParameters prediction;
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
    BatchJob batch;
    BatchResult batchResult;
    ListingState listing;
    // The listing file OUTPUT/<name>.SAT that the prediction dialog created, open while
    // run.predictionToFile is on (null while none is written); its failed() tells whether
    // every write so far has landed.
    std::unique_ptr<files::PredictionOutput> predictionOutput;
};

}  // namespace state
