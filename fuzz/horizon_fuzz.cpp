// umgebung.dat read (lines that are not two numbers are skipped) and drawn as the skyline.
#include <cmath>

#include "files/horizon_profile.h"
#include "fuzz/fuzz_support.h"
#include "graphics/canvas.h"
#include "graphics/graphics_cursor.h"
#include "graphics/sky_background.h"
#include "graphics/symbols.h"
#include "platform/headless_platform.h"
#include "state/program_state.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzing::writeInput("umgebung.dat", data, size);
    const auto skyline = files::readHorizonProfile();
    FUZZ_CHECK(skyline.has_value(), "the file opens");
    FUZZ_CHECK(skyline->size() <= size / 3 + 1, std::to_string(skyline->size()));
    for (const auto& point : *skyline)
        FUZZ_CHECK(std::isfinite(point.azimuthDeg) && std::isfinite(point.elevationDeg), "finite");
    static platform::HeadlessPlatform p;  // one for the whole run: a fresh one costs most of a run
    state::ProgramState s{p};
    graphics::Canvas canvas{p.framebuffer()};
    graphics::GraphicsCursor cursor;
    static const graphics::SymbolImages symbols = graphics::makeSymbols(canvas.colors);
    graphics::SkyViewState sky;
    graphics::drawSkyBackground(canvas, cursor, symbols, sky, {s.settings, skyline});
    return 0;
}
