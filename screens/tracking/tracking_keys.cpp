// Cursor and page keys, menu letters, Enter, Ctrl+Enter, Ctrl+R, Ctrl+S, the mark, the pause, F1;
// Esc and Ctrl+C are only noted here and handled at the end of the pass.
#include "screens/tracking/tracking_keys.h"

#include <cstdint>

#include "platform/cp437.h"
#include "screens/dialogs/satellite_search.h"
#include "screens/menu/hot_letters.h"
#include "screens/tracking/list_scrolling.h"
#include "screens/tracking/tracking_actions.h"
#include "screens/tracking/tracking_help.h"
#include "screens/tracking/tracking_list.h"
#include "textui/keyboard.h"

namespace screens {

namespace {

// Ctrl with a letter gives the letter's place in the alphabet: R is the 18th letter and S the
// 19th.
constexpr std::uint8_t kCtrlR = 18, kCtrlS = 19, kSpace = ' ';

void handleExtendedKey(state::ProgramState& s, TrackingLoop& loop, std::uint8_t scanCode) {
    switch (scanCode) {
        case textui::scan::Up:
            cursorUp(s, loop);
            break;
        case textui::scan::Down:
            cursorDown(s, loop);
            break;
        case textui::scan::PgUp:
            pageUp(s, loop);
            break;
        case textui::scan::PgDn:
            pageDown(s, loop);
            break;
        case textui::scan::Right:
            // Right stops at the last item and Left at item 1 instead of wrapping round. At either
            // end the same item is simply highlighted again.
            selectMenuItem(
                s, loop,
                s.run.menuItem < state::kMenuItems ? s.run.menuItem + 1 : state::kMenuItems);
            break;
        case textui::scan::Left:
            selectMenuItem(s, loop, s.run.menuItem > 1 ? s.run.menuItem - 1 : 1);
            break;
        case textui::scan::F1:
            showTrackingHelp(s);
            break;
        default:
            break;
    }
    // Done after every scan code, known or not, since the cursor, the menu item or the top of the
    // list may have changed.
    drawStatusLine(s);
    drawScrollMarks(s);
}

// Space: the list stands still until the next key, which does nothing else.
void pause(state::ProgramState& s) {
    // Keys typed before the pause are dropped, or one of them would end it at once.
    textui::flushKeyboard(s.kit);
    textui::readKey(s.kit);
    // A cursor or function key arrives as two codes, and the second belongs to the same key press.
    if (s.kit.scanCodePending) textui::readKey(s.kit);
    textui::flushKeyboard(s.kit);
}

}  // namespace

// Returns at once when no key waits, so the pass is not held up; otherwise it handles one key per
// call.
void handleTrackingKey(state::ProgramState& s, TrackingLoop& loop) {
    if (!textui::keyPressed(s.kit)) return;
    // Ctrl+C is asked for as an ordinary key so that it reaches the switch below. Upper case makes
    // m and M the same key.
    const std::uint8_t key = platform::asciiUpper(textui::readKey(s.kit, textui::CtrlC::AsKey));
    if (key == 0) {
        const std::uint8_t scanCode = textui::readKey(s.kit);
        // Tested only after the scan code has been read; returning earlier would leave that code
        // waiting, to be taken for a key of its own. While a prediction writes its file, the
        // cursor keys and F1 therefore do nothing.
        if (s.run.predicting && s.run.predictionToFile) return;
        handleExtendedKey(s, loop, scanCode);
        return;
    }
    // Tested before the switch, so a letter accepted here never reaches it. The M of the mark
    // works only as long as it is not a menu letter.
    if (isMenuLetter(char(key))) {
        s.run.menuItem = menuItemForLetter(char(key), s.settings.english, s.run.predicting,
                                           s.run.twoSiteMode, s.run.menuItem);
        carryOutMenuItem(s, loop);
        return;
    }
    switch (key) {
        case textui::kEsc:
            loop.escPressed = true;
            break;
        case textui::kCtrlC:
            loop.quitAsked = true;
            break;
        case 'M':
            toggleMark(s);
            break;
        case kSpace:
            pause(s);
            break;
        case kCtrlR:
            toggleRotorTracking(s);
            break;
        case kCtrlS:
            searchSatellite(s, loop);
            break;
        case textui::kCtrlEnter:
            openHorizonView(s, loop);
            break;
        case textui::kEnter:
            carryOutMenuItem(s, loop);
            break;
        default:
            break;
    }
}

}  // namespace screens
