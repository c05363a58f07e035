// One pass of the world map's moving items: the satellite symbol and its ground track, the
// footprint, the day/night terminator and the sub-solar mark.
//
// The items are layered: symbol, sub-solar mark and terminator (exclusive-or) under the
// footprint (set pixels, restored from saved colours). A pass that changes anything takes the
// footprint off first and puts it back last, and every item is erased by undoing exactly the
// pixels its drawing changed, so no pass leaves stale pixels behind.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "graphics/canvas.h"
#include "graphics/map_background.h"
#include "graphics/symbols.h"
#include "platform/framebuffer.h"
#include "state/program_state.h"

namespace graphics {

inline constexpr int kTerminatorPoints = 60;
inline constexpr long double kTerminatorPeriodDays = 1.0L / 480;  // 3 minutes

struct SavedPixel {
    platform::PixelPoint at;
    std::uint8_t colour = 0;
};

// The map view's part of the screen-local state, for one visit of the screen.
struct MapViewState {
    bool firstPass = true;
    bool footprintRedrawPending = false;
    platform::PixelPoint previous{0, 0};  // the satellite pixel of the last pass

    std::vector<platform::PixelPoint> footprint;  // the points of the shown footprint
    std::vector<SavedPixel> footprintSaved;       // pixels it set White, with their colours
    bool footprintShown = false;

    long double lastTerminatorTime = 0;                   // day number; 0 forces a computation
    std::vector<platform::PixelPoint> terminator;         // the stored terminator's points
    std::vector<platform::PixelPoint> terminatorToggled;  // pixels its drawing toggled
    bool terminatorShown = false;
    platform::PixelPoint sunMark{0, 0};
    bool sunMarkShown = false;
    bool symbolShown = false;
};

struct MapPass {
    const orbit::SatState& satellite;
    const orbit::SatState& sun;
    long double now = 0;  // day number of the pass
};

void updateMapView(Canvas& canvas, MapViewState& view, const SymbolImages& symbols,
                   const MapScene& scene, const MapPass& pass,
                   const std::function<void()>& followMouse = {});

// After the picture was drawn afresh: the symbol at its last place (not before the first
// pass), the stored terminator with its mark while the terminator is on; the old footprint is
// forgotten and drawn anew by the next pass, which also computes the terminator afresh.
void restoreMovingItems(Canvas& canvas, MapViewState& view, const SymbolImages& symbols,
                        const state::Settings& settings);

// The terminator was switched on: the next pass computes one, with nothing to erase.
void restartTerminator(MapViewState& view);

}  // namespace graphics
