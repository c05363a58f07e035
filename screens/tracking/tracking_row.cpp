// The single-site and the two-site row of the tracking list.
#include "screens/tracking/tracking_row.h"

#include "files/element_age.h"
#include "files/mode_schedule.h"
#include "orbit/observer_geometry.h"
#include "screens/cell_text.h"
#include "screens/tracking/tracking_list.h"
#include "screens/tracking/tracking_row_text.h"
#include "screens/tracking/tracking_screen.h"
#include "state/current_time.h"
#include "state/propagate.h"
#include "state/unattended_job.h"
#include "textui/console.h"
#include "textui/keyboard.h"
#include "textui/pass_text.h"

namespace screens {

namespace {

using namespace layout;

// The propagated values are kept as they were computed: a pass search afterwards leaves the
// state of its last search step behind.
struct Sighting {
    orbit::SatState sat;
    char visibility = ' ';
};

Sighting sight(state::ProgramState& s, int satellite, int observer, long double now,
               bool sampleRangeRate) {
    state::propagateInto(s, now, satellite, observer, sampleRangeRate);
    Sighting sighting{s.sat, ' '};
    if (observer == orbit::kStation1) sighting.visibility = state::sunlight(s, now);
    return sighting;
}

// Rise and set signals for observer 1; the pass search follows when the single-site row asks.
void signalCrossing(state::ProgramState& s, const TrackingLoop& loop, int satellite,
                    long double elevationDeg, bool searchPassTimes) {
    const orbit::ElementSet& e = s.catalog[satellite];
    const state::RunState& run = s.run;
    switch (horizonCrossing(elevationDeg, e.lastElevation, loop.firstPass)) {
        case HorizonCrossing::Rise:
            if (!run.predicting) textui::signalK(s.kit);
            if (searchPassTimes && s.settings.aosOn && !run.predictionToFile)
                updatePassTimesOf(s, satellite);
            break;
        case HorizonCrossing::Set:
            if (!run.predicting) textui::signalSK(s.kit);
            if (searchPassTimes && s.settings.aosOn && !(run.predicting && run.predictionToFile))
                updatePassTimesOf(s, satellite);
            break;
        case HorizonCrossing::None:
            break;
    }
}

// From the second pass on, every processed row (in either layout) runs the pass search's
// validity test, which costs one model step while the stored times hold; so the AOS/LOS
// column is right again after a screen, a pause, the two-site layout or a redraw that
// cleared the last elevations. A prediction into a file keeps to the searches it asks for.
void keepPassTimesValid(state::ProgramState& s, const TrackingLoop& loop, int satellite) {
    if (!s.settings.aosOn || loop.firstPass) return;
    if (loop.secondPass || !s.run.predictionToFile) updatePassTimesOf(s, satellite);
}

void writeSegments(state::ProgramState& s, int column, int row,
                   const std::vector<RowSegment>& segments) {
    for (const RowSegment& segment : segments) {
        if (segment.colorBefore != kKeepColor)
            textui::setTextColor(s.kit, textui::mapped(s.kit, segment.colorBefore));
        putText(s, column, row, segment.text);
        column += int(segment.text.size());
        if (segment.colorAfter != kKeepColor)
            textui::setTextColor(s.kit, textui::mapped(s.kit, segment.colorAfter));
    }
}

void writeMark(state::ProgramState& s, int satellite, int row) {
    setNormalColors(s);
    putText(s, kMarkColumn, row, s.catalog[satellite].marked ? "*" : " ");
}

RowElevations singleSiteRow(state::ProgramState& s, const TrackingLoop& loop, int satellite,
                            int row) {
    keepPassTimesValid(s, loop, satellite);
    orbit::ElementSet& e = s.catalog[satellite];
    const Sighting seen = sight(s, satellite, orbit::kStation1, state::currentTime(s), true);
    const long double elevation = seen.sat.elevation;

    const RowColors colors = rowColorsFor(elevation, e.trend);
    signalCrossing(s, loop, satellite, elevation, true);
    updateTrend(elevation, e.lastElevation, e.trend);
    const RowElevations result{elevation, elevation, seen.sat.azimuth, seen.sat.range,
                               seen.visibility};
    if (state::unattendedListing(s)) return result;

    // Only the pass texts the AOS field can show are made: none while it is off, the LOS
    // time only while the satellite is up.
    const bool aosOn = s.settings.aosOn;
    const SingleSiteRowValues values{
        seen.sat,
        e.trend,
        e.rangeRate,
        aosOn,
        aosOn ? textui::aosText(e.pass) : std::string(),
        aosOn && elevation > 0 ? textui::losText(e.pass) : std::string(),
        e.pass.maxElevation,
        e.pass.aos != orbit::PassMark::None,
        files::modeFor(e, seen.sat.phase),
        seen.visibility,
        files::elementsTooOld(s.settings, e, state::currentTime(s))};
    writeMark(s, satellite, row);
    setRowColors(s, colors);
    writeSegments(s, kValuesColumn, row, singleSiteRow(values, s.settings.mono));
    setNormalColors(s);
    return result;
}

RowElevations twoSiteRow(state::ProgramState& s, const TrackingLoop& loop, int satellite, int row) {
    keepPassTimesValid(s, loop, satellite);
    orbit::ElementSet& e = s.catalog[satellite];
    const long double now = state::currentTime(s);
    const Sighting first = sight(s, satellite, orbit::kStation1, now, false);

    const RowColors colors = rowColorsFor(first.sat.elevation, e.trend);
    signalCrossing(s, loop, satellite, first.sat.elevation, false);
    updateTrend(first.sat.elevation, e.lastElevation, e.trend);
    writeMark(s, satellite, row);
    setRowColors(s, colors);
    putText(s, kValuesColumn, row, twoSiteLookText(first.sat, e.trend));

    const Sighting second = sight(s, satellite, orbit::kStation2, now, false);
    setNormalColors(s);
    const RowColors colors2 = rowColorsFor(second.sat.elevation, e.trend2);
    updateTrend(second.sat.elevation, e.lastElevation2, e.trend2);
    setRowColors(s, colors2);
    const std::string look2 = twoSiteLookText(second.sat, e.trend2);
    putText(s, kSecondSiteValuesColumn, row, look2);
    setNormalColors(s);
    putText(s, kSecondSiteValuesColumn + int(look2.size()), row,
            twoSiteOrbitText(second.sat, files::modeFor(e, second.sat.phase), first.visibility,
                             files::elementsTooOld(s.settings, e, now)));
    return {first.sat.elevation, second.sat.elevation, first.sat.azimuth, first.sat.range,
            first.visibility};
}

}  // namespace

RowElevations processTrackingRow(state::ProgramState& s, const TrackingLoop& loop, int satellite,
                                 int screenRow) {
    return s.run.twoSiteMode ? twoSiteRow(s, loop, satellite, screenRow)
                             : singleSiteRow(s, loop, satellite, screenRow);
}

// Row colours, horizon crossings and trend arrows of the tracking list.
namespace {
constexpr long double kAboutToRiseDeg = -3;
}

RowColors rowColorsFor(long double elevationDeg, std::uint8_t trend) {
    if (elevationDeg > 0) return RowColors::AboveHorizon;
    if (elevationDeg > kAboutToRiseDeg && trend == std::uint8_t(layout::kUpArrow))
        return RowColors::AboutToRise;
    return RowColors::Normal;
}

HorizonCrossing horizonCrossing(long double elevationDeg, long double lastElevationDeg,
                                bool firstPass) {
    if (firstPass) return HorizonCrossing::None;
    if (elevationDeg > 0 && lastElevationDeg < 0) return HorizonCrossing::Rise;
    if (elevationDeg < 0 && lastElevationDeg > 0) return HorizonCrossing::Set;
    return HorizonCrossing::None;
}

void updateTrend(long double elevationDeg, long double& lastElevationDeg, std::uint8_t& trend) {
    if (elevationDeg == lastElevationDeg) return;
    trend = std::uint8_t(elevationDeg > lastElevationDeg ? layout::kUpArrow : layout::kDownArrow);
    lastElevationDeg = elevationDeg;
}

// Pass searches for one satellite or the visible ones.
void updateVisiblePassTimes(state::ProgramState& s) {
    for (int satellite = s.run.topSatellite; satellite <= lastVisibleSatellite(s); ++satellite)
        updatePassTimesOf(s, satellite);
}

}  // namespace screens
