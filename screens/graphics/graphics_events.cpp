// The event watcher.
#include "screens/graphics/graphics_events.h"

#include <string>

#include "state/current_time.h"
#include "state/propagate.h"
#include "textui/keyboard.h"
#include "textui/time_text.h"

namespace screens {

namespace {
// Looks for horizon crossings of the satellites not shown, one satellite at a time, so that the
// cost is spread over many passes of the screen's loop. The watcher's place in the round is kept
// in g.events, the elevation to compare with in the catalogue entry itself.
constexpr int kWatchEvery = 5;
constexpr int kStation = 1;
constexpr int kSignalHz = 1000, kSignalMs = 50;
}  // namespace

void messageSignal(state::ProgramState& s) {
    if (s.settings.soundOn) textui::beep(s.kit, kSignalHz, kSignalMs);
}

void watchEvents(state::ProgramState& s, GraphicsScreen& g) {
    const int count = s.catalog.count();
    // With a single satellite, which is the shown one, the search for another slot below would
    // never end.
    if (count < 2) return;
    EventWatcher& w = g.events;
    if (++w.passCounter < kWatchEvery) return;
    w.passCounter = 0;

    int slot = w.lastWatched;
    do {
        // Passing the last slot ends the silent first round.
        if (++slot > count) {
            slot = 1;
            w.initialScan = false;
        }
    } while (slot == g.satellite);
    w.lastWatched = slot;

    const long double now = orbit::currentTime(s);
    orbit::propagate(s, now, slot, kStation, false);
    const long double elevation = s.sat.elevation;
    orbit::ElementSet& e = s.catalog[slot];
    if (!w.initialScan) {
        const char* event = nullptr;
        // Zero counts as up: -0.2 to 0.0 is a rise, 0.3 to -0.1 a set. The time given is that of
        // this look, so it can lie somewhat after the crossing.
        if (elevation >= 0 && e.lastElevation < 0) event = ": AOS - ";
        if (elevation < 0 && e.lastElevation >= 0) event = ": LOS - ";
        if (event) {
            const orbit::ClockParts parts = orbit::clockPartsOf(now);
            graphics::addMessage(
                g.canvas, g.cursor, g.messages,
                textui::timeText(parts.hour, parts.minute, parts.second) + event + e.name);
            messageSignal(s);
        }
    }
    // Stored during the initial scan too, which gives the next round its comparison.
    e.lastElevation = elevation;
}

}  // namespace screens
