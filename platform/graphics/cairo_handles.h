#pragma once

#include <cairo.h>

#include "platform/base/handle.h"

namespace platform {

using Surface = Handle<cairo_surface_t, cairo_surface_destroy>;
using Context = Handle<cairo_t, cairo_destroy>;

}  // namespace platform
