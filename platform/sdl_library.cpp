/*
 * Looks up every listed SDL function in a shared library and returns the filled table, or nothing
 * when the library or any one function is missing.
 */
#include "platform/sdl_library.h"

#include "platform/shared_library.h"

namespace platform {

std::optional<SdlFunctions> loadSdlFunctions(const char* libraryName, std::string& error) {
    void* library = openSharedLibrary(libraryName, error);
    if (!library) return std::nullopt;
    SdlFunctions functions;
#define CELVISTA_SDL_FIND(name)                                              \
    if (!findFunction(library, libraryName, #name, functions.name, error)) { \
        closeSharedLibrary(library);                                         \
        return std::nullopt;                                                 \
    }
    CELVISTA_SDL_FUNCTIONS(CELVISTA_SDL_FIND)
#undef CELVISTA_SDL_FIND
    return functions;
}

// The lambda fixes the library name, because the load-once helper takes a loader whose only
// argument is the error text.
const SdlFunctions* sdlFunctions(std::string& error) {
    return functionsLoadedOnce<SdlFunctions>(
        [](std::string& why) { return loadSdlFunctions(kSdlLibraryName, why); }, error);
}

}  // namespace platform
