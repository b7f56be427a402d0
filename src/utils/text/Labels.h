// Texts as untouchable nodes, in one line of code:
//
//     addText(panel, playerName, {.font = "Feast", .size = 14, .maxWidth = 200}, x, y);
//     addBitmapText(panel, "ArialBmp", {.width = 200, .height = 40, .text = price, .size = 24}, x, y);
#pragma once

#include "platform/text/GlyphTable.h"
#include "utils/text/TextBitmap.h"
#include "utils/ui/Compose.h"

namespace utils {

/// The arguments of `TextBitmap::getTxtFormat` and `createText` together.
struct TextStyle {
    std::string font = "VezeduRavur";
    /// In units of the 480 by 320 layout.
    int size = 14;
    Color color = WHITE;
    HAlign align = HAlign::Left;
    bool bold = false;
    /// A named format, such as "genericFormatBig", in place of the five values above.
    std::string format{};
    bool multiLine = false;
    double maxWidth = TextBitmap::NO_LIMIT;
    double maxHeight = TextBitmap::NO_LIMIT;
    /// Honours markup. Never for what a player or the server wrote.
    bool html = false;
    /// In pixels of the stage; the picture grows by its width on every side.
    std::optional<TextOutline> outline{};
};

/// The pixels of the text in an outline font.
Bitmap textBitmap(std::string_view text, const TextStyle& style = {});
/// A picture of the text in an outline font.
Ref<Image> makeText(std::string_view text, const TextStyle& style = {});
Ref<Image> addText(AnyContainer parent, std::string_view text, const TextStyle& style = {}, double x = 0, double y = 0);
/// Gives an image another text, and that text's size.
void redrawText(Image& image, std::string_view text, const TextStyle& style = {});

/// The text's glyphs in a registered bitmap font. The origin is the corner of the text's box.
Ref<QuadBatch> makeBitmapText(const std::string& fontName, const BitmapText& text);
Ref<QuadBatch> addBitmapText(AnyContainer parent, const std::string& fontName, const BitmapText& text, double x = 0,
                             double y = 0);

} // namespace utils
