// libpng's functions, looked up in the library the first time a picture is written or read:
// a batch job never loads libpng (nor zlib behind it). The pointers take their types from
// libpng's own declarations.
#pragma once

#include <png.h>

#include <string>

namespace platform {

// The library's name as the runtime package installs it.
inline constexpr const char* kPngLibraryName = "libpng16.so.16";

// Every libpng function the program calls, named once (as for SDL, sdl_library.h).
#define CELVISTA_PNG_FUNCTIONS(X)     \
    X(png_image_begin_read_from_file) \
    X(png_image_finish_read)          \
    X(png_image_free)                 \
    X(png_image_write_to_file)

struct PngFunctions {
#define CELVISTA_PNG_MEMBER(name) decltype(&::name) name = nullptr;
    CELVISTA_PNG_FUNCTIONS(CELVISTA_PNG_MEMBER)
#undef CELVISTA_PNG_MEMBER
};

// The functions, every one found; nothing, with why not in `error`, when the library or one
// of its functions is missing. Looked up once; the library then stays for the whole run.
const PngFunctions* pngFunctions(std::string& error);

}  // namespace platform
