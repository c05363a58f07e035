/*
 * Checks the horizon profile reader in a temporary directory: without a file it gives an empty
 * optional, with one the points in file order.
 */
#include "files/horizon_profile.h"

#include <gtest/gtest.h>

#include "tests/files/temp_dir.h"

namespace {

TEST(HorizonProfile, MissingFileIsNothing) {
    testing_files::TempDir dir;
    EXPECT_FALSE(files::readHorizonProfile().has_value());
}

TEST(HorizonProfile, PointsInFileOrderWithBadLinesSkipped) {
    testing_files::TempDir dir;
    // Only three of the six lines hold two leading numbers; words after the second number do no
    // harm.
    dir.write("Umgebung.DAT", "-180 0\r\n  0   10  church tower\nnot a point\n90\n\n180\t0\n");
    const auto points = files::readHorizonProfile();
    ASSERT_TRUE(points.has_value());
    ASSERT_EQ(points->size(), 3u);
    EXPECT_FLOAT_EQ((*points)[0].azimuthDeg, -180);
    EXPECT_FLOAT_EQ((*points)[0].elevationDeg, 0);
    EXPECT_FLOAT_EQ((*points)[1].azimuthDeg, 0);
    EXPECT_FLOAT_EQ((*points)[1].elevationDeg, 10);
    EXPECT_FLOAT_EQ((*points)[2].azimuthDeg, 180);
}

}  // namespace
