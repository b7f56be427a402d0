/*
 * Keeps the local list of card trades in step with the server. Loading replaces the whole list,
 * while accepting, denying or cancelling removes one trade from it once the server has answered. A
 * trade is named to the server by the other player's id, which is therefore bound to the answer
 * handlers as well. Finished trades are not listed, but are reported as seen while the list is
 * read.
 */
#include "plugins/application/commands/trading/SwapCommand.h"

#include "plugins/application/commands/events/SwapEvent.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/model/ModelData.h"
#include "plugins/application/model/ModelPlayers.h"
#include "plugins/application/model/ModelSwaps.h"
#include "plugins/application/model/MyUserModel.h"

#include <algorithm>

namespace game {
namespace {

constexpr const char* TRADE_CARDS = "tradeCards";
constexpr const char* GET_TRADES = "getTrades";
constexpr const char* ACCEPT_TRADE = "acceptTrade";
constexpr const char* DECLINE_TRADE = "declineTrade";
constexpr const char* DELETE_TRADE = "deleteTrade";
constexpr const char* VIEW_TRADE = "viewTrade";

/// Copied only when the record holds something.
void copyIfSet(int& field, const Value& value) {
    if (value.toInt() != 0)
        field = value.toInt();
}

} // namespace

/// Nothing else loads the trades, and the other player may have answered one meanwhile: the list is read afresh.
void SwapCommand::cancelAllSwapWith(const std::string& uid) {
    call(GET_TRADES, callback(&SwapCommand::onSwapsOfCard, uid), callback(&SwapCommand::onSwapsFailed), {NO_SYNC});
}

void SwapCommand::onSwapsOfCard(const std::string& uid, const Value& result) {
    // The fresh list must be stored first, since the next step searches the model for the card's
    // trades.
    onSwaps(result);
    endSwapsWith(uid);
}

void SwapCommand::endSwapsWith(const std::string& uid) {
    const int me = inject<MyUserModel>().myUser->auid;
    for (const Ref<Swap>& swap : inject<ModelSwaps>().getSwapWith(uid)) {
        // A trade the player sent is deleted, one the player received is declined; in both cases
        // the id sent is that of the other side.
        const bool sent = swap->sender->auid == me;
        call(sent ? DELETE_TRADE : DECLINE_TRADE, callback(&SwapCommand::updateTradingCard, uid), {},
             {sent ? swap->receiver->auid : swap->sender->auid});
    }
}

// Runs once for each ended trade, so a card in two trades has its request count lowered by two. A
// falsy answer changes nothing.
void SwapCommand::updateTradingCard(const std::string& uid, const Value& result) {
    if (!result.truthy())
        return;
    if (const Ref<Card> card = inject<MyUserModel>().getCardById(uid)) {
        card->trading = false;
        card->requests -= 1;
    }
    dispatch(SwapEvent::REFUSE_SWAP_RESULT, result);
}

void SwapCommand::loadSwaps() {
    call(GET_TRADES, callback(&SwapCommand::onSwaps), callback(&SwapCommand::onSwapsFailed), {NO_SYNC});
}

void SwapCommand::onSwaps(const Value& result) {
    ModelSwaps& model = inject<ModelSwaps>();
    // The list is rebuilt from nothing, so trades ended elsewhere disappear from it.
    model.swaps.clear();
    for (const Value& record : result.items())
        if (const Ref<Swap> swap = readSwaps(record))
            model.swaps.push_back(swap);
    dispatch(SwapEvent::SEND_SWAPS, model.swaps);
    inject<MyUserModel>().nbSwaps = static_cast<int>(result.items().size());
}

void SwapCommand::onSwapsFailed() {
    // A failed load shows no trades rather than an outdated list, and listeners still get their
    // event.
    inject<ModelSwaps>().swaps.clear();
    dispatch(SwapEvent::SEND_SWAPS, Swaps{});
    inject<MyUserModel>().nbSwaps = 0;
}

/// Null for a finished trade, whose outcome is reported seen when the local player had not seen it yet.
Ref<Swap> SwapCommand::readSwaps(const Value& record) {
    const Ref<Swap> swap = make<Swap>();
    swap->sender = readPlayer(record["sender"]);
    swap->receiver = readPlayer(record["receiver"]);
    const int me = inject<MyUserModel>().myUser->auid;
    // The flag tells which side the local player is on: 1 for the receiver, 0 for the sender. It
    // is set before it is used for the seen test and for finding the other player.
    swap->me = swap->receiver->auid == me ? 1 : 0;
    const CardDefinitions& definitions = inject<ModelData>().cards;
    // One reader for both sides; the member pointer chooses the side to which the cards are added.
    const auto readCards = [&](const Value& cards, void (Swap::*add)(Ref<Card>)) {
        for (const Value& each : cards.items()) {
            // A record without a card id becomes -1 rather than 0, and a card without a definition
            // is left out.
            const Ref<Card> definition = definitions.find(each["cid"].toInt(-1));
            if (!definition)
                continue;
            // Works on a clone, because the owner, id and upgrade belong to this one card and must
            // not change the shared definition.
            const Ref<Card> card = definition->clone();
            card->id = each["uid"].toText();
            card->setUpgrade(each["currentUpgrade"].toInt(1));
            card->originOwner = each["oo"].toInt();
            ((*swap).*add)(card);
        }
    };
    readCards(record["receiverCards"], &Swap::addReceiverCard);
    readCards(record["senderCards"], &Swap::addSenderCard);
    if (record["state"].toInt() == Swap::STATE_WAITING)
        return swap;
    // Each side has its own seen flag, and only the local player's counts.
    const bool unseen = swap->me == 0 ? !record["senderView"].truthy() : !record["receiverView"].truthy();
    if (unseen)
        call(VIEW_TRADE, {}, {}, {swap->getOther()->auid});
    return nullptr;
}

Ref<MyUserVo> SwapCommand::readPlayer(const Value& record) {
    const Ref<MyUserVo> player = make<MyUserVo>();
    player->auid = record["auid"].toInt();
    // The status comes from the local list of players, not from the trade record.
    player->status = inject<ModelPlayers>().statusOf(player->auid);
    player->firstname = record["firstname"].toText();
    player->lastname = record["lastname"].toText();
    copyIfSet(player->rank, record["rank"]);
    copyIfSet(player->ranking, record["ranking"]);
    copyIfSet(player->position, record["position"]);
    if (!record["picture"].toText().empty())
        player->picture = record["picture"].toText();
    const auto& friends = inject<MyUserModel>().gameFriends;
    // One sign is enough: the server's flag or an entry in the player's own friends list.
    player->gameFriend = record["gameFriend"].truthy() || std::ranges::count(friends, player->auid) > 0 ? 1 : 0;
    return player;
}

// Pages count from 1 here. With six swaps and four to a page, page 2 starts at 4 and ends at
// min(6, 8) = 6, so it holds two. A page past the end is empty, and page 0 gives the same swaps as
// page 1. The full count goes along with the page.
void SwapCommand::sendPageSwaps(int page, int perPage) {
    const Swaps& swaps = inject<ModelSwaps>().swaps;
    const auto first = std::min(swaps.size(), static_cast<std::size_t>(std::max(0, (page - 1) * perPage)));
    const auto last = std::min(swaps.size(), first + static_cast<std::size_t>(std::max(0, perPage)));
    dispatch(
        SwapEvent::SEN_PAGE_SWAPS,
        Swaps(swaps.begin() + static_cast<std::ptrdiff_t>(first), swaps.begin() + static_cast<std::ptrdiff_t>(last)),
        static_cast<int>(swaps.size()), page);
}

void SwapCommand::acceptSwap(const Ref<Swap>& swap) {
    if (!swap) {
        onSwapsFailed();
        return;
    }
    // The sender identifies a received trade. The id is bound now, so the handler does not depend
    // on the swap object.
    call(ACCEPT_TRADE, callback(&SwapCommand::onAccepted, swap->sender->auid), {}, {swap->sender->auid});
}

void SwapCommand::onAccepted(int otherId, const Value& result) {
    inject<ModelSwaps>().removeSwap(otherId);
    dispatch(SwapEvent::ACCEPT_SWAP_RESULT);
    // The trade leaves the list with either answer, but only a truthy one adds to the count of
    // accepted swaps.
    if (result.truthy())
        dispatch(WhiskoraUserEvent::UPDATE_DATA, DataChange{MyUserModel::NB_SWAPS_ACCEPTED, 1});
}

// Meant for a trade that was received, as the sender is taken for the other side. The swap must
// not be null.
void SwapCommand::denySwap(const Ref<Swap>& swap) {
    call(DECLINE_TRADE, callback(&SwapCommand::onDenied, swap->sender->auid), {}, {swap->sender->auid});
}

void SwapCommand::onDenied(int otherId) {
    inject<ModelSwaps>().removeSwap(otherId);
    dispatch(SwapEvent::DENY_SWAP_RESULT);
}

// The counterpart for a trade the player sent, so here the receiver is the other side. The swap
// must not be null.
void SwapCommand::cancelSwap(const Ref<Swap>& swap) {
    call(DELETE_TRADE, callback(&SwapCommand::onCanceled, swap->receiver->auid), {}, {swap->receiver->auid});
}

void SwapCommand::onCanceled(int otherId) {
    inject<ModelSwaps>().removeSwap(otherId);
    dispatch(SwapEvent::CANCEL_SWAP_RESULT);
}

// The three values go to the server as they come, and the local list is not touched; a new trade
// shows up with the next load.
void SwapCommand::askSwap(const Value& first, const Value& second, const Value& third) {
    call(TRADE_CARDS, callback(&SwapCommand::onAsked), {}, {first, second, third});
}

void SwapCommand::onAsked(const Value& result) {
    dispatch(result.truthy() ? SwapEvent::SWAP_IS_SEND : SwapEvent::SWAP_IS_FAIL);
}

} // namespace game
