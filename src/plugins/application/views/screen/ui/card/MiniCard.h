#pragma once

#include "core/SpriteRemovable.h"
#include "plugins/application/views/screen/ui/card/SideValues.h"

namespace platform {
class Image;
}

namespace game {

/// The small copy of a card's values that stands in its corner while it is in a hand, with its element and bonus.
class MiniCard : public SpriteRemovable {
public:
    /// The side towards which the element's badge sticks out.
    enum class Direction { Left, Right };

    /// `cardSize` is the width of the card that it belongs to; -1 for none.
    MiniCard(const SideNumbers& values, int element, double cardSize = -1, std::string color = CardColor::GREEN,
             Direction direction = Direction::Right);

    bool isElementCard() const { return _element != SideCard::NEUTRAL; }
    /// The small back, without the badge.
    const Rect& face() const { return _face; }

    void updateValues(const SideNumbers& values);
    /// There is one mark, for the injection or the mask.
    void addBonus(int id);
    void removeBonus();

protected:
    void setUp() override;

private:
    void addBadge();

    SideNumbers _firstValues;
    int _element;
    double _cardSize;
    std::string _color;
    Direction _direction;
    Rect _face;
    Ref<QuadBatch> _values;
    Ref<Image> _mark;
};

} // namespace game
