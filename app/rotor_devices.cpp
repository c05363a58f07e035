/*
 * Starts from the devices on the backend's parallel port, then adds a TCP connector for the
 * rotator, the radio or both, depending on which host names the configuration holds.
 */
#include "app/rotor_devices.h"

#include <string>

#include "platform/stream_link.h"

namespace app {

rotor::RotorDevices rotorDevices(state::ProgramState& s) {
    rotor::RotorDevices devices = rotor::platformPortDevices(s.devices.port);
    if (!s.rotor.rotctldHost.empty()) {
        devices.networkRotator = true;
        devices.rotctld = platform::tcpConnector(s.rotor.rotctldHost, s.rotor.rotctldPort);
    }
    if (!s.rotor.rigctldHost.empty()) {
        devices.networkRadio = true;
        devices.rigctld = platform::tcpConnector(s.rotor.rigctldHost, s.rotor.rigctldPort);
    }
    return devices;
}

}  // namespace app
