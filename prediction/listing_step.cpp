#include "prediction/listing_step.h"

#include <algorithm>

#include "editor/edit_file.h"
#include "files/element_age.h"
#include "files/mode_schedule.h"
#include "geo/great_circle.h"
#include "platform/cp437.h"
#include "prediction/grid_fast_forward.h"
#include "prediction/listing_file.h"
#include "prediction/listing_lines.h"
#include "prediction/pass_backup.h"
#include "state/current_time.h"
#include "state/pass_times.h"
#include "state/propagate.h"
#include "state/unattended_job.h"
#include "textui/boxes.h"
#include "textui/console.h"
#include "textui/keyboard.h"
#include "textui/pass_text.h"
#include "textui/show_clock.h"
#include "textui/time_text.h"

namespace prediction {

namespace {

using namespace platform::literals;

// The program's own constants: they decide which seconds the listing shows.
constexpr long double kBeforeAosDays = 0.0020833L;       // 3 minutes
constexpr long double kBeforeMaxOrLosDays = 0.0013889L;  // 2 minutes
constexpr long double kOneMinuteDays = 1.0L / 1440;
// Where the first grid step of an event is expected after the pass search's time for it: its
// AOS lies a search step after the first sample at or above the horizon, its LOS is the first
// sample below, and the highest sample is taken as the maximum.
constexpr long double kRiseBeforeAosDays = 1.5L * kOneMinuteDays;
constexpr long double kSetBeforeLosDays = 0.5L * kOneMinuteDays;

constexpr int kPageBreakLines = 57;
constexpr int kEndTextLines = 59;
constexpr int kShortHeaderLines = 5, kOneSiteHeaderLines = 5, kTwoSiteHeaderLines = 9;
constexpr int kSeparatorLines = 3;
constexpr int kSignalHz = 1000, kSignalPauseMs = 50;
constexpr int kSignalMs[] = {50, 150, 50};

bool inBatch(const state::ProgramState& s) {
    return s.batch.satelliteGiven;
}

void line(state::ProgramState& s, const std::string& text = {}) {
    if (s.predictionOutput) s.predictionOutput->writeLine(text);
}

void lines(state::ProgramState& s, const std::vector<std::string>& texts) {
    for (const std::string& text : texts) line(s, text);
}

std::string timeOf(long double t, bool shortForm) {
    const orbit::ClockParts p = orbit::clockPartsOf(t);
    const std::string text = textui::timeText(p.hour, p.minute, p.second);
    return shortForm ? text.substr(0, 5) : text;
}

// A short-form line is written once it is complete, or when the listing ends in its middle.
void flushShortLine(state::ProgramState& s, bool complete) {
    prediction::ListingState& l = s.listing;
    if (!l.pendingLine.empty() && l.pendingQualifies) {
        if (l.pendingDate != l.shortFormDate) {
            line(s);
            ++l.pageLines;
            l.shortFormDate = l.pendingDate;
        }
        if (s.predictionOutput) {
            s.predictionOutput->write(l.pendingLine);
            s.predictionOutput->passRecord(l.pendingPass);
        }
        if (complete) {
            line(s);
            ++l.pageLines;
        }
    }
    l.pendingLine.clear();
    l.pendingQualifies = false;
    l.pendingPass = {};
}

// A jump of simulated time: forward always; back only to a moment later than every earlier
// back jump and not before the last written line, so that the listing always moves on.
void jumpTo(state::ProgramState& s, long double target) {
    prediction::ListingState& l = s.listing;
    if (target >= s.run.simulatedTime) {
        s.run.simulatedTime = target;
    } else if (target > l.lastBackJumpTarget && target >= l.lastWrittenTime) {
        s.run.simulatedTime = target;
        l.lastBackJumpTarget = target;
    }
}

// A short form into a file for a batch job nobody watches leaves out the grid steps that write
// nothing (the rows show nothing to anyone); within a pass only while no page break is due.
bool fastForwardOn(const state::ProgramState& s, bool inPass) {
    const state::RunState& run = s.run;
    const prediction::ListingState& l = s.listing;
    return l.fastForward && run.shortOutput && !run.twoSiteMode && run.predictionToFile &&
           state::unattendedBatch(s) && !l.upAtStart && run.simulatedTime <= run.predictionEnd &&
           (!inPass || l.pageLines < kPageBreakLines);
}

void endWithLines(state::ProgramState& s, const std::vector<std::string>& texts) {
    flushShortLine(s, false);
    line(s);
    lines(s, texts);
    s.run.simulatedTime = s.run.predictionEnd + kOneMinuteDays;
}

// Outside the window and below the horizon: on to 3 minutes before the next AOS, also when
// that lies behind t.
void jumpToNextPass(state::ProgramState& s, long double t) {
    state::RunState& run = s.run;
    orbit::ElementSet& e = s.catalog[run.predictedSatellite];
    if (e.pass.aosTime - t > kBeforeAosDays || e.pass.aosTime < t) {
        updatePassTimesOf(s, run.predictedSatellite);
        if (textui::isSpecialPassText(textui::aosText(e.pass)))
            endWithLines(s,
                         listing::hopelessSearchLines(s.settings.english, textui::aosText(e.pass)));
        else if (t < run.predictionEnd)
            jumpTo(s, e.pass.aosTime - kBeforeAosDays);
        // Up to the AOS, each step below the horizon comes here again and finds the pass
        // still to come: nothing to do until the first step at or above the horizon, or the
        // first one that searches again.
        if (fastForwardOn(s, false) &&
            !(e.pass.aosTime - (run.simulatedTime + run.timeStep) > kBeforeAosDays))
            planQuietSteps(s, GridEvent::Rise, 0, std::min(e.pass.aosTime, run.predictionEnd),
                           e.pass.aosTime - kRiseBeforeAosDays);
    }
}

// The step as values for the listing for scripts: station 1's look angles (the row's), and in
// the two-site form the second station's from the last model step.
void stepRecord(state::ProgramState& s, const orbit::SatState& sat, const ListingSighting& station1,
                long double t, const std::string& mode) {
    if (!s.predictionOutput) return;
    const int slot = s.run.predictedSatellite;
    prediction::StepRecord r;
    r.time = t;
    r.twoSites = s.run.twoSiteMode;
    r.station1 = {station1.azimuthDeg, station1.elevationDeg, station1.range};
    if (r.twoSites) r.station2 = {sat.azimuth, sat.elevation, sat.range};
    r.phase = sat.phase;
    r.subLatitudeDeg = sat.subLatitude;
    r.subLongitudeDeg = sat.subLongitude;
    r.height = sat.height;
    r.mode = mode;
    r.visibility = station1.visibility;
    r.rangeRateKmPerS = s.catalog[slot].rangeRate;
    for (std::size_t i = 0; i < r.dopplerKHz.size(); ++i)
        r.dopplerKHz[i] = state::dopplerShift(s, slot, s.settings.dopplerFrequencyMHz[i]);
    s.predictionOutput->stepRecord(r);
}

void longFormStep(state::ProgramState& s, const orbit::SatState& sat,
                  const ListingSighting& station1, long double t, long double e, long double p) {
    prediction::ListingState& l = s.listing;
    const bool english = s.settings.english;
    const std::string date = textui::dateText(t, english);
    if (date != l.lastPrintedDate) {
        lines(s, listing::newDateSeparator(english, date));
        l.pageLines += kSeparatorLines;
        l.lastPrintedDate = date;
    }
    if (sat.orbitNumber != l.lastPrintedOrbit) {
        lines(s, listing::newOrbitSeparator(sat.orbitNumber));
        l.pageLines += kSeparatorLines;
        l.lastPrintedOrbit = sat.orbitNumber;
    } else if (e >= 0 && p < 0) {
        line(s);
        ++l.pageLines;
    }
    const std::string time = timeOf(t, false);
    const std::string mode = files::modeFor(s.catalog[s.run.predictedSatellite], sat.phase);
    const char visibility = station1.visibility;
    if (s.run.twoSiteMode) {
        const listing::LookAngles first{station1.azimuthDeg, e, station1.range};
        line(s, listing::twoSiteDataLine(time, first, sat, mode, visibility));
        ++l.pageLines;
        l.lastWrittenTime = t;
        stepRecord(s, sat, station1, t, mode);
    } else if (!(inBatch(s) && s.batch.visualOnly) || visibility == 'V') {
        line(s, listing::oneSiteDataLine(time, sat, mode, visibility));
        ++l.pageLines;
        l.lastWrittenTime = t;
        stepRecord(s, sat, station1, t, mode);
    }
}

// A satellite up since before the back-off's reach: its line starts at the start. One that
// stays up past the pass search's span ends the listing with a text that says so.
void shortFormUpAtStart(state::ProgramState& s, const orbit::SatState& sat, long double t,
                        char visibility) {
    prediction::ListingState& l = s.listing;
    state::RunState& run = s.run;
    orbit::ElementSet& entry = s.catalog[run.predictedSatellite];
    l.upAtStart = false;
    l.pendingDate = textui::dateText(t, s.settings.english);
    l.pendingLine = listing::shortAosPart(l.pendingDate, timeOf(t, true), sat.azimuth,
                                          files::modeFor(entry, sat.phase));
    l.pendingPass = {};
    l.pendingPass.aosTime = t;
    l.pendingPass.aosAzimuthDeg = sat.azimuth;
    l.pendingPass.orbitNumber = sat.orbitNumber;
    l.pendingPass.mode = files::modeFor(entry, sat.phase);
    l.pendingPass.visibility = visibility;
    l.pendingQualifies = true;
    l.passOpen = true;
    l.maxWritten = false;
    l.lastWrittenTime = t;
    updatePassTimesOf(s, run.predictedSatellite);
    if (entry.pass.los != orbit::PassMark::Time || entry.pass.losTime > run.predictionEnd) {
        flushShortLine(s, true);
        endWithLines(s, listing::staysVisibleLines(s.settings.english));
    }
}

void shortFormStep(state::ProgramState& s, const orbit::SatState& sat,
                   const ListingSighting& station1, long double t, long double e, long double p) {
    prediction::ListingState& l = s.listing;
    state::RunState& run = s.run;
    orbit::ElementSet& entry = s.catalog[run.predictedSatellite];
    // Most steps of a pass add nothing; the time and mode texts are made for the ones that do.
    const auto time = [&] { return timeOf(t, true); };
    const auto mode = [&] { return files::modeFor(entry, sat.phase); };
    if (e >= 0 && p < 0) {
        flushShortLine(s, false);  // a line still open from an interrupted pass
        l.pendingDate = textui::dateText(t, s.settings.english);
        l.pendingLine = listing::shortAosPart(l.pendingDate, time(), sat.azimuth, mode());
        l.pendingQualifies = shortFormPassListed(s.prediction.minElevationLimit, 0);
        l.pendingPass = {};
        l.pendingPass.aosTime = t;
        l.pendingPass.aosAzimuthDeg = sat.azimuth;
        l.pendingPass.orbitNumber = sat.orbitNumber;
        l.pendingPass.mode = mode();
        l.pendingPass.visibility = station1.visibility;
        l.passOpen = true;
        l.maxWritten = false;
        l.lastWrittenTime = t;
        jumpTo(s, std::max(entry.pass.maxElevationTime - kBeforeMaxOrLosDays, entry.pass.aosTime));
        // Nothing to write while the elevation rises.
        if (fastForwardOn(s, true))
            planQuietSteps(s, GridEvent::Fall, e, run.predictionEnd, entry.pass.maxElevationTime);
    }
    if (p > e && !l.maxWritten && e >= 0) {
        if (l.pendingLine.empty()) l.pendingDate = l.shortFormDate;  // no AOS part to date it
        l.pendingLine += listing::shortMaxPart(time(), sat.azimuth, e);
        l.pendingPass.hasMax = true;
        l.pendingPass.maxTime = t;
        l.pendingPass.maxAzimuthDeg = sat.azimuth;
        l.pendingPass.maxElevationDeg = e;
        l.pendingPass.visibility = station1.visibility;
        l.pendingQualifies = shortFormPassListed(s.prediction.minElevationLimit, e);
        l.maxWritten = true;
        l.lastWrittenTime = t;
        updatePassTimesOf(s, run.predictedSatellite);
        jumpTo(s, std::max(entry.pass.losTime - kBeforeMaxOrLosDays, entry.pass.aosTime));
        // Nothing to write until the first step below the horizon.
        if (fastForwardOn(s, true))
            planQuietSteps(s, GridEvent::Set, e, run.predictionEnd,
                           entry.pass.losTime - kSetBeforeLosDays);
    }
    if (e < 0 && p >= 0) {
        l.pendingLine += listing::shortLosPart(time(), sat.azimuth, mode());
        l.pendingPass.hasLos = true;
        l.pendingPass.losTime = t;
        l.pendingPass.losAzimuthDeg = sat.azimuth;
        flushShortLine(s, true);
        l.maxWritten = false;
        l.passOpen = false;
        l.lastWrittenTime = t;
    }
}

}  // namespace

bool shortFormPassListed(long double minElevationDeg, long double passMaxElevationDeg) {
    return minElevationDeg <= 0 || passMaxElevationDeg >= minElevationDeg;
}

void beginListing(state::ProgramState& s) {
    prediction::ListingState& l = s.listing;
    l.lastPrintedDate = textui::dateText(s.run.simulatedTime, s.settings.english);
    l.lastPrintedOrbit = 0;
    l.passOpen = false;
    l.maxWritten = false;
    l.pendingLine.clear();
    l.pendingDate.clear();
    l.pendingQualifies = false;
    l.startTime = s.run.simulatedTime;
    l.lastWrittenTime = -1e30L;
    l.lastBackJumpTarget = -1e30L;
    l.upAtStart = false;
    l.stretchPlanned = false;
    l.skippedSteps = 0;
    l.finished = false;
    l.writeFailed = false;
}

void writePredictionHeader(state::ProgramState& s) {
    const bool english = s.settings.english;
    const files::Settings& t = s.settings;
    const orbit::ElementSet& e = s.catalog[s.run.predictedSatellite];
    prediction::ListingState& l = s.listing;
    line(s, listing::stationLine(english, t.call, t.locator));
    line(s, listing::satelliteLine(english, e.name, e.catalogNumber));
    // The empty line names elements older than ELEMENT_AGE; the page keeps its lines.
    const long double now = state::currentTime(s);
    line(s, files::elementsTooOld(t, e, now)
                ? files::elementAgeText(english, files::elementAgeDays(e, now))
                : std::string());
    if (s.run.shortOutput) {
        line(s, listing::shortFormColumns());
        line(s, listing::rule(listing::kShortRuleLength));
        l.pageLines = kShortHeaderLines;
    } else {
        if (s.run.twoSiteMode) {
            const orbit::Observer& first = s.observers[1];
            const orbit::Observer& second = s.observers[2];
            line(s, listing::qthLine(1, first, t.locator));
            line(s, listing::qthLine(2, second, t.locator2));
            line(s, listing::qrbLine(
                        geo::greatCircleDistance(first.longitude, first.latitude, second.longitude,
                                                 second.latitude, t.milesOn),
                        t.milesOn));
            line(s);
            line(s, listing::twoSiteColumns(english));
            line(s, listing::rule(listing::kTwoSiteRuleLength));
            l.pageLines = kTwoSiteHeaderLines;
        } else {
            line(s, listing::oneSiteColumns(english));
            line(s, listing::rule(listing::kOneSiteRuleLength));
            l.pageLines = kOneSiteHeaderLines;
        }
        // A date line like any other: a page that begins a new day shows its date once.
        l.lastPrintedDate = textui::dateText(s.run.simulatedTime, english);
        line(s, listing::dateLine(l.lastPrintedDate));
    }
    l.lastPrintedOrbit = 0;
}

bool predictionStep(state::ProgramState& s, const ListingSighting& station1) {
    state::RunState& run = s.run;
    prediction::ListingState& l = s.listing;
    const long double t = run.simulatedTime;
    if (run.predictionEnd < t) {
        finishPrediction(s);
        return true;
    }
    // The pass search below overwrites s.sat; the step works with the row's values.
    const orbit::SatState sat = s.sat;
    const long double e = station1.elevationDeg;
    const long double p = s.tracking.previousPassElevation;
    // The short form follows the whole pass from the horizon; its minimum elevation only
    // decides which passes are listed (a negative one lists every pass, as 0 does).
    const long double lowest = run.shortOutput ? 0 : s.prediction.minElevationLimit;
    const bool upAtStart = run.shortOutput && l.upAtStart && e >= 0;
    const bool inWindow =
        (lowest <= e && e <= s.prediction.maxElevationLimit) || l.passOpen || upAtStart;
    if (!inWindow) {
        if (e < 0) jumpToNextPass(s, t);
        return false;
    }
    if (run.twoSiteMode && sat.elevation < 0) return false;  // below the second station's horizon
    // A jump to 3 minutes before an AOS may land before the start: the long forms list only
    // the steps of their period (the short form's AOS of a pass under way is older).
    if (!run.shortOutput && t < l.startTime) return false;
    if (l.pageLines >= kPageBreakLines) {
        if (s.predictionOutput) s.predictionOutput->formFeedLine();
        writePredictionHeader(s);
    }
    if (upAtStart)
        shortFormUpAtStart(s, sat, t, station1.visibility);
    else if (run.shortOutput)
        shortFormStep(s, sat, station1, t, e, p);
    else
        longFormStep(s, sat, station1, t, e, p);
    return false;
}

namespace {

// The finished listing in the text editor's window, written back only when the user changed it.
void openListingInEditor(state::ProgramState& s) {
    if (s.prediction.outputFile.empty()) return;
    editor::EditRequest request;
    request.fileName = prediction::ListingFile::pathFor(s.prediction.outputFile);
    editor::editFile({s.kit, s.editor, s.memoryBudgetBytes, s.settings.english}, request);
}

}  // namespace

void finishPrediction(state::ProgramState& s) {
    state::RunState& run = s.run;
    textui::clearStatus(s.kit);
    run.predictionToFile = false;
    s.settings.aosOn = run.savedAosOn;
    restorePassData(s);

    flushShortLine(s, false);
    if (s.listing.pageLines < kEndTextLines) {
        line(s);
        line(s, listing::endText(s.settings.english));
    }
    if (s.predictionOutput) {
        s.predictionOutput->formFeedLine();
        s.listing.writeFailed = !s.predictionOutput->close();
        s.predictionOutput.reset();
    }
    s.listing.finished = true;
    s.tracking.backOffArmed = true;

    if (!state::unattendedBatch(s)) {
        for (const int ms : kSignalMs) {
            textui::beep(s.kit, kSignalHz, ms);
            s.devices.clock.delayMs(kSignalPauseMs);
        }
    }
    run.predicting = false;
    // The header shows the real time again, not the listing's end, while the editor is open.
    textui::setFullWindow(s.kit);
    textui::showClock(s.kit, state::currentTime(s));

    if (!inBatch(s)) {
        if (s.listing.writeFailed)
            textui::showMessage(s.kit, s.settings.english
                                           ? " Listing incomplete: write error!!!"
                                           : " Liste unvollständig: Schreibfehler!!!"_cp);
        else
            openListingInEditor(s);
    }
    textui::setFullWindow(s.kit);
}

void closePredictionFile(state::ProgramState& s) {
    // The file ends at a line end also when the pass it was following is cut short.
    flushShortLine(s, true);
    if (s.predictionOutput) {
        s.listing.writeFailed = !s.predictionOutput->close();
        s.predictionOutput.reset();
    }
}

}  // namespace prediction
