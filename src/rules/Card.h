#pragma once

#include "platform/events/Object.h"
#include "rules/SideCard.h"

#include <string>
#include <vector>

namespace rules {

using platform::Ref;

/// A rat, in any of three roles: a shared definition, a player's own copy of one, or a card in a duel.
/// Levels count from 1. A level's side list is shared with the widgets that show it, so `boost` and `degrade` reach
/// them while `setTabSideCard` does not.
class Card : public platform::Object {
public:
    static constexpr int CREATURE = 0;
    static constexpr int SUPPORT = 1;
    static constexpr int NO_EVOLUTION = -1;
    static constexpr int MAX_LEVELS = 5;

    // The definition.
    int cid = 0;
    int type = CREATURE;
    int genderInfo = 0; ///< the family, by which element boosters choose
    double weightInfo = 0;
    double sizeInfo = 0;
    int rarity = 0;
    int unique = 0; ///< 1: a deck holds at most one
    int evolution = 0;
    int evolutionPrice = -1;
    int nEvol = -1;   ///< the number, within the chain, of this definition's first level
    int timeEvol = 0; ///< minutes
    std::vector<Ref<SideList>> tabUpgradesSideCard;
    std::vector<int> prices;       ///< entry n raises a card from level n to n + 1
    std::vector<int> timeUpgrades; ///< minutes; entry n - 1 for an upgrade from level n
    int maxUpgrade = 0;            ///< the number of the chain's very last level

    // A player's card.
    std::string id = "0";
    std::int64_t upgradeTime = 0; ///< Unix seconds; 0 when no upgrade runs
    std::int64_t evolveTime = 0;
    bool favorite = false;
    int originOwner = 0;
    bool trading = false;
    int requests = 0;
    bool isTeam = false;
    bool viewed = false;

    // A duel card.
    int holder = 0;
    bool locked = false;

    /// Fills a new card for a duel. A level outside 1 to `MAX_LEVELS` is brought into that range.
    void initSimpleCard(std::string uid, int cardId, int level, const SideNumbers& values, const SideNumbers& elements,
                        int maxLevel = 1);
    /// Fills a new card that previews the next level of `base`.
    void initCardUpgrade(const Card& base);
    /// Leaves out the durations, which readers take from the definition, and the flags of the collection.
    Ref<Card> clone() const;

    int upgrade() const { return _upgrade; }
    /// A level that the card lacks becomes the nearest that it has.
    void setUpgrade(int level);
    void buyUpgrade();
    int levelCount() const { return static_cast<int>(tabUpgradesSideCard.size()); }
    /// Null at the last level.
    Ref<SideList> getNextUpgrade() const { return sidesAt(_upgrade + 1); }
    /// The price, in currency 1, of the next level, or of the evolution at the last one.
    int nextStepPrice() const;

    /// The current level's sides; null when the card has none.
    Ref<SideList> tabSideCard() const { return sidesAt(_upgrade); }
    void setTabSideCard(const SideList& sides);
    int getValue(int side) const { return sideAt(side).value; }
    int getElement(int side) const { return sideAt(side).element; }
    int element() const { return getElement(0); }

    /// The sum of the sides when the level was last set.
    int value() const { return _value; }
    /// The sum of the sides now.
    int power() const;
    /// 1 to 5: two rarities to a class.
    int rarityClass() const { return (rarity + 1) / 2; }

    void boost(int bonus);
    /// No side drops below 0.
    void degrade(int malus);
    int multiply() const { return _multiply; }
    bool multiplyed() const { return _multiplyed; }
    /// Multiplies the current level's sides, the first time only. A factor below 1 is ignored.
    void setMultiply(int factor);

    /// When the card was made: the first eight hexadecimal digits of its id.
    int getDate() const;
    /// The price, in currency 2, of finishing a running step at once.
    static int calculRestingTimePrice(std::int64_t remainingSeconds);

    std::string toString() const;

private:
    Ref<SideList> sidesAt(int level) const;
    SideCard sideAt(int side) const;
    void holdOnlyLevel(int level, Ref<SideList> sides);

    int _upgrade = 1;
    int _value = 0;
    int _multiply = 0;
    bool _multiplyed = false;
};

using Cards = std::vector<Ref<Card>>;

} // namespace rules
