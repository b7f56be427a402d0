// A text set in an outline font, to be measured and drawn into bitmaps. It lies in a box that has a small gutter all
// around: as large as the text needs, or of a given width, at which the text wraps.
#pragma once

#include "platform/display/Geometry.h"
#include "platform/text/StyledText.h"
#include "platform/text/TextFormat.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform {

class Bitmap;

class OutlineText {
public:
    static constexpr double GUTTER = 2;

    static OutlineText plain(std::string_view text, TextFormat format);
    /// See `StyledText::fromHtml` for the markup.
    static OutlineText html(std::string_view html, TextFormat format);

    OutlineText(StyledText text, TextFormat format);
    OutlineText(OutlineText&&) noexcept;
    OutlineText& operator=(OutlineText&&) noexcept;
    ~OutlineText();

    /// Without markup.
    const std::string& text() const { return _text.text; }
    const TextFormat& format() const { return _format; }

    /// At 0 or less the text measures nothing and draws nothing.
    void setFontSize(double size);
    /// Fixes the width of the box, gutters included, and wraps the text in it.
    void wrapAt(double width);
    void setShadow(const DropShadow& shadow) { _shadow = shadow; }
    /// Reaches past the gutter when wider: draw the box with that much room around it.
    void setOutline(const TextOutline& outline) { _outline = outline; }

    /// Lowers the font size until the letters take no more room than this, and no word is broken.
    void shrinkToFit(double maxTextWidth, double maxTextHeight);

    /// The letters alone, in whole pixels.
    double textWidth() const { return _textWidth; }
    double textHeight() const;
    int lineCount() const;

    /// The box.
    double width() const;
    double height() const;

    /// Where the letters' ink lies in the box; empty when they have none.
    Rect inkBounds() const;

    /// How far from the start of the first line each character begins, and where the last one ends.
    std::vector<double> characterEdges() const;

    /// Draws the box with its top left corner at (x, y), and adds the text to the bitmap's caption.
    void draw(Bitmap& bitmap, double x = 0, double y = 0) const;
    /// A transparent bitmap of the box's size with the text in it.
    Bitmap toBitmap() const;

private:
    class Layout;

    void layOut(bool mayBreakWords = true);
    bool fits(double maxTextWidth, double maxTextHeight) const;

    StyledText _text;
    TextFormat _format;
    std::optional<double> _width;
    std::optional<DropShadow> _shadow;
    std::optional<TextOutline> _outline;
    std::unique_ptr<Layout> _layout;
    double _textWidth = 0;
};

} // namespace platform
