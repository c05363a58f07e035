// SDL's functions, looked up in libSDL2 the first time a window or its tone is wanted: a batch
// job or a terminal session never loads SDL and the fifty libraries it brings with it. The
// pointers take their types from SDL's own declarations, so a call cannot drift from them.
#pragma once

#include <SDL.h>

#include <optional>
#include <string>

namespace platform {

// The library's name as the runtime package installs it.
inline constexpr const char* kSdlLibraryName = "libSDL2-2.0.so.0";

// Every SDL function the program calls, named once: the list gives the table's members and
// the names looked up, so no member can be left without its function.
#define CELVISTA_SDL_FUNCTIONS(X) \
    X(SDL_CloseAudioDevice)       \
    X(SDL_CreateRenderer)         \
    X(SDL_CreateTexture)          \
    X(SDL_CreateWindow)           \
    X(SDL_DestroyRenderer)        \
    X(SDL_DestroyTexture)         \
    X(SDL_DestroyWindow)          \
    X(SDL_GetError)               \
    X(SDL_GetMouseFocus)          \
    X(SDL_GetRendererOutputSize)  \
    X(SDL_GetWindowSize)          \
    X(SDL_InitSubSystem)          \
    X(SDL_OpenAudioDevice)        \
    X(SDL_PauseAudioDevice)       \
    X(SDL_PollEvent)              \
    X(SDL_QuitSubSystem)          \
    X(SDL_RenderClear)            \
    X(SDL_RenderCopy)             \
    X(SDL_RenderLogicalToWindow)  \
    X(SDL_RenderPresent)          \
    X(SDL_RenderReadPixels)       \
    X(SDL_RenderSetLogicalSize)   \
    X(SDL_SetHint)                \
    X(SDL_SetRenderDrawColor)     \
    X(SDL_SetWindowSize)          \
    X(SDL_StartTextInput)         \
    X(SDL_UpdateTexture)          \
    X(SDL_WaitEvent)              \
    X(SDL_WaitEventTimeout)       \
    X(SDL_WarpMouseInWindow)

struct SdlFunctions {
#define CELVISTA_SDL_MEMBER(name) decltype(&::name) name = nullptr;
    CELVISTA_SDL_FUNCTIONS(CELVISTA_SDL_MEMBER)
#undef CELVISTA_SDL_MEMBER
};

// The functions of kSdlLibraryName, every one found; nothing, with why not in `error`, when the
// library or one of its functions is missing. Looked up once; the library then stays for the
// whole run (SDL's threads may outlive any one window).
const SdlFunctions* sdlFunctions(std::string& error);

// The lookup itself, in the library of that name (sdlFunctions uses kSdlLibraryName). A library
// that lacks a function is let go again.
std::optional<SdlFunctions> loadSdlFunctions(const char* libraryName, std::string& error);

}  // namespace platform
