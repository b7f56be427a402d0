/*
 * Turns HTML text into a bitmap in three steps: a named format is looked up, the text is laid out
 * and its font lowered until it fits, and the result is drawn in the middle of a new bitmap. The
 * formats sit in one map of the shared instance, filled with the stock ones at construction and
 * extended on request. A caller without a stock format gets a name from getTxtFormat first and
 * passes it on, because the drawing methods are const and add no formats.
 */
#include "utils/text/TextBitmap.h"

#include "platform/ProcessState.h"

#include "core/DisplayScale.h"
#include "core/UtilsDisplayGpu.h"
#include "fw/tools/loggers/Log.h"
#include "fw/tools/system/ScaleFactor.h"
#include "platform/data/Strings.h"
#include "utils/text/FontsManager.h"

#include <cmath>
#include <fmt/format.h>

namespace utils {
namespace {

/// Design pixels for each unit of the 480 by 320 layout, and so also one step of shrinking.
constexpr double SIZE_UNIT = 4;
constexpr double MARGIN = 4;

// A row of the table below. The size is in design pixels, four to a layout unit, so
// "title_4f3144_14" holds 14 * 4 = 56.
struct StockFormat {
    const char* name;
    const char* fontId;
    double designSize;
    Color color;
    bool bold;
    HAlign align;
};

constexpr StockFormat STOCK_FORMATS[] = {
    {"FeastFormatBig", "Feast", 56, 0xFFFFFF, true, HAlign::Center},
    {"genericFormatBig", "VezeduRavur", 56, 0xFFFFFF, true, HAlign::Center},
    {"genericFormat", "VezeduRavur", 32, 0xFFFFFF, true, HAlign::Center},
    {"genericFormatSmall", "VezeduRavur", 24, 0xFFFFFF, true, HAlign::Center},
    {"title_4f3144_14", "VezeduRavur", 56, 0x4F3144, true, HAlign::Left},
    {"title_4f3144_10", "VezeduRavur", 40, 0x4F3144, true, HAlign::Left},
    {"title_4f3144_12_feast", "Feast", 48, 0x4F3144, true, HAlign::Left},
    {"text_4f3144_8", "VezeduRavur", 32, 0x4F3144, false, HAlign::Left},
    {"text_4f3144_6", "Arialbold", 24, 0x4F3144, true, HAlign::Left},
    {"Arial_ffffff_8", "Arialbold", 32, 0xFFFFFF, true, HAlign::Left},
    {"title_28101E_10", "VezeduRavur", 40, 0x28101E, true, HAlign::Left},
    {"text_09b200_6", "VezeduRavur", 24, 0x09B200, true, HAlign::Left},
};

TextFormat formatOf(const std::string& fontId, double designSize, Color color, bool bold, HAlign align) {
    return {.font = FontsManager::getInstance().getFontName(fontId),
            .size = ScaleFactor::resize(designSize),
            .color = color,
            .bold = bold,
            .align = align};
}

// A length equal to the limit still fits. NO_LIMIT is -1, so it has to be ruled out before the
// comparison, which any real length would pass.
bool exceeds(double length, double limit) {
    return limit != TextBitmap::NO_LIMIT && length > limit;
}

// Each round truncates the size and takes off one scaled step: where the step comes to 4, a size
// of 56 goes to 52, then 48. The test for a size above 0 ends the loop when the text fits at no
// size, and the last step may leave the size at 0 or below.
void shrink(OutlineText& text, double maxWidth, double maxHeight) {
    while ((exceeds(text.textWidth(), maxWidth) || exceeds(text.textHeight(), maxHeight)) && text.format().size > 0)
        text.setFontSize(std::trunc(text.format().size) - ScaleFactor::resize(SIZE_UNIT));
}

} // namespace

TextBitmap& TextBitmap::getInstance() {
    static platform::ProcessWide<TextBitmap> instance;
    return *instance;
}

TextBitmap::TextBitmap() {
    for (const StockFormat& stock : STOCK_FORMATS)
        addFormat(stock.name, formatOf(stock.fontId, stock.designSize, stock.color, stock.bold, stock.align));
}

void TextBitmap::addFormat(const std::string& name, TextFormat format) {
    _formats[name] = std::move(format);
}

const TextFormat* TextBitmap::getFormat(const std::string& name) const {
    const auto found = _formats.find(name);
    return found == _formats.end() ? nullptr : &found->second;
}

// The name is built from all five values, so equal requests share one entry and a differing value
// gets its own. A size of 14 is stored as 14 * 4 = 56 design pixels, before scaling.
std::string TextBitmap::getTxtFormat(const std::string& fontName, int size, Color color, HAlign align, bool bold) {
    const std::string name = fmt::format("{}_{}_{}_{}_{}", fontName, color, size, nameOf(align), bold);
    if (!getFormat(name))
        addFormat(name, formatOf(fontName, size * SIZE_UNIT, color, bold, align));
    return name;
}

Bitmap TextBitmap::createText(std::string_view text, bool multiLine, const std::string& formatName, double maxWidth,
                              double maxHeight) const {
    const OutlineText field = getTextField(text, multiLine, formatName, maxWidth, maxHeight);
    const double margin = MARGIN * DisplayScale::scale;
    Bitmap bitmap(static_cast<int>(multiLine ? field.width() : field.textWidth() + margin),
                  static_cast<int>(field.textHeight() + margin));
    field.draw(bitmap, (bitmap.width() - field.width()) / 2, (bitmap.height() - field.height()) / 2);
    return bitmap;
}

OutlineText TextBitmap::getTextField(std::string_view text, bool multiLine, const std::string& formatName,
                                     double maxWidth, double maxHeight) const {
    const TextFormat* const format = getFormat(formatName);
    if (!format)
        Log::e("No text format is named " + formatName, this);
    // After an unknown name is logged, the text is still laid out, in a default TextFormat.
    OutlineText field = OutlineText::html(text, format ? *format : TextFormat());
    if (multiLine && maxWidth > 0)
        field.wrapAt(maxWidth);
    // For several lines the width has already served as the wrapping width, so the height alone
    // can force a smaller font.
    shrink(field, multiLine ? NO_LIMIT : maxWidth, maxHeight);
    if (!multiLine && field.format().size <= 0)
        warnOfVanishedFont();
    return field;
}

std::string TextBitmap::escape(std::string_view text) {
    // The ampersand goes first. Replaced last, it would also catch the ones that the other two
    // replacements bring in.
    return replaceAll(replaceAll(replaceAll(text, "&", "&amp;"), "<", "&lt;"), ">", "&gt;");
}

} // namespace utils
