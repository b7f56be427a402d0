#pragma once

namespace game {

/// What the sale of a card of one type and rarity class brings.
struct SoldPrice {
    int gain = 0;
    int bonus = 0;
    double coef = 1;

    int getSoldPrice() const { return static_cast<int>(gain * coef); }
};

} // namespace game
