#include "platform/png_library.h"

#include <optional>

#include "platform/shared_library.h"

namespace platform {

namespace {

struct Lookup {
    std::optional<PngFunctions> functions;
    std::string error;
};

Lookup lookUp() {
    Lookup result;
    void* library = openSharedLibrary(kPngLibraryName, result.error);
    if (!library) return result;
    PngFunctions functions;
#define CELVISTA_PNG_FIND(name)                                                         \
    if (!findFunction(library, kPngLibraryName, #name, functions.name, result.error)) { \
        closeSharedLibrary(library);                                                    \
        return result;                                                                  \
    }
    CELVISTA_PNG_FUNCTIONS(CELVISTA_PNG_FIND)
#undef CELVISTA_PNG_FIND
    result.functions = functions;
    return result;
}

}  // namespace

const PngFunctions* pngFunctions(std::string& error) {
    // Set once, on the first call; read-only after.
    static const Lookup lookup = lookUp();
    if (!lookup.functions) {
        error = lookup.error;
        return nullptr;
    }
    return &*lookup.functions;
}

}  // namespace platform
