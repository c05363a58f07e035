// The prediction's parts that the program state holds: the dialog's values, the batch job
// and its outcome, and the state of the listing being written.
#pragma once

#include <cstdint>
#include <string>

#include "prediction/grid_search.h"
#include "prediction/listing_records.h"

namespace prediction {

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
    prediction::PassRecord pendingPass;  // the same line as values
    // The progress of simulated time: a jump back never goes before the last written line,
    // nor twice to the same moment (back jumps go to ever later moments).
    long double startTime = 0;                // day number of the listing's start
    long double lastWrittenTime = -1e30L;     // day number of the last written line; none yet
    long double lastBackJumpTarget = -1e30L;  // day number; none yet
    // The short form's back-off found no horizon: the satellite was up for longer than it looks
    // back, so its line starts at the start of the listing.
    bool upAtStart = false;
    // A batch job nobody watches leaves out the short form's grid steps that write nothing;
    // off, every step is processed (the tests compare the two).
    bool fastForward = true;
    // The stretch of grid steps that write nothing which the step being processed begins (its
    // origin and increment are taken when the step is done).
    bool stretchPlanned = false;
    prediction::GridStretch plannedStretch;
    long skippedSteps = 0;     // the grid steps the fast-forward left out of this listing
    bool finished = false;     // the last listing reached its end time and has its end text
    bool writeFailed = false;  // the last listing could not be written completely
};

}  // namespace prediction
