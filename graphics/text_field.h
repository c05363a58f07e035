// Info fields of the graphics screen that redraw only the characters that changed.
#pragma once

#include <string>
#include <string_view>

#include "graphics/canvas.h"

namespace graphics {

// Draws `text` at (x, y) in the 8 x 8 font over what the field showed (`shown`): changed
// cells are cleared in the background colour and redrawn, equal ones are skipped, and the
// cells the old text had beyond the new one's end are cleared, so a shorter value leaves no
// stale characters. `shown` becomes the text (at most 30 characters); an empty `shown`
// draws the whole text.
void updateTextField(Canvas& canvas, int x, int y, std::string_view text, std::string& shown,
                     Color textColor, Color backgroundColor);

}  // namespace graphics
