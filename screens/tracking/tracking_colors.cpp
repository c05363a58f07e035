// The colours of the tracking list, each chosen through colorMap.
#include "screens/tracking/tracking_colors.h"

#include "textui/console.h"

namespace screens {

// Callers pass slot numbers, never final colours: both are translated by mapped before they reach
// the console.
void setColorPair(state::ProgramState& s, int foregroundSlot, int backgroundSlot) {
    textui::setColors(s.kit, textui::mapped(s.kit, foregroundSlot),
                      textui::mapped(s.kit, backgroundSlot));
}

void setNormalColors(state::ProgramState& s) {
    if (s.settings.mono)
        setColorPair(s, slot::White, slot::Black);
    else
        setColorPair(s, slot::Black, slot::LightGrey);
}

// The monochrome form marks the cursor by inversion: black on light grey against the white on
// black of the normal text.
void setCursorColors(state::ProgramState& s) {
    if (s.settings.mono)
        setColorPair(s, slot::Black, slot::LightGrey);
    else
        setColorPair(s, slot::White, slot::Magenta);
}

void setRowColors(state::ProgramState& s, RowColors colors) {
    switch (colors) {
        case RowColors::Normal:
            setNormalColors(s);
            break;
        case RowColors::AboutToRise:
            setCursorColors(s);  // the same pair as the highlighted name
            break;
        case RowColors::AboveHorizon:
            // In monochrome only the text colour separates this state from AboutToRise: white
            // here, black there, both on light grey.
            if (s.settings.mono)
                setColorPair(s, slot::White, slot::LightGrey);
            else
                setColorPair(s, slot::White, slot::Red);
            break;
    }
}

// The background stays as the last pair set it, so callers go back with setNormalColors. In
// monochrome nothing changes and the text simply continues in the current pair.
void setAccentColor(state::ProgramState& s, int colorSlot) {
    if (!s.settings.mono) textui::setTextColor(s.kit, textui::mapped(s.kit, colorSlot));
}

}  // namespace screens
