// Golden pictures: a framebuffer compared exactly with tests/fixtures/graphics/<name>.png.
// With CELVISTA_REMAKE_GOLDENS=1 in the environment the golden is written instead. On a
// mismatch <name>.actual.png and <name>.diff.png (differing pixels LightRed, the rest
// darkened) land in golden-mismatch/ under the test's working directory.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/framebuffer.h"

namespace testing_graphics {

::testing::AssertionResult matchesGolden(const platform::Framebuffer& fb, const std::string& name);

}  // namespace testing_graphics
