// The installed faces behind the font names that code and layouts use. The baker draws bitmap fonts from the same
// table.
#pragma once

#include <string_view>

namespace platform {

struct FontFace {
    /// The family as the system knows it.
    const char* family;
    /// From 100 to 900. A display face has one weight, so that bold is never faked by smearing it.
    int regularWeight;
    int boldWeight;
    /// The height of a capital, as a fraction of the font size.
    double capHeight;

    /// Every line is this many times the font size high, whatever the face, with the capitals centred in it.
    static constexpr double LINE_HEIGHT = 1.2;

    int weight(bool bold) const { return bold ? boldWeight : regularWeight; }
    /// The distance from the top of a line to its baseline.
    double baseline(double size) const { return size * (LINE_HEIGHT + capHeight) / 2; }
};

/// The face behind a font name; the body face for a name that is not known.
const FontFace& findFontFace(std::string_view name);

bool isKnownFont(std::string_view name);

} // namespace platform
