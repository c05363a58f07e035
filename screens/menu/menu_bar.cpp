// Item texts, hot letters and the drawing of the menu bar.
#include "screens/menu/menu_bar.h"

#include <array>

#include "screens/cell_text.h"
#include "screens/tracking/tracking_colors.h"
#include "screens/tracking/tracking_layout.h"
#include "textui/console.h"
#include "textui/mouse.h"

namespace screens {

namespace {

using namespace layout;

struct ItemTexts {
    const char* english;
    const char* german;
};

constexpr std::array<ItemTexts, state::kMenuItems> kPlainTexts{{
    {" Prediction ", " Vorhersage "},
    {" Information ", " Information "},
    {"  Worldmap   ", "  Weltkarte "},
    {"  Two Sites  ", "  zwei Orte  "},
    {"   Locator  ", "   Locator  "},
    {"change Setup ", " Einstellung "},
}};

// Each toggled text is as long as the plain one it replaces, 12 characters for the prediction and
// 13 for the two sites, so redrawing at the same column covers the old text completely.
constexpr ItemTexts kStopPrediction{" Stop Pred. ", " Stop Vorh. "};
constexpr ItemTexts kOwnSite{"  own Site   ", "eig. Standort"};
constexpr int kPredictionItem = 1, kTwoSitesItem = 4;

// Writes the whole text in the colours the caller has set, then its hot letter again in another
// colour. That text colour stays set afterwards, so callers set their colours before each item and
// restore the normal ones at the end.
void writeItem(state::ProgramState& s, int item, int hotLetterSlot) {
    const std::string& text = s.tracking.menuTexts[std::size_t(item - 1)];
    putText(s, menuItemColumn(item), kMenuRow, text);
    const std::size_t hot = hotLetterIndex(text);
    // An empty or all-blank text has no hot letter; hotLetterIndex then returns the text's size.
    if (hot >= text.size()) return;
    textui::setTextColor(s.kit, textui::mapped(s.kit, hotLetterSlot));
    putText(s, menuItemColumn(item) + int(hot), kMenuRow, text.substr(hot, 1));
}

bool validItem(int item) {
    return item >= 1 && item <= state::kMenuItems;
}

}  // namespace

std::string menuItemText(bool english, int item, bool toggled) {
    if (!validItem(item)) return {};
    ItemTexts texts = kPlainTexts[std::size_t(item - 1)];
    if (toggled && item == kPredictionItem) texts = kStopPrediction;
    if (toggled && item == kTwoSitesItem) texts = kOwnSite;
    return english ? texts.english : texts.german;
}

void setMenuTexts(state::ProgramState& s) {
    for (int item = 1; item <= state::kMenuItems; ++item)
        s.tracking.menuTexts[std::size_t(item - 1)] = menuItemText(s.settings.english, item);
}

// Changes the stored text and draws nothing; the new text appears with the next drawMenuBar.
void setMenuItemToggled(state::ProgramState& s, int item, bool toggled) {
    if (validItem(item))
        s.tracking.menuTexts[std::size_t(item - 1)] =
            menuItemText(s.settings.english, item, toggled);
}

int menuItemColumn(int item) {
    return kMenuItemPitch * item - kMenuItemOffset;
}

std::size_t hotLetterIndex(const std::string& text) {
    const std::size_t index = text.find_first_not_of(' ');
    return index == std::string::npos ? text.size() : index;
}

// Inverse of menuItemColumn: adding the offset back and dividing by the pitch gives the same item
// for its first column and the pitch - 1 columns after it. The caller must check for results above
// the last item.
int menuItemAtColumn(int column) {
    const int item = (column + kMenuItemOffset) / kMenuItemPitch;
    return item < 1 ? 1 : item;
}

void drawMenuBar(state::ProgramState& s) {
    textui::mouseHide(s.kit);
    for (int item = 1; item <= state::kMenuItems; ++item) {
        if (s.settings.mono)
            setColorPair(s, slot::LightGrey, slot::Black);
        else
            setColorPair(s, slot::Blue, slot::LightGrey);
        writeItem(s, item, s.settings.mono ? slot::White : slot::Red);
    }
    setNormalColors(s);
    textui::mouseShow(s.kit);
}

// Redrawing the bar first removes the previous highlight. An invalid item returns before that, so
// a highlight already on the screen stays.
void highlightMenuItem(state::ProgramState& s, int item) {
    if (!validItem(item)) return;
    drawMenuBar(s);
    setCursorColors(s);
    writeItem(s, item, s.settings.mono ? slot::White : slot::Black);
    setNormalColors(s);
}

}  // namespace screens
