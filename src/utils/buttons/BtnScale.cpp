/*
 * Draws a button into one texture from three layers: a strip of slices cut from a base picture,
 * the label and, for a purchase, a coin. The build measures the label first, because its width
 * decides how many middle slices the strip gets. The strip then tells where the label goes, and
 * the label's bounds tell where the coin goes. The finished picture goes into the batch that the
 * base class holds as its node.
 */
#include "utils/buttons/BtnScale.h"

#include "core/DisplayScale.h"
#include "platform/display/Image.h"
#include "platform/display/QuadBatch.h"
#include "platform/display/RenderTexture.h"
#include "platform/text/OutlineText.h"
#include "utils/buttons/BasicButton.h"
#include "utils/text/FontsManager.h"
#include "utils/ui/Compose.h"
#include "utils/ui/Sizes.h"

#include <cmath>

namespace utils {
namespace {

// In units of the 480 by 320 layout.
constexpr double END_WIDTH = 6;
constexpr double MIDDLE_WIDTH = 20;
constexpr double DEFAULT_PADDING = 20;
constexpr double LABEL_RISE = 2;
constexpr double CURRENCY_SIDE = 22;
constexpr double CURRENCY_GAP = 2;

constexpr DropShadow LABEL_SHADOW{.distance = 5, .angle = 90, .color = BLACK, .alpha = 0.3};

const char* baseTextureOf(const std::string& type) {
    // Types not named here, such as green, back, next and buy, take "BtnBackground".
    if (type == BtnScale::TYPE_PINK)
        return "BtnDown";
    return type == BtnScale::TYPE_SOCIAL ? "bouton65Bleu" : "BtnBackground";
}

/// Whole pixels, so that no seam shows between slices.
double sliceWidth(double layoutUnits) {
    // At a scale of 1.3, an end of 6 units is 7.8 pixels and becomes 8.
    return std::round(layoutUnits * DisplayScale::scale);
}

Ref<Image> columnsOf(const Image& base, double from, double width) {
    // A base without a texture gives an image without one, so nothing is cut from null.
    return make<Image>(base.texture() ? base.texture()->region({from, 0, width, base.height()}) : nullptr);
}

Ref<Image> flipped(const Ref<Image>& image) {
    // A scale of -1 mirrors the picture about its pivot. With the pivot at the right edge, the
    // mirrored picture still covers the span from x to x plus width, so it can be appended like
    // any other slice.
    image->setScaleX(-1);
    image->setPivotX(image->width());
    return image;
}

void append(QuadBatch& strip, Image& slice) {
    // The width is read before the slice is added, so the slice starts where the strip ends: at 8
    // when the strip is 8 wide.
    slice.setX(std::floor(strip.width()));
    strip.add(slice);
}

} // namespace

BtnScale::BtnScale(const Ref<Container>& owner, const Callback<>& click, std::string label, std::string type,
                   double size, double padding)
    : DrawnButton(make<QuadBatch>()), _label(std::move(label)), _type(std::move(type)),
      _labelSize(static_cast<int>(size * DisplayScale::coef)), _padding(padding) {
    // Back and next keep a padding of 0, so their strip is sized by the label alone.
    if (_padding == 0 && _type != TYPE_BACK && _type != TYPE_NEXT)
        _padding = convertSize(DEFAULT_PADDING);
    if (owner)
        owner->addChild(ui);
    if (click)
        addEvent(SELECT, click);
}

void BtnScale::_buildUI() {
    const Ref<Image> label = drawLabel();
    const Strip strip = assembleStrip(label->width());
    // The rise lifts the text slightly above the true middle of the strip.
    label->setPosition(labelX(strip, label->width()),
                       wholeHalf(strip.batch->height() - label->height()) - LABEL_RISE * DisplayScale::scaleHeight);

    _render = own<RenderTexture>(strip.batch->width(), strip.batch->height());
    // Later draws cover earlier ones, so the strip goes in before the label and the coin.
    _render->draw(strip.batch);
    _render->draw(label);
    if (_type == TYPE_BUY)
        drawCurrency(label->bounds());

    // Moving the picture left by half its width puts the origin at the top centre: one 100 wide
    // starts at -50.
    as<QuadBatch>(ui)->add(make<Image>(_render), Matrix::translation(-wholeHalf(_render->width()), 0));
}

// The base calls this only while the button is enabled, so a disabled one stays silent.
void BtnScale::touchBegan() {
    playClickSound();
}

Ref<Image> BtnScale::drawLabel() const {
    OutlineText text = OutlineText::plain(_label, {.font = FontsManager::getInstance().getFontName("VezeduRavur"),
                                                   .size = static_cast<double>(_labelSize),
                                                   .color = WHITE,
                                                   .bold = true,
                                                   .align = HAlign::Center});
    text.setShadow(LABEL_SHADOW);
    return Image::fromBitmap(text.toBitmap());
}

// Returns the widths of both ends with the strip, because `labelX` needs them to keep the text
// clear of an arrow.
BtnScale::Strip BtnScale::assembleStrip(double labelWidth) const {
    const Ref<Image> base = makeImage(baseTextureOf(_type));
    const double end = sliceWidth(END_WIDTH);
    const double middle = sliceWidth(MIDDLE_WIDTH);

    Ref<Image> leftEnd = _type == TYPE_BACK ? makeImage("BtnBack") : columnsOf(*base, 0, end);
    Ref<Image> rightEnd = columnsOf(*base, base->width() - end, end);
    // The exchange puts the mirrored "BtnBack" on the right and hands back the plain right end,
    // which is mirrored in turn to become the left one.
    if (_type == TYPE_NEXT)
        leftEnd = flipped(std::exchange(rightEnd, flipped(makeImage("BtnBack"))));

    const double room = labelWidth + _padding + (_type == TYPE_BUY ? convertFactor(CURRENCY_SIDE) : 0);
    // Rounding up makes the middle at least as wide as the room. With a label of 75, a padding of
    // 20 and slices of 20, 95 / 20 = 4.75 gives 5 copies. An empty label without padding still
    // gets one.
    const int copies = std::max(1, static_cast<int>(std::ceil(room / middle)));
    const Ref<Image> slice = columnsOf(*base, end, middle);

    const auto batch = make<QuadBatch>();
    append(*batch, *leftEnd);
    for (int copy = 0; copy < copies; ++copy)
        append(*batch, *slice);
    append(*batch, *rightEnd);
    return {batch, leftEnd->width(), rightEnd->width()};
}

// On a strip of 120 with an arrow of 30 and a label of 60, back centres the text in the 90 right
// of the arrow, at 30 + 15 = 45. Next sets it flush against the arrow, at 120 - 30 - 60 = 30.
double BtnScale::labelX(const Strip& strip, double labelWidth) const {
    const double stripWidth = strip.batch->width();
    if (_type == TYPE_BACK)
        return strip.leftEndWidth + wholeHalf(stripWidth - strip.leftEndWidth - labelWidth);
    if (_type == TYPE_NEXT)
        return stripWidth - strip.rightEndWidth - labelWidth;
    // A price and its coin are centred together.
    const double trailing = _type == TYPE_BUY ? convertFactor(CURRENCY_GAP + CURRENCY_SIDE) : 0;
    // The coin's share comes off before halving, which shifts the text left: 120 - 60 - 24 leaves
    // 36, so the label starts at 18.
    return wholeHalf(stripWidth - labelWidth - trailing);
}

// Expects the label to be in its final place, since the coin is set from its right edge.
void BtnScale::drawCurrency(const Rect& labelBounds) {
    const double side = convertFactor(CURRENCY_SIDE);
    const Ref<Image> coin = makeImage("credit2");
    coin->setSize(side, side);
    coin->setPosition(labelBounds.right() + convertFactor(CURRENCY_GAP), wholeHalf(_render->height() - side));
    _render->draw(coin);
}

} // namespace utils
