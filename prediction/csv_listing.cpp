/*
 * Writes predictions as comma-separated rows to a sink, either a file or standard output. The
 * constructor puts out the header, and the form given there decides which records are kept:
 * passRecord writes only for Passes, stepRecord only for the step forms. Each row is built whole
 * before it is written, its columns in the order header() names them, so a change to one needs the
 * same change in the other. Text fields are trimmed, converted to UTF-8 and quoted where needed.
 */
#include "prediction/csv_listing.h"

#include <cmath>
#include <cstdio>

#include "orbit/clock_parts.h"
#include "orbit/day_number.h"
#include "platform/cp437.h"
#include "prediction/listing_file.h"
#include "textui/number_text.h"

namespace prediction {

namespace {

constexpr long double kSecondsPerDay = 86400;
constexpr int kAngleDecimals = 3, kDistanceDecimals = 3, kRateDecimals = 4, kShiftDecimals = 4;

std::string number(long double value, int decimals) {
    return textui::fixed(value, 0, decimals);
}

// A field as RFC 4180 wants it: quoted when it holds a comma, a quote or a line end.
std::string field(const std::string& cp437) {
    const std::string text = platform::utf8FromCp437(cp437);
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) {
        // A quote inside the field is doubled: a"b becomes "a""b".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string trimmed(std::string text) {
    const std::size_t first = text.find_first_not_of(' ');
    // All blanks: a blank visibility letter thus becomes an empty field. Past this point a
    // non-space is certain, so the search from the end finds one.
    if (first == std::string::npos) return "";
    text.erase(0, first);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// `miles` changes only the names of the range and height columns. The values are written
// unconverted, so the records must already be in that unit; the range rate is in km/s either way.
std::string header(CsvForm form, bool miles) {
    const std::string unit = miles ? "mi" : "km";
    switch (form) {
        case CsvForm::Passes:
            return "aos_utc,aos_azimuth_deg,max_utc,max_azimuth_deg,max_elevation_deg,los_utc,"
                   "los_azimuth_deg,duration_s,orbit,visibility,mode\n";
        case CsvForm::OneSiteSteps:
            return "time_utc,azimuth_deg,elevation_deg,phase,sub_latitude_deg,sub_longitude_deg,"
                   "range_" +
                   unit + ",height_" + unit +
                   ",mode,visibility,range_rate_km_s,doppler1_khz,doppler2_khz,doppler3_khz\n";
        case CsvForm::TwoSiteSteps:
            return "time_utc,azimuth1_deg,elevation1_deg,range1_" + unit +
                   ",azimuth2_deg,elevation2_deg,range2_" + unit + ",height_" + unit +
                   ",mode,visibility,range_rate_km_s,doppler1_khz,doppler2_khz,doppler3_khz\n";
    }
    return "";
}

// The time as isoTime shows it, in whole seconds.
long double shownSeconds(long double dayNumber) {
    // Whole days plus the clock's parts keep differences right over midnight: 23:59:50 to 00:00:05
    // gives 86405 - 86390 = 15 seconds.
    const orbit::ClockParts time = orbit::clockPartsOf(dayNumber);
    return std::floor(dayNumber) * kSecondsPerDay + time.hour * 3600.0L + time.minute * 60.0L +
           time.second;
}

void appendLook(std::string& row, const LookRecord& look) {
    // Each value brings its own leading comma, so the row must already hold its first field.
    row += ',' + number(look.azimuthDeg, kAngleDecimals) + ',' +
           number(look.elevationDeg, kAngleDecimals) + ',' + number(look.range, kDistanceDecimals);
}

}  // namespace

std::string isoTime(long double dayNumber) {
    const orbit::CalendarDate date = orbit::calendarOfDayNumber(dayNumber);
    const orbit::ClockParts time = orbit::clockPartsOf(dayNumber);
    // The usual text takes 20 characters and the terminator; snprintf would cut a longer one at
    // the buffer's end.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", date.year, date.month,
                  date.day, time.hour, time.minute, time.second);
    return text;
}

CsvListing::CsvListing(std::unique_ptr<ListingSink> sink, CsvForm form, bool miles)
    : sink_(std::move(sink)), form_(form) {
    sink_->write(header(form, miles));
}

std::unique_ptr<CsvListing> CsvListing::create(const std::string& baseName, CsvForm form,
                                               bool miles) {
    // Tested before a path is made from the name.
    if (!plainListingName(baseName)) return nullptr;
    auto sink = ListingSink::file(ListingFile::pathFor(baseName, ".CSV"));
    if (!sink) return nullptr;
    return std::unique_ptr<CsvListing>(new CsvListing(std::move(sink), form, miles));
}

std::unique_ptr<CsvListing> CsvListing::toStandardOutput(CsvForm form, bool miles) {
    return std::unique_ptr<CsvListing>(new CsvListing(ListingSink::standardOutput(), form, miles));
}

void CsvListing::passRecord(const PassRecord& pass) {
    if (form_ != CsvForm::Passes) return;
    std::string row = isoTime(pass.aosTime) + ',' + number(pass.aosAzimuthDeg, kAngleDecimals);
    // Without a maximum, three empty fields keep the later columns under their headings.
    if (pass.hasMax)
        row += ',' + isoTime(pass.maxTime) + ',' + number(pass.maxAzimuthDeg, kAngleDecimals) +
               ',' + number(pass.maxElevationDeg, kAngleDecimals);
    else
        row += ",,,";
    if (pass.hasLos) {
        // Whole seconds between the two times as they are shown.
        const long double seconds = shownSeconds(pass.losTime) - shownSeconds(pass.aosTime);
        row += ',' + isoTime(pass.losTime) + ',' + number(pass.losAzimuthDeg, kAngleDecimals) +
               ',' + number(seconds, 0);
    } else {
        // Time, azimuth and duration stay empty, as a duration needs both ends of the pass.
        row += ",,,";
    }
    // Cut towards zero before formatting, so that orbit 1234.7 is written as 1234 and not rounded
    // up.
    row += ',' + number(std::trunc(pass.orbitNumber), 0) + ',' +
           field(trimmed(std::string(1, pass.visibility))) + ',' + field(trimmed(pass.mode)) + '\n';
    sink_->write(row);
}

void CsvListing::stepRecord(const StepRecord& step) {
    if (form_ == CsvForm::Passes) return;
    std::string row = isoTime(step.time);
    // The record, not form_, picks the layout, so the caller must send records that match the
    // form. Both layouts fill eight columns up to the height, and a mismatch would not show in the
    // column count.
    if (step.twoSites) {
        appendLook(row, step.station1);
        appendLook(row, step.station2);
        row += ',' + number(step.height, kDistanceDecimals);
    } else {
        row += ',' + number(step.station1.azimuthDeg, kAngleDecimals) + ',' +
               number(step.station1.elevationDeg, kAngleDecimals) + ',' + number(step.phase, 0) +
               ',' + number(step.subLatitudeDeg, kAngleDecimals) + ',' +
               number(step.subLongitudeDeg, kAngleDecimals) + ',' +
               number(step.station1.range, kDistanceDecimals) + ',' +
               number(step.height, kDistanceDecimals);
    }
    // Mode comes before visibility here, the reverse of the pass row.
    row += ',' + field(trimmed(step.mode)) + ',' + field(trimmed(std::string(1, step.visibility))) +
           ',' + number(step.rangeRateKmPerS, kRateDecimals);
    for (const long double shift : step.dopplerKHz) row += ',' + number(shift, kShiftDecimals);
    sink_->write(row + '\n');
}

bool CsvListing::close() {
    // A repeated call leaves the sink alone and reports its state. The flag is set before closing,
    // so a failed close is not tried again.
    if (closed_) return !failed();
    closed_ = true;
    return sink_->close();
}

}  // namespace prediction
