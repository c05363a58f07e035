// What the help windows of the tracking list and the graphics screen share: the keys that
// close them.
#pragma once

#include "textui/text_kit.h"

namespace screens {

// Waits until Esc (also Ctrl+C or the right button) or F1; every other key and click is
// passed over, so that nothing reaches the screen below the help.
void waitForHelpToClose(textui::TextKit& kit);

}  // namespace screens
