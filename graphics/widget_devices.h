// The devices the widgets need while a button is shown pressed: the mouse, a wait, the
// pointer of the window system and the click. The graphics screen passes its platform's;
// every operation has a do-nothing default (no mouse: no button is ever down).
#pragma once

#include "platform/input.h"

namespace graphics {

class WidgetDevices {
  public:
    virtual ~WidgetDevices() = default;
    virtual platform::MouseReading mouse() { return {}; }
    virtual void waitMs(int ms) {}
    // True when the window lost the input focus, so a release may never arrive.
    virtual bool focusLost() { return false; }
    virtual void hidePointer() {}
    virtual void showPointer() {}
    virtual void click() {}  // 1000 Hz for 1 ms
};

}  // namespace graphics
