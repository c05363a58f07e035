// SDL's functions looked up at run time: each one is the library's own (this test binary links
// SDL, so a wrong lookup shows as a different address), and a missing library or function is
// reported by name instead of failing later.
#include "platform/sdl_library.h"

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(SdlLibrary, FindsEveryFunctionOfTheInstalledLibrary) {
    std::string error;
    const SdlFunctions* sdl = sdlFunctions(error);
    ASSERT_NE(sdl, nullptr) << error;
#define CELVISTA_EXPECT_LINKED(name) EXPECT_EQ(sdl->name, &::name) << #name;
    CELVISTA_SDL_FUNCTIONS(CELVISTA_EXPECT_LINKED)
#undef CELVISTA_EXPECT_LINKED
}

TEST(SdlLibrary, AMissingLibraryOrFunctionIsNamed) {
    struct Case {
        const char* library;
        std::string expectedError;
    };
    const Case cases[] = {
        {"libcelvista-no-such-library.so.0", "libcelvista-no-such-library.so.0"},
        // A library that is there but is not SDL: the first function it lacks is named.
        {"libm.so.6", "libm.so.6 has no SDL_CloseAudioDevice"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(loadSdlFunctions(c.library, error)) << c.library;
        EXPECT_NE(error.find(c.expectedError), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace platform
