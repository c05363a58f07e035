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
    // The picture of an empty map, once: outside the map's rectangle the objects change nothing.
    static const platform::Framebuffer withoutObjects = [&] {
        const files::WorldMap empty;
        graphics::drawMapBackground(canvas, cursor, {empty, s.settings, s.observers, false});
        return p.framebuffer();
    }();
    graphics::drawMapBackground(canvas, cursor, {s.worldMap, s.settings, s.observers, false});
    const platform::Framebuffer& fb = p.framebuffer();
    // The bands along the map's edges pixel by pixel (whatever crosses an edge shows there),
    // the rest of the screen on a grid of 8 pixels.
    const auto inMap = [](int x, int y) { return x >= 10 && x <= 610 && y >= 5 && y <= 355; };
    const auto nearMap = [](int x, int y) { return x >= 2 && x <= 618 && y >= 0 && y <= 363; };
    for (int y = 0; y < platform::kGraphicsHeight; ++y)
        for (int x = 0; x < platform::kGraphicsWidth; ++x) {
            if (inMap(x, y) || (!nearMap(x, y) && (x % 8 != 0 || y % 8 != 0))) continue;
            FUZZ_CHECK(fb.pixel(x, y) == withoutObjects.pixel(x, y),
                       std::to_string(x) + "," + std::to_string(y));
        }
    return 0;
}
