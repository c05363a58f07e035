#include "platform/sdl_library.h"

#include "platform/shared_library.h"

namespace platform {

namespace {

struct Lookup {
    std::optional<SdlFunctions> functions;
    std::string error;
};

Lookup lookUp() {
    Lookup result;
    result.functions = loadSdlFunctions(kSdlLibraryName, result.error);
    return result;
}

}  // namespace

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

const SdlFunctions* sdlFunctions(std::string& error) {
    // Set once, on the first call; read-only after.
    static const Lookup lookup = lookUp();
    if (!lookup.functions) {
        error = lookup.error;
        return nullptr;
    }
    return &*lookup.functions;
}

}  // namespace platform
