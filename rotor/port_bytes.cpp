#include "rotor/port_bytes.h"

#include <algorithm>
#include <cmath>

namespace rotor {

namespace {
constexpr long double kFullCircleDeg = 360;
constexpr long double kHalfCircleDeg = 180;
constexpr long double kMaxElevationDeg = 89.999L;  // keeps the elevation byte below 128
constexpr long double kStepsPerByte = 256;
constexpr std::uint8_t kOneBit = 0x55, kClockLines = 0xAA;
constexpr int kBitsPerByte = 8;
}  // namespace

RotatorAngles anglesAfterOffsets(const files::RotorConfig& config, long double azimuthDeg,
                                 long double elevationDeg) {
    // fmod keeps any finite offset exact; a result of -0 or 360 after rounding stays inside
    // the byte's range, because 360 maps to byte 0 as the interface expects.
    long double a = std::fmod(azimuthDeg - config.azimuthOffsetDeg, kFullCircleDeg);
    if (a < 0) a += kFullCircleDeg;
    return {a, elevationDeg - config.elevationOffsetDeg};
}

PortBytes portBytes(const files::RotorConfig& config, long double azimuthDeg,
                    long double elevationDeg) {
    RotatorAngles angles = anglesAfterOffsets(config, azimuthDeg, elevationDeg);
    // An azimuth of exactly 360 after the offsets (fmod gives 0) and one that was 360 before
    // (the plain wrap kept 360) both send byte 0.
    const long double e = std::clamp(angles.elevationDeg, 0.0L, kMaxElevationDeg);
    long double a = angles.azimuthDeg;
    if (config.south) a = a > kHalfCircleDeg ? a - kHalfCircleDeg : a + kHalfCircleDeg;
    PortBytes bytes;
    bytes.elevation = std::uint8_t(int(e / kHalfCircleDeg * kStepsPerByte));
    bytes.azimuth = std::uint8_t(static_cast<long long>(a / kFullCircleDeg * kStepsPerByte) & 0xFF);
    return bytes;
}

std::vector<std::uint8_t> portSequence(PortBytes bytes) {
    std::vector<std::uint8_t> values;
    values.reserve(2 * kBitsPerByte * 3);
    for (std::uint8_t byte : {bytes.elevation, bytes.azimuth}) {
        for (int bit = kBitsPerByte - 1; bit >= 0; --bit) {
            const std::uint8_t v = (byte >> bit) & 1 ? kOneBit : 0;
            values.push_back(v);
            values.push_back(v | kClockLines);
            values.push_back(v);
        }
    }
    return values;
}

}  // namespace rotor
