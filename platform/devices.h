// The devices a run uses, by reference: the program sees the machine only through these.
// A backend object that is all five devices at once (the headless one) converts directly.
#pragma once

#include <concepts>

#include "platform/clock.h"
#include "platform/display.h"
#include "platform/input.h"
#include "platform/parallel_port.h"
#include "platform/speaker.h"

namespace platform {

struct Devices {
    Devices(Display& d, Input& i, Clock& c, Speaker& sp, ParallelPort& p)
        : display(d), input(i), clock(c), speaker(sp), port(p) {}
    template <class Backend>
    requires std::derived_from<Backend, Display> && std::derived_from<Backend, Input> &&
        std::derived_from<Backend, Clock> && std::derived_from<Backend, Speaker> &&
        std::derived_from<Backend, ParallelPort>
        Devices(Backend& b) : Devices(b, b, b, b, b) {}  // implicit: a test passes its backend

    Display& display;
    Input& input;
    Clock& clock;
    Speaker& speaker;
    ParallelPort& port;
};

}  // namespace platform
