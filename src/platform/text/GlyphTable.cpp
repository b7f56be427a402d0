/*
 * Reads a bitmap font's measurements and arranges text with them. A text is first reduced to
 * letters that the font has, then wrapped and, if allowed, shrunk until it fits, and at last
 * placed line by line. Wrapping and measuring work in the font's own pixels, so the box is divided
 * by the scale; only placing multiplies by it.
 */
#include "platform/text/GlyphTable.h"

#include "platform/data/Xml.h"
#include "platform/text/StyledText.h"
#include "platform/text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

constexpr double SMALLEST_SIZE = 4;
constexpr double SHRINK_FACTOR = 0.95;
constexpr char32_t NO_BREAK_SPACE = U'\u00A0';

char32_t letterOf(const Xml& element, std::string_view attribute) {
    return static_cast<char32_t>(element.intAttribute(attribute));
}

} // namespace

GlyphTable::GlyphTable(const Xml& description)
    : _size(std::max(1.0, std::abs(description.child("info").numberAttribute("size")))),
      _lineHeight(description.child("common").numberAttribute("lineHeight", _size)) {
    for (const Xml& glyph : description.child("chars").children("char")) {
        const auto number = [&glyph](std::string_view name) { return glyph.numberAttribute(name); };
        _glyphs[letterOf(glyph, "id")] = {{number("x"), number("y"), number("width"), number("height")},
                                          {number("xoffset"), number("yoffset")},
                                          number("xadvance")};
    }
    if (const auto space = _glyphs.find(U' '); space != _glyphs.end()) {
        // emplace keeps the font's own glyph if it has one. wrap breaks only at ordinary spaces,
        // so this one holds its words together.
        _glyphs.emplace(NO_BREAK_SPACE, space->second);
    }
    for (const Xml& pair : description.child("kernings").children("kerning")) {
        _kernings[{letterOf(pair, "first"), letterOf(pair, "second")}] = pair.numberAttribute("amount");
    }
}

std::vector<GlyphTable::Placement> GlyphTable::arrange(const BitmapText& text, double* shownSize) const {
    const std::u32string letters = available(text.text);
    // With a font size of 32 and a text size of 16 the scale is 0.5, and a box 100 wide offers 200
    // font pixels.
    double scale = text.size > 0 ? text.size / _size : 1;
    Lines lines = wrap(letters, text.width / scale);
    // Each step takes off 5%: 20, 19, 18.05 and so on. The lines are wrapped anew each time, as
    // smaller letters may let more words share a line. The loop gives up once the size is 4 or
    // less, so the text may still be too large.
    while (text.autoScale && scale * _size > SMALLEST_SIZE && !fits(lines, text.width / scale, text.height / scale)) {
        scale *= SHRINK_FACTOR;
        lines = wrap(letters, text.width / scale);
    }

    if (shownSize) {
        *shownSize = scale * _size;
    }
    std::vector<Placement> placements;
    const double lineHeight = _lineHeight * scale;
    double y = alignedOffset(text.vAlign, text.height - lineHeight * static_cast<double>(lines.size()));
    for (const std::u32string& line : lines) {
        const double x = alignedOffset(text.hAlign, text.width - widthOf(line) * scale);
        // Only the start of a line is rounded; letters within it keep their fractions.
        place(line, {std::round(x), std::round(y)}, scale, placements);
        y += lineHeight;
    }
    return placements;
}

// Ensures that every letter but a line break has a glyph, on which the unchecked lookups in
// widthOf and place depend. Control characters without a glyph are dropped, as is a space that the
// font lacks; other missing letters become "?" if the font has one.
std::u32string GlyphTable::available(const std::string& text) const {
    std::u32string letters;
    for (const char32_t letter : toCodePoints(StyledText::plain(text).text)) {
        if (letter == U'\n' || _glyphs.contains(letter)) {
            letters += letter;
        } else if (letter > U' ' && _glyphs.contains(U'?')) {
            letters += U'?';
        }
    }
    return letters;
}

double GlyphTable::kerning(char32_t first, char32_t second) const {
    const auto found = _kernings.find({first, second});
    return found == _kernings.end() ? 0 : found->second;
}

// Advances of 10 and 12 with a kerning of -1 give 21. The line must hold no line break, since that
// has no glyph.
double GlyphTable::widthOf(std::u32string_view line) const {
    double width = 0;
    char32_t previous = 0;
    for (const char32_t letter : line) {
        width += kerning(std::exchange(previous, letter), letter) + _glyphs.at(letter).advance;
    }
    return width;
}

GlyphTable::Lines GlyphTable::wrap(std::u32string_view text, double width) const {
    Lines lines;
    // Starting as if after a line break makes the first word open a line, so that lines.back()
    // always has one to refer to. An empty text gives one empty line.
    char32_t separator = U'\n';
    while (true) {
        const auto end = text.find_first_of(U" \n");
        const std::u32string word(text.substr(0, end));
        // A word joins the line only if the whole still fits. One wider than the box gets a line
        // to itself and is not split.
        if (separator == U' ' && widthOf(lines.back() + U' ' + word) <= width) {
            lines.back() += U' ' + word;
        } else {
            lines.push_back(word);
        }
        if (end == std::u32string_view::npos) {
            return lines;
        }
        // The separator must be read before the prefix that contains it is removed.
        separator = text[end];
        text.remove_prefix(end + 1);
    }
}

bool GlyphTable::fits(const Lines& lines, double width, double height) const {
    // A single line may lose the room above and below its letters, but not the letters' own.
    const double neededHeight = lines.size() == 1 ? _size : _lineHeight * static_cast<double>(lines.size());
    return neededHeight <= height &&
           std::ranges::all_of(lines, [&](const auto& line) { return widthOf(line) <= width; });
}

void GlyphTable::place(std::u32string_view line, Point start, double scale, std::vector<Placement>& placements) const {
    double pen = 0;
    char32_t previous = 0;
    for (const char32_t letter : line) {
        const Glyph& glyph = _glyphs.at(letter);
        // Kerning shifts the pen before the glyph is placed, the advance after it.
        pen += kerning(std::exchange(previous, letter), letter);
        // A space has no ink: it moves the pen but yields no placement.
        if (!glyph.region.isEmpty()) {
            // With the pen at 10, an offset of 2, a scale of 0.5 and a start of 30, the glyph's
            // left edge is at 36.
            const Point corner = start + (Point{pen, 0} + glyph.offset) * scale;
            placements.push_back(
                {letter, {corner.x, corner.y, glyph.region.width * scale, glyph.region.height * scale}});
        }
        pen += glyph.advance;
    }
}

} // namespace platform
