// The selection line texts in both languages.
#include "screens/tracking/tracking_list.h"

#include <gtest/gtest.h>

#include "platform/cp437.h"

namespace {

// Checks the wording of the selection line for each menu item in English and German, including the
// items whose text depends on a running prediction or on the two-site mode.
const std::string kName = "ISS (ZARYA)";

struct SelectionCase {
    int item;
    bool predicting, twoSiteMode;
    // Expected bytes in code page 437. German texts with umlauts are converted from UTF-8, while
    // the plain ASCII name can be appended unconverted.
    std::string english, german;
};

TEST(SelectionLine, TextsForEveryItemAndState) {
    // Only item 1 is tried with a prediction running and only item 4 in two-site mode; there the
    // text names the way back and drops the satellite.
    const SelectionCase cases[] = {
        {1, false, false, "Selection: Prediction for ISS (ZARYA)",
         platform::cp437FromUtf8("Anwahl: Vorhersage für ") + kName},
        {1, true, false, "Selection: Stop prediction", "Anwahl: Stop Vorhersage"},
        {2, false, false, "Selection: Informationen about ISS (ZARYA)",
         platform::cp437FromUtf8("Anwahl: Informationen über ") + kName},
        {3, false, false, "Selection: Worldmap for ISS (ZARYA)",
         platform::cp437FromUtf8("Anwahl: Weltkarte für ") + kName},
        {4, false, false, "Selection: Communication windows between two observers for ISS (ZARYA)",
         platform::cp437FromUtf8("Anwahl: Sichtbarkeitsfenster zwischen zwei Orten für ") + kName},
        {4, false, true, "Selection: Tracking for own observer site",
         "Anwahl: Sichtbarkeit am eigenen Standort"},
        {5, false, false, "Selection: Locator- and distance computation",
         "Anwahl: Locator- und Entfernungsberechnung"},
        {6, false, false, "Selection: Change setup", "Anwahl: Parametereinstellungen"},
    };
    for (const SelectionCase& c : cases) {
        EXPECT_EQ(screens::selectionText(true, c.item, c.predicting, c.twoSiteMode, kName),
                  c.english);
        EXPECT_EQ(screens::selectionText(false, c.item, c.predicting, c.twoSiteMode, kName),
                  c.german);
    }
}

}  // namespace
