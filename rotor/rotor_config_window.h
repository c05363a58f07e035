// The window that shows the rotator's configuration when a key is pressed at start-up.
#pragma once

#include "files/rotor_config.h"
#include "textui/text_kit.h"

namespace rotor {

// Shows the window, waits for a key, and leaves the whole screen below the first row as the
// text window with the colours from before.
void showRotorConfig(textui::TextKit& kit, const files::RotorConfig& config, bool english);

}  // namespace rotor
