#include "app/rotor_devices.h"

#include <string>

#include "platform/parallel_port.h"
#include "platform/stream_link.h"

namespace app {

rotor::RotorDevices rotorDevices(state::ProgramState& s) {
    rotor::RotorDevices devices = rotor::platformPortDevices(s.platform);
    // A backend without a person at it has no real port behind it.
    if (s.platform.interactive()) devices.openPort = platform::openParallelPort;
    std::string error;
    if (!s.rotor.rotctldHost.empty()) {
        devices.networkRotator = true;
        devices.rotctld = platform::tcpConnector(s.rotor.rotctldHost, s.rotor.rotctldPort, error);
    }
    if (!s.rotor.rigctldHost.empty()) {
        devices.networkRadio = true;
        devices.rigctld = platform::tcpConnector(s.rotor.rigctldHost, s.rotor.rigctldPort, error);
    }
    return devices;
}

}  // namespace app
