/*
 * Runs the locator calculation in a window of its own and makes its result the second station. The
 * dialogue works on copies of the station's coordinates and locator, which are written back only
 * after it has returned and only if they differ. The screen under the window, the full window and
 * the text attribute are put back at the end in either case.
 */
#include "screens/dialogs/locator_window.h"

#include "screens/dialogs/locator_screen.h"
#include "screens/tracking/tracking_colors.h"
#include "state/model_setup.h"
#include "textui/console.h"
#include "textui/windows.h"

namespace screens {

namespace {

constexpr int kWindowLeft = 15, kWindowTop = 7, kWindowRight = 65, kWindowBottom = 16;
constexpr int kSecondStation = 2;

}  // namespace

void showLocatorCalculation(state::ProgramState& s) {
    const std::uint8_t savedAttr = s.kit.textAttr;
    setColorPair(s, slot::Black, s.settings.mono ? slot::LightGrey : slot::Cyan);
    textui::SavedRect saved;
    textui::openWindow(s.kit, kWindowLeft, kWindowTop, kWindowRight, kWindowBottom,
                       s.settings.english ? " Locator calculation " : " Locatorberechnung ", saved);
    orbit::Observer& second = s.observers[kSecondStation];
    long double longitude = second.longitude;
    long double latitude = second.latitude;
    std::string locator = s.settings.locator2;
    locatorCalculation(s, longitude, latitude, locator, s.settings.locator);
    if (locator != s.settings.locator2 || longitude != second.longitude ||
        latitude != second.latitude) {
        s.settings.locator2 = locator;
        second.longitude = longitude;
        second.latitude = latitude;
        // Name and altitude belonged to the former place. prepareObserver comes last so that it
        // finds the new values in place.
        second.siteName.clear();
        second.altitude = 0;
        orbit::prepareObserver(s, kSecondStation);
    }
    textui::closeWindow(s.kit, saved);
    textui::setFullWindow(s.kit);
    s.kit.textAttr = savedAttr;
}

}  // namespace screens
