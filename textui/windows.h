// Framed windows that save and restore what lies under them.
#pragma once

#include <string_view>

#include "textui/text_kit.h"

namespace textui {

void drawFrame(TextKit& kit, int x1, int y1, int x2, int y2, std::string_view title);
void openWindow(TextKit& kit, int x1, int y1, int x2, int y2, std::string_view title,
                SavedRect& saved);
void closeWindow(TextKit& kit, SavedRect& saved);
void discardWindow(SavedRect& saved);

}  // namespace textui
