// Speed of the graphics views on the in-memory framebuffer: one pass of the world map's
// moving items with a full footprint and the track, one pass of the horizon view, and the
// two pictures drawn whole.
#include <benchmark/benchmark.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "files/element_file.h"
#include "files/horizon_profile.h"
#include "files/settings_file.h"
#include "files/world_map.h"
#include "graphics/map_background.h"
#include "graphics/map_view.h"
#include "graphics/sky_background.h"
#include "graphics/sky_view.h"
#include "graphics/symbols.h"
#include "platform/file_system.h"
#include "platform/headless_platform.h"
#include "state/propagate.h"

namespace {

constexpr long double kTenSeconds = 10.0L / 86400;

// The sample station with its world map and skyline, the clock at 2018-01-20 12:00 UTC.
struct GraphicsScene {
    platform::HeadlessPlatform platform;
    state::ProgramState s{platform};
    std::optional<std::vector<files::HorizonPoint>> skyline;
    platform::Framebuffer fb;
    graphics::Canvas canvas{fb};
    graphics::SymbolImages symbols = graphics::makeSymbols(canvas.colors);
    graphics::GraphicsCursor cursor{symbols.cursor};
    long double t = 14630.5L;

    GraphicsScene() {
        const std::string previous = platform::currentDirectory();
        if (!platform::changeDirectory(CELVISTA_SAMPLE_DIR))
            throw std::runtime_error("no sample directory " CELVISTA_SAMPLE_DIR);
        files::loadSettings(s.settings, s.observers, s.prediction.incrementMinutes, s.math);
        files::loadElementFile(s.kit, s.settings, s.catalog);
        s.run.graphicsActive = true;
        files::readWorldMap(s.kit, s.worldMap, s.settings.english);
        skyline = files::readHorizonProfile();
        platform::changeDirectory(previous);
        s.settings.footprintOn = s.settings.trackOn = s.settings.terminatorOn = true;
        s.settings.footprintPoints = 255;
    }
    graphics::MapScene mapScene() const { return {s.worldMap, s.settings, s.observers, false}; }
    void propagateAt(long double when) {
        state::propagateInto(s, when, 1, 1, false);
        state::propagateInto(s, when, orbit::kSunSlot, 1, false);
    }
};

// Ten seconds of the ISS per pass: the symbol, a track dot and the 255-point footprint move
// every pass, the terminator every 18th.
void BM_WorldMapPass(benchmark::State& state) {
    GraphicsScene scene;
    graphics::drawMapBackground(scene.canvas, scene.cursor, scene.mapScene());
    graphics::MapViewState view;
    std::vector<orbit::SatState> sats, suns;
    for (int i = 0; i < 540; ++i) {  // 90 minutes, precomputed: only drawing is measured
        scene.propagateAt(scene.t + i * kTenSeconds);
        sats.push_back(scene.s.sat);
        suns.push_back(scene.s.sun);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        graphics::updateMapView(scene.canvas, view, scene.symbols, scene.mapScene(),
                                {sats[i], suns[i], scene.t + (long double)i * kTenSeconds});
        if (++i == sats.size()) i = 0;
    }
}
BENCHMARK(BM_WorldMapPass);

void BM_WorldMapPicture(benchmark::State& state) {
    GraphicsScene scene;
    for (auto _ : state) graphics::drawMapBackground(scene.canvas, scene.cursor, scene.mapScene());
}
BENCHMARK(BM_WorldMapPicture);

void BM_HorizonPass(benchmark::State& state) {
    GraphicsScene scene;
    graphics::SkyViewState sky;
    graphics::drawSkyBackground(scene.canvas, scene.cursor, scene.symbols, sky,
                                {scene.s.settings, scene.skyline});
    std::vector<orbit::SatState> sats, suns;
    for (int i = 0; i < 540; ++i) {
        scene.propagateAt(scene.t + i * kTenSeconds);
        sats.push_back(scene.s.sat);
        suns.push_back(scene.s.sun);
    }
    std::size_t i = 0;
    for (auto _ : state) {
        graphics::updateSkyView(scene.canvas, sky, scene.symbols, sats[i], suns[i]);
        if (++i == sats.size()) i = 0;
    }
}
BENCHMARK(BM_HorizonPass);

void BM_HorizonPicture(benchmark::State& state) {
    GraphicsScene scene;
    graphics::SkyViewState sky;
    for (auto _ : state)
        graphics::drawSkyBackground(scene.canvas, scene.cursor, scene.symbols, sky,
                                    {scene.s.settings, scene.skyline});
}
BENCHMARK(BM_HorizonPicture);

}  // namespace
