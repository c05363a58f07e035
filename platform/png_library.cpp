/*
 * Fills a table of libpng function pointers from the shared library, all or nothing, and hands out
 * that table through the load-once helper.
 */
#include "platform/png_library.h"

#include <optional>

#include "platform/shared_library.h"

namespace platform {

namespace {

std::optional<PngFunctions> loadPngFunctions(std::string& error) {
    void* library = openSharedLibrary(kPngLibraryName, error);
    if (!library) return std::nullopt;
    PngFunctions functions;
// One failed lookup closes the library and ends the load, so a table with a null member is never
// returned. On success the library stays open, since the pointers lead into it.
#define CELVISTA_PNG_FIND(name)                                                  \
    if (!findFunction(library, kPngLibraryName, #name, functions.name, error)) { \
        closeSharedLibrary(library);                                             \
        return std::nullopt;                                                     \
    }
    CELVISTA_PNG_FUNCTIONS(CELVISTA_PNG_FIND)
#undef CELVISTA_PNG_FIND
    return functions;
}

}  // namespace

const PngFunctions* pngFunctions(std::string& error) {
    return functionsLoadedOnce<PngFunctions>(loadPngFunctions, error);
}

}  // namespace platform
