// One pass of the horizon view's moving items: the satellite's path and the sun.
#pragma once

#include "graphics/canvas.h"
#include "graphics/symbols.h"
#include "platform/framebuffer.h"
#include "state/program_state.h"

namespace graphics {

struct SkyViewState {
    bool sunPlaced = false;
    platform::PixelPoint sunPlace{0, 0};
    platform::PixelPoint satellitePixel{0, 0};
};

// Path dot for the satellite above -3 degrees (never erased), and the sun symbol moved by
// exclusive-or when the sun is above -7 degrees and its place changed.
void updateSkyView(Canvas& canvas, SkyViewState& sky, const SymbolImages& symbols,
                   const orbit::SatState& satellite, const orbit::SatState& sun);
void updateSkySatellite(Canvas& canvas, SkyViewState& sky, const orbit::SatState& satellite);
void updateSkySun(Canvas& canvas, SkyViewState& sky, const SymbolImages& symbols,
                  const orbit::SatState& sun);

}  // namespace graphics
