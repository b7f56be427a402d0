// How a text looks.
#pragma once

#include "platform/display/Color.h"

#include <string>
#include <string_view>

namespace platform {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

/// "left", "center" or "right"; anything else gives `fallback`.
HAlign parseHAlign(std::string_view name, HAlign fallback = HAlign::Left);
std::string_view nameOf(HAlign align);

/// How far to move something within the room left around it.
double alignedOffset(HAlign align, double spareRoom);
double alignedOffset(VAlign align, double spareRoom);

struct TextFormat {
    /// A name that `findFontFace` knows.
    std::string font = "Verdana";
    /// In pixels; it may have a fraction.
    double size = 12;
    Color color = BLACK;
    bool bold = false;
    HAlign align = HAlign::Left;
    bool underline = false;

    bool operator==(const TextFormat&) const = default;
};

/// A line around the letters, drawn beneath them, so that they read on any ground.
struct TextOutline {
    /// In pixels, outwards from the letters' edge.
    double width = 2;
    Color color = BLACK;
};

/// A copy of the letters drawn beneath them.
struct DropShadow {
    double distance = 4;
    /// In degrees, clockwise from the right: 90 is straight down.
    double angle = 45;
    Color color = BLACK;
    double alpha = 1;
};

} // namespace platform
