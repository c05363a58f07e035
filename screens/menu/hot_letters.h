// The letters that select a menu item from the tracking list.
#pragma once

namespace screens {

// True for the letters the tracking list takes as menu keys (upper case).
bool isMenuLetter(char upperLetter);

// The menu item that an upper-case letter selects, or `currentItem` when the letter selects
// nothing in this language and state.
int menuItemForLetter(char upperLetter, bool english, bool predicting, bool twoSiteMode,
                      int currentItem);

}  // namespace screens
