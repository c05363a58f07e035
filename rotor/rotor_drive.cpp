/*
 * Carries positions to the parallel interface or a network rotator, and frequencies to one or two
 * network radios. pointRotor turns away angles that are not finite and passes the others to
 * RotorDrive::send, which opens the port on first use or hands the position to the network
 * rotator. Tuning calls only pass a frequency on, and poll then serves the links, so a screen's
 * loop has to keep calling it. Failures are kept as state that statusText turns into words.
 */
#include "rotor/rotor_drive.h"

#include <cmath>

#include "platform/cp437.h"
#include "rotor/port_bytes.h"

namespace rotor {

using namespace platform::literals;

namespace {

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
    // The drive keeps this plain pointer and does not own the port, so the port must outlive the
    // drive.
    devices.port = &port;
    return devices;
}

RotorDrive::RotorDrive(RotorDevices devices) : devices_(std::move(devices)) {
    // The flag decides, not the connector: with an empty connector there is still a network
    // rotator, and the parallel port is not used in its place. The connectors are moved out of
    // devices_, which afterwards serves for the port.
    if (devices_.networkRotator)
        rotator_ = std::make_unique<NetworkRotator>(std::move(devices_.rotctld));
    if (devices_.networkRadio) radio_ = std::make_unique<NetworkRadio>(std::move(devices_.rigctld));
    // An uplink connector counts only beside a main radio.
    if (radio_ && devices_.rigctldUplink)
        uplinkRadio_ = std::make_unique<NetworkRadio>(std::move(devices_.rigctldUplink));
}

bool RotorDrive::portRetryWaiting(long double nowMs) const {
    // A failure at 10000 ms holds off new tries until 15000 ms. A reading earlier than the failure
    // holds off nothing.
    return !rotator_ && !portOpen_ && portFailedMs_ && nowMs >= *portFailedMs_ &&
           nowMs - *portFailedMs_ < kPortRetryMs;
}

void RotorDrive::planPass(const files::RotorConfig& config, const std::vector<CoursePoint>& course,
                          int satellite, long double untilDay) {
    planSatellite_ = satellite;
    planUntilDay_ = untilDay;
    if (!rotator_) return;
    std::vector<CoursePoint> afterOffsets;
    afterOffsets.reserve(course.size());
    for (const CoursePoint& p : course) {
        // send applies the same offsets to each position, so the planned azimuths and the
        // commanded ones agree.
        const RotatorAngles a = anglesAfterOffsets(config, p.azimuthDeg, p.elevationDeg);
        afterOffsets.push_back({p.day, a.azimuthDeg, p.elevationDeg});
    }
    rotator_->planPass(std::move(afterOffsets));
}

bool RotorDrive::send(const files::RotorConfig& config, long double azimuthDeg,
                      long double elevationDeg, long double nowMs,
                      std::optional<long double> planDay) {
    badPosition_ = false;
    if (rotator_) {
        rotator_->point(anglesAfterOffsets(config, azimuthDeg, elevationDeg), planDay);
        rotator_->poll(nowMs);
        // True means handed over, not that the rotator has moved; a link fault appears in
        // statusText.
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
        // Marking the port closed makes the next try, once the wait is over, open it again.
        portOpen_ = false;
        portFailedMs_ = nowMs;
        return false;
    }
    // Only a completed write ends the fault; opening the port alone does not clear the status.
    portFailedMs_.reset();
    return true;
}

void RotorDrive::tuneRadio(std::int64_t frequencyHz) {
    if (radio_) radio_->tune(frequencyHz);
}

bool RotorDrive::followTransponder(const files::Transponder& transponder,
                                   long double dopplerFactor) {
    // False sends the caller on to tuneRadios, which can address two radios.
    if (!radio_ || uplinkRadio_) return false;
    radio_->followTransponder(transponder, dopplerFactor);
    return true;
}

void RotorDrive::tuneRadios(std::int64_t downlinkHz, std::int64_t uplinkHz) {
    if (!radio_) return;
    if (uplinkRadio_) {
        radio_->tune(downlinkHz);
        uplinkRadio_->tune(uplinkHz);
    } else {
        radio_->tunePair(downlinkHz, uplinkHz);
    }
}

void RotorDrive::poll(long double nowMs) {
    if (rotator_) rotator_->poll(nowMs);
    if (radio_) radio_->poll(nowMs);
    if (uplinkRadio_) uplinkRadio_->poll(nowMs);
}

std::string RotorDrive::statusText(const files::RotorConfig& config, bool english) const {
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
    else if (uplinkRadio_ && uplinkRadio_->status().fault != LinkFault::None)
        text = (english ? "Radio: " : std::string("Funkgerät: "_cp)) +
               linkText(uplinkRadio_->status(), english);
    // Code page 437 has one byte per character, so the cut cannot split one. "Funkgerät: keine
    // Verbindung" has 27 and fits; with a port name longer than five characters the German port
    // message loses its end.
    return text.substr(0, kMaxStatusLength);
}

std::optional<std::string> RotorDrive::takeStatusChange(const files::RotorConfig& config,
                                                        bool english) {
    std::string text = statusText(config, english);
    // lastStatus_ starts empty, so a working drive reports nothing at first. After a fault the
    // return to "" is itself a change, which lets the caller clear its message. Callers share this
    // memory, so a change is delivered once.
    if (text == lastStatus_) return std::nullopt;
    lastStatus_ = text;
    return text;
}

namespace {
void destroyDrive(RotorDrive* drive) {
    delete drive;
}
}  // namespace

RotorDrive& rotorDrive(state::RotorDriveOwner& owner, platform::ParallelPort& port) {
    if (!owner) installRotorDrive(owner, platformPortDevices(port));
    return *owner;
}

void installRotorDrive(state::RotorDriveOwner& owner, RotorDevices devices) {
    // This replaces an earlier drive, so a RotorContext built before it refers to the old one and
    // must be built again.
    owner = state::RotorDriveOwner(new RotorDrive(std::move(devices)), {&destroyDrive});
}

bool pointRotor(files::RotorConfig& config, RotorDrive& drive, long double azimuthDeg,
                long double elevationDeg, long double steadyMs,
                std::optional<long double> planDay) {
    if (!std::isfinite(azimuthDeg) || !std::isfinite(elevationDeg)) {
        drive.noteBadPosition();
        return false;
    }
    if (!drive.send(config, azimuthDeg, elevationDeg, steadyMs, planDay)) return false;
    // Kept without the offsets, because movementDue compares them with angles as the station sees
    // them. After a failed send they stay as they were, so the movement rule still finds the
    // update due.
    config.lastAzimuthDeg = azimuthDeg;
    config.lastElevationDeg = elevationDeg;
    return true;
}

}  // namespace rotor
