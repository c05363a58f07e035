// The parallel interface's protocol: a position becomes an elevation byte and an azimuth
// byte, clocked out bit by bit on the data lines.
#pragma once

#include <cstdint>
#include <vector>

#include "files/rotor_config.h"

namespace rotor {

// A position after the offsets: azimuth in 0 <= a < 360, elevation as given.
struct RotatorAngles {
    long double azimuthDeg = 0;
    long double elevationDeg = 0;
};
// Subtracts the offsets and brings the azimuth into 0..360, however far outside it lies.
// The angles must be finite.
RotatorAngles anglesAfterOffsets(const files::RotorConfig& config, long double azimuthDeg,
                                 long double elevationDeg);

struct PortBytes {
    std::uint8_t elevation = 0;  // 0..127
    std::uint8_t azimuth = 0;
};
PortBytes portBytes(const files::RotorConfig& config, long double azimuthDeg,
                    long double elevationDeg);

// The 48 data register values of one update: elevation byte then azimuth byte, highest bit
// first, each bit as v, v OR AA hex, v with v = 55 hex for a 1 and 00 for a 0.
std::vector<std::uint8_t> portSequence(PortBytes bytes);

}  // namespace rotor
