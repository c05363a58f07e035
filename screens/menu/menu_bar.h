// The menu bar on row 22: six items with their hot letters, in both languages.
#pragma once

#include <string>

#include "state/program_state.h"

namespace screens {

// The text of item 1..6; `toggled` gives item 1's text while a prediction runs and item 4's
// while the two-site mode is on.
std::string menuItemText(bool english, int item, bool toggled = false);
// The six texts in the current language, untoggled.
void setMenuTexts(state::ProgramState& s);
// The toggled or the plain text of item 1 or 4 in the current language.
void setMenuItemToggled(state::ProgramState& s, int item, bool toggled);

int menuItemColumn(int item);
// The position of the hot letter in an item text: its first non-blank character.
std::size_t hotLetterIndex(const std::string& text);
// The item under the mouse pointer on the menu rows: at least 1, and above 6 past the last item.
int menuItemAtColumn(int column);

void drawMenuBar(state::ProgramState& s);
// The bar, then the item in the cursor colours; 0 highlights nothing.
void highlightMenuItem(state::ProgramState& s, int item);

}  // namespace screens
