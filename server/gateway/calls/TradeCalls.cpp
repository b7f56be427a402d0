// Card trades. Two players have at most one trade, so the other's account id names it; each keeps a copy of it.
#include "server/gateway/Records.h"
#include "server/gateway/calls/Features.h"

#include <algorithm>

namespace server {
namespace {

using Cardset = std::vector<OwnedCard>;

/// None when a card is not the owner's, or is named twice.
std::optional<Cardset> cardsOf(Account& owner, const std::vector<std::string>& uids) {
    Cardset cards;
    for (const std::string& uid : uids) {
        if (!owner.findCard(uid) || std::ranges::count(uids, uid) > 1)
            return std::nullopt;
        cards.push_back(*owner.findCard(uid));
        cards.back().firstOwner = owner.firstOwnerOf(cards.back());
    }
    return cards;
}

/// The receiver's account id, the sender's cards and the receiver's cards.
Value tradeCards(Call& call) {
    Account& sender = call.player();
    Account* receiver = call.store().find(call.integer(0));
    if (!receiver || receiver == &sender)
        return false;
    const auto offered = cardsOf(sender, call.texts(1));
    const auto asked = cardsOf(*receiver, call.texts(2));
    const auto open = sender.trades.find(receiver->id);
    if (!offered || !asked || offered->empty() || asked->empty() ||
        (open != sender.trades.end() && open->second.state == Trade::State::Waiting))
        return false;
    sender.trades[receiver->id] = receiver->trades[sender.id] = {sender.id, *offered, *asked};
    return true;
}

Value partyRecord(const Account& account) {
    return Value::record({{"auid", account.id},
                          {"firstname", account.firstname},
                          {"lastname", account.lastname},
                          {"rank", account.rank},
                          {"ranking", account.ranking},
                          {"picture", account.picture}});
}

Value cardRecords(const Account& owner, const Cardset& cards) {
    Value records = Value::list();
    for (const OwnedCard& card : cards)
        records.push(cardRecord(owner, card));
    return records;
}

Value getTrades(Call& call) {
    const Account& player = call.player();
    Value records = Value::list();
    for (const auto& [otherId, trade] : player.trades) {
        const Account& sender = call.store().get(trade.sender);
        const Account& receiver = trade.sender == otherId ? player : call.store().get(otherId);
        // Whoever has seen the outcome holds no copy any more.
        records.push(Value::record({{"sender", partyRecord(sender)},
                                    {"receiver", partyRecord(receiver)},
                                    {"senderCards", cardRecords(sender, trade.senderCards)},
                                    {"receiverCards", cardRecords(receiver, trade.receiverCards)},
                                    {"state", static_cast<int>(trade.state)},
                                    {"senderView", !sender.trades.contains(receiver.id)},
                                    {"receiverView", !receiver.trades.contains(sender.id)}}));
    }
    return records;
}

/// Ends the caller's waiting trade with the player of the first argument, if `senderId` sent it.
bool conclude(Call& call, int senderId, Trade::State outcome) {
    Account& player = call.player();
    const auto found = player.trades.find(call.integer(0));
    if (found == player.trades.end() || found->second.sender != senderId ||
        found->second.state != Trade::State::Waiting)
        return false;
    call.store().get(found->first).trades.at(player.id).state = outcome;
    player.trades.erase(found);
    return true;
}

/// The cards must be what they were when the trade was asked, and a full deck's worth must remain.
bool canGive(Account& giver, const Cardset& given, const Cardset& taken) {
    const auto isUnchanged = [&](const OwnedCard& card) {
        const OwnedCard* held = giver.findCard(card.uid);
        return held && held->cid == card.cid && held->level == card.level;
    };
    return std::ranges::all_of(given, isUnchanged) && giver.cards.size() + taken.size() >= DECK_LENGTH + given.size();
}

/// The cards go as they are now: a receiver's card may have gone into the laboratory since the trade was asked.
void handOver(Account& giver, Account& taker, const Cardset& cards) {
    for (const OwnedCard& card : cards) {
        OwnedCard given = *giver.findCard(card.uid);
        given.firstOwner = card.firstOwner;
        giver.removeCard(card.uid);
        taker.cards.push_back(given);
        taker.library.insert(card.cid);
    }
}

/// A trade that can no longer be honoured is declined.
Value acceptTrade(Call& call) {
    Account& receiver = call.player();
    const auto found = receiver.trades.find(call.integer(0));
    if (found == receiver.trades.end() || found->second.sender == receiver.id)
        return false;
    const Trade trade = found->second;
    Account& sender = call.store().get(trade.sender);
    const bool holds = canGive(sender, trade.senderCards, trade.receiverCards) &&
                       canGive(receiver, trade.receiverCards, trade.senderCards);
    if (!conclude(call, sender.id, holds ? Trade::State::Accepted : Trade::State::Declined) || !holds)
        return false;
    handOver(sender, receiver, trade.senderCards);
    handOver(receiver, sender, trade.receiverCards);
    return true;
}

Value declineTrade(Call& call) {
    return conclude(call, call.integer(0), Trade::State::Declined);
}

Value deleteTrade(Call& call) {
    return conclude(call, call.player().id, Trade::State::Canceled);
}

Value viewTrade(Call& call) {
    const int otherId = call.integer(0);
    const auto isOutcome = [&](const auto& entry) {
        return entry.first == otherId && entry.second.state != Trade::State::Waiting;
    };
    return std::erase_if(call.player().trades, isOutcome) > 0;
}

} // namespace

void addTradeCalls(CallTable& table) {
    table.add("tradeCards", tradeCards);
    table.add("getTrades", getTrades);
    table.add("acceptTrade", acceptTrade);
    table.add("declineTrade", declineTrade);
    table.add("deleteTrade", deleteTrade);
    table.add("viewTrade", viewTrade);
}

} // namespace server
