// Words that have become part of a picture. They are kept beside it so that a text can still be found on screen, and
// so that a check can tell whether the letters are whole and large enough.
#pragma once

#include "platform/display/Geometry.h"

#include <cmath>
#include <string>

namespace platform {

struct Caption {
    std::string text;
    /// Where the letters' ink lies.
    Rect bounds;
    /// The font size that the letters were set at, in the same units; 0 where it is not known.
    double size = 0;

    /// The same words where the matrix takes them.
    Caption mapped(const Matrix& matrix) const {
        return {text, matrix.boundsOf(bounds), size * std::hypot(matrix.c, matrix.d)};
    }

    bool operator==(const Caption&) const = default;
};

} // namespace platform
