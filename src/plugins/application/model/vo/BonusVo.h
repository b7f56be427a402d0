#pragma once

#include "plugins/application/Prelude.h"

#include <array>
#include <string_view>

namespace game {

/// One kind of duel bonus as the player sees it: stock, price, and the boss from which it is unlocked.
class BonusVo : public Object {
public:
    static constexpr int INJECTION = 1;
    static constexpr int MASK = 2;
    static constexpr int LOCK = 3;
    static constexpr int TRAP = 4;
    /// By id; a part of each bonus's texture name and text keys.
    static constexpr std::array<std::string_view, 5> BONUS_NAME{"", "MAGICCHEESE", "FOG", "TAZER", "RATRACE"};

    BonusVo(int id, int currentValue, int credit1, int credit2, int level)
        : id(id), currentValue(currentValue), credit1(credit1), credit2(credit2), level(level) {}

    int price() const { return credit1 > 0 ? credit1 : credit2; }
    /// The currency of `price()`, 1 or 2.
    int typePrice() const { return credit1 > 0 ? 1 : 2; }
    std::string name() const { return std::string(BONUS_NAME.at(id)); }

    int id;
    int currentValue;
    int credit1;
    int credit2;
    int level;
    bool available = false;
};

using Bonuses = std::vector<Ref<BonusVo>>;

} // namespace game
