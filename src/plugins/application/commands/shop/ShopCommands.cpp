/*
 * Hands out the stored catalogue and runs each purchase as one server call followed by events. A
 * truthy answer brings a user refresh, the bought cards and the tracking events; a falsy one
 * brings an empty result and the currency that ran short. The starter deck takes its own path,
 * with no payment, refusal or tracking. The id and kind of the purchase are kept in the command,
 * because the answer handlers need them to name the origin and to find the item again. Prices and
 * currencies are read from the shop model, not from the answer.
 */
#include "plugins/application/commands/shop/ShopCommands.h"

#include "fw/tools/insights/InsightsDatasBuilders.h"
#include "fw/tools/insights/TrackerManager.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/commands/shop/Attribution.h"
#include "plugins/application/model/ModelData.h"
#include "plugins/application/model/ModelShop.h"
#include "plugins/application/model/MyUserModel.h"
#include "rules/CardDefinitions.h"

namespace game {
namespace {

// Bases for computed event ids: a price in currency 2 is tracked as 80001, booster 3 as 90023 and
// pack 12 as 90042.
constexpr int EVENT_SPEND = 80000; // + the currency - 1
constexpr int EVENT_EARN_CARDS = 70009;
constexpr int EVENT_EARN_CARD = 70002;
constexpr int EVENT_BOOSTER = 90020; // + the booster's id
constexpr int EVENT_PACK = 90030;    // + the pack's id
constexpr int EVENT_WEEK_CARD = 90003;
constexpr int EVENT_WEEK_CRATE = 90004;
/// The week's card is sold in cheese.
constexpr int WEEK_CARD_CURRENCY = 2;

constexpr const char* BUY_BOOSTER = "buyBooster";
constexpr const char* BUY_CARD_PACK = "buyCardPack";
constexpr const char* BUY_WEEK_CRATE = "buyWeekCrate";
constexpr const char* BUY_WEEK_CARD = "buyWeekCard";
constexpr const char* GET_DEFAULT_DECK = "getDefaultDeck";

constexpr const char* ORIGIN_STARTER = "starter";
constexpr const char* ORIGIN_STARTER_ANONYMOUS = "starterAnomnymous";
constexpr const char* ORIGIN_PROMO = "promo";

void track(int eventId, const Value& payload) {
    TrackerManager::getInstance().trackInsightsEID(eventId, payload);
}

// Wraps the price in the one-field record that the purchase events carry.
Value valueOf(int price) {
    return Value::record({{"value", price}});
}

} // namespace

void GetShopItemsCommand::execute() {
    const ModelShop& shop = inject<ModelShop>();
    // A catalogue that has not been loaded goes out as an empty list, so that the receiver gets an
    // answer either way.
    dispatch(ShopEvent::SEND_SHOP_ITEMS, shop.items.value_or(ShopItems{}));
    dispatch(ShopEvent::SEND_WEEK_CARD, shop.weekCard, shop.priceWeekCard);
    dispatch(ShopEvent::SEND_WEEK_PROMO, shop.weekPromo, shop.priceWeekPromo, shop.typeCurrencyPromo);
}

// Every kind but a pack gets the booster prefix, so the week card and week crate are not meant to
// pass through here; they have an event or origin of their own.
std::string BuyCardsCommand::origin(int id, PurchaseKind kind) {
    return (kind == PurchaseKind::Pack ? "pack" : "booster") + std::to_string(id);
}

void BuyCardsCommand::execute(int id, PurchaseKind kind) {
    _id = id;
    _kind = kind;
    switch (kind) {
    case PurchaseKind::Booster:
        // Booster 0 is not for sale: it stands for the starter deck and is fetched instead of
        // bought.
        if (id == 0)
            fetchStarterDeck();
        else
            buyItem();
        break;
    case PurchaseKind::Pack:
        buyItem();
        break;
    case PurchaseKind::WeekCrate:
        buyWeekCrate();
        break;
    case PurchaseKind::WeekCard:
        buyWeekCard();
        break;
    }
}

void BuyCardsCommand::buyItem() {
    // Only the id goes to the server, and the same success and failure handlers serve boosters and
    // packs.
    callOrFail(_kind == PurchaseKind::Pack ? BUY_CARD_PACK : BUY_BOOSTER, callback(&BuyCardsCommand::onItemBought),
               callback(&BuyCardsCommand::onFailed), {_id});
}

void BuyCardsCommand::onItemBought(const Value& answer) {
    if (!answer.truthy()) {
        // The empty result goes first and ends the purchase for whoever listens; the shortage
        // event then tells which currency was missing.
        dispatch(ShopEvent::CARDS_BUY, std::nullopt, origin(_id, _kind));
        dispatch(ShopEvent::NOT_ENOUGH_CREDITS, itemCurrency());
        return;
    }
    // Asks for the full refresh before the cards are announced, since the purchase has changed the
    // player's credits and cards.
    dispatch(WhiskoraUserEvent::UPDATE_USER, Refresh::Full);
    const Cards cards = definitionsOf(answer, false);
    dispatch(ShopEvent::CARDS_BUY, cards, origin(_id, _kind));
    reportItem(static_cast<int>(cards.size()));
}

// Looks the item up afresh on each use. The result is null when the catalogue does not list the
// id, and both callers test for that.
Ref<ShopItemVo> BuyCardsCommand::item() const {
    const ModelShop& shop = inject<ModelShop>();
    return _kind == PurchaseKind::Pack ? shop.getPackById(_id) : shop.getBoosterById(_id);
}

/// The refusal names the currency of the price; 0 for an item that the shop no longer lists.
int BuyCardsCommand::itemCurrency() const {
    const Ref<ShopItemVo> bought = item();
    return bought ? bought->getPriceType() : 0;
}

void BuyCardsCommand::reportItem(int cardCount) const {
    const Ref<ShopItemVo> item = this->item();
    // The price is known only through the catalogue, so an unlisted item is not tracked at all,
    // not even its cards.
    if (!item)
        return;
    // The currency counts from 1 while the event ids start at the base, hence the minus one.
    track(EVENT_SPEND + item->getPriceType() - 1, InsightsSpendDatasBuilder::build(item->getPrice()));
    track(EVENT_EARN_CARDS, InsightsEarnDatasBuilder::build(cardCount));
    track((_kind == PurchaseKind::Pack ? EVENT_PACK : EVENT_BOOSTER) + _id, valueOf(item->getPrice()));
    trackBoosterAttribution();
}

void BuyCardsCommand::fetchStarterDeck() {
    // An anonymous player gets the default deck as card ids, while a registered one gets the decks
    // that the server holds for the account.
    if (inject<MyUserModel>().myUser->anonymous)
        call(GET_DEFAULT_DECK, callback(&BuyCardsCommand::onDefaultDeck));
    else
        call(ServicesList::GET_DECKS, callback(&BuyCardsCommand::onDecks));
}

void BuyCardsCommand::onDecks(const Value& answer) {
    MyUserModel& user = inject<MyUserModel>();
    // Puts a new list in place of the old one, so decks from an earlier load cannot pile up.
    user.decks.emplace();
    for (const Value& entry : answer.items()) {
        const Ref<Deck> deck = user.decks->emplace_back(make<Deck>());
        deck->id = entry["uid"].toText();
        // Deck entries are ids of the player's own cards. One that the user model does not hold is
        // left out, so a deck can come out shorter than the server's list.
        for (const Value& uid : entry["cards"].items())
            if (const Ref<Card> card = user.getCardById(uid.toText()))
                deck->cards.push_back(card);
    }
    // The last deck of the answer is the one handed over. The test also protects back(), which
    // must not be called on an empty list.
    if (!user.decks->empty())
        dispatch(ShopEvent::CARDS_BUY, user.decks->back()->cards, std::string(ORIGIN_STARTER));
}

void BuyCardsCommand::onDefaultDeck(const Value& answer) {
    // This answer is a list of plain card ids, not records, hence the flag.
    dispatch(ShopEvent::CARDS_BUY, definitionsOf(answer, true), std::string(ORIGIN_STARTER_ANONYMOUS));
}

void BuyCardsCommand::buyWeekCard() {
    callOrFail(BUY_WEEK_CARD, callback(&BuyCardsCommand::onWeekCard), callback(&BuyCardsCommand::onFailed));
}

void BuyCardsCommand::onWeekCard(const Value& answer) {
    if (!answer.truthy()) {
        // The week card answers with a yes or no event of its own instead of a list of cards.
        dispatch(ShopEvent::WEEK_CARD_BUY, false);
        dispatch(ShopEvent::NOT_ENOUGH_CREDITS, WEEK_CARD_CURRENCY);
        return;
    }
    dispatch(ShopEvent::WEEK_CARD_BUY, true);
    dispatch(WhiskoraUserEvent::UPDATE_USER, Refresh::Full);
    const ModelShop& shop = inject<ModelShop>();
    // The week card costs currency 2, so the offset of one gives event 80001.
    track(EVENT_SPEND + 1, InsightsSpendDatasBuilder::build(shop.priceWeekCard));
    // Tracks the id of the card rather than a number of cards, with 0 when the shop model holds no
    // week card.
    track(EVENT_EARN_CARD, InsightsEarnDatasBuilder::build(shop.weekCard ? shop.weekCard->cid : 0));
    track(EVENT_WEEK_CARD, valueOf(shop.priceWeekCard));
}

void BuyCardsCommand::buyWeekCrate() {
    callOrFail(BUY_WEEK_CRATE, callback(&BuyCardsCommand::onWeekCrate), callback(&BuyCardsCommand::onFailed));
}

void BuyCardsCommand::onWeekCrate(const Value& answer) {
    if (!answer.truthy()) {
        dispatch(ShopEvent::CARDS_BUY, std::nullopt, std::string(ORIGIN_PROMO));
        // The crate can be priced in different currencies, so the shortage names the one stored
        // with the offer.
        dispatch(ShopEvent::NOT_ENOUGH_CREDITS, inject<ModelShop>().typeCurrencyPromo);
        return;
    }
    dispatch(WhiskoraUserEvent::UPDATE_USER, Refresh::Full);
    const Cards cards = definitionsOf(answer, false);
    dispatch(ShopEvent::CARDS_BUY, cards, std::string(ORIGIN_PROMO));
    const ModelShop& shop = inject<ModelShop>();
    // The same sum as for a catalogue item, but with the price and currency of the promotion:
    // currency 1 gives event 80000.
    track(EVENT_SPEND + shop.typeCurrencyPromo - 1, InsightsSpendDatasBuilder::build(shop.priceWeekPromo));
    track(EVENT_EARN_CARDS, InsightsEarnDatasBuilder::build(static_cast<double>(cards.size())));
    track(EVENT_WEEK_CRATE, valueOf(shop.priceWeekPromo));
}

void BuyCardsCommand::onFailed() {
    // Each kind must be ended by the event and origin that its own refusal uses, or a listener
    // waiting for that pair would not hear of the failure.
    if (_kind == PurchaseKind::WeekCard)
        dispatch(ShopEvent::WEEK_CARD_BUY, false);
    else
        dispatch(ShopEvent::CARDS_BUY, std::nullopt,
                 _kind == PurchaseKind::WeekCrate ? std::string(ORIGIN_PROMO) : origin(_id, _kind));
}

// Turns server entries into card definitions, in the order received and with repeats kept. An
// entry is either a bare id or a record with a "cid". Ids without a definition are dropped, so the
// tracked number of cards can be lower than the number of entries.
Cards BuyCardsCommand::definitionsOf(const Value& entries, bool bareIds) const {
    const CardDefinitions& definitions = inject<ModelData>().cards;
    Cards cards;
    for (const Value& entry : entries.items())
        if (const Ref<Card> card = definitions.find(bareIds ? entry.toInt() : entry["cid"].toInt()))
            cards.push_back(card);
    return cards;
}

} // namespace game
