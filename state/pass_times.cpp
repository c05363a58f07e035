#include "state/pass_times.h"

#include <string>
#include <string_view>

#include "orbit/locate.h"
#include "orbit/pass_search.h"
#include "platform/cp437.h"
#include "state/current_time.h"
#include "state/model_setup.h"
#include "state/unattended_job.h"
#include "textui/boxes.h"

namespace state {

namespace {

using namespace platform::literals;

std::string statusText(bool english, std::string_view englishText, std::string_view germanText,
                       const std::string& name) {
    return std::string(english ? englishText : germanText) + name;
}

// The status texts of the search that ran, in the order the search shows them.
void reportSearch(const ProgramState& s, const orbit::PassSearchResult& r, const std::string& name,
                  textui::StatusSink& status) {
    const bool english = s.settings.english;
    switch (r.search) {
        case orbit::PassSearchKind::None:
            return;
        case orbit::PassSearchKind::Los:
            status.show(
                statusText(english, "LOS-computation for ", "LOS-Berechnung für "_cp, name));
            status.clear();
            return;
        case orbit::PassSearchKind::Aos:
            status.show(
                statusText(english, "AOS-computation for ", "AOS-Berechnung für "_cp, name));
            if (!r.aosFound)
                status.clear();
            else if (s.run.predictionToFile)
                status.show(statusText(english, "Prediction to file for ",
                                       "Vorhersage in Datei für "_cp, name));
            return;
    }
}

}  // namespace

void updatePassTimes(ProgramState& s, int slot, textui::StatusSink& status) {
    if (!s.settings.aosOn) return;
    if (s.run.predictionToFile && slot != s.run.predictedSatellite) return;
    orbit::ElementSet& e = s.catalog[slot];
    const long double now = currentTime(s);
    const orbit::MathFunctions& m = mathFunctions(s);
    orbit::prepareElements(e, m);
    // An unattended batch job's listing makes the next state itself before it uses one: the
    // search's last step need not be made whole.
    const orbit::PassSearchResult r = orbit::findNextPass(
        e, s.observers[orbit::kStation1], now, m,
        unattendedListing(s) ? orbit::LastState::AtStart : orbit::LastState::Located);
    e.pass = r.pass;
    // What the search leaves behind, as the tracking list has always seen it: the simulated
    // clock at now, and its last model step in s.sat with the elevation from before the
    // search, except for a decayed satellite, whose state at now stays.
    s.run.simulatedTime = now;
    e.semiMajorAxis = r.lastState.semiMajorAxis;
    const long double elevationBefore = s.sat.elevation;
    s.sat = r.lastState;
    if (s.settings.milesOn) {
        s.sat.height *= orbit::kMileFactor;
        s.sat.range *= orbit::kMileFactor;
    }
    if (!r.decayed) s.sat.elevation = elevationBefore;
    reportSearch(s, r, e.name, status);
}

void updatePassTimesOf(ProgramState& s, int satellite) {
    if (satellite < 1 || satellite > s.catalog.count()) return;
    textui::StatusLine status(s.kit);
    updatePassTimes(s, satellite, status);
    s.devices.input.serveSignals();
}

}  // namespace state
