// The keys and the mouse of the graphics screen, read once per pass.
#pragma once

#include "graphics/widget_devices.h"
#include "screens/graphics/graphics_screen_state.h"
#include "state/program_state.h"

namespace screens {

// The widgets' devices over the program's: the mouse, waits, the pointer and the click.
class ScreenWidgetDevices : public graphics::WidgetDevices {
  public:
    explicit ScreenWidgetDevices(state::ProgramState& s) : s_(s) {}
    platform::MouseReading mouse() override;
    void waitMs(int ms) override;
    bool focusLost() override;
    void hidePointer() override;
    void showPointer() override;
    void click() override;

  private:
    state::ProgramState& s_;
};

// Reads the mouse, moves the cursor and shows the map position (loop step 8); then the left
// button on the map, a button or the scroll bar, and the right button as Quit.
void handleGraphicsMouse(state::ProgramState& s, GraphicsScreen& g,
                         graphics::WidgetDevices& devices);
// One waiting key, if any.
void handleGraphicsKey(state::ProgramState& s, GraphicsScreen& g, graphics::WidgetDevices& devices);

}  // namespace screens
