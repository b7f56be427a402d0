/*
 * Builds a card's small copy in layers: the coloured back, the element's badge if it has one, then
 * the numbers. The back's bounds become `_face`, from which the badge, the numbers and the bonus
 * mark take their places, so nothing can be placed before `setUp` has run.
 */
#include "plugins/application/views/screen/ui/card/MiniCard.h"

#include "fw/tools/text/UtilsString.h"
#include "plugins/application/model/vo/BonusVo.h"
#include "utils/Toolkit.h"

#include <algorithm>

namespace game {
namespace {

constexpr SideValuesLayout LAYOUT{.box = 44, .fontSize = 36, .margin = 8};

} // namespace

MiniCard::MiniCard(const SideNumbers& values, int element, double cardSize, std::string color, Direction direction)
    : _firstValues(values), _element(element), _cardSize(cardSize), _color(std::move(color)), _direction(direction) {}

void MiniCard::setUp() {
    SpriteRemovable::setUp();
    setTouchable(false);
    const auto back = addImage(this, "mini" + _color + "Card");
    back->setScale(CARD_PICTURE_SCALE);
    _face = back->bounds();
    if (isElementCard())
        addBadge();
    _values = addChild(make<QuadBatch>());
    updateValues(_firstValues);
}

void MiniCard::addBadge() {
    const auto badge = addImage(this, "pastilleCard");
    badge->setScale(CARD_PICTURE_SCALE);
    // With a card of width 200 the badge sticks out 6 to the side and above; without a card, half
    // its own width.
    const double offset = _cardSize < 0 ? badge->width() / 2 : 0.03 * _cardSize;
    badge->setPosition(_direction == Direction::Right ? _face.width + offset - badge->width() : -offset, -offset);

    const auto icon = addImage(this, UtilsString::toLowerCase(STRING_ELEMENT.at(_element)) + "Element");
    icon->setSmoothing(Smoothing::Trilinear);
    scaleToWidth(icon, 0.8 * badge->width());
    centerIn(icon, badge->bounds());
}

void MiniCard::updateValues(const SideNumbers& values) {
    drawSideValues(*_values, values, _face, LAYOUT, _color);
}

void MiniCard::addBonus(int id) {
    if (id != BonusVo::INJECTION && id != BonusVo::MASK)
        return;
    // The old mark goes first, so a second bonus replaces it. Other ids have returned above and
    // leave the mark as it is.
    removeBonus();
    _mark = addImage(this, "bonus" + std::string(BonusVo::BONUS_NAME[id]));
    _mark->setSmoothing(Smoothing::Trilinear);
    // It fits between the four numbers.
    _mark->setScale(std::min(_face.width / _mark->width(), _face.height / _mark->height()) / 3.17);
    centerIn(_mark, _face);
}

void MiniCard::removeBonus() {
    destroyAndReset(_mark);
}

} // namespace game
