#pragma once

#include "platform/data/Value.h"
#include "plugins/application/Prelude.h"

#include <array>

namespace rules {
class CardDefinitions;
}

namespace game {

/// A booster, which gives cards at random, or a pack, whose cards are known.
class ShopItemVo : public Object {
public:
    static constexpr int BOOSTER = 0;
    static constexpr int PACK = 1;
    static constexpr int RARITY_CLASSES = 5;

    ShopItemVo(int id, int credit1, int credit2, int type = BOOSTER, int element = -1, int count = 3);

    /// From the server's catalogue records.
    static Ref<ShopItemVo> readBooster(const Value& record, const CardDefinitions& definitions);
    static Ref<ShopItemVo> readPack(const Value& record, const CardDefinitions& definitions);

    int getPrice() const { return credit1 != 0 ? credit1 : credit2; }
    /// The currency of `getPrice()`, 1 or 2.
    int getPriceType() const { return credit1 != 0 ? 1 : 2; }
    /// The rarity class of a booster, or the lowest of a pack; 0 when it has none.
    int rarity() const;

    std::string getDescriptionText() const;
    std::string getNoDoubleText() const;
    std::string getBestCardsText() const;

    int id;
    int credit1;
    int credit2;
    int type;
    int element; ///< above 0 for a booster of one element
    int count;
    std::array<int, RARITY_CLASSES> cardsNumber{};
    std::array<int, RARITY_CLASSES> supportNumber{};
    std::vector<int> listCards;
    Cards cards; ///< the definitions that it can give
};

using ShopItems = std::vector<Ref<ShopItemVo>>;

/// The ids above 0 in the members `prefix`1 to `prefix``count` of a catalogue record.
std::vector<int> numberedIds(const Value& record, const std::string& prefix, int count);

} // namespace game
