// The rotator and radio drive of the program: the parallel interface or a rotctld rotator,
// an optional rigctld radio, and the short status text the screens show when one of them
// is not working. pointRotor is its front end: offsets and limits are applied there once.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "files/rotor_config.h"
#include "platform/parallel_port.h"
#include "platform/stream_link.h"
#include "rotor/network_radio.h"
#include "rotor/network_rotator.h"
#include "rotor/pass_plan.h"
#include "state/program_state.h"

namespace rotor {

inline constexpr long double kPortRetryMs = 5000;
inline constexpr std::size_t kMaxStatusLength = 28;

// How the drive reaches its devices; tests hand in fakes.
struct RotorDevices {
    // LPT1 and LPT2; none: the rotator interface cannot be reached.
    platform::ParallelPort* port = nullptr;
    bool networkRotator = false;                         // ROTCTLD was given
    std::unique_ptr<platform::StreamConnector> rotctld;  // empty when its name did not resolve
    bool networkRadio = false;                           // RIGCTLD was given
    std::unique_ptr<platform::StreamConnector> rigctld;
    // RIGCTLD_UPLINK: a second radio for the uplink; none: the uplink is on the sub VFO.
    std::unique_ptr<platform::StreamConnector> rigctldUplink;
};

// The rotator interface on `port`, no daemons.
RotorDevices platformPortDevices(platform::ParallelPort& port);

class RotorDrive {
  public:
    explicit RotorDrive(RotorDevices devices);

    // Sends a position (after the offsets); false when it could not be sent. `planDay` (the
    // real clock) places a followed position in the planned pass.
    bool send(const files::RotorConfig& config, long double azimuthDeg, long double elevationDeg,
              long double nowMs, std::optional<long double> planDay = std::nullopt);
    // True when the rotator plans its path for a pass (a rotctld rotator; the parallel
    // interface keeps its own limits).
    bool plansPasses() const { return rotator_ != nullptr; }
    // The course of `satellite`'s pass, azimuths and elevations as the station sees them; the
    // plan holds until `untilDay`.
    void planPass(const files::RotorConfig& config, const std::vector<CoursePoint>& course,
                  int satellite, long double untilDay);
    // True while the plan made for `satellite` holds at `day`.
    bool planHolds(int satellite, long double day) const {
        return planSatellite_ == satellite && day <= planUntilDay_;
    }
    // True while a port that failed to open is not to be tried again yet.
    bool portRetryWaiting(long double nowMs) const;
    void noteBadPosition() { badPosition_ = true; }
    void tuneRadio(std::int64_t frequencyHz);
    // The downlink and uplink of a transponder: both VFOs, or the uplink radio.
    void tuneRadios(std::int64_t downlinkHz, std::int64_t uplinkHz);
    // A linear transponder on one radio's two VFOs, following the operator's tuning; with an
    // uplink radio, false (the caller tunes the passband's centre).
    bool followTransponder(const files::Transponder& transponder, long double dopplerFactor);
    bool hasRadio() const { return radio_ != nullptr; }
    void poll(long double nowMs);

    // "" while everything works; otherwise the first fault, at most 28 characters.
    std::string statusText(const files::RotorConfig& config, bool english) const;
    // The status text when it differs from the one returned last time.
    std::optional<std::string> takeStatusChange(const files::RotorConfig& config, bool english);

    const NetworkRotator* networkRotator() const { return rotator_.get(); }
    const NetworkRadio* networkRadio() const { return radio_.get(); }
    const NetworkRadio* uplinkRadio() const { return uplinkRadio_.get(); }
    long double lastDopplerMs = -1;  // when the radio's frequency was last worked out

  private:
    RotorDevices devices_;
    bool portOpen_ = false;
    std::optional<long double> portFailedMs_;
    std::unique_ptr<NetworkRotator> rotator_;
    std::unique_ptr<NetworkRadio> radio_;
    std::unique_ptr<NetworkRadio> uplinkRadio_;
    bool badPosition_ = false;
    int planSatellite_ = 0;
    long double planUntilDay_ = 0;
    std::string lastStatus_;
};

// The drive in `owner`; without one installed, the rotator interface is on `port`.
RotorDrive& rotorDrive(state::RotorDriveOwner& owner, platform::ParallelPort& port);
void installRotorDrive(state::RotorDriveOwner& owner, RotorDevices devices);

// Points the rotator at an azimuth and elevation (degrees): subtracts the offsets, limits and
// sends; the last position sent becomes the one given. A position that is not a finite number
// sends nothing, keeps the last position and shows a status. False when nothing was sent.
// `steadyMs` is the steady clock's reading.
bool pointRotor(files::RotorConfig& config, RotorDrive& drive, long double azimuthDeg,
                long double elevationDeg, long double steadyMs,
                std::optional<long double> planDay = std::nullopt);

}  // namespace rotor
