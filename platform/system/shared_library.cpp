/*
 * Wraps dlopen in a shared handle whose last copy calls dlclose, so addresses found through it
 * must not outlive the copies.
 */
#include "platform/system/shared_library.h"

#include <dlfcn.h>

#include <cstdio>

namespace platform {

std::optional<SharedLibrary> SharedLibrary::Load(const std::filesystem::path& path) {
    // RTLD_NOW makes unresolved functions fail here and not at their first call.
    if (void* const handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
        return SharedLibrary(handle);
    }
    std::fprintf(stderr, "%s\n", dlerror());
    return std::nullopt;
}

SharedLibrary::SharedLibrary(void* handle) : m_handle(handle, dlclose) {}

void* SharedLibrary::FindAddress(const char* symbol) const {
    return dlsym(m_handle.get(), symbol);
}

}  // namespace platform
