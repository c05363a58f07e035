// A text kit of its own on the headless backend, for the text kit's tests: the switches the
// kit reads are kept here under the names the program state gives them.
#pragma once

#include <gtest/gtest.h>

#include "platform/devices.h"
#include "platform/headless_platform.h"
#include "textui/text_kit.h"

// The kit with its switches, as the program state holds them; the program's defaults.
struct KitHolder {
    explicit KitHolder(platform::Devices d) : devices(d) {}
    KitHolder(const KitHolder&) = delete;
    KitHolder& operator=(const KitHolder&) = delete;

    platform::Devices devices;
    struct {
        bool mono = false;
        bool soundOn = true;
        bool english = true;
    } settings;
    struct {
        bool graphicsActive = false;
    } run;
    textui::TextKit kit{devices.display,
                        devices.input,
                        devices.clock,
                        devices.speaker,
                        {settings.mono, settings.soundOn, settings.english, run.graphicsActive}};
};

// A kit of its own, for one case of a table; with or without a mouse.
struct Machine {
    explicit Machine(bool mouse = false) {
        p.setMousePresent(mouse);
        s.kit.mousePresent = mouse;
    }
    platform::HeadlessPlatform p;
    KitHolder s{p};
};

class KitTest : public ::testing::Test {
  protected:
    platform::HeadlessPlatform p;
    KitHolder s{p};

    std::string row(int r) const { return p.rowText(r); }
    std::string text(int column, int r, int width) const { return p.rowText(r, column, width); }
    platform::Cell cell(int column, int r) const { return p.screen().at(column, r); }
};
