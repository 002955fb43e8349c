/*
 * Opens a library and looks up its functions, turning each failure into an exception with the
 * loader's reason.
 */
#include "engine/platform/shared_library.h"

#include <dlfcn.h>

#include <stdexcept>

namespace {

std::string LastError() {
    const char* error = dlerror();
    return error ? error : "unknown error";
}

}  // namespace

// fileName must stay declared before handle, since dlopen reads it. RTLD_NOW makes unresolved
// symbols fail here, not at a later call.
SharedLibrary::SharedLibrary(std::string name) : fileName(std::move(name)), handle(dlopen(fileName.c_str(), RTLD_NOW)) {
    if (!handle) throw std::runtime_error("Cannot open " + fileName + ": " + LastError());
}

void* SharedLibrary::Find(const char* name) const {
    // Drops any older error, so that LastError reports this lookup's.
    dlerror();
    void* function = dlsym(handle, name);
    if (!function)
        throw std::runtime_error("Cannot find " + std::string(name) + " in " + fileName + ": " + LastError());
    return function;
}
