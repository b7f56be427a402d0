// Lets cairo draw into a Bitmap. Only for the source files that wrap cairo or a library built on it.
#pragma once

#include "platform/display/Bitmap.h"

#include <cairo.h>

#include <memory>

namespace platform {

struct CairoDeleter {
    void operator()(cairo_t* context) const { cairo_destroy(context); }
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    void operator()(cairo_pattern_t* pattern) const { cairo_pattern_destroy(pattern); }
};

template <typename T>
using CairoPtr = std::unique_ptr<T, CairoDeleter>;

/// A surface over the bitmap's own pixels; it must not outlive them.
inline CairoPtr<cairo_surface_t> cairoSurfaceOf(const Bitmap& bitmap) {
    auto* data = reinterpret_cast<unsigned char*>(const_cast<Pixel*>(bitmap.pixels().data()));
    const int stride = bitmap.width() * static_cast<int>(sizeof(Pixel));
    return CairoPtr<cairo_surface_t>(
        cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, bitmap.width(), bitmap.height(), stride));
}

/// A context that draws into the bitmap through the matrix.
inline CairoPtr<cairo_t> cairoContextOf(Bitmap& bitmap, const Matrix& matrix = {}) {
    CairoPtr<cairo_t> context(cairo_create(cairoSurfaceOf(bitmap).get()));
    const cairo_matrix_t transform{matrix.a, matrix.b, matrix.c, matrix.d, matrix.tx, matrix.ty};
    cairo_transform(context.get(), &transform);
    return context;
}

} // namespace platform
