// Colours as the game writes them, and pixels as bitmaps store them.
#pragma once

#include <cstdint>

namespace platform {

/// 0xRRGGBB.
using Color = std::uint32_t;

/// 0xAARRGGBB, with the colour already multiplied by the alpha.
using Pixel = std::uint32_t;

inline constexpr Color WHITE = 0xFFFFFF;
inline constexpr Color BLACK = 0x000000;

constexpr unsigned alphaOf(Pixel pixel) {
    return pixel >> 24;
}

constexpr unsigned redOf(Color color) {
    return color >> 16 & 0xFF;
}

constexpr unsigned greenOf(Color color) {
    return color >> 8 & 0xFF;
}

constexpr unsigned blueOf(Color color) {
    return color & 0xFF;
}

constexpr Color rgb(unsigned red, unsigned green, unsigned blue) {
    return red << 16 | green << 8 | blue;
}

/// The pixel that shows a colour at an opacity from 0 to 1. Opacities outside that range count as its ends.
constexpr Pixel premultiplied(Color color, double alpha) {
    const double opacity = alpha > 0 ? (alpha < 1 ? alpha : 1) : 0;
    const auto scaled = [opacity](unsigned channel) { return static_cast<unsigned>(channel * opacity + 0.5); };
    return scaled(0xFF) << 24 | rgb(scaled(redOf(color)), scaled(greenOf(color)), scaled(blueOf(color)));
}

} // namespace platform
