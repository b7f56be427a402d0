/*
 * Turns text into display objects. Styled text goes through textBitmap(), whose bitmap becomes a
 * new image in makeText() or the new picture of an existing one in redrawText(). Text in a bitmap
 * font becomes quads in a batch instead.
 */
#include "utils/text/Labels.h"

#include "platform/Report.h"
#include "platform/display/Image.h"
#include "platform/display/QuadBatch.h"
#include "platform/text/BitmapFont.h"
#include "utils/text/FontsManager.h"

namespace utils {

Bitmap textBitmap(std::string_view text, const TextStyle& style) {
    TextBitmap& rasteriser = TextBitmap::getInstance();
    // A named format wins: the style's font, size, colour, alignment and boldness are then not
    // used here.
    const std::string format =
        style.format.empty() ? rasteriser.getTxtFormat(style.font, style.size, style.color, style.align, style.bold)
                             : style.format;
    // Plain text is escaped so that a character such as < is drawn and not read as markup.
    const std::string html = style.html ? std::string(text) : TextBitmap::escape(text);
    if (!style.outline)
        return rasteriser.createText(html, style.multiLine, format, style.maxWidth, style.maxHeight);
    OutlineText field = rasteriser.getTextField(html, style.multiLine, format, style.maxWidth, style.maxHeight);
    field.setOutline(*style.outline);
    // Room on each side, or the outline would be cut at the edges. An outline of 2.5 gives 3, so a
    // field 100 wide needs a bitmap 106 wide and is drawn from 3.
    const double room = std::ceil(style.outline->width);
    Bitmap bitmap(static_cast<int>(std::ceil(field.width() + 2 * room)),
                  static_cast<int>(std::ceil(field.height() + 2 * room)));
    field.draw(bitmap, room, room);
    return bitmap;
}

Ref<Image> makeText(std::string_view text, const TextStyle& style) {
    const auto image = Image::fromBitmap(textBitmap(text, style));
    image->setTouchable(false);
    return image;
}

Ref<Image> addText(AnyContainer parent, std::string_view text, const TextStyle& style, double x, double y) {
    return addAt(parent, makeText(text, style), x, y);
}

void redrawText(Image& image, std::string_view text, const TextStyle& style) {
    changeImage(image, Texture::fromBitmap(textBitmap(text, style)));
}

Ref<QuadBatch> makeBitmapText(const std::string& fontName, const BitmapText& text) {
    const auto batch = make<QuadBatch>();
    batch->setTouchable(false);
    // An unknown font is reported and leaves the batch empty, so callers still get a node to
    // place.
    if (const auto font = FontsManager::getInstance().getBitmapFont(fontName))
        font->fillQuadBatch(*batch, text);
    else
        report(Problem::MissingTexture, "bitmap font " + fontName);
    return batch;
}

Ref<QuadBatch> addBitmapText(AnyContainer parent, const std::string& fontName, const BitmapText& text, double x,
                             double y) {
    return addAt(parent, makeBitmapText(fontName, text), x, y);
}

} // namespace utils
