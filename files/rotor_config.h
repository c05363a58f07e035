// ROTOR.INI's contents as the rotator drive uses them, and the last position sent: a plain
// value, so the program state can own it without knowing the drive.
#pragma once

#include <string>

namespace files {

// The rotator's configuration and the last position sent to it.
struct RotorConfig {
    std::string portName = "LPT1";  // at most 4 characters
    int portNumber = 1;             // 1 = LPT1, 2 = LPT2
    int mode = 1;                   // 0 by timer, 1 by antenna movement, 2 by either
    int timerSeconds = 30;
    long double horizontalStepDeg = 10;
    long double verticalStepDeg = 10;
    long double azimuthOffsetDeg = 0;    // subtracted from every azimuth sent
    long double elevationOffsetDeg = 0;  // subtracted from every elevation sent
    bool south = false;                  // the rotator's azimuth scale starts at south
    // 1000 makes the first check of the movement rule due.
    long double lastAzimuthDeg = 1000;
    long double lastElevationDeg = 1000;
    long double lastUpdateTime = 0;  // day number
    // Hamlib daemons instead of the parallel port, and the radio's Doppler tuning.
    std::string rotctldHost;  // empty: the parallel port drives the rotator
    int rotctldPort = 4533;
    std::string rigctldHost;  // empty: no radio is tuned
    int rigctldPort = 4532;
    int rigDoppler = 1;  // which of the three Doppler frequencies the radio follows, 1..3,
                         // or kRigDopplerTransponder
    std::string rigctldUplinkHost;  // empty: the uplink is on the radio's sub VFO
    int rigctldUplinkPort = 4532;
};

// RIG_DOPPLER = TRANSPONDER: downlink and uplink of TRANSPON.DAT.
inline constexpr int kRigDopplerTransponder = 4;

}  // namespace files
