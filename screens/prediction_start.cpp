/*
 * Turns the prediction parameters, from the dialog or a batch job, into the run state that the
 * tracking loop works with, and switches the prediction on. The parameters are held as field texts
 * and numbers in s.prediction; applyPredictionParameters checks the texts together and converts
 * them to times in days. startPrediction marks the menu item, gets the parameters in, saves the
 * pass data and, if a listing file was opened, writes its heading.
 */
#include "screens/prediction_start.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>

#include "files/listing_file.h"
#include "orbit/clock.h"
#include "orbit/day_number.h"
#include "orbit/time_text.h"
#include "screens/menu_bar.h"
#include "screens/pass_backup.h"
#include "screens/pending_calls.h"
#include "screens/prediction_listing.h"

namespace screens {

namespace {

constexpr int kPredictionItem = 1;
constexpr int kStartPauseMs = 200;
constexpr std::size_t kDurationDaysWidth = 3;
constexpr long double kMinutesPerDay = 1440;
constexpr long double kHoursPerDay = 24;
constexpr long double kShortFormStepDays = 1.0L / 5760;  // 15 seconds
constexpr long double kLowestElevationDeg = -90, kHighestElevationDeg = 90;
// Two-digit years below this are 20xx, the others 19xx.
constexpr int kCenturyPivot = 57;

// The whole field has to be a number: from_chars skips no blanks and takes no plus sign, so "", "
// 5", "+5" and "5x" all fail, while "07" gives 7. A value too large for int is reported as an
// error and fails too.
std::optional<int> fieldNumber(const std::string& text, int lowest, int highest) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

}  // namespace

void setPredictionDateDefaults(state::PredictionParameters& p,
                               const platform::LocalClockReading& today) {
    p.day = std::to_string(today.day);
    p.month = std::to_string(today.month);
    // 2005 is stored as "5" without a leading zero, which the field check accepts and the century
    // pivot turns back into 2005.
    p.year = std::to_string(today.year % 100);
}

// The date fields and the hours and minutes of the duration are not written here and keep what
// they hold, so they must be filled beforehand.
void fillPredictionFromBatch(state::ProgramState& s) {
    state::PredictionParameters& p = s.prediction;
    const state::BatchJob& job = s.batch;
    const orbit::ClockParts now = orbit::clockParts(s);
    p.startHour = std::to_string(now.hour);
    p.startMinute = std::to_string(now.minute);
    p.durationDays = std::to_string(job.days).substr(0, kDurationDaysWidth);
    p.incrementMinutes = job.incrementMinutes;
    p.shortForm = job.shortOutput;
    p.minElevationLimit = job.minElevationDeg;
    p.maxElevationLimit = job.maxElevationDeg;
    p.outputFile = job.outputFile;
}

bool unattendedBatch(const state::ProgramState& s) {
    return s.batch.satelliteGiven && !s.platform.interactive();
}

bool applyPredictionParameters(state::ProgramState& s, int satellite) {
    state::PredictionParameters& p = s.prediction;
    const auto day = fieldNumber(p.day, 1, 31);
    const auto month = fieldNumber(p.month, 1, 12);
    const auto year = fieldNumber(p.year, 0, 99);
    // The upper bounds 24 and 60 are allowed because the parts are simply added up: 24 hours 0
    // minutes is the start of the next day.
    const auto hour = fieldNumber(p.startHour, 0, 24);
    const auto minute = fieldNumber(p.startMinute, 0, 60);
    const auto days = fieldNumber(p.durationDays, 0, 999);
    const auto hours = fieldNumber(p.durationHours, 0, 24);
    const auto minutes = fieldNumber(p.durationMinutes, 0, 60);
    // Nothing in the parameters or the run has been changed yet, so a rejected field leaves both
    // as they were.
    if (!day || !month || !year || !hour || !minute || !days || !hours || !minutes) return false;

    // In days: 1 day, 12 hours and 36 minutes give 1 + 0.5 + 0.025 = 1.525. A duration of zero is
    // accepted and makes the end equal to the start.
    const long double duration = *days + *hours / kHoursPerDay + *minutes / kMinutesPerDay;
    p.minElevationLimit = std::max(p.minElevationLimit, kLowestElevationDeg);
    p.maxElevationLimit = std::min(p.maxElevationLimit, kHighestElevationDeg);

    // The two digits cover 1957 to 2056: 57 gives 1957 and 56 gives 2056.
    const int fullYear = *year < kCenturyPivot ? 2000 + *year : 1900 + *year;
    const long double start = orbit::dayNumberOfDate(fullYear, *month, *day) +
                              *hour / kHoursPerDay + *minute / kMinutesPerDay;
    state::RunState& run = s.run;
    run.simulatedTime = start;
    run.predictionEnd = start + duration;
    run.timeStep = p.incrementMinutes / kMinutesPerDay;
    run.predictedSatellite = satellite;

    // An empty name means no listing file. If the file cannot be created the function still
    // returns true with predictionToFile not set here, which is how the batch run recognises the
    // failure.
    if (!p.outputFile.empty()) {
        s.predictionOutput = files::ListingFile::create(p.outputFile);
        if (s.predictionOutput) run.predictionToFile = true;
    }
    run.shortOutput = p.shortForm && !run.twoSiteMode;
    // Replaces the step computed from the increment above, so it has to come after it.
    if (run.shortOutput) run.timeStep = kShortFormStepDays;
    return true;
}

void startPrediction(state::ProgramState& s, int satellite) {
    state::RunState& run = s.run;
    // Kept before aosOn may be forced on for the listing below, so that the user's setting is not
    // lost.
    run.savedAosOn = s.settings.aosOn;
    setMenuItemToggled(s, kPredictionItem, true);
    drawMenuBar(s);
    highlightMenuItem(s, kPredictionItem);
    run.menuItem = kPredictionItem;
    run.simulatedTime = orbit::currentTime(s);
    if (s.batch.satelliteGiven) {
        fillPredictionFromBatch(s);
        applyPredictionParameters(s, satellite);
    } else {
        predictionDialog(s, satellite);
    }
    run.predicting = true;
    savePassData(s);
    if (run.predictionToFile) {
        s.settings.aosOn = true;  // the pass search works only while aosOn is on
        beginListing(s);
        writePredictionHeader(s);
    }
    if (!unattendedBatch(s)) s.platform.delayMs(kStartPauseMs);
}

}  // namespace screens
