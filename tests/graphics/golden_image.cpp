/*
 * Compares a framebuffer with a stored indexed PNG pixel by pixel and returns the verdict as a
 * gtest result, so that the caller's EXPECT_TRUE prints the reason. The environment is looked at
 * first: in remake mode the picture is written and nothing is compared. Otherwise the count of
 * differing pixels decides, and the two diagnostic pictures are written only when it isn't zero.
 */
#include "tests/graphics/golden_image.h"

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/png_file.h"

namespace testing_graphics {

::testing::AssertionResult matchesGolden(const platform::Framebuffer& fb, const std::string& name) {
    const std::string golden = std::string(CELVISTA_FIXTURES_DIR) + "/graphics/" + name + ".png";
    std::string error;
    const char* remake = std::getenv("CELVISTA_REMAKE_GOLDENS");
    if (remake && std::string(remake) == "1") {
        if (!platform::writePng(golden, fb, error))
            return ::testing::AssertionFailure() << "cannot write " << golden << ": " << error;
        return ::testing::AssertionSuccess() << "remade " << golden;
    }
    const auto expected = platform::readIndexedPng(golden, error);
    // An unreadable golden is a failure, so a new picture has to be made on purpose.
    if (!expected)
        return ::testing::AssertionFailure()
               << golden << ": " << error << " (CELVISTA_REMAKE_GOLDENS=1 makes it)";
    const auto actual = fb.pixels();
    std::size_t differing = 0;
    std::vector<std::uint8_t> diff(actual.size());
    const bool sameSize = expected->width == platform::kGraphicsWidth &&
                          expected->height == platform::kGraphicsHeight;
    for (std::size_t i = 0; i < actual.size(); ++i) {
        // With another size the left side is false and expected->pixels is never indexed; every
        // pixel then counts as differing.
        const bool same = sameSize && expected->pixels[i] == actual[i];
        if (!same) ++differing;
        diff[i] = same ? (actual[i] ? 8 : 0) : 12;
    }
    if (differing == 0) return ::testing::AssertionSuccess();
    const std::filesystem::path dir = std::filesystem::current_path() / "golden-mismatch";
    std::filesystem::create_directories(dir);
    platform::writePng((dir / (name + ".actual.png")).string(), fb, error);
    platform::writeIndexedPng((dir / (name + ".diff.png")).string(), platform::kGraphicsWidth,
                              platform::kGraphicsHeight, diff, error);
    return ::testing::AssertionFailure()
           << name << ": " << differing << " pixels differ; actual and difference in " << dir;
}

}  // namespace testing_graphics
