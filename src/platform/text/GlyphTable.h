// The measurements of a bitmap font's glyphs, and the arrangement of a text from them.
#pragma once

#include "platform/display/Geometry.h"
#include "platform/text/TextFormat.h"

#include <map>
#include <string>
#include <vector>

namespace platform {

class Xml;

/// A text in a box whose top left corner is the origin.
struct BitmapText {
    double width = 0;
    double height = 0;
    std::string text{};
    /// 0 for the size that the font was drawn at.
    double size = 0;
    /// Tints the glyphs.
    Color color = WHITE;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    /// Draws the text smaller when it does not fit the box.
    bool autoScale = true;
};

class GlyphTable {
public:
    struct Glyph {
        /// In the pixels of the font's picture, like the other two.
        Rect region;
        Point offset;
        double advance = 0;
    };

    struct Placement {
        char32_t letter = 0;
        Rect place;
    };

    /// `description` is the `font` element, with `info`, `common`, `chars` and `kernings`.
    explicit GlyphTable(const Xml& description);

    const std::map<char32_t, Glyph>& glyphs() const { return _glyphs; }

    /// Where each glyph that has ink goes. Lines wrap between words; a letter that the font lacks shows as "?".
    std::vector<Placement> arrange(const BitmapText& text) const { return arrange(text, nullptr); }
    /// The same, and the size that the text is drawn at once it has shrunk to fit.
    std::vector<Placement> arrange(const BitmapText& text, double* shownSize) const;

private:
    using Lines = std::vector<std::u32string>;

    std::u32string available(const std::string& text) const;
    double kerning(char32_t first, char32_t second) const;
    double widthOf(std::u32string_view line) const;
    Lines wrap(std::u32string_view text, double width) const;
    bool fits(const Lines& lines, double width, double height) const;
    void place(std::u32string_view line, Point start, double scale, std::vector<Placement>& placements) const;

    double _size;
    double _lineHeight;
    std::map<char32_t, Glyph> _glyphs;
    std::map<std::pair<char32_t, char32_t>, double> _kernings;
};

} // namespace platform
