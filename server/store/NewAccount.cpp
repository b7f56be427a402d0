#include "server/store/NewAccount.h"

#include "platform/time/WallClock.h"
#include "server/Catalogue.h"
#include "server/Holder.h"
#include "server/store/Store.h"

#include <algorithm>
#include <fmt/format.h>

namespace server {
namespace {

// These include the tutorial's winnings and its gift, which the game shows but never sends.
constexpr int STARTING_CREDIT_1 = 500;
constexpr int STARTING_CREDIT_2 = 25;
constexpr int PRESET_BONUS_STOCK = 3;

void pickStrongestDeck(Account& account, const Catalogue& catalogue) {
    std::vector<OwnedCard> cards = account.cards;
    std::ranges::stable_sort(cards, std::greater{},
                             [&](const OwnedCard& card) { return catalogue.cards.find(card.cid)->power(); });
    cards.resize(DECK_LENGTH);
    account.deck.clear();
    for (const OwnedCard& card : cards)
        account.deck.push_back(card.uid);
}

void markBonusSeen(Account& account, int bonusId) {
    Value& seen = account.data.member("bonus");
    if (!seen.isRecord())
        seen = Value::record();
    seen.member("bonus" + std::to_string(bonusId)) = 1;
}

void advanceTo(Account& account, int bossId, const Catalogue& catalogue) {
    account.currentBoss = bossId;
    // Every boss behind the player was a won duel; the game takes the others for duels won against players.
    account.victories = std::max(account.victories, bossId - 1);
    account.ftu = Value::record({{"step", TUTORIAL_COMPLETE_STEP}, {"bonus", 0}, {"nbView", 1}, {"complete", 1}});
    for (const auto& [id, boss] : catalogue.campaign.bosses()) {
        if (id <= bossId)
            account.map = std::max(account.map, catalogue.campaign.zoneOfBoss(id));
        if (id < bossId && catalogue.cards.find(boss.rewardCard))
            account.grantCard(boss.rewardCard);
    }
    for (const BonusKind& bonus : BONUS_KINDS) {
        if (bonus.level <= bossId)
            account.bonusStock[bonus.id] = PRESET_BONUS_STOCK;
        // The map presented each bonus unlocked behind the player; one unlocked at this very boss is still to come.
        if (bonus.level < bossId)
            markBonusSeen(account, bonus.id);
    }
    pickStrongestDeck(account, catalogue);
}

void fillCollection(Account& account, int size, const Catalogue& catalogue) {
    const Cards definitions = catalogue.cards.all();
    for (std::size_t next = 0; std::ssize(account.cards) < size; ++next)
        account.grantCard(definitions.at(next % definitions.size())->cid);
}

/// Counts one more made today by the holder of `address` in `table`, a count kept in the store.
bool takeToday(Transaction& store, std::string_view table, std::string_view address, int perDay) {
    const std::string holder = holderOf(address);
    DailyCount made;
    const Value::List rows = store.execute(fmt::format("SELECT day, count FROM {} WHERE address = ?", table), {holder});
    if (!rows.empty())
        made = {.day = rows.front()["day"].toInt64(), .count = rows.front()["count"].toInt()};
    if (!made.take(perDay))
        return false;
    // The counts of other days tell nothing any more.
    store.execute(fmt::format("DELETE FROM {} WHERE day != ?", table), {made.day});
    store.execute(fmt::format("INSERT OR REPLACE INTO {} VALUES (?, ?, ?)", table), {holder, made.day, made.count});
    return true;
}

} // namespace

bool takeNewAccount(Transaction& store, std::string_view address, int perDay) {
    return takeToday(store, "new_accounts", address, perDay);
}

bool takeNewMember(Transaction& store, std::string_view address, int perDay) {
    return takeToday(store, "new_members", address, perDay);
}

void equipNewAccount(Account& account) {
    account.firstname = "Player";
    account.registeredAt = WallClock::nowSeconds();
    account.earn(STARTING_CREDIT_1, STARTING_CREDIT_2);
    for (const int cid : STARTER_DECK)
        account.deck.push_back(account.grantCard(cid).uid);
}

void applyPreset(Account& account, const AccountPreset& preset, const Catalogue& catalogue) {
    if (preset.boss > 1)
        advanceTo(account, preset.boss, catalogue);
    fillCollection(account, preset.cards.value_or(0), catalogue);
    account.firstname = preset.name;
    account.credit1 = preset.credit1.value_or(account.credit1);
    account.credit2 = preset.credit2.value_or(account.credit2);
    account.lotteryTokens = preset.lotteryTokens.value_or(account.lotteryTokens);
    account.rank = preset.rank.value_or(account.rank);
    account.map = preset.map.value_or(account.map);
}

} // namespace server
