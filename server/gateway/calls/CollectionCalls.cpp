// What the player takes into a duel: cards, the deck and bonuses; and the library of cards discovered.
#include "server/gateway/Records.h"
#include "server/gateway/calls/Features.h"

#include <algorithm>

namespace server {
namespace {

constexpr int RANK_LEVELS = 30;
constexpr int SOFT_DECK_POWER = 150;
constexpr int DECK_POWER_PER_LEVEL = 15;
constexpr int HARD_DECK_POWER_MARGIN = 30;

Value getCards(Call& call) {
    const Account& player = call.player();
    return cardRecords(player, player.cards, requestsFor(call.store(), player));
}

Value getDecks(Call& call) {
    return deckRecords(call.player());
}

/// The game sends the deck at every tap, so any number of cards up to a full deck will do.
Value setDeck(Call& call) {
    Account& player = call.player();
    const std::vector<std::string> uids = call.texts(1);
    const auto ownedAndOnce = [&](const std::string& uid) {
        return player.findCard(uid) && std::ranges::count(uids, uid) == 1;
    };
    if (call.integer(0) != 0 || uids.size() > DECK_LENGTH || !std::ranges::all_of(uids, ownedAndOnce))
        return false;
    player.deck = uids;
    return true;
}

Value getLibrary(Call& call) {
    std::string flags = "0";
    for (const int cid : call.player().library) {
        flags.resize(static_cast<std::size_t>(cid), '0');
        flags += '1';
    }
    return flags;
}

Value getBonuses(Call& call) {
    const std::map<int, int>& stock = call.player().bonusStock;
    Value records = Value::list();
    for (const BonusKind& bonus : BONUS_KINDS) {
        // The underscore is how the game spells it, in this answer alone.
        records.push(Value::record({{"iid", bonus.id},
                                    {"currentValue", stock.contains(bonus.id) ? stock.at(bonus.id) : 0},
                                    {"credit_1", bonus.credit1},
                                    {"_credit_2", bonus.credit2},
                                    {"level", bonus.level}}));
    }
    return records;
}

/// The game keeps these but holds no deck to them, and neither does the server.
void addDeckLimits(Call&, Value& answer) {
    for (int level = 1; level <= RANK_LEVELS; ++level) {
        const int soft = SOFT_DECK_POWER + DECK_POWER_PER_LEVEL * level;
        answer.member("ranks").push(
            Value::record({{"rank", level}, {"soft", soft}, {"hard", soft + HARD_DECK_POWER_MARGIN}}));
    }
}

} // namespace

void addCollectionCalls(CallTable& table) {
    table.add("getCards", getCards);
    table.add("getDecks", getDecks);
    table.add("setDeck", setDeck);
    table.add("getLibrary", getLibrary);
    table.add("getBonuses", getBonuses);
    table.addStaticData(addDeckLimits);
}

} // namespace server
