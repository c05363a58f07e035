/*
 * Reads the rotator's configuration at most once with success, then builds the drive from the
 * devices it names.
 */
#include "rotor/rotor_on_demand.h"

#include <string>

#include "platform/stream_link.h"
#include "rotor/rotor_config_file.h"

namespace rotor {

RotorDevices configuredDevices(state::ProgramState& s) {
    RotorDevices devices = platformPortDevices(s.devices.port);
    if (!s.rotor.rotctldHost.empty()) {
        devices.networkRotator = true;
        devices.rotctld = platform::tcpConnector(s.rotor.rotctldHost, s.rotor.rotctldPort);
    }
    if (!s.rotor.rigctldHost.empty()) {
        devices.networkRadio = true;
        devices.rigctld = platform::tcpConnector(s.rotor.rigctldHost, s.rotor.rigctldPort);
        // An uplink host is looked at only when the main radio has one.
        if (!s.rotor.rigctldUplinkHost.empty())
            devices.rigctldUplink =
                platform::tcpConnector(s.rotor.rigctldUplinkHost, s.rotor.rigctldUplinkPort);
    }
    return devices;
}

void readRotorConfigOnce(state::ProgramState& s, bool showWindow) {
    if (s.rotorConfigRead) return;
    // Reading may throw; s.rotor and the flag are then untouched, so a later call tries again.
    files::RotorConfig config;  // a bad file changes nothing
    if (showWindow)
        loadRotorConfig(s.kit, config, s.settings.english);
    else
        readRotorConfig(config, s.settings.english);
    // Must precede configuredDevices, which takes the daemons' hosts and ports from s.rotor.
    s.rotor = config;
    s.rotorConfigRead = true;
    installRotorDrive(s.rotorDrive, configuredDevices(s));
}

}  // namespace rotor
