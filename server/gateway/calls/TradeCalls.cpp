// Card trades. Two players have at most one trade, so the other's account id names it; each keeps a copy of it, the
// proposer in its record and the receiver in `ReceivedTrades`.
#include "server/gateway/Records.h"
#include "server/gateway/calls/Features.h"
#include "server/store/ReceivedTrades.h"

#include <algorithm>

namespace server {
namespace {

using Cardset = std::vector<OwnedCard>;
using enum Trade::State;

/// A receiver who is sent more at once is left to answer those first: proposing costs the proposer nothing.
constexpr int WAITING_TRADES_PER_RECEIVER = 20;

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

bool waitingBetween(const Account& first, const Account& second) {
    const auto sent = [&](const Account& sender, const Account& receiver) {
        const auto open = sender.trades.find(receiver.id);
        return open != sender.trades.end() && open->second.state == Waiting;
    };
    return sent(first, second) || sent(second, first);
}

/// The receiver's account id, the sender's cards and the receiver's cards. Refused, as any other trade that cannot
/// be made, while the receiver has too many waiting.
Value tradeCards(Call& call) {
    Account& sender = call.player();
    Account* receiver = call.store().find(call.integer(0));
    if (!receiver || receiver == &sender)
        return false;
    const auto offered = cardsOf(sender, call.texts(1));
    const auto asked = cardsOf(*receiver, call.texts(2));
    ReceivedTrades received(call.store());
    if (!offered || !asked || offered->empty() || asked->empty() || waitingBetween(sender, *receiver) ||
        received.waiting(receiver->id) >= WAITING_TRADES_PER_RECEIVER)
        return false;
    // The outcome of an earlier trade between the two, seen or not, makes way for the new one.
    receiver->trades.erase(sender.id);
    received.erase(sender.id, receiver->id);
    const Trade& trade = sender.trades[receiver->id] = {sender.id, *offered, *asked};
    received.put(receiver->id, trade);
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

Value getTrades(Call& call) {
    Account& player = call.player();
    ReceivedTrades received(call.store());
    std::map<int, Trade> held = received.of(player.id);
    held.insert(player.trades.begin(), player.trades.end());
    std::map<int, CardRequests> requests;
    const auto recordsOf = [&](const Account& owner, const Cardset& cards) {
        if (!requests.contains(owner.id))
            requests[owner.id] = requestsFor(call.store(), owner);
        return cardRecords(owner, cards, requests[owner.id]);
    };
    Value records = Value::list();
    for (const auto& [otherId, trade] : held) {
        const bool sent = trade.sender == player.id;
        Account& sender = sent ? player : call.store().get(otherId);
        Account& receiver = sent ? call.store().get(otherId) : player;
        // Whoever has seen the outcome holds no copy any more.
        records.push(Value::record({{"sender", partyRecord(sender)},
                                    {"receiver", partyRecord(receiver)},
                                    {"senderCards", recordsOf(sender, trade.senderCards)},
                                    {"receiverCards", recordsOf(receiver, trade.receiverCards)},
                                    {"state", static_cast<int>(trade.state)},
                                    {"senderView", !sender.trades.contains(receiver.id)},
                                    {"receiverView", !received.find(receiver.id, sender.id)}}));
    }
    return records;
}

/// Ends the waiting trade between the caller and the player of the first argument, if `senderId` proposed it: the
/// caller's copy goes, and the other's tells the outcome.
bool conclude(Call& call, int senderId, Trade::State outcome) {
    Account& player = call.player();
    const int otherId = call.integer(0);
    ReceivedTrades received(call.store());
    if (senderId == player.id) {
        const auto found = player.trades.find(otherId);
        auto copy = received.find(otherId, player.id);
        if (found == player.trades.end() || found->second.state != Waiting || !copy)
            return false;
        player.trades.erase(found);
        copy->state = outcome;
        received.put(otherId, *copy);
        return true;
    }
    const auto copy = received.find(player.id, otherId);
    if (senderId != otherId || !copy || copy->state != Waiting)
        return false;
    received.erase(player.id, otherId);
    call.store().get(otherId).trades.at(player.id).state = outcome;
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
    const auto trade = ReceivedTrades(call.store()).find(receiver.id, call.integer(0));
    if (!trade || trade->sender == receiver.id)
        return false;
    Account& sender = call.store().get(trade->sender);
    const bool holds = canGive(sender, trade->senderCards, trade->receiverCards) &&
                       canGive(receiver, trade->receiverCards, trade->senderCards);
    if (!conclude(call, sender.id, holds ? Accepted : Declined) || !holds)
        return false;
    handOver(sender, receiver, trade->senderCards);
    handOver(receiver, sender, trade->receiverCards);
    return true;
}

Value declineTrade(Call& call) {
    return conclude(call, call.integer(0), Declined);
}

Value deleteTrade(Call& call) {
    return conclude(call, call.player().id, Canceled);
}

Value viewTrade(Call& call) {
    Account& player = call.player();
    const int otherId = call.integer(0);
    const auto isOutcome = [&](const auto& entry) { return entry.first == otherId && entry.second.state != Waiting; };
    const bool sentSeen = std::erase_if(player.trades, isOutcome) > 0;
    ReceivedTrades received(call.store());
    const auto copy = received.find(player.id, otherId);
    if (!copy || copy->state == Waiting)
        return sentSeen;
    received.erase(player.id, otherId);
    return true;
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
