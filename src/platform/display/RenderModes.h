// The choices a node has about how its pixels reach the screen.
#pragma once

#include <cstdint>

namespace platform {

enum class BlendMode : std::uint8_t {
    Auto, ///< as the parent does
    None, ///< replaces what lies beneath, even where the picture is transparent
    Normal,
    Add,
    Multiply,
    Screen,
};

enum class Smoothing : std::uint8_t {
    None,
    Bilinear,
    Trilinear, ///< for pictures shown far smaller than their texture
};

} // namespace platform
