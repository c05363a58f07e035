// Keys and mouse of the graphics screen.
#include "screens/graphics/graphics_input.h"

#include <algorithm>
#include <cstdint>

#include "geo/locator.h"
#include "graphics/buttons.h"
#include "graphics/map_projection.h"
#include "graphics/message_list.h"
#include "graphics/screen_layout.h"
#include "graphics/scroll_bar.h"
#include "platform/cp437.h"
#include "screens/graphics/graphics_actions.h"
#include "screens/graphics/graphics_fields.h"
#include "screens/graphics/graphics_help.h"
#include "screens/graphics/graphics_rotor.h"
#include "state/model_setup.h"
#include "textui/keyboard.h"
#include "textui/mouse.h"

namespace screens {

namespace {

// Turns mouse and keyboard input into calls of the screen's actions. handleGraphicsMouse reads the
// mouse into g, moves the cross, refreshes the position fields and then acts on a held button;
// handleGraphicsKey takes at most one key per call, apart from a pause or the help, which read
// their own. Buttons and keys end in the same action functions, so both ways behave alike.
// Quitting merely sets g.quit, for the screen's loop to see. ScreenWidgetDevices lends the widgets
// the mouse, the clock, the display state and the sound.
constexpr int kLeftButton = 1, kRightButton = 2;
// Ctrl with a letter arrives as the letter's place in the alphabet, and R is the 18th; it
// therefore never meets the case for 'R'.
constexpr std::uint8_t kCtrlR = 18, kSpace = ' ';
constexpr int kArrowPixels = 2;
constexpr int kMapLeft = 10, kMapTop = 5, kMapWidth = 600, kMapHeight = 350;
constexpr int kClickHz = 1000, kClickMs = 1;

bool insideMap(int x, int y) {
    // The border itself is excluded: x from 11 to 609 and y from 6 to 354 are inside.
    return kMapLeft < x && x < kMapLeft + kMapWidth && kMapTop < y && y < kMapTop + kMapHeight;
}

// A click on the map makes the clicked point the second station.
void placeSecondStation(state::ProgramState& s, GraphicsScreen& g) {
    const auto [longitude, latitude] = graphics::mapPositionAt(g.mouseX, g.mouseY);
    // The setting keeps a locator of six characters, while the observer below gets the exact point
    // clicked.
    s.settings.locator2 = geo::lonLatToLocator(longitude, latitude).substr(0, 6);
    orbit::Observer& second = s.observers[2];
    second.longitude = longitude;
    second.latitude = latitude;
    // Height and name belonged to the former second station and must not stay with the new point.
    second.altitude = 0;
    second.siteName.clear();
    // Called once the new position is complete and before the redraw that shows the station.
    orbit::prepareObserver(s, 2);
    // Wanted and drawn position are set together, so they agree during the redraw. The clicked
    // point has an x above 10 and thus differs from this place, so the next handleGraphicsMouse
    // brings the cross back to the mouse.
    g.cursor.x = g.cursor.y = 10;
    g.cursor.drawnX = g.cursor.drawnY = 10;
    redrawAll(s, g);
}

void pressButton(state::ProgramState& s, GraphicsScreen& g, graphics::WidgetDevices& devices,
                 ScreenButton button) {
    switch (button) {
        case ScreenButton::Quit:
            g.quit = true;
            break;
        case ScreenButton::Rotor:
            switchRotorManual(s, g, devices);
            break;
        case ScreenButton::Faster:
            faster(s, g, devices);
            break;
        case ScreenButton::Slower:
            slower(s, g, devices);
            break;
        case ScreenButton::Redraw:
            redrawOnRequest(s, g, devices);
            break;
        case ScreenButton::All:
            toggleCycleAll(s, g, devices);
            break;
        case ScreenButton::Prediction:
            switchPrediction(s, g, devices);
            break;
    }
}

void leftButton(state::ProgramState& s, GraphicsScreen& g, graphics::WidgetDevices& devices) {
    // In the map view a point on the map goes before buttons and scroll bar; in the horizon view
    // the same point is tested against those.
    if (s.run.mapView && insideMap(g.mouseX, g.mouseY)) {
        placeSecondStation(s, g);
        return;
    }
    const auto buttons =
        graphics::screenButtons(s.settings.english, s.run.mapView, s.run.predicting, g.rotorLabel);
    // The index found is taken as a ScreenButton, so the enum and the list from screenButtons must
    // keep the same order.
    if (const auto hit = graphics::buttonAt(buttons, g.mouseX, g.mouseY)) {
        // The quit button shows its press on the way out.
        pressButton(s, g, devices, ScreenButton(*hit));
        return;
    }
    switch (graphics::scrollHit(graphics::kMessageScrollX1, graphics::kMessageScrollY1,
                                graphics::kMessageScrollX2, graphics::kMessageScrollY2, g.mouseX,
                                g.mouseY)) {
        case graphics::ScrollPart::Up:
            // The list is drawn again only when the scrolling reports a change, so a click at its
            // end causes no drawing.
            if (graphics::scrollMessagesUp(g.messages))
                graphics::drawMessageList(g.canvas, g.cursor, g.messages);
            break;
        case graphics::ScrollPart::Down:
            if (graphics::scrollMessagesDown(g.messages))
                graphics::drawMessageList(g.canvas, g.cursor, g.messages);
            break;
        case graphics::ScrollPart::None:
            break;
    }
}

void moveMouseBy(state::ProgramState& s, GraphicsScreen& g, int dx, int dy) {
    // At x 1 the left arrow gives -1, which becomes 0; at the right edge the last column is kept.
    g.mouseX = std::clamp(g.mouseX + dx, 0, platform::kGraphicsWidth - 1);
    g.mouseY = std::clamp(g.mouseY + dy, 0, platform::kGraphicsHeight - 1);
    // The system's mouse is moved as well, because the next handleGraphicsMouse reads the position
    // from there and moves the cross after it.
    textui::mouseMoveTo(s.kit, g.mouseX, g.mouseY);
}

void extendedKey(state::ProgramState& s, GraphicsScreen& g, std::uint8_t scanCode) {
    switch (scanCode) {
        case textui::scan::Up:
            moveMouseBy(s, g, 0, -kArrowPixels);
            break;
        case textui::scan::Down:
            moveMouseBy(s, g, 0, kArrowPixels);
            break;
        case textui::scan::Left:
            moveMouseBy(s, g, -kArrowPixels, 0);
            break;
        case textui::scan::Right:
            moveMouseBy(s, g, kArrowPixels, 0);
            break;
        case textui::scan::PgUp:
            // Stops at the first satellite, as PgDn does at the last; the All cycling, in
            // contrast, wraps round.
            if (g.satellite > 1) showSatellite(s, g, g.satellite - 1);
            break;
        case textui::scan::PgDn:
            if (g.satellite < s.catalog.count()) showSatellite(s, g, g.satellite + 1);
            break;
        case textui::scan::F1:
            showGraphicsHelp(s, g);
            break;
        case textui::scan::F2:
            savePicture(s, g);
            break;
        default:
            break;
    }
}

// Space: everything stands still until the next key.
void pause(state::ProgramState& s) {
    // Keys already waiting would end the pause at once. The second flush drops the rest of the key
    // that ended it, such as the scan code after a 0, which would otherwise be taken for a
    // command.
    textui::flushKeyboard(s.kit);
    textui::readKey(s.kit);
    textui::flushKeyboard(s.kit);
}

}  // namespace

platform::MouseReading ScreenWidgetDevices::mouse() {
    platform::MouseReading reading;
    textui::mouseState(s_.kit, reading.buttons, reading.xPixels, reading.yPixels);
    return reading;
}

void ScreenWidgetDevices::waitMs(int ms) {
    s_.devices.clock.delayMs(ms);
}

// A closed window never reports the release.
bool ScreenWidgetDevices::focusLost() {
    return s_.devices.display.graphicsClosed();
}

void ScreenWidgetDevices::hidePointer() {
    textui::mouseHide(s_.kit);
}

void ScreenWidgetDevices::showPointer() {
    textui::mouseShow(s_.kit);
}

void ScreenWidgetDevices::click() {
    textui::beep(s_.kit, kClickHz, kClickMs);
}

void handleGraphicsMouse(state::ProgramState& s, GraphicsScreen& g,
                         graphics::WidgetDevices& devices) {
    textui::mouseState(s.kit, g.mouseButtons, g.mouseX, g.mouseY);
    // The first pass counts as a move even if the positions agree, so the cross is placed and the
    // fields are filled.
    const bool moved = g.firstPass || g.mouseX != g.cursor.drawnX || g.mouseY != g.cursor.drawnY;
    if (moved) graphics::moveCursor(g.canvas, g.cursor, g.mouseX, g.mouseY);
    // A full redraw empties the fields; they are filled again without waiting for a move.
    if (s.run.mapView && insideMap(g.mouseX, g.mouseY) && (moved || g.shown.mouseLongitude.empty()))
        updateMouseFields(s, g, g.mouseX, g.mouseY);
    // Compared for equality, so both buttons held together start neither action.
    if (g.mouseButtons == kLeftButton)
        leftButton(s, g, devices);
    else if (g.mouseButtons == kRightButton)
        g.quit = true;
}

void handleGraphicsKey(state::ProgramState& s, GraphicsScreen& g,
                       graphics::WidgetDevices& devices) {
    // Returns at once without a key, so the screen keeps running; readKey is reached when one is
    // waiting.
    if (!textui::keyPressed(s.kit)) return;
    std::uint8_t key = platform::asciiUpper(textui::readKey(s.kit));
    // A special key arrives as 0 followed by its scan code, which a second read must fetch. The
    // flush afterwards drops repeats that gathered meanwhile, so a held arrow or PgDn does not run
    // on after its release.
    if (key == 0) {
        extendedKey(s, g, textui::readKey(s.kit));
        textui::flushKeyboard(s.kit);
        return;
    }
    // In German P stays without effect and V alone switches the prediction.
    if (key == 'P' && s.settings.english) key = 'V';
    switch (key) {
        case 'Q':
        case textui::kEsc:
            g.quit = true;
            break;
        case textui::kTab:
            switchView(s, g);
            break;
        case textui::kEnter:
            pointRotorAtMouse(s, g);
            break;
        case kCtrlR:
            toggleRotorFollowing(s, g);
            break;
        case kSpace:
            pause(s);
            break;
        case '+':
            faster(s, g, devices);
            break;
        case '-':
            slower(s, g, devices);
            break;
        case '*':
            redrawOnRequest(s, g, devices);
            break;
        case 'R':
            // The manual rotor belongs to the horizon view, so the key does nothing on the map.
            if (!s.run.mapView) switchRotorManual(s, g, devices);
            break;
        case 'T':
            toggleTerminator(s, g);
            break;
        case 'A':
            toggleCycleAll(s, g, devices);
            break;
        case 'V':
            switchPrediction(s, g, devices);
            break;
        default:
            break;
    }
}

}  // namespace screens
