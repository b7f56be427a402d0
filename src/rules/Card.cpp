/*
 * Keeps a card's side lists in one slot per level and works on whichever slot the current level
 * selects. The init functions build a card that knows a single level, `clone` copies every level
 * into fresh lists, and `setUpgrade` moves between levels and records the sum of the sides.
 * Boosts, losses and the multiplier write into the current list itself, so `power()` follows them
 * at once while `value()` waits for the next `setUpgrade`.
 */
#include "rules/Card.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace rules {

void Card::initSimpleCard(std::string uid, int cardId, int level, const SideNumbers& values,
                          const SideNumbers& elements, int maxLevel) {
    id = std::move(uid);
    cid = cardId;
    maxUpgrade = maxLevel;
    holdOnlyLevel(level, std::make_shared<SideList>(makeSideList(values, elements)));
}

void Card::initCardUpgrade(const Card& base) {
    id = base.id;
    cid = base.cid;
    maxUpgrade = base.maxUpgrade;
    rarity = base.rarity;
    // The list is the one that `base` holds, not a copy, and it goes into the slot of base's
    // current level: a base at level 2 gives a card that reports level 2 but shows the sides of
    // level 3. At base's last level the slot stays null.
    holdOnlyLevel(base._upgrade, base.getNextUpgrade());
}

Ref<Card> Card::clone() const {
    const Ref<Card> copy = platform::make<Card>();
    copy->cid = cid;
    copy->id = id;
    copy->genderInfo = genderInfo;
    copy->holder = holder;
    copy->sizeInfo = sizeInfo;
    copy->weightInfo = weightInfo;
    copy->type = type;
    copy->favorite = favorite;
    copy->rarity = rarity;
    copy->unique = unique;
    copy->originOwner = originOwner;
    copy->evolution = evolution;
    copy->evolutionPrice = evolutionPrice;
    copy->nEvol = nEvol;
    copy->evolveTime = evolveTime;
    copy->upgradeTime = upgradeTime;
    copy->maxUpgrade = maxUpgrade;
    copy->_multiply = _multiply;
    copy->_multiplyed = _multiplyed;
    copy->prices = prices;
    // Copied list by list, so that boosting the clone leaves this card alone. A null slot is kept,
    // since the position is the level number.
    for (const Ref<SideList>& sides : tabUpgradesSideCard)
        copy->tabUpgradesSideCard.push_back(sides ? std::make_shared<SideList>(*sides) : nullptr);
    // Must follow the copying of the levels, because it clamps to their count and sums the current
    // sides.
    copy->setUpgrade(_upgrade);
    return copy;
}

void Card::setUpgrade(int level) {
    // With three levels, 7 becomes 3 and 0 becomes 1. A null slot leaves `_value` as it was.
    _upgrade = std::clamp(level, 1, levelCount() > 0 ? levelCount() : MAX_LEVELS);
    if (tabSideCard())
        _value = power();
}

void Card::buyUpgrade() {
    if (getNextUpgrade())
        setUpgrade(_upgrade + 1);
}

int Card::nextStepPrice() const {
    // The level is the index, without subtracting 1, so entry 0 is never read here. With three
    // entries, level 2 reads `prices[2]` and level 3 falls through to the evolution.
    return _upgrade < std::ssize(prices) ? prices[_upgrade] : evolutionPrice;
}

void Card::setTabSideCard(const SideList& sides) {
    if (levelCount() < _upgrade)
        tabUpgradesSideCard.resize(_upgrade);
    tabUpgradesSideCard[_upgrade - 1] = std::make_shared<SideList>(sides);
}

int Card::power() const {
    return getValue(0) + getValue(1) + getValue(2) + getValue(3);
}

void Card::boost(int bonus) {
    if (const Ref<SideList> sides = tabSideCard())
        for (SideCard& side : *sides)
            side.value += bonus;
}

void Card::degrade(int malus) {
    if (const Ref<SideList> sides = tabSideCard())
        for (SideCard& side : *sides)
            side.value = std::max(side.value - malus, 0);
}

void Card::setMultiply(int factor) {
    if (factor < 1)
        return;
    _multiply = factor;
    const Ref<SideList> sides = tabSideCard();
    // The exchange runs only when there are sides, so a card without them can still be multiplied
    // later. After a factor of 2 has turned a 4 into 8, a factor of 3 changes `_multiply` alone.
    if (!sides || std::exchange(_multiplyed, true))
        return;
    for (SideCard& side : *sides)
        side.value *= factor;
}

int Card::getDate() const {
    constexpr std::size_t DIGITS = 8;
    std::uint32_t stamp = 0;
    // Parsing stops at the first character that is not a hexadecimal digit: "0000012c" gives 300,
    // and an id that starts with no digit gives 0.
    std::from_chars(id.data(), id.data() + std::min(id.size(), DIGITS), stamp, 16);
    return static_cast<int>(stamp);
}

int Card::calculRestingTimePrice(std::int64_t remainingSeconds) {
    constexpr std::int64_t TWO_HOURS = 7200;
    // In whole numbers, so that halves round upward exactly: 0.001 a second, then 0.00032.
    if (remainingSeconds < TWO_HOURS)
        return static_cast<int>(std::max<std::int64_t>((remainingSeconds + 500) / 1000, 1));
    // 7199 seconds cost 7699 / 1000 = 7. At 7200 this rate alone would give 280'400 / 100'000 = 2,
    // so the floor of 7 keeps a longer wait from costing less.
    return static_cast<int>(std::max<std::int64_t>((remainingSeconds * 32 + 50'000) / 100'000, 7));
}

std::string Card::toString() const {
    return fmt::format("card {} upgrade {} values : {}-{}-{}-{}-", cid, _upgrade, getValue(0), getValue(1), getValue(2),
                       getValue(3));
}

Ref<SideList> Card::sidesAt(int level) const {
    return level >= 1 && level <= levelCount() ? tabUpgradesSideCard[level - 1] : nullptr;
}

SideCard Card::sideAt(int side) const {
    const Ref<SideList> sides = tabSideCard();
    return sides && side >= 0 && side < SIDES ? (*sides)[side] : SideCard{};
}

void Card::holdOnlyLevel(int level, Ref<SideList> sides) {
    _upgrade = std::clamp(level, 1, MAX_LEVELS);
    // All the slots exist though one at most is filled, so `levelCount()` returns `MAX_LEVELS` for
    // such a card.
    tabUpgradesSideCard.assign(MAX_LEVELS, nullptr);
    tabUpgradesSideCard[_upgrade - 1] = std::move(sides);
}

} // namespace rules
