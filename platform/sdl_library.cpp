#include "platform/sdl_library.h"

#include <dlfcn.h>

#include <optional>

namespace platform {

namespace {

struct Lookup {
    std::optional<SdlFunctions> functions;
    std::string error;
};

template <typename Function>
bool find(void* library, const char* libraryName, const char* name, Function& slot,
          std::string& error) {
    void* address = dlsym(library, name);
    if (!address) {
        error = std::string(libraryName) + " has no " + name;
        return false;
    }
    slot = reinterpret_cast<Function>(address);
    return true;
}

Lookup lookUp() {
    Lookup result;
    result.functions = loadSdlFunctions(kSdlLibraryName, result.error);
    return result;
}

}  // namespace

std::optional<SdlFunctions> loadSdlFunctions(const char* libraryName, std::string& error) {
    void* library = dlopen(libraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        error = why ? why : std::string(libraryName) + " cannot be loaded";
        return std::nullopt;
    }
    SdlFunctions functions;
#define CELVISTA_SDL_FIND(name)                                      \
    if (!find(library, libraryName, #name, functions.name, error)) { \
        dlclose(library);                                            \
        return std::nullopt;                                         \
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
