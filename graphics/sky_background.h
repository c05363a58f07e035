// The horizon view's picture: horizon line, compass and elevation scales, the skyline.
#pragma once

#include <optional>
#include <vector>

#include "files/horizon_profile.h"
#include "files/settings.h"
#include "graphics/canvas.h"
#include "graphics/graphics_cursor.h"
#include "graphics/sky_view.h"
#include "graphics/symbols.h"

namespace graphics {

struct SkyScene {
    const files::Settings& settings;
    // umgebung.dat as read for this drawing; nothing when it is not drawn.
    const std::optional<std::vector<files::HorizonPoint>>& skyline;
    bool predicting = false;
    std::string_view rotorLabel = " (R)otor man.  ";
};

// The screen background, the scales, the skyline, then the sun symbol where it was last put
// and the cursor, both last so that erasing them restores the picture.
void drawSkyBackground(Canvas& canvas, GraphicsCursor& cursor, const SymbolImages& symbols,
                       const SkyViewState& sky, const SkyScene& scene);

}  // namespace graphics
