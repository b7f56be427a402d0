/*
 * Looks up the player's cards, decks and friends by scanning optional lists of shared objects, and
 * resets them when an account goes. The lookups all treat an unset list like an empty one: the
 * answer is null, false or an empty map. Only the resets keep the two states apart.
 */
#include "plugins/application/model/MyUserModel.h"

#include "plugins/application/statics/Config.h"

#include "platform/ProcessState.h"
#include <algorithm>

namespace game {
namespace {

struct ZoneFloor {
    int firstBoss;
    int lastBoss;
    int map;
};

/// A safety net, not the zones' borders: the first boss of the paid zone must not open it.
constexpr ZoneFloor ZONE_FLOORS[] = {{5, 15, 2}, {16, 28, 3}, {29, 39, 4}};

// The first match in list order wins. Entries are dereferenced without a check, so the lists must
// hold no null.
template <class Item, class Predicate>
Ref<Item> findIn(const std::optional<std::vector<Ref<Item>>>& items, Predicate matches) {
    if (items)
        for (const Ref<Item>& item : *items)
            if (matches(*item))
                return item;
    return nullptr;
}

} // namespace

Ref<Card> MyUserModel::getCardById(std::string_view id) const {
    return findIn(cards, [&](const Card& card) { return card.id == id; });
}

bool MyUserModel::hasCardByCid(int cid) const {
    return findIn(cards, [&](const Card& card) { return card.cid == cid; }) != nullptr;
}

Ref<MyUserVo> MyUserModel::getFriendById(int id) const {
    const Ref<MyUserVo> found = findIn(myVOFriends, [&](const MyUserVo& each) { return each.auid == id; });
    // The player's own record is only the fallback, so it is found even while the friends are
    // unset.
    return !found && myUser->auid == id ? myUser : found;
}

Ref<MyUserVo> MyUserModel::getFriendByFbid(std::string_view fbid) const {
    return findIn(myVOFriends, [&](const MyUserVo& each) { return each.fbuid == fbid; });
}

std::map<int, Users> MyUserModel::getFriendsByMap(int mapId) const {
    std::map<int, Users> byBoss;
    for (const Ref<MyUserVo>& each : myVOFriends.value_or(Users{}))
        if (each->map == mapId)
            byBoss[each->currentBoss].push_back(each);
    return byBoss;
}

bool MyUserModel::isDeckFull(const Deck& deck) {
    // The length alone is not enough, since a deck can hold null in an empty slot.
    return std::ssize(deck.cards) == Config::deckLength() && std::ranges::count(deck.cards, nullptr) == 0;
}

bool MyUserModel::verifIfPlayerCantUpgrade() const {
    // A price equal to the credit is still affordable: with 100, a step at 100 passes and one at
    // 101 is too dear.
    const auto tooDear = [&](const Ref<Card>& card) { return card && card->nextStepPrice() > myUser->credit_1; };
    return findIn(decks, [&](const Deck& deck) { return std::ranges::any_of(deck.cards, tooDear); }) != nullptr;
}

void MyUserModel::checkMap() {
    // Boss 20 lies in 16 to 28, so map 1 becomes 3, while map 4 stays 4.
    for (const ZoneFloor& floor : ZONE_FLOORS)
        if (myUser->currentBoss >= floor.firstBoss && myUser->currentBoss <= floor.lastBoss)
            myUser->map = std::max(myUser->map, floor.map);
}

void MyUserModel::clean() {
    // This must come first: it unsets the friends, which are then set to an empty list below.
    forgetAccount();
    cards.emplace();
    decks.emplace();
    myVOFriends.emplace();
    myUser->clean();
}

void MyUserModel::forgetAccount() {
    myVOFriends.reset();
    gameFriends.clear();
    nbSwaps = 0;
    inFTUStep = false;
}

namespace {

const bool kept = (platform::ProcessState::keep(MyUserModel::NB_LOSE), true);

} // namespace

} // namespace game
