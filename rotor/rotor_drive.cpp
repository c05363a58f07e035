#include "rotor/rotor_drive.h"

#include <cmath>

#include "platform/cp437.h"
#include "rotor/port_bytes.h"
#include "state/current_time.h"

namespace rotor {

using namespace platform::literals;

namespace {

constexpr long double kMsPerDay = 86400000;

std::string linkText(const LinkStatus& status, bool english) {
    switch (status.fault) {
        case LinkFault::None:
            return "";
        case LinkFault::UnknownHost:
            return english ? "unknown host" : "Name unbekannt";
        case LinkFault::NoConnection:
            return english ? "no connection" : "keine Verbindung";
        case LinkFault::NoReply:
            return english ? "no reply" : "keine Antwort";
        case LinkFault::BadReply:
            return english ? "bad reply" : "falsche Antwort";
        case LinkFault::Error:
            return (english ? "error " : "Fehler ") + std::to_string(status.errorCode);
    }
    return "";
}

}  // namespace

RotorDevices platformPortDevices(platform::ParallelPort& port) {
    RotorDevices devices;
    devices.port = &port;
    return devices;
}

RotorDrive::RotorDrive(RotorDevices devices) : devices_(std::move(devices)) {
    if (devices_.networkRotator)
        rotator_ = std::make_unique<NetworkRotator>(std::move(devices_.rotctld));
    if (devices_.networkRadio) radio_ = std::make_unique<NetworkRadio>(std::move(devices_.rigctld));
}

bool RotorDrive::portRetryWaiting(long double nowMs) const {
    return !rotator_ && !portOpen_ && portFailedMs_ && nowMs >= *portFailedMs_ &&
           nowMs - *portFailedMs_ < kPortRetryMs;
}

bool RotorDrive::send(const state::RotorConfig& config, long double azimuthDeg,
                      long double elevationDeg, long double nowMs) {
    badPosition_ = false;
    if (rotator_) {
        rotator_->point(anglesAfterOffsets(config, azimuthDeg, elevationDeg));
        rotator_->poll(nowMs);
        return true;
    }
    if (!portOpen_) {
        if (portRetryWaiting(nowMs) || !devices_.port) return false;
        std::string error;
        portOpen_ = devices_.port->open(config.portNumber, error);
        if (!portOpen_) {
            portFailedMs_ = nowMs;
            return false;
        }
    }
    if (!devices_.port->writeData(config.portNumber,
                                  portSequence(portBytes(config, azimuthDeg, elevationDeg)))) {
        portOpen_ = false;
        portFailedMs_ = nowMs;
        return false;
    }
    portFailedMs_.reset();
    return true;
}

void RotorDrive::tuneRadio(std::int64_t frequencyHz) {
    if (radio_) radio_->tune(frequencyHz);
}

void RotorDrive::poll(long double nowMs) {
    if (rotator_) rotator_->poll(nowMs);
    if (radio_) radio_->poll(nowMs);
}

std::string RotorDrive::statusText(const state::RotorConfig& config, bool english) const {
    std::string text;
    if (badPosition_)
        text = english ? "Rotor: bad position" : std::string("Rotor: Position ungültig"_cp);
    else if (portFailedMs_)
        text = "Rotor: " + config.portName +
               (english ? " not available" : std::string(" nicht verfügbar"_cp));
    else if (rotator_ && rotator_->status().fault != LinkFault::None)
        text = "Rotor: " + linkText(rotator_->status(), english);
    else if (radio_ && radio_->status().fault != LinkFault::None)
        text = (english ? "Radio: " : std::string("Funkgerät: "_cp)) +
               linkText(radio_->status(), english);
    return text.substr(0, kMaxStatusLength);
}

std::optional<std::string> RotorDrive::takeStatusChange(const state::RotorConfig& config,
                                                        bool english) {
    std::string text = statusText(config, english);
    if (text == lastStatus_) return std::nullopt;
    lastStatus_ = text;
    return text;
}

RotorDrive& rotorDrive(state::ProgramState& s) {
    if (!s.rotorDrive)
        s.rotorDrive = std::make_unique<RotorDrive>(platformPortDevices(s.devices.port));
    return static_cast<RotorDrive&>(*s.rotorDrive);
}

void installRotorDrive(state::ProgramState& s, RotorDevices devices) {
    s.rotorDrive = std::make_unique<RotorDrive>(std::move(devices));
}

long double realClockTime(state::ProgramState& s) {
    const bool predicting = s.run.predicting;
    s.run.predicting = false;
    const long double now = state::currentTime(s);
    s.run.predicting = predicting;
    return now;
}

long double realClockMs(state::ProgramState& s) {
    return realClockTime(s) * kMsPerDay;
}

bool pointRotor(state::ProgramState& s, long double azimuthDeg, long double elevationDeg) {
    RotorDrive& drive = rotorDrive(s);
    if (!std::isfinite(azimuthDeg) || !std::isfinite(elevationDeg)) {
        drive.noteBadPosition();
        return false;
    }
    if (!drive.send(s.rotor, azimuthDeg, elevationDeg, realClockMs(s))) return false;
    s.rotor.lastAzimuthDeg = azimuthDeg;
    s.rotor.lastElevationDeg = elevationDeg;
    return true;
}

}  // namespace rotor
