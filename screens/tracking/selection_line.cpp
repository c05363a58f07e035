// The texts of the selection line in both languages.
#include "screens/tracking/selection_line.h"

#include "platform/cp437.h"

namespace screens {

namespace {
using namespace platform::literals;

// Both texts are views of literals; the chosen one is copied into a string so that the caller can
// append to it.
std::string choose(bool english, std::string_view englishText, std::string_view germanText) {
    return std::string(english ? englishText : germanText);
}
}  // namespace

// The item number picks the text, and two items also depend on the mode: item 1 offers to stop
// while a prediction runs, and item 4 offers the way back to one site in the two-site mode. Item 3
// in English with the name "ABC" gives "Selection: Worldmap for ABC".
std::string selectionText(bool english, int menuItem, bool predicting, bool twoSiteMode,
                          const std::string& satelliteName) {
    std::string text = choose(english, "Selection: ", "Anwahl: ");
    switch (menuItem) {
        case 1:
            // Stopping concerns the running prediction, whichever satellite the cursor is on, so
            // no name is added.
            if (predicting) return text + choose(english, "Stop prediction", "Stop Vorhersage");
            return text + choose(english, "Prediction for ", "Vorhersage für "_cp) + satelliteName;
        case 2:
            return text + choose(english, "Informationen about ", "Informationen über "_cp) +
                   satelliteName;
        case 3:
            return text + choose(english, "Worldmap for ", "Weltkarte für "_cp) + satelliteName;
        case 4:
            if (twoSiteMode)
                return text + choose(english, "Tracking for own observer site",
                                     "Sichtbarkeit am eigenen Standort");
            return text +
                   choose(english, "Communication windows between two observers for ",
                          "Sichtbarkeitsfenster zwischen zwei Orten für "_cp) +
                   satelliteName;
        case 5:
            return text + choose(english, "Locator- and distance computation",
                                 "Locator- und Entfernungsberechnung");
        case 6:
            return text + choose(english, "Change setup", "Parametereinstellungen");
        // An item outside 1 to 6 leaves just the prefix.
        default:
            return text;
    }
}

std::string selectionText(const state::ProgramState& s) {
    const int satellite = s.run.cursorSatellite;
    // The range is tested before the catalogue is indexed. Without a valid cursor satellite the
    // name is empty, and a text such as "Worldmap for " ends there.
    const std::string name =
        satellite >= 1 && satellite <= s.catalog.count() ? s.catalog[satellite].name : "";
    return selectionText(s.settings.english, s.run.menuItem, s.run.predicting, s.run.twoSiteMode,
                         name);
}

}  // namespace screens
