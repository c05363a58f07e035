/*
 * Finds when the marked satellites rise and set, and starts the configured programs at those
 * moments. servePassCommands is called repeatedly: it first reaps ended children, then walks the
 * catalog slots, each with a PassWatch kept in the program state between calls. searchPass fills a
 * watch with the next or current pass, start() launches the AOS and later the LOS program, and the
 * watch is then cleared, so the costly search is not repeated on every call. A failed start or a
 * non-zero exit becomes the status row's text.
 */
#include "rotor/pass_commands.h"

#include <cmath>
#include <cstdio>

#include "orbit/clock_parts.h"
#include "orbit/day_number.h"
#include "platform/child_process.h"
#include "platform/cp437.h"
#include "platform/file_system.h"
#include "state/current_time.h"
#include "state/propagate.h"

namespace rotor {

namespace {

constexpr long double kSecondDays = 1.0L / 86400;
constexpr long double kSearchStepDays = 30 * kSecondDays;
constexpr long double kSearchDays = 1;
constexpr long double kMinuteDays = 60 * kSecondDays;
constexpr int kRefineSteps = 12;
constexpr const char* kOutputDirectory = "OUTPUT";
constexpr const char* kLogName = "COMMANDS.LOG";
constexpr std::size_t kStatusWidth =
    31;  // the status row's text from column 50  // 30 s halved to below a hundredth of a second

// at() returns a copy of s.sat, which is part of the shared program state, so a search leaves the
// last instant it tried there, not the present one. An elevation of exactly 0 counts as down.
struct Sky {
    state::ProgramState& s;
    int slot;
    orbit::SatState at(long double day) const {
        state::propagateInto(s, day, slot, orbit::kStation1, false);
        return s.sat;
    }
    bool up(long double day) const { return at(day).elevation > 0; }
};

// The instant between `from` (up == wasUp) and `to` (the other) where the satellite rises or
// sets, to a fraction of a second.
long double crossing(const Sky& sky, long double from, long double to, bool wasUp) {
    // `from` keeps the old state and `to` the new one through the halvings, so the result lies
    // just past the change: already up for a rise, already down for a set. The peak scan in
    // searchPass needs this, as it stops at the first instant that is not up. Twelve halvings
    // shrink a bracket of 30 s to 30 / 4096 s, about 0.007 s.
    for (int i = 0; i < kRefineSteps; ++i) {
        const long double middle = (from + to) / 2;
        (sky.up(middle) == wasUp ? from : to) = middle;
    }
    return to;
}

state::PassWatch searchPass(const Sky& sky, long double now) {
    state::PassWatch w;
    w.known = true;
    long double t = now;
    if (sky.up(now)) {
        // Already up: its AOS lies behind.
        while (sky.up(t - kSearchStepDays) && t > now - kSearchDays) t -= kSearchStepDays;
        // If the walk back stopped at its limit of a day with the satellite still up, the last
        // step holds no crossing to bracket, and t itself serves as AOS.
        w.aosDay = sky.up(t - kSearchStepDays) ? t : crossing(sky, t - kSearchStepDays, t, false);
    } else {
        while (!sky.up(t)) {
            if (t > now + kSearchDays) {
                // The next try waits an hour, 1/24 day: a fruitless search costs about 2880
                // propagations (86400 s / 30 s), too many for every call.
                w.searchAgainDay = now + kSearchDays / 24;
                return w;
            }
            t += kSearchStepDays;
        }
        // The satellite was down at `now`, so t has moved at least one step and t - 30 s was
        // sampled as down, the bracket crossing() needs.
        w.aosDay = crossing(sky, t - kSearchStepDays, t, false);
    }
    t = w.aosDay;
    // Steps of 10 s, finer than the search, because the highest sample is taken as the peak
    // without refinement.
    for (; t < w.aosDay + kSearchDays; t += kSearchStepDays / 3) {
        const orbit::SatState seen = sky.at(t);
        if (!(seen.elevation > 0)) break;
        if (seen.elevation > w.maxElevationDeg) {
            w.maxElevationDeg = seen.elevation;
            w.maxAzimuthDeg = seen.azimuth;
        }
    }
    w.losDay = crossing(sky, t - kSearchStepDays / 3, t, true);
    w.found = true;
    return w;
}

std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

std::string oneDecimal(long double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", double(value));
    return text;
}

// OUTPUT/COMMANDS.LOG, the output directory in whatever case it has.
std::string commandLogPath() {
    return platform::findDirectory(kOutputDirectory).value_or(kOutputDirectory) + "/" + kLogName;
}

void appendToLog(const std::string& logPath, const std::string& line) {
    // When the log cannot be opened the line is dropped and the command still starts. Closing
    // after each line writes it out before the child starts, so the heading stands above the
    // child's output.
    if (FILE* log = std::fopen(logPath.c_str(), "a")) {
        std::fputs((line + "\n").c_str(), log);
        std::fclose(log);
    }
}

// "AOS: <program> failed", the program's name without its folder, cut so the whole fits.
std::string failureText(bool english, const std::string& statusName) {
    const std::string suffix = english ? " failed" : " fehlgeschlagen";
    // start() builds the name as event, ": ", program, so the first ": " is the separator even if
    // the path holds another.
    const std::size_t colon = statusName.find(": ");
    std::string program = statusName.substr(colon + 2);
    program = program.substr(program.rfind('/') == std::string::npos ? 0 : program.rfind('/') + 1);
    const std::string head = statusName.substr(0, colon + 2);
    // For "AOS: " and the German suffix 31 - 5 - 15 leaves 11 characters for the program. The
    // subtraction is unsigned: head and suffix together must stay within 31.
    const std::size_t room = kStatusWidth - head.size() - suffix.size();
    return head + program.substr(0, room) + suffix;
}

void start(state::ProgramState& s, const std::vector<std::string>& command, const char* event,
           int slot, const state::PassWatch& w, long double now) {
    if (command.empty()) return;
    const std::string logPath = commandLogPath();
    const orbit::ElementSet& e = s.catalog[slot];
    const std::string name = platform::utf8FromCp437(trimmed(e.name));
    std::string line = isoTimeUtc(now) + " " + event + " " + name + ":";
    for (const std::string& word : command) line += " " + word;
    appendToLog(logPath, line);
    const platform::StartResult started = platform::startChildProgram(
        command, passEnvironment(event, name, e.catalogNumber, w, s.settings.locator), logPath);
    // The form failureText takes apart again; keep the two in step.
    const std::string statusName = std::string(event) + ": " + command.front();
    // Without a child there is nothing to reap, so the failure is shown at once.
    if (started.pid < 0) {
        appendToLog(logPath, "  not started: " + started.error);
        s.passCommands.failure = failureText(s.settings.english, statusName);
        return;
    }
    s.passCommands.running.push_back({started.pid, statusName});
}

}  // namespace

std::string isoTimeUtc(long double day) {
    // To the second, truncated, as the clock shows it.
    const long double whole = std::floor(day * 86400) / 86400;
    const orbit::CalendarDate date = orbit::calendarOfDayNumber(whole);
    // The division may land a hair below the whole second; the added millisecond keeps the clock
    // from showing the second before.
    const orbit::ClockParts clock = orbit::clockPartsOf(whole + kSecondDays / 1000);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02dZ", date.year, date.month,
                  date.day, clock.hour, clock.minute, clock.second);
    return text;
}

std::vector<std::string> passEnvironment(const std::string& event, const std::string& name,
                                         std::int32_t catalogNumber, const state::PassWatch& pass,
                                         const std::string& locator) {
    return {"CELVISTA_EVENT=" + event,
            "CELVISTA_SATELLITE=" + name,
            "CELVISTA_CATALOG_NUMBER=" + std::to_string(catalogNumber),
            "CELVISTA_AOS=" + isoTimeUtc(pass.aosDay),
            "CELVISTA_LOS=" + isoTimeUtc(pass.losDay),
            "CELVISTA_MAX_ELEVATION=" + oneDecimal(pass.maxElevationDeg),
            "CELVISTA_MAX_AZIMUTH=" + oneDecimal(pass.maxAzimuthDeg),
            "CELVISTA_LOCATOR=" + locator};
}

bool servePassCommands(state::ProgramState& s) {
    state::PassCommandState& p = s.passCommands;
    // Compared at the end, so a text that changed and changed back within one call does not count
    // as a change.
    const std::string failureBefore = p.failure;
    // i advances past programs still running; after an erase the next entry has moved to i.
    for (std::size_t i = 0; i < p.running.size();) {
        const auto code = platform::reapChildProgram(p.running[i].pid);
        if (!code) {
            ++i;
            continue;
        }
        if (*code == 0) {
            p.failure.clear();  // the row shows how the latest command ended
        } else {
            appendToLog(commandLogPath(),
                        "  " + p.running[i].statusName + ": exit " + std::to_string(*code));
            p.failure = failureText(s.settings.english, p.running[i].statusName);
        }
        p.running.erase(p.running.begin() + std::ptrdiff_t(i));
    }
    const files::Settings& t = s.settings;
    if ((t.aosCommand.empty() && t.losCommand.empty()) || s.run.predicting || s.batch.active)
        return p.failure != failureBefore;
    const long double now = state::realTime(s);
    // Slots count from 1, so entry 0 stays unused.
    p.watches.resize(std::size_t(s.catalog.count() + 1));
    for (int slot = 1; slot <= s.catalog.count(); ++slot) {
        const orbit::ElementSet& e = s.catalog[slot];
        state::PassWatch& w = p.watches[std::size_t(slot)];
        if (!e.marked) continue;
        // Another satellite now sits in this slot, or the watch is new: times found for the old
        // one must not start a command for this one.
        if (w.catalogNumber != e.catalogNumber) w = state::PassWatch{e.catalogNumber};
        const Sky sky{s, slot};
        // Search when nothing is known, when the hour after a fruitless search is over, or when a
        // pass went by with no AOS started, as can happen while a batch job or prediction held
        // this part back.
        if (!w.known || (!w.found && now >= w.searchAgainDay) ||
            (w.found && !w.aosStarted && now >= w.losDay)) {
            w = searchPass(sky, now);
            w.catalogNumber = e.catalogNumber;
        }
        if (!w.found) continue;
        // With PRE_AOS at 5 and AOS at 12:00 this holds from 11:55 until LOS.
        if (!w.aosStarted && now >= w.aosDay - t.preAosMinutes * kMinuteDays && now < w.losDay) {
            // Set even when the AOS command is empty or fails to start: LOS depends on it, and a
            // failed start is not repeated on the next call.
            w.aosStarted = true;
            start(s, t.aosCommand, "AOS", slot, w, now);
        } else if (w.aosStarted && now >= w.losDay) {
            start(s, t.losCommand, "LOS", slot, w, now);
            w = state::PassWatch{e.catalogNumber};  // the next pass is looked for next time
        }
    }
    return p.failure != failureBefore;
}

}  // namespace rotor
