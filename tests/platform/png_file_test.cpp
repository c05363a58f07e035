// PNG snapshots keep every colour number, and a foreign file is refused with a reason.
#include "platform/png_file.h"

#include <gtest/gtest.h>

#include "tests/files/temp_dir.h"

namespace {

TEST(PngFile, FramebufferRoundTripKeepsEveryColourNumber) {
    testing_files::TempDir dir;
    platform::Framebuffer fb;
    // Paints column x in colour x % 16, so that all 16 colour numbers occur.
    for (int x = 0; x < 640; ++x) fb.line(x, 0, x, 479, std::uint8_t(x % 16));
    fb.text(100, 100, "Celvista", 15);
    std::string error;
    ASSERT_TRUE(platform::writePng("snap.png", fb, error)) << error;
    const auto picture = platform::readIndexedPng("snap.png", error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->width, 640);
    EXPECT_EQ(picture->height, 480);
    // Compares colour numbers, not shades, and with both ends given a different length fails as
    // well.
    EXPECT_TRUE(std::equal(picture->pixels.begin(), picture->pixels.end(), fb.pixels().begin(),
                           fb.pixels().end()));
}

TEST(PngFile, MissingOrForeignFilesAreRefused) {
    testing_files::TempDir dir;
    dir.write("text.png", "not a picture\n");
    std::string error;
    EXPECT_FALSE(platform::readIndexedPng("text.png", error));
    EXPECT_FALSE(error.empty());
    // Emptied so that the message of the first failure can't satisfy the check of the second.
    error.clear();
    EXPECT_FALSE(platform::readIndexedPng("missing.png", error));
    EXPECT_FALSE(error.empty());
    // The directory does not exist, so writing must return false.
    EXPECT_FALSE(platform::writePng("no-such-dir/snap.png", platform::Framebuffer{}, error));
}

}  // namespace
