/*
 * Shows text in a box by laying it out with `OutlineText`, drawing that into a bitmap and painting
 * the bitmap as a textured tile. Setters that affect the layout or the pixels go through `change`,
 * which discards both; `layout` and `render` make them again on demand. The picture holds only the
 * letters and a margin, so aligning them in the box is left to `textBounds`.
 */
#include "platform/text/TextField.h"

#include "platform/display/Painter.h"
#include "platform/display/Texture.h"
#include "platform/text/OutlineText.h"

#include <cmath>
#include <limits>

namespace platform {
namespace {

// Passes every comparison in `OutlineText::fits`, so a side that follows the text never causes
// shrinking.
constexpr double UNLIMITED = std::numeric_limits<double>::infinity();

/// Room around the letters in their picture, for the accents and tails that reach out of a line.
double marginOf(const OutlineText& text) {
    // Uses the size after shrinking: 12 gives 2 and 20 gives 3. `rasterise` and `render` must use
    // the same margin, or the letters would shift.
    return std::ceil(text.format().size / 8);
}

} // namespace

TextField::TextField(double width, double height, std::string text, std::string fontName, double fontSize, Color color,
                     bool bold)
    : _text(std::move(text)), _format{std::move(fontName), fontSize, color, bold, HAlign::Center}, _boxWidth(width),
      _boxHeight(height) {}

TextField::~TextField() = default;

// An equal value costs nothing. Even a new colour discards the layout, because `OutlineText` keeps
// its own copy of the format.
template <class T>
void TextField::change(T& setting, T value) {
    if (setting != value) {
        setting = std::move(value);
        _layout.reset();
        _picture.reset();
    }
}

void TextField::setText(std::string text) {
    change(_text, std::move(text));
}

void TextField::setFormat(TextFormat format) {
    change(_format, std::move(format));
}

void TextField::setFontName(std::string name) {
    change(_format.font, std::move(name));
}

void TextField::setFontSize(double size) {
    change(_format.size, size);
}

void TextField::setColor(Color color) {
    change(_format.color, color);
}

void TextField::setBold(bool bold) {
    change(_format.bold, bold);
}

void TextField::setUnderline(bool underline) {
    change(_format.underline, underline);
}

void TextField::setHAlign(HAlign align) {
    change(_format.align, align);
}

void TextField::setVAlign(VAlign align) {
    // Only `textBounds` reads this, so the picture stays valid and just moves.
    _vAlign = align;
}

void TextField::setAutoSize(TextAutoSize autoSize) {
    change(_autoSize, autoSize);
}

void TextField::setAutoScale(bool autoScale) {
    change(_autoScale, autoScale);
}

void TextField::setWidth(double width) {
    change(_boxWidth, width);
}

void TextField::setHeight(double height) {
    change(_boxHeight, height);
}

bool TextField::followsWidth() const {
    return _autoSize == TextAutoSize::Horizontal || _autoSize == TextAutoSize::BothDirections;
}

bool TextField::followsHeight() const {
    return _autoSize == TextAutoSize::Vertical || _autoSize == TextAutoSize::BothDirections;
}

// The reference holds until the next effective change. Wrapping comes before shrinking, which has
// to measure wrapped lines. The gutters are added because `OutlineText` takes them off again: a
// box of 100 is passed as 104 and leaves 100 for the letters.
const OutlineText& TextField::layout() const {
    if (!_layout) {
        _layout = std::make_unique<OutlineText>(StyledText::plain(_text), _format);
        if (!followsWidth()) {
            _layout->wrapAt(_boxWidth + 2 * OutlineText::GUTTER);
        }
        if (_autoScale) {
            _layout->shrinkToFit(followsWidth() ? UNLIMITED : _boxWidth, followsHeight() ? UNLIMITED : _boxHeight);
        }
    }
    return *_layout;
}

Rect TextField::localBounds() const {
    return {0, 0, followsWidth() ? layout().textWidth() : _boxWidth,
            followsHeight() ? layout().textHeight() : _boxHeight};
}

Rect TextField::textBounds() const {
    const Rect box = localBounds();
    const double width = layout().textWidth();
    const double height = layout().textHeight();
    // Whole pixels keep the picture's texels from falling between those of the field. Text that is
    // too large gets a negative offset: 120 wide, centred in a box of 100, it starts at -10.
    return {std::round(alignedOffset(_format.align, box.width - width)),
            std::round(alignedOffset(_vAlign, box.height - height)), width, height};
}

Rect TextField::inkBounds() const {
    const Rect ink = layout().inkBounds();
    if (ink.isEmpty()) {
        return ink;
    }
    const Rect letters = textBounds();
    const double indent = alignedOffset(_format.align, localBounds().width - layout().textWidth());
    // Replaces the layout's gutter and exact indent with the rounded position. With a box of 101
    // and text 50 wide, centred, the indent is 25.5 and the letters start at 26, so ink at 28.5 in
    // the layout ends up at 27.
    return {ink.x - OutlineText::GUTTER + letters.x - indent, ink.y - OutlineText::GUTTER + letters.y, ink.width,
            ink.height};
}

double TextField::shownFontSize() const {
    return layout().format().size;
}

int TextField::lineCount() const {
    return _text.empty() ? 0 : layout().lineCount();
}

void TextField::rasterise() {
    const OutlineText& text = layout();
    const double margin = marginOf(text);
    const double indent = alignedOffset(_format.align, localBounds().width - text.textWidth());
    Bitmap bitmap(static_cast<int>(text.textWidth() + 2 * margin), static_cast<int>(text.textHeight() + 2 * margin));
    // Cancels the gutter and the indent, so that the letters begin right at the margin. With an
    // indent of 30 and a margin of 2, x is -30.
    text.draw(bitmap, margin - OutlineText::GUTTER - indent, margin - OutlineText::GUTTER);
    _picture = Texture::fromBitmap(std::move(bitmap));
}

void TextField::render(Painter& painter) {
    if (_text.empty() || _format.size <= 0 || destroyed()) {
        return;
    }
    if (!_picture) {
        rasterise();
    }
    const Rect place = textBounds().inflated(marginOf(layout()));
    // Takes its size from the picture, so the texture is drawn unscaled.
    painter.draw(Tile({place.x, place.y, _picture->width(), _picture->height()}, _picture));
}

void TextField::tearDown() {
    // Only let go of: a batch that copied this field still shows the picture.
    _picture.reset();
    Node::tearDown();
}

} // namespace platform
