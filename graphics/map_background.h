// The world map view's picture: land and water of WELT.MAP, the named places, the grid, the
// two stations and the footer with the locators.
#pragma once

#include <array>
#include <string_view>

#include "graphics/canvas.h"
#include "graphics/graphics_cursor.h"
#include "graphics/screen_layout.h"
#include "state/program_state.h"

namespace graphics {

struct MapScene {
    const state::WorldMap& map;
    const state::Settings& settings;
    const std::array<orbit::Observer, 3>& observers;  // 1 the station, 2 the second station
    bool predicting = false;
};

// The screen background, the map and the cursor (last, so erasing it restores the picture).
// The caller reads WELT.MAP first when the map has no land, writes the heading and puts the
// moving items back.
void drawMapBackground(Canvas& canvas, GraphicsCursor& cursor, const MapScene& scene);

// The footer in Red at (25, 345): locator, " - ", second locator, " (", second site's name, ")".
void drawMapFooter(Canvas& canvas, const MapScene& scene);
// True when a symbol at this satellite pixel may reach into the footer.
bool inFooterArea(int x, int y);

}  // namespace graphics
