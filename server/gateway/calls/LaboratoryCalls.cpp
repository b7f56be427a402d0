// The laboratory's work on a card: upgrades and evolutions on timers, finishing them early, and the sale of spare
// cards.
#include "platform/time/WallClock.h"
#include "server/gateway/calls/Features.h"

#include <algorithm>
#include <array>

namespace server {
namespace {

constexpr int SECONDS_PER_MINUTE = 60;
/// In currency 1, by rarity class.
constexpr std::array SALE_GAINS{10, 25, 60, 150, 400};

enum class Step { Upgrade, Evolution };

std::int64_t& endOf(OwnedCard& card, Step step) {
    return step == Step::Upgrade ? card.upgradeTime : card.evolveTime;
}

OwnedCard& ownedCard(Call& call) {
    OwnedCard* card = call.player().findCard(call.text(0));
    if (!card || !call.catalogue().cards.find(card->cid))
        throw Fault(Fault::BAD_ARGUMENT, "The player has no such card");
    return *card;
}

bool isBusy(const Account& player, const OwnedCard& card) {
    return card.upgradeTime != 0 || card.evolveTime != 0 || player.tradesHolding(card.uid) > 0;
}

/// False says that the player cannot pay, and nothing else: the game answers it by offering the shop.
template <Step step>
Value start(Call& call) {
    OwnedCard& card = ownedCard(call);
    const Card& definition = *call.catalogue().cards.find(card.cid);
    const bool atLastLevel = card.level >= definition.levelCount();
    const bool evolves = atLastLevel && call.catalogue().cards.find(definition.evolution);
    if (isBusy(call.player(), card) || (step == Step::Upgrade ? atLastLevel : !evolves))
        throw Fault(Fault::BAD_ARGUMENT, "The card cannot take this step now");

    const int price = step == Step::Upgrade ? definition.prices.at(card.level) : definition.evolutionPrice;
    const int minutes = step == Step::Upgrade ? definition.timeUpgrades.at(card.level - 1) : definition.timeEvol;
    if (!call.player().pay(price, 0))
        return false;
    endOf(card, step) = WallClock::nowSeconds() + minutes * SECONDS_PER_MINUTE;
    return true;
}

void grant(Call& call, OwnedCard& card, Step step) {
    endOf(card, step) = 0;
    if (step == Step::Upgrade) {
        ++card.level;
        return;
    }
    card.cid = call.catalogue().cards.find(card.cid)->evolution;
    card.level = 1;
    call.player().library.insert(card.cid);
}

/// A step whose time ran out while the call was on its way is free.
template <Step step>
Value skip(Call& call) {
    OwnedCard& card = ownedCard(call);
    if (endOf(card, step) == 0)
        throw Fault(Fault::BAD_ARGUMENT, "The card has no such step running");
    const std::int64_t remaining = endOf(card, step) - WallClock::nowSeconds();
    if (remaining > 0 && !call.player().pay(0, Card::calculRestingTimePrice(remaining)))
        return false;
    grant(call, card, step);
    return true;
}

/// Every load of the collection asks for the steps that are due, so the same call may well come twice.
template <Step step>
Value finish(Call& call) {
    OwnedCard& card = ownedCard(call);
    if (endOf(card, step) == 0 || endOf(card, step) > WallClock::nowSeconds())
        return false;
    grant(call, card, step);
    return true;
}

/// A card that was first another player's brings nothing.
int gainOf(Call& call, const OwnedCard& card) {
    if (call.player().firstOwnerOf(card) != call.player().id)
        return 0;
    return SALE_GAINS.at(call.catalogue().cards.find(card.cid)->rarityClass() - 1);
}

Value sacrifyCard(Call& call) {
    Account& player = call.player();
    const OwnedCard& card = ownedCard(call);
    if (player.cards.size() <= DECK_LENGTH || isBusy(player, card) || std::ranges::count(player.deck, card.uid) > 0)
        return false;
    player.earn(gainOf(call, card), 0);
    player.removeCard(card.uid);
    return true;
}

void addSaleGains(Call&, Value& answer) {
    for (int type = Card::CREATURE; type <= Card::SUPPORT; ++type)
        for (const int gain : SALE_GAINS)
            answer.member("sacrifices").push(Value::record({{"value", gain}, {"bonus", 0}}));
}

} // namespace

void addLaboratoryCalls(CallTable& table) {
    table.add("startUpgrade", start<Step::Upgrade>);
    table.add("startEvolution", start<Step::Evolution>);
    table.add("buyUpgrade", skip<Step::Upgrade>);
    table.add("buyEvolution", skip<Step::Evolution>);
    table.add("endUpgrade", finish<Step::Upgrade>);
    table.add("endEvolution", finish<Step::Evolution>);
    table.add("sacrifyCard", sacrifyCard);
    table.addStaticData(addSaleGains);
}

} // namespace server
