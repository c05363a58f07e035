// A fresh program state on the headless backend, for the text kit's tests.
#pragma once

#include <gtest/gtest.h>

#include "platform/headless_platform.h"
#include "state/program_state.h"

// A program state of its own, for one case of a table; with or without a mouse.
struct Machine {
    explicit Machine(bool mouse = false) {
        p.setMousePresent(mouse);
        s.kit.mousePresent = mouse;
    }
    platform::HeadlessPlatform p;
    state::ProgramState s{p};
};

class KitTest : public ::testing::Test {
  protected:
    platform::HeadlessPlatform p;
    state::ProgramState s{p};

    std::string row(int r) const { return p.rowText(r); }
    std::string text(int column, int r, int width) const { return p.rowText(r, column, width); }
    platform::Cell cell(int column, int r) const { return p.screen().at(column, r); }
};
