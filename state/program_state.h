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

#include "platform/file_system.h"
#include "platform/platform.h"
#include "state/editor_memory.h"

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

// ---------------------------------------------------------------- catalogue (ELEMENTE.DAT)

inline constexpr int kCatalogCapacity = 700;
inline constexpr int kSunSlot = 0;
inline constexpr int kMaxModes = 10;

// One satellite's element set with its per-satellite working values.
struct ElementSet {
    std::int32_t catalogNumber = 0;  // five-digit numbers fit
    std::string name;                // upper case; exactly 11 characters after loading
    long double raan = 0;            // degrees
    long double argPerigee = 0;      // degrees
    long double semiMajorAxis = 0;   // km, written by every propagation
    long double inclination = 0;     // degrees
    long double epochYear = 0;       // years since 1900 after the century rule
    long double decayRate = 0;       // rev/day^2
    long double epoch = 0;           // day number
    long double eccentricity = 0;
    long double meanMotion = 0;  // rev/day
    long double epochRev = 0;
    long double meanAnomaly = 0;     // degrees
    long double lastRange = 0;       // km, previous range-rate sample
    long double lastRangeTime = 0;   // day number of that sample; Sun entry: cache time
    long double lastElevation = 0;   // degrees, observer 1, for rise/set detection
    long double lastElevation2 = 0;  // degrees, observer 2
    std::uint8_t trend = ' ';        // 24 rising, 25 falling (code page 437 arrows)
    std::uint8_t trend2 = ' ';
    long double rangeRate = 0;  // km/s
    // Next-pass data. aosTime and losTime keep only a 6-byte real's precision.
    long double aosTime = 0;
    std::string aosText = "*****";
    long double maxElevation = 0;
    long double maxElevationTime = 0;
    long double losTime = 0;
    std::string losText = "*****";
    // Transponder mode schedule.
    bool hasModes = false;
    int modeCount = 0;
    std::array<std::uint8_t, kMaxModes> modeStartPhase{};
    std::array<std::string, kMaxModes> modeName{};
    bool marked = false;
};

// Slot 0 holds the Sun; slots 1..count() the satellites.
struct SatelliteCatalog {
    std::vector<ElementSet> slots = std::vector<ElementSet>(1);

    int count() const { return int(slots.size()) - 1; }
    ElementSet& operator[](int slot) { return slots[std::size_t(slot)]; }
    const ElementSet& operator[](int slot) const { return slots[std::size_t(slot)]; }
};

// ---------------------------------------------------------------- observers

struct Observer {
    std::string siteName;       // at most 25 characters
    long double latitude = 0;   // degrees, geodetic, north positive
    long double longitude = 0;  // degrees, east positive
    long double altitude = 0;   // metres
    // Derived by prepareObserver.
    long double sinLon = 0, cosLon = 1, sinLat = 0, cosLat = 1;
    long double stationX = 0, stationY = 0, stationZ = 0;  // km, Earth-fixed
    long double geocentricRadius = 0;                      // km
    long double geocentricLatitude = 0;                    // radians
};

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

// ---------------------------------------------------------------- orbit model results

struct SatState {
    long double subLongitude = 0;  // degrees east, -180 <= value < 180
    long double subLatitude = 0;   // degrees
    long double height = 0;        // km, or miles when milesOn
    long double range = 0;         // km, or miles when milesOn
    long double orbitNumber = 0;
    long double elevation = 0;                     // degrees
    long double azimuth = 0;                       // degrees, 0 <= value < 360
    long double phase = 0;                         // 1/256 revolution, negated when height < 0
    std::array<long double, 3> position{0, 0, 0};  // km, inertial equatorial frame
};

// The table of elementary functions the orbit model uses (radians throughout).
struct MathFunctions {
    long double (*sine)(long double) = nullptr;
    long double (*cosine)(long double) = nullptr;
    long double (*tangent)(long double) = nullptr;
    long double (*cotangent)(long double) = nullptr;
    long double (*arctangent)(long double) = nullptr;
    long double (*arcsine)(long double) = nullptr;
    long double (*arccosine)(long double) = nullptr;
    long double (*exponential)(long double) = nullptr;
    long double (*logarithm)(long double) = nullptr;
    long double (*pi)() = nullptr;
    void (*sineCosine)(long double, long double&, long double&) = nullptr;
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
};

inline constexpr int kPredictionFields = 13, kSetupFields = 10;

// The labels of the prediction and setup forms in the language chosen last.
struct DialogLabels {
    std::array<std::string, kPredictionFields> prediction;
    std::array<std::string, kSetupFields> setup;
};

// ---------------------------------------------------------------- text kit state

// A rectangle of the screen saved by openWindow.
struct SavedRect {
    int top = 1, left = 1, height = 0, width = 0;
    std::vector<platform::Cell> cells;  // height x width, row by row
};

struct TextWindow {
    int x1 = 1, y1 = 1, x2 = platform::kScreenColumns, y2 = platform::kScreenRows;
};

struct KitState {
    std::array<std::uint8_t, 16> colorMap{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    std::uint8_t textAttr = 0x07;
    std::uint8_t previousAttr = 0x07;
    TextWindow window{};
    std::string statusText;  // last text shown on the status line
    bool mousePresent = false;
    // readEditKey translation and the mouse-as-keys layer.
    std::deque<std::uint8_t> keyQueue;  // at most 80 pending key characters
    bool scanCodePending = false;
    std::uint8_t lastKey = 0;
    int mouseAccumX = 0, mouseAccumY = 0;  // mickeys
    // Language of the forms' yes/no texts; always equal to Settings::english.
    bool yesNoEnglish = true;
};

// ---------------------------------------------------------------- tracking list and menu

// One satellite's next-pass data, kept while a prediction or the world map view overwrites it.
struct PassBackup {
    long double aosTime = 0;  // first block
    std::string aosText;
    long double maxElevation = 0;
    long double maxElevationTime = 0;
    long double losTime = 0;  // second block
    std::string losText;
};

inline constexpr int kMenuItems = 6;

struct TrackingList {
    std::vector<PassBackup> passBackup;  // by catalogue slot, sized when the list starts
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

// Free memory the text editor may fill with text; tests lower it to make memory run out.
inline constexpr std::size_t kDefaultMemoryBudgetBytes = std::size_t(64) * 1024 * 1024;

struct ProgramState {
    explicit ProgramState(platform::Platform& p) : platform(p) {}
    ProgramState(const ProgramState&) = delete;
    ProgramState& operator=(const ProgramState&) = delete;

    platform::Platform& platform;
    Settings settings;
    SatelliteCatalog catalog;
    std::array<Observer, 3> observers{};  // 1 = the station, 2 = the second station
    RunState run;
    SatState sat;
    SatState sun;
    MathFunctions math;
    KitState kit;
    PredictionParameters prediction;
    DialogLabels dialogLabels;
    // The listing file OUTPUT/<name>.SAT that the prediction dialog created, open while
    // run.predictionToFile is on; its failed() tells whether every write so far has landed.
    std::unique_ptr<platform::TextWriter> predictionFile;
    ObserverList observerList;
    WorldMap worldMap;
    TrackingList tracking;
    EditorMemory editor;
    std::size_t memoryBudgetBytes = kDefaultMemoryBudgetBytes;
};

}  // namespace state
