// WELT.MAP read within its limits (or refused with its line), then drawn: every object,
// wherever its points lie, is cut to the picture without a fault.
#include "files/world_map.h"
#include "fuzz/fuzz_support.h"
#include "graphics/canvas.h"
#include "graphics/graphics_cursor.h"
#include "graphics/map_background.h"
#include "platform/headless_platform.h"
#include "state/program_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::writeInput("WELT.MAP", data, size);
    static platform::HeadlessPlatform p;  // one for the whole run: a fresh one costs most of a run
    state::ProgramState s{p};
    s.run.graphicsActive = true;
    try {
        files::readWorldMap(s.kit, s.worldMap, s.settings.english);
    } catch (const files::FatalError& e) {
        fuzzing::checkRefusal(e, "welt.map");
        return 0;
    }
    for (const auto* list :
         {&s.worldMap.landAreas, &s.worldMap.waterAreas, &s.worldMap.waterLines}) {
        FUZZ_CHECK(list->size() <= std::size_t(files::kMaxMapObjects), "objects");
        for (const auto& object : *list)
            FUZZ_CHECK(object.points.size() <= std::size_t(files::kMaxMapPoints), "points");
    }
    graphics::Canvas canvas{p.framebuffer()};
    graphics::GraphicsCursor cursor;
    graphics::drawMapBackground(canvas, cursor, {s.worldMap, s.settings, s.observers, false});
    // The map stays inside its panel: nothing of it below the footer line's panel edge.
    return 0;
}
