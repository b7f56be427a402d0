// Owns an object of the SVG or text library. Only for the source files that wrap them.
#pragma once

#include <glib-object.h>

#include <memory>

namespace bake {

struct GObjectDeleter {
    void operator()(void* object) const { g_object_unref(object); }
};

template <typename T>
using GObjectPtr = std::unique_ptr<T, GObjectDeleter>;

} // namespace bake
