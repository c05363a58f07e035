// The graphics tracking screen's state for one visit: what it draws on, the two views' moving
// items, the message list, the shown info texts, and its modes.
#pragma once

#include <array>
#include <string>

#include "graphics/canvas.h"
#include "graphics/graphics_cursor.h"
#include "graphics/map_view.h"
#include "graphics/message_list.h"
#include "graphics/screen_layout.h"
#include "graphics/sky_view.h"
#include "graphics/symbols.h"
#include "orbit/clock_parts.h"
#include "orbit/sat_state.h"
#include "platform/framebuffer.h"

namespace screens {

// The texts the info fields show now; emptied by a full redraw so that every field is drawn
// afresh.
struct ShownTexts {
    std::string heading, azimuth, elevation, passTime, maxElevation, mode, phase, range;
    std::array<std::string, 3> doppler;
    std::string mouseLongitude, mouseLatitude, mouseLocator, mouseDistance;
    std::string clock, date;
};

// Every fifth pass one other satellite is looked at; the first round through the catalogue
// only notes the elevations, so that nothing that happened before the visit is reported.
struct EventWatcher {
    int passCounter = 0;  // 0 .. 4
    int lastWatched = 0;  // catalogue slot
    bool initialScan = true;
};

struct GraphicsScreen {
    explicit GraphicsScreen(platform::Framebuffer& fb) : canvas{fb} {}

    graphics::Canvas canvas;
    graphics::GraphicsCursor cursor;
    graphics::SymbolImages symbols;
    graphics::MapViewState map;
    graphics::SkyViewState sky;
    // Whether umgebung.dat opened when the horizon view was selected.
    bool skylineOpens = false;
    graphics::MessageList messages;
    ShownTexts shown;

    int satellite = 1;  // catalogue slot shown
    int observer = 1;
    bool firstPass = true;
    long double previousAzimuth = 0;    // degrees, at entry
    long double previousElevation = 0;  // degrees, at the last change of the elevation text
    bool rotorManual = false;
    // The rotor button keeps the label of its last flash: it names the mode a press selects.
    std::string rotorLabel{graphics::kRotorManualLabel};
    bool cycleAll = false;
    long double lastCycleTime = 0;  // day number
    EventWatcher events;
    orbit::ClockParts lastClock{-1, -1, -1, 0};
    // The shown satellite as the last pass computed it (later propagations of other
    // satellites and the pass search overwrite the program state's copy).
    orbit::SatState current;
    char visibility = ' ';  // its visibility letter
    bool savedAosOn = false;

    // The mouse position the screen works with: read from the mouse, or moved by the arrow
    // keys (also without a mouse, so that manual pointing works from the keyboard).
    int mouseX = 250, mouseY = 150;
    int mouseButtons = 0;
    bool quit = false;
};

}  // namespace screens
