// The fixed layout of the graphics screen: panels, static texts and buttons around the
// picture, drawn the same in the map and the horizon view.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "graphics/buttons.h"
#include "graphics/canvas.h"
#include "state/program_state.h"

namespace graphics {

struct PanelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Panel 1 the picture, 2 pass data, 3 mouse position, 4 heading with azimuth and elevation,
// 5 Doppler, 6 the message list.
inline constexpr std::array<PanelRect, 7> kPanels = {{
    {},
    {10, 5, 600, 350},
    {10, 421, 165, 45},
    {185, 421, 165, 45},
    {10, 374, 165, 36},
    {185, 374, 165, 36},
    {370, 364, 240, 37},
}};

// A bar in `fill` over the panel, framed DarkGray and White.
void drawPanel(Canvas& canvas, const PanelRect& panel, Color fill);

inline constexpr std::string_view kRotorManualLabel = " (R)otor man.  ";
inline constexpr std::string_view kRotorAutoLabel = " (R)otor auto. ";

// The buttons in drawing order; the rotor button only in the horizon view.
std::vector<ButtonPlace> screenButtons(bool english, bool mapView, bool predicting,
                                       std::string_view rotorLabel = kRotorManualLabel);

// Clears the screen to Cyan and draws the panels, the scroll frame of the message list, the
// static texts, the Doppler lines and the buttons.
void drawScreenBackground(Canvas& canvas, const state::Settings& settings, bool mapView,
                          bool predicting, std::string_view rotorLabel = kRotorManualLabel);

}  // namespace graphics
