/*
 * Holds a help window open until Esc or F1 is pressed; mouse clicks are waited out.
 */
#include "screens/help_window.h"

#include "textui/keyboard.h"
#include "textui/mouse.h"

namespace screens {

namespace {

constexpr std::uint8_t kNoKey = 0xFF;
constexpr int kPollMs = 25;

void waitForButtonRelease(textui::TextKit& kit) {
    int buttons = 0, x = 0, y = 0;
    for (textui::mouseState(kit, buttons, x, y); buttons != 0;
         textui::mouseState(kit, buttons, x, y))
        kit.input.waitForInput(kPollMs);
}

}  // namespace

void waitForHelpToClose(textui::TextKit& kit) {
    for (;;) {
        textui::Event event;
        event.key = kNoKey;  // left as it is when a button ended the wait
        textui::waitEvent(kit, event);
        if (event.buttons != 0) waitForButtonRelease(kit);
        if (event.key == textui::kEsc) return;
        // Key 0 announces an extended key whose scan code is read next. kNoKey differs from 0, so
        // a click alone does not lead to this second read.
        if (event.key == 0 && textui::readKey(kit) == textui::scan::F1) return;
    }
}

}  // namespace screens
