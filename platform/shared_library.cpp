/*
 * Wraps the POSIX dynamic loader; RTLD_NOW makes unresolved functions fail the opening itself
 * instead of a later call, with the reason taken from dlerror.
 */
#include "platform/shared_library.h"

#include <dlfcn.h>

namespace platform {

void* openSharedLibrary(const char* name, std::string& error) {
    void* library = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        error = why ? why : std::string(name) + " cannot be loaded";
    }
    return library;
}

void closeSharedLibrary(void* library) {
    dlclose(library);
}

void* functionAddress(void* library, const char* name) {
    return dlsym(library, name);
}

}  // namespace platform
