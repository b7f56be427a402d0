/*
 * Builds an icon and a text, sets them side by side and draws both into one batch, the only child
 * added.
 */
#include "plugins/application/views/screen/ui/endGame/UIPrice.h"

#include "utils/Toolkit.h"

namespace game {

UIPrice::UIPrice(int price, int type, Color color, int size, double maxWidth, double maxHeight, std::string sign)
    : _price(price), _type(type), _color(color), _size(size), _maxWidth(maxWidth), _maxHeight(maxHeight),
      _sign(std::move(sign)) {}

void UIPrice::setUp() {
    SpriteRemovable::setUp();
    const auto icon = makeImage("credit" + std::to_string(_type));
    if (_maxHeight != NO_LIMIT)
        scaleToHeight(icon, _maxHeight);
    // The icon is scaled first because the text gets what it leaves: of a maximum of 100, an icon
    // of 30 leaves 70. Without a maximum, or when the icon takes it all, the text's width is not
    // limited.
    const double textWidth = _maxWidth - icon->width();
    const auto text = makeText(_sign + std::to_string(_price),
                               {.font = "Feast",
                                .size = _size,
                                .color = _color,
                                .align = HAlign::Center,
                                .bold = true,
                                .maxWidth = _maxWidth != NO_LIMIT && textWidth > 0 ? textWidth : TextBitmap::NO_LIMIT,
                                .maxHeight = _maxHeight != NO_LIMIT ? _maxHeight : TextBitmap::NO_LIMIT});
    text->setPosition(0, wholeHalf(icon->height() - text->height()));
    icon->setPosition(text->width(), 0);

    const auto batch = addChild(make<QuadBatch>());
    // The batch takes both as they stand, so they are placed beforehand.
    batch->add(text);
    batch->add(icon);
    batch->setTouchable(false);
}

} // namespace game
