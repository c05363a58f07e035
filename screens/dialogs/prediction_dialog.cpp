// The prediction dialog and its field checks.
#include "screens/dialogs/prediction_dialog.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "orbit/day_number.h"
#include "platform/cp437.h"
#include "prediction/csv_listing.h"
#include "prediction/listing_file.h"
#include "prediction/listing_step.h"
#include "screens/dialogs/dialog_labels.h"
#include "screens/dialogs/prediction_start.h"
#include "state/current_time.h"
#include "state/unattended_job.h"
#include "textui/colors.h"
#include "textui/console.h"
#include "textui/keyboard.h"
#include "textui/windows.h"

namespace screens {

namespace {

using namespace platform::literals;

constexpr int kWindowLeft = 10, kWindowTop = 7, kWindowRight = 70, kWindowBottom = 22;
constexpr int kFormWidth = 60;
constexpr int kShownFormPauseMs = 500;

constexpr int kErrorLeft = 20, kErrorTop = 9, kErrorRight = 60, kErrorBottom = 11;
constexpr int kErrorTextColumn = 10;
constexpr std::size_t kMaxFieldNameLength = 30;
constexpr int kErrorToneHz = 1000, kErrorToneMs = 200;

constexpr long double kMinutesPerDay = 1440, kHoursPerDay = 24;
constexpr long double kShortFormStepDays = 1.0L / 5760;  // 15 seconds
constexpr long double kLowestElevationDeg = -90, kHighestElevationDeg = 90;
constexpr int kMaxDurationDays = 999;  // the field's three columns
// Two-digit years below this one are years of the 21st century.
constexpr int kCenturyPivot = 57;

std::string_view choose(const state::ProgramState& s, std::string_view english,
                        std::string_view german) {
    return s.settings.english ? english : german;
}

// One numeric text field of the form and the range it must lie in, both ends included.
struct Check {
    std::string prediction::PredictionParameters::*field;
    int lowest, highest;
    std::string_view englishName, germanName;
};

// Higher than any number the three columns of the days field can hold.
constexpr int kNoLimit = 1 << 30;

// Hour 24 and minute 60 are accepted, because startOf and durationOf simply add the parts: 24 h
// counts as a whole day, 60 min as an hour. The order decides which field is named when several
// are wrong.
const Check kChecks[] = {
    {&prediction::PredictionParameters::day, 1, 31, "Day", "Tag"},
    {&prediction::PredictionParameters::month, 1, 12, "Month", "Monat"},
    {&prediction::PredictionParameters::year, 0, 99, "Year", "Jahr"},
    {&prediction::PredictionParameters::startHour, 0, 24, "Start (h)", "Start (h)"},
    {&prediction::PredictionParameters::startMinute, 0, 60, "Start (min)", "Start (min)"},
    {&prediction::PredictionParameters::durationDays, 0, kNoLimit, "Duration (d)", "Dauer (d)"},
    {&prediction::PredictionParameters::durationHours, 0, 24, "Duration (h)", "Dauer (h)"},
    {&prediction::PredictionParameters::durationMinutes, 0, 60, "Duration (min)", "Dauer (min)"},
};

// The whole text as a decimal integer, or nothing.
std::optional<int> decimal(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars accepts neither a leading blank nor a plus sign and stops at the first character
    // that is no digit; a stop before the end rejects texts such as 1x. An empty text is an error
    // too.
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// A name of blanks only becomes empty, which means that no file is wanted.
std::string withoutTrailingBlanks(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// The name of the first field that does not hold a valid value, or nothing.
std::optional<std::string> firstWrongField(const state::ProgramState& s, bool checkOutputName) {
    const prediction::PredictionParameters& p = s.prediction;
    for (const Check& c : kChecks) {
        const std::optional<int> value = decimal(p.*(c.field));
        if (!value || *value < c.lowest || *value > c.highest)
            return std::string(choose(s, c.englishName, c.germanName));
    }
    // A step that cannot move the clock would hold the listing at one moment for ever.
    if (!orbit::stepMovesClock(p.incrementMinutes / kMinutesPerDay))
        return std::string(choose(s, "Increment (min)", "Increment (min)"));
    if (checkOutputName && !p.outputFile.empty() && !prediction::plainListingName(p.outputFile))
        return std::string(choose(s, "Output File", "Ausgabedatei"));
    return std::nullopt;
}

// Date and start time of one clock reading, so that they belong to the same moment.
void setStartFromClock(state::ProgramState& s) {
    const long double now = state::currentTime(s);
    const orbit::CalendarDate date = orbit::calendarOfDayNumber(now);
    const orbit::ClockParts time = orbit::clockPartsOf(now);
    prediction::PredictionParameters& p = s.prediction;
    // A date typed earlier is kept when the dialog opens again; the start time is taken from the
    // clock each time.
    if (!p.dateTyped) {
        p.day = std::to_string(date.day);
        p.month = std::to_string(date.month);
        p.year = std::to_string(date.year % 100);
    }
    p.startHour = std::to_string(time.hour);
    p.startMinute = std::to_string(time.minute);
}

// Has to follow setStartFromClock: a job without a start of its own keeps the date and time set
// there, a job with one overwrites them.
void takeBatchAnswers(prediction::PredictionParameters& p, const prediction::BatchJob& job) {
    // A count of days outside the field's range is cut to it: 1200 becomes 999, a negative one 0.
    p.durationDays = std::to_string(std::clamp(job.days, 0, kMaxDurationDays));
    p.incrementMinutes = job.incrementMinutes;
    p.shortForm = job.shortOutput;
    p.minElevationLimit = job.minElevationDeg;
    p.maxElevationLimit = job.maxElevationDeg;
    p.outputFile = job.outputFile;
    p.durationHours = std::to_string(job.hours);
    p.durationMinutes = std::to_string(job.minutes);
    if (job.startGiven) {
        p.day = std::to_string(job.startDay);
        p.month = std::to_string(job.startMonth);
        p.year = std::to_string(job.startYear % 100);
        p.startHour = std::to_string(job.startHour);
        p.startMinute = std::to_string(job.startMinute);
    }
}

long double startOf(const prediction::PredictionParameters& p) {
    // The pivot makes 56 the year 2056 and 57 the year 1957.
    const int twoDigitYear = decimal(p.year).value_or(0);
    const int year = twoDigitYear < kCenturyPivot ? 2000 + twoDigitYear : 1900 + twoDigitYear;
    // Hours and minutes are added as fractions of a day, so a start at 06:30 adds 6/24 + 30/1440,
    // about 0.2708.
    return orbit::dayNumberOfDate(year, decimal(p.month).value_or(1), decimal(p.day).value_or(1)) +
           decimal(p.startHour).value_or(0) / kHoursPerDay +
           decimal(p.startMinute).value_or(0) / kMinutesPerDay;
}

// In days, like the start it is added to: 1 day, 12 hours and 36 minutes give 1 + 0.5 + 0.025 =
// 1.525.
long double durationOf(const prediction::PredictionParameters& p) {
    return decimal(p.durationDays).value_or(0) +
           decimal(p.durationHours).value_or(0) / kHoursPerDay +
           decimal(p.durationMinutes).value_or(0) / kMinutesPerDay;
}

// A name that is no plain name creates nothing. A batch job may ask for the listing for
// scripts, and for standard output instead of a file.
void createOutputFile(state::ProgramState& s, bool shortForm) {
    const std::string& name = s.prediction.outputFile;
    // The listing of an earlier prediction is given up first, so that no line of this one reaches
    // it. With an empty name nothing takes its place, even if the job asks for standard output.
    s.predictionOutput.reset();
    if (name.empty()) return;
    const prediction::BatchJob& job = s.batch;
    const bool batch = job.satelliteGiven;
    if (batch && job.csv) {
        // The short form is looked at first; with two stations the dialog has already switched it
        // off, so the two-site steps are still reached.
        const prediction::CsvForm form = shortForm           ? prediction::CsvForm::Passes
                                         : s.run.twoSiteMode ? prediction::CsvForm::TwoSiteSteps
                                                             : prediction::CsvForm::OneSiteSteps;
        if (job.toStandardOutput)
            s.predictionOutput = prediction::CsvListing::toStandardOutput(form, s.settings.milesOn);
        else
            s.predictionOutput = prediction::CsvListing::create(name, form, s.settings.milesOn);
    } else if (batch && job.toStandardOutput) {
        s.predictionOutput = prediction::ListingFile::toStandardOutput();
    } else {
        s.predictionOutput = prediction::ListingFile::create(name);
    }
    // If no listing came into being, the flag is left as it was.
    if (s.predictionOutput) s.run.predictionToFile = true;
}

void setDialogColors(state::ProgramState& s) {
    textui::setColors(
        s.kit, textui::mapped(s.kit, textui::color::Black),
        textui::mapped(s.kit, s.settings.mono ? textui::color::LightGrey : textui::color::Cyan));
}

}  // namespace

// The order and the types have to match kPredictionLayout and the numbers in predictionField: text
// for Text, long double for Real, bool for YesNo. takePredictionFormData reads each value back by
// that number and type.
textui::FormData predictionFormData(const prediction::PredictionParameters& p) {
    return {p.day,
            p.month,
            p.year,
            p.startHour,
            p.startMinute,
            p.durationDays,
            p.durationHours,
            p.durationMinutes,
            p.incrementMinutes,
            p.minElevationLimit,
            p.maxElevationLimit,
            p.shortForm,
            p.outputFile};
}

void takePredictionFormData(const textui::FormData& data, prediction::PredictionParameters& p) {
    using namespace predictionField;
    auto text = [&](int field) { return textui::fieldAs<std::string>(data, field); };
    auto real = [&](int field) { return textui::fieldAs<long double>(data, field); };
    // Inside this function the bare names are field numbers and the names behind p the parameters,
    // so day is 1 and p.day the text.
    p.day = text(day);
    p.month = text(month);
    p.year = text(year);
    p.startHour = text(startHour);
    p.startMinute = text(startMinute);
    p.durationDays = text(durationDays);
    p.durationHours = text(durationHours);
    p.durationMinutes = text(durationMinutes);
    p.incrementMinutes = real(incrementMinutes);
    p.minElevationLimit = real(minElevationLimit);
    p.maxElevationLimit = real(maxElevationLimit);
    p.shortForm = textui::fieldAs<bool>(data, shortForm);
    p.outputFile = withoutTrailingBlanks(text(outputFile));
}

void fieldErrorBox(state::ProgramState& s, std::string_view fieldName) {
    textui::beep(s.kit, kErrorToneHz, kErrorToneMs);
    if (s.settings.mono)
        textui::setColors(s.kit, textui::mapped(s.kit, textui::color::Black),
                          textui::mapped(s.kit, textui::color::LightGrey));
    else
        textui::setColors(s.kit, textui::mapped(s.kit, textui::color::White),
                          textui::mapped(s.kit, textui::color::Red));
    textui::SavedRect saved;
    textui::openWindow(s.kit, kErrorLeft, kErrorTop, kErrorRight, kErrorBottom,
                       choose(s, " Error!!! ", " Achtung!!! "), saved);
    textui::writeAt(s.kit, kErrorTextColumn, 1,
                    std::string(fieldName.substr(0, kMaxFieldNameLength)) +
                        std::string(choose(s, " wrong!!!", " falsch!!!")));
    // Keys typed ahead are thrown away first, or they would close the box before it is read; the
    // second flush keeps the rest of the closing key out of the form.
    textui::flushKeyboard(s.kit);
    textui::Event event;
    textui::waitEvent(s.kit, event);
    textui::flushKeyboard(s.kit);
    textui::closeWindow(s.kit, saved);
    // The form's columns and rows count inside the dialog, so its inner area, 11,8 to 69,21, has
    // to be active again before the form is shown once more.
    textui::setWindow(s.kit, kWindowLeft + 1, kWindowTop + 1, kWindowRight - 1, kWindowBottom - 1);
    textui::restoreColor(s.kit);
}

void predictionDialog(state::ProgramState& s, int satellite) {
    prediction::PredictionParameters& p = s.prediction;
    const bool batch = s.batch.satelliteGiven;
    // Satellite numbers count from 1; one outside the catalogue leaves the title without a name.
    const std::string name =
        satellite >= 1 && satellite <= s.catalog.count() ? s.catalog[satellite].name : "";
    setDialogColors(s);
    textui::SavedRect saved;
    textui::openWindow(
        s.kit, kWindowLeft, kWindowTop, kWindowRight, kWindowBottom,
        std::string(choose(s, " Prediction for ", " Vorausberechnung für "_cp)) + name + " ",
        saved);
    setStartFromClock(s);
    if (batch) takeBatchAnswers(p, s.batch);

    const std::vector<textui::FieldDescriptor> fields = predictionFields(s);
    textui::FormData data = predictionFormData(p);
    for (;;) {
        textui::setCursorShape(s.kit, textui::kCursorNormal);
        textui::showForm(s.kit, data, fields);
        if (!batch) textui::editForm(s.kit, data, fields, kFormWidth);
        textui::setCursorShape(s.kit, textui::kCursorHidden);
        // Taken before the form's values go into p. Any difference marks the date as typed, and
        // setStartFromClock then leaves it alone at later openings.
        const std::array<std::string, 3> shownDate{p.day, p.month, p.year};
        takePredictionFormData(data, p);
        if (std::array<std::string, 3>{p.day, p.month, p.year} != shownDate) p.dateTyped = true;
        // A batch job's values are not typed again: a name it gives that is no plain name
        // only means that no file is written.
        const std::optional<std::string> wrong = firstWrongField(s, !batch);
        if (!wrong || batch) break;
        // The typed values are still in data, so the form comes up again with the wrong one to be
        // corrected.
        fieldErrorBox(s, *wrong);
    }

    // A limit beyond straight up or straight down is pulled in: -95 becomes -90, 120 becomes 90.
    // The form is then filled and shown again so that it displays the limits in force.
    p.minElevationLimit = std::max(p.minElevationLimit, kLowestElevationDeg);
    p.maxElevationLimit = std::min(p.maxElevationLimit, kHighestElevationDeg);
    data = predictionFormData(p);
    textui::showForm(s.kit, data, fields);
    if (!state::unattendedBatch(s)) s.devices.clock.delayMs(kShownFormPauseMs);

    const long double start = startOf(p);
    s.run.simulatedTime = start;
    s.run.predictionEnd = start + durationOf(p);
    // Minutes become days: 5 min is 5/1440, about 0.00347.
    s.run.timeStep = p.incrementMinutes / kMinutesPerDay;
    s.run.predictedSatellite = satellite;
    // With two stations the short form is ignored whatever was entered. This is settled before
    // createOutputFile, which chooses the listing's form by it.
    s.run.shortOutput = p.shortForm && !s.run.twoSiteMode;
    createOutputFile(s, s.run.shortOutput);
    // The short form works with its own 15-second step, so the typed increment has no effect on
    // it.
    if (s.run.shortOutput) s.run.timeStep = kShortFormStepDays;

    textui::closeWindow(s.kit, saved);
    textui::setFullWindow(s.kit);
    if (!s.settings.mono) textui::setTextColor(s.kit, textui::mapped(s.kit, textui::color::Black));
}

}  // namespace screens
