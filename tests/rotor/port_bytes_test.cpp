// The parallel interface's bytes and the data register values of one update.
#include "rotor/port_bytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct BytesCase {
    long double azimuthDeg, elevationDeg, azimuthOffsetDeg, elevationOffsetDeg;
    bool south;
    int elevationByte, azimuthByte;
};

TEST(PortBytes, PositionsOffsetsAndSouthGiveTheInterfaceBytes) {
    const BytesCase cases[] = {
        {5, 10, 15, 0, false, 14, 248},  // 350 degrees after the offset
        {0, 90, 0, 0, false, 127, 0},    // the elevation limited to 89.999
        {0, -3, 0, 0, false, 0, 0},        {360, 0, 0, 0, false, 0, 0},  // 360 degrees sends 0
        {359.9L, 0, 0, 0, false, 0, 255},  {0, 0, 0, 0, true, 0, 128},  // the scale starts at south
        {270, 0, 0, 0, true, 0, 64},       {180, 45, 0, 0, true, 64, 0},
        {90, 30, 0, 10, false, 28, 64},     // 20 degrees after the elevation offset
        {10, 0, 400, 0, false, 0, 234},     // 330 degrees: the offset wraps more than once
        {10, 0, -400, 0, false, 0, 35},     // 50 degrees
        {123, 0, 3.6e6L, 0, false, 0, 87},  // a huge offset is still a whole number of turns
        {-725, 0, 0, 0, false, 0, 252},     // 355 degrees
    };
    for (const BytesCase& c : cases) {
        files::RotorConfig config;
        config.azimuthOffsetDeg = c.azimuthOffsetDeg;
        config.elevationOffsetDeg = c.elevationOffsetDeg;
        config.south = c.south;
        const rotor::PortBytes bytes = rotor::portBytes(config, c.azimuthDeg, c.elevationDeg);
        EXPECT_EQ(bytes.elevation, c.elevationByte)
            << double(c.azimuthDeg) << " " << double(c.elevationDeg);
        EXPECT_EQ(bytes.azimuth, c.azimuthByte)
            << double(c.azimuthDeg) << " offset " << double(c.azimuthOffsetDeg);
    }
}

TEST(PortBytes, ElevationByteThenAzimuthByteHighestBitFirstInFortyEightWrites) {
    // Elevation 45 (00101101), azimuth 1: the data values 00 00 55 00 55 55 00 55, then seven
    // 00 and one 55, each as v, v OR AA, v.
    const std::vector<std::uint8_t> bits = {0x00, 0x00, 0x55, 0x00, 0x55, 0x55, 0x00, 0x55,
                                            0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x55};
    std::vector<std::uint8_t> expected;
    for (std::uint8_t v : bits) expected.insert(expected.end(), {v, std::uint8_t(v | 0xAA), v});
    EXPECT_EQ(rotor::portSequence({45, 1}), expected);
    EXPECT_EQ(expected.size(), 48u);
}

}  // namespace
