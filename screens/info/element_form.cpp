/*
 * Turns a satellite's elements into nine real form fields and carries edited values back into the
 * entry. elementFormData fills the values in the order of kFields and Field, so the three lists
 * must keep the same order. storeElementForm builds the shown values again from the entry and
 * compares them with the edited ones, so the entry must not change between showing the form and
 * storing it.
 */
#include "screens/info/element_form.h"

#include <cmath>

#include "files/element_file.h"
#include "orbit/real48.h"

namespace screens {

namespace {

constexpr int kFormColumn = 1, kFirstRow = 3;
constexpr int kRealSize = 5;  // a 6-byte real
// Days from 1 January 1900 to the day before the day-number origin (1 January 1978 is day 1).
constexpr long double kDaysFrom1900 = 28489;
constexpr long double kDaysPerYear = 365.25L, kDaysOfYear = 365;
constexpr long double kCenturyYears = 100, kLastTwoDigitYear = 99;

struct ElementField {
    const char* label;
    int width, decimals;
};

constexpr ElementField kFields[kElementFields] = {
    {"Epoch Year     : ", 2, 0},  {"Epoch Julianday: ", 10, 6},  {"Inclination    : ", 10, 6},
    {"RAAN           : ", 10, 6}, {"Arg of Perigee : ", 10, 6},  {"Meananomaly    : ", 10, 6},
    {"Meanmotion     : ", 10, 6}, {"Eccentricity   : ", 13, 10}, {"Decay          : ", 13, 10},
};

enum Field {
    Year,
    Day,
    Inclination,
    Raan,
    ArgPerigee,
    MeanAnomaly,
    MeanMotion,
    Eccentricity,
    Decay
};

// Days from 1 January 1901 to 1 January of the epoch year, which counts from 1900. Truncation adds
// the leap day in the year after a leap year: 80 gives 28854 and 81 gives 29220, 366 more.
long double yearStartOffset(long double epochYear) {
    return std::trunc((epochYear - 1) * kDaysPerYear);
}

long double real(const textui::FormData& data, int field) {
    return std::get<long double>(data[std::size_t(field)]);
}

}  // namespace

std::vector<textui::FieldDescriptor> elementFormFields() {
    std::vector<textui::FieldDescriptor> fields;
    for (int i = 0; i < kElementFields; ++i)
        fields.push_back({kFormColumn, kFirstRow + i, kFields[i].label, kRealSize, kFields[i].width,
                          kFields[i].decimals, textui::FieldKind::Real});
    return fields;
}

// Day number 1 with epoch year 78 gives 1 + 28489 - 365 - 28124 = 1, the first of January.
long double dayOfEpochYear(long double dayNumber, long double epochYear) {
    return dayNumber + kDaysFrom1900 - kDaysOfYear - yearStartOffset(epochYear);
}

// Years from 2000 on are stored above 99 and shown with two digits, so 103 appears as 3.
textui::FormData elementFormData(const orbit::ElementSet& e) {
    const long double shownYear =
        e.epochYear > kLastTwoDigitYear ? e.epochYear - kCenturyYears : e.epochYear;
    textui::FormData data;
    for (long double v : {shownYear, dayOfEpochYear(e.epoch, e.epochYear), e.inclination, e.raan,
                          e.argPerigee, e.meanAnomaly, e.meanMotion, e.eccentricity, e.decayRate})
        data.emplace_back(orbit::roundToReal48(v));
    return data;
}

ElementEdit storeElementForm(const textui::FormData& edited, orbit::ElementSet& e) {
    const textui::FormData shown = elementFormData(e);
    const auto changed = [&](int field) { return real(edited, field) != real(shown, field); };
    bool any = false;
    orbit::ElementSet result = e;
    if (changed(Year) || changed(Day)) {
        // An unchanged day comes from the entry, not from the rounded form. Day 1.5 moved from
        // year 78 to 79 becomes day number 366.5.
        const long double day =
            changed(Day) ? real(edited, Day) : dayOfEpochYear(e.epoch, e.epochYear);
        // An untouched year keeps its stored century, since the form shows two digits at most.
        result.epochYear =
            changed(Year) ? files::yearAfterCenturyRule(real(edited, Year)) : e.epochYear;
        result.epoch = day - kDaysFrom1900 + kDaysOfYear + yearStartOffset(result.epochYear);
        any = true;
    }
    const std::pair<int, long double orbit::ElementSet::*> plain[] = {
        {Inclination, &orbit::ElementSet::inclination},
        {Raan, &orbit::ElementSet::raan},
        {ArgPerigee, &orbit::ElementSet::argPerigee},
        {MeanAnomaly, &orbit::ElementSet::meanAnomaly},
        {MeanMotion, &orbit::ElementSet::meanMotion},
        {Eccentricity, &orbit::ElementSet::eccentricity},
        {Decay, &orbit::ElementSet::decayRate},
    };
    for (const auto& [field, member] : plain) {
        if (!changed(field)) continue;
        result.*member = real(edited, field);
        any = true;
    }
    if (!any) return ElementEdit::Unchanged;
    // The check runs on the copy, so a refusal discards all edits together.
    if (!files::elementsUsable(result)) return ElementEdit::Refused;
    e = result;
    return ElementEdit::Stored;
}

}  // namespace screens
