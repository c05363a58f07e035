// Shared libraries opened while the program runs, for what only some runs use (the window's
// SDL, libpng for pictures): a batch job then does not load them at its start.
#pragma once

#include <optional>
#include <string>

namespace platform {

// The library of that name, found as the dynamic loader finds any; nothing, with the loader's
// reason in `error`, when it cannot be loaded.
void* openSharedLibrary(const char* name, std::string& error);
void closeSharedLibrary(void* library);

// The address of the function `name` in the library; nothing when it has none.
void* functionAddress(void* library, const char* name);

// The function `name` into `slot`, of the type the caller declares (taken from the library's
// own header); false, with "<library> has no <name>" in `error`, when it is missing.
template <typename Function>
bool findFunction(void* library, const char* libraryName, const char* name, Function& slot,
                  std::string& error) {
    void* address = functionAddress(library, name);
    if (!address) {
        error = std::string(libraryName) + " has no " + name;
        return false;
    }
    slot = reinterpret_cast<Function>(address);
    return true;
}

// A library's functions as `load(error)` finds them, looked up on the first call and read-only
// after (one lookup for each table type); nothing, with the first lookup's reason in `error`,
// when they could not be found.
template <typename Functions>
const Functions* functionsLoadedOnce(std::optional<Functions> (*load)(std::string& error),
                                     std::string& error) {
    struct Lookup {
        std::optional<Functions> functions;
        std::string error;
    };
    static const Lookup lookup = [load] {
        Lookup made;
        made.functions = load(made.error);
        return made;
    }();
    if (!lookup.functions) {
        error = lookup.error;
        return nullptr;
    }
    return &*lookup.functions;
}

}  // namespace platform
