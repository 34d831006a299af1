#pragma once

#include <memory>

namespace platform {

template <auto Release>
struct Releaser {
    template <typename T>
    void operator()(T* handle) const {
        Release(handle);
    }
};

// The owner of a C library's object: `using Surface = Handle<cairo_surface_t, cairo_surface_destroy>`.
template <typename T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

}  // namespace platform
