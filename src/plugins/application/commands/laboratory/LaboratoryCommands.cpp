/*
 * Loads the player's cards and runs what can be done with them: upgrade, evolve, inspect and sell.
 * GetUserCardsCommand rebuilds the shared card list and the laboratory's timer, and asks for the
 * end of work whose time has passed. UpgradeCardCommand sends the remote call for its action and,
 * on success, has the cards loaded again before it announces CARD_UPGRADED. SacrificeCardCommand
 * checks the delete capacity before it calls the server. The callbacks work on the fields that
 * execute saved, since answers come later.
 */
#include "plugins/application/commands/laboratory/LaboratoryCommands.h"

#include "fw/tools/audio/AudioEngine.h"
#include "fw/tools/insights/InsightEventCodes.h"
#include "fw/tools/insights/InsightsDatasBuilders.h"
#include "fw/tools/insights/InsightsEID.h"
#include "fw/tools/insights/TrackerManager.h"
#include "fw/tools/text/GetTrad.h"
#include "notification/PushNotification.h"
#include "platform/data/Strings.h"
#include "platform/time/WallClock.h"
#include "plugins/application/commands/collection/CollectionCommands.h"
#include "plugins/application/commands/events/CardEvent.h"
#include "plugins/application/commands/events/ShopEvent.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/managers/gameCenter/ManagerWhiskoraGC.h"
#include "plugins/application/model/ModelData.h"
#include "plugins/application/model/ModelLabo.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/statics/Config.h"
#include "plugins/application/statics/Waiting.h"
#include "utils/manager/notification/PushNotificationCRMManager.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

using notification::PushNotification;

constexpr const char* NOTIFICATION_LINK = "utm_source=notification&utm_medium=actions&utm_campaign=evolution";
constexpr std::int64_t MS_PER_SECOND = 1000;
constexpr std::int64_t MS_PER_MINUTE = 60 * MS_PER_SECOND;

// Pairs an action with its remote method, so that execute can find the method by searching for the
// action.
struct ActionCall {
    const char* action;
    const char* method;
};

/// The remote call of each action that needs no check first.
constexpr ActionCall DIRECT_CALLS[] = {
    {UpgradeCardCommand::END_UPGRADE, "endUpgrade"},
    {UpgradeCardCommand::END_EVOLVE, "endEvolution"},
    {UpgradeCardCommand::BUY_UPGRADE, "buyUpgrade"},
    {UpgradeCardCommand::BUY_EVOLUTION, "buyEvolution"},
};

void track(int eventId, const Value& data) {
    TrackerManager::getInstance().trackInsightsEID(eventId, data);
}

Value valueOf(int price) {
    return Value::record({{"value", price}});
}

// Chooses the sound in onSkipped and onEnded; false stands for the upgrade actions.
bool isEvolution(const std::string& action) {
    return action == UpgradeCardCommand::START_EVOLVE || action == UpgradeCardCommand::BUY_EVOLUTION ||
           action == UpgradeCardCommand::END_EVOLVE;
}

} // namespace

void GetUserCardsCommand::execute() {
    callOrFail(ServicesList::GET_USER_CARDS, callback(&GetUserCardsCommand::onCards),
               callback(&GetUserCardsCommand::onFailed));
}

/// Whoever waits for the cards waits behind an overlay or a spinner, which must not stay.
void GetUserCardsCommand::onFailed() {
    // Runs when the call fails; without it, no SEND_USER_CARDS would come to release the waiting
    // screen.
    stopWaiting();
}

void GetUserCardsCommand::onCards(const Value& result) {
    MyUserModel& user = inject<MyUserModel>();
    // The list is optional and has no value before the first load.
    if (!user.cards)
        user.cards.emplace();
    // Deck membership is carried over from the old list by card id, so it has to be read before
    // the list is cleared. On a first load no card is in the deck.
    const std::vector<std::string> inDeck = deckCardIds(*user.cards);
    user.cards->clear();
    const Timers timers = readCards(result, inDeck, *user.cards);

    ModelLabo& labo = inject<ModelLabo>();
    // Both laboratory lists are rebuilt from the new cards; whatever is not a creature goes to the
    // support list.
    labo.creatureCards.clear();
    labo.supportCards.clear();
    for (const Ref<Card>& card : *user.cards)
        (card->type == Card::CREATURE ? labo.creatureCards : labo.supportCards).push_back(card);
    labo.setUpgradeState(timers.ended);
    // A timer that would ring early enough is left running: with 100 left and the nearest end at
    // 120 it stays, with 300 left it is replaced. One that has run out is replaced as well.
    if (labo.upgradeCount() > timers.nearestEnd || labo.upgradeCount() <= 0)
        labo.createUpgradeTimer(timers.nearestEnd);
    ManagerWhiskoraGC::checkAchievementsIntoCards(*user.cards);
    dispatch(CardEvent::SEND_USER_CARDS, labo.creatureCards, labo.supportCards);
}

std::vector<std::string> GetUserCardsCommand::deckCardIds(const Cards& cards) {
    std::vector<std::string> ids;
    for (const Ref<Card>& card : cards)
        if (card->isTeam)
            ids.push_back(card->id);
    return ids;
}

/// The newest card comes first. An upgrade or evolution whose time has passed is ended at once.
GetUserCardsCommand::Timers GetUserCardsCommand::readCards(const Value& records, const std::vector<std::string>& inDeck,
                                                           Cards& cards) {
    // Kept as fractional seconds, so that an end is compared to the millisecond and not rounded
    // down.
    const double now = static_cast<double>(WallClock::nowMs()) / MS_PER_SECOND;
    Timers timers{.nearestEnd = ModelLabo::NO_END};
    for (const Value& record : records.items()) {
        const Ref<Card> card = readOwnedCard(inject<ModelData>().cards, record);
        // A record that yields no card is left out, and the rest are still read.
        if (!card)
            continue;
        card->isTeam = std::ranges::count(inDeck, card->id) > 0;
        // Inserting at the front reverses the records: A, B, C becomes C, B, A. It also has to
        // come before the dispatch below, as UpgradeCardCommand::execute looks the card up in this
        // list and gives up when it is absent.
        cards.insert(cards.begin(), card);
        // Two zeros mean that nothing is under way on this card.
        if (card->upgradeTime == 0 && card->evolveTime == 0)
            continue;
        // The end times are in seconds since the epoch, like now. When both are set, the upgrade
        // takes precedence, here and in the action sent below.
        const double remaining =
            static_cast<double>(card->upgradeTime != 0 ? card->upgradeTime : card->evolveTime) - now;
        // With now at 1000.0, an end at 1000 leaves 0 and is finished, while an end at 1060 leaves
        // 60 and competes for the nearest end.
        if (remaining <= 0) {
            timers.ended = true;
            dispatch(
                CardEvent::UPGRADE_CARD,
                std::string(card->upgradeTime != 0 ? UpgradeCardCommand::END_UPGRADE : UpgradeCardCommand::END_EVOLVE),
                card->id);
        } else {
            timers.nearestEnd = std::min(timers.nearestEnd, remaining);
        }
    }
    return timers;
}

void UpgradeCardCommand::execute(const std::string& action, const std::string& uid) {
    _action = action;
    _uid = uid;
    // An unknown uid stops the command before a remote call is made.
    _card = inject<MyUserModel>().getCardById(uid);
    if (!_card)
        return;
    // Upgrade and evolution exclude each other: the first needs a next level, the second needs the
    // last level and a card to evolve into.
    const bool atLastLevel = _card->getNextUpgrade() == nullptr;
    if (action == START_UPGRADE) {
        if (atLastLevel)
            return;
        // The current level is the index: level 2 reads prices.at(2), and a list too short for it
        // throws std::out_of_range. The price is saved now because onStarted reports it as spent.
        _price = _card->prices.at(static_cast<std::size_t>(_card->upgrade()));
        callOrFail("startUpgrade", callback(&UpgradeCardCommand::onStarted), callback(&UpgradeCardCommand::onFailed),
                   {uid});
    } else if (action == START_EVOLVE) {
        if (!atLastLevel || _card->evolution <= 0)
            return;
        _price = _card->evolutionPrice;
        callOrFail("startEvolution", callback(&UpgradeCardCommand::onStarted), callback(&UpgradeCardCommand::onFailed),
                   {uid});
    } else if (const auto direct = std::ranges::find(DIRECT_CALLS, action, &ActionCall::action);
               direct != std::end(DIRECT_CALLS)) {
        // An end is asked in the background, at every load, so its failure is nobody's wait.
        if (action == BUY_UPGRADE || action == BUY_EVOLUTION)
            callOrFail(direct->method, callback(&UpgradeCardCommand::onSkipped),
                       callback(&UpgradeCardCommand::onFailed), {uid});
        else
            call(direct->method, callback(&UpgradeCardCommand::onEnded), {}, {uid});
    }
}

void UpgradeCardCommand::onStarted(const Value& result) {
    // A falsy answer is a refusal for lack of credits, not a failed call: the loading screen goes
    // and nothing is tracked or scheduled.
    if (!result.truthy()) {
        hideLoading();
        dispatch(ShopEvent::NOT_ENOUGH_CREDITS, 1);
        return;
    }
    // May be null when the cid is not in the catalogue; then no notification is planned, but the
    // rest still happens.
    const Ref<Card> definition = inject<ModelData>().cards.find(_card->cid);
    const bool evolution = _action == START_EVOLVE;
    if (!evolution)
        ManagerWhiskoraGC::incrementeAchievementLabUpgrade();
    dispatch(WhiskoraUserEvent::UPDATE_USER, Refresh::Light);
    // The level the card had before this upgrade picks the duration: level 1 uses timeUpgrades[0].
    // A level of 0 or one past the list plans no notification.
    const int level = _card->upgrade();
    if (!evolution && definition && level >= 1 && static_cast<std::size_t>(level) <= definition->timeUpgrades.size())
        scheduleNotification(definition->timeUpgrades[static_cast<std::size_t>(level - 1)]);
    track(InsightsEID::SPEND_CREDITS_1, InsightsSpendDatasBuilder::build(_price));
    track(InsightEventCodes::BUY_UPGRADE, valueOf(_price));
    if (evolution && definition)
        scheduleNotification(definition->timeEvol);
    // The listener has to be in place before the cards are asked for, or their arrival could be
    // missed and CARD_UPGRADED would not follow.
    waitForCards();
    dispatch(CardEvent::GET_USER_CARDS);
}

void UpgradeCardCommand::onSkipped(const Value& result) {
    if (!result.truthy()) {
        hideLoading();
        dispatch(ShopEvent::NOT_ENOUGH_CREDITS, 2);
        dispatch(CardEvent::SEND_USER_CARDS, Cards{}, Cards{});
        return;
    }
    dispatch(WhiskoraUserEvent::UPDATE_USER, Refresh::Light);
    PushNotificationCRMManager& notifications = PushNotificationCRMManager::getInstance();
    // The work is done early, so the notification planned for its end is cancelled and its id
    // forgotten; -1 means that none was recorded for this card.
    if (const int id = notifications.getCodeEvent(_uid); id != -1) {
        PushNotification::getInstance().cancelLocalNotification(id);
        notifications.deleteCodeEvent(_uid);
    }
    // _price is not set for the buying actions, so the amount is worked out from the time left: an
    // end 600 seconds ahead is priced as calculRestingTimePrice(600). _card still holds the end
    // time it had when the command began.
    const std::int64_t end = _action == BUY_EVOLUTION ? _card->evolveTime : _card->upgradeTime;
    const int price = Card::calculRestingTimePrice(end - WallClock::nowSeconds());
    track(InsightsEID::SPEND_CREDITS_2, InsightsSpendDatasBuilder::build(price));
    track(InsightEventCodes::BUY_BUY_UPGRADE, valueOf(price));
    waitForCards();
    dispatch(CardEvent::GET_USER_CARDS);
    AudioEngine::playSound(isEvolution(_action) ? "evolution" : "upgrade");
}

void UpgradeCardCommand::onEnded(const Value& result) {
    // A refused end passes silently, as this call runs in the background. If the next load still
    // finds the time passed, readCards asks again.
    if (!result.truthy())
        return;
    dispatch(WhiskoraUserEvent::UPDATE_USER, Refresh::Light);
    waitForCards();
    dispatch(CardEvent::GET_USER_CARDS);
    AudioEngine::playSound(isEvolution(_action) ? "evolution" : "upgrade");
}

void UpgradeCardCommand::onFailed() {
    stopWaiting();
}

void UpgradeCardCommand::waitForCards() {
    listenOnce(CardEvent::SEND_USER_CARDS, &UpgradeCardCommand::onCards);
}

void UpgradeCardCommand::onCards() {
    // Looked up afresh, because the load has rebuilt the list and _card is the object from before
    // it. If the card is no longer there, nothing is announced.
    if (const Ref<Card> card = inject<MyUserModel>().getCardById(_uid))
        dispatch(CardEvent::CARD_UPGRADED, card, _uid, _action);
}

// Seconds to the current second plus minutes + 1 minutes, rounded down. For nowMs 90500 and 2
// minutes the moment is 90000 + 180000 = 270000, which leaves 179500 ms, so 179. On a whole second
// the result is exactly 180.
std::int64_t UpgradeCardCommand::notificationDelay(std::int64_t nowMs, int minutes) {
    const std::int64_t moment = nowMs / MS_PER_SECOND * MS_PER_SECOND + (minutes + 1) * MS_PER_MINUTE;
    return (moment - nowMs) / MS_PER_SECOND;
}

void UpgradeCardCommand::scheduleNotification(int minutes) {
    PushNotificationCRMManager& notifications = PushNotificationCRMManager::getInstance();
    const int id = notifications.getNextCodeEvent();
    PushNotification::getInstance().sendLocalNotification(
        GetTrad::getString("APPLICATION_NAME"), GetTrad::getString("CRM_NOTIF_UPGRADEDONE"),
        static_cast<int>(notificationDelay(WallClock::nowMs(), minutes)), NOTIFICATION_LINK,
        PushNotification::RECURRENCE_NONE, id);
    // Filed under the card's uid, which is how onSkipped finds the id to cancel.
    notifications.addCodeEvent(id, _uid);
}

void GetCardInfosCommand::execute(const std::string& uid) {
    const Ref<Card> card = inject<MyUserModel>().getCardById(uid);
    ModelData& data = inject<ModelData>();
    // The cast turns a negative type into a huge index, so it is refused too. On this and the next
    // early return no SEND_CARD_INFOS is sent.
    if (!card || static_cast<std::size_t>(card->type) >= data.soldPrices.size())
        return;
    auto& prices = data.soldPrices[static_cast<std::size_t>(card->type)];
    // Rarity classes count from 1: class 1 reads the first price, and class 0 gives -1 and is
    // refused below.
    const int rarityClass = card->rarityClass() - 1;
    if (rarityClass < 0 || static_cast<std::size_t>(rarityClass) >= prices.size())
        return;
    // A reference into the shared price table, so coef is written there and must be set anew for
    // the card in question, or the value from an earlier card would remain.
    SoldPrice& price = prices[static_cast<std::size_t>(rarityClass)];
    // A card that began with this player sells at the full coefficient of 1; another takes
    // soldCoef from the configuration, or 0 when that text is not a number.
    price.coef =
        card->originOwner == inject<MyUserModel>().myUser->auid ? 1 : parseNumber(Config::text("soldCoef")).value_or(0);
    // Null when the card has no evolution or the catalogue lacks it; listeners then get an empty
    // card and a price of 0. Otherwise they get a clone, which keeps the catalogue's own card out
    // of their hands.
    const Ref<Card> evolution = card->evolution > 0 ? data.cards.find(card->evolution) : nullptr;
    if (evolution)
        dispatch(CardEvent::SEND_CARD_INFOS, card, price, evolution->clone(), card->evolutionPrice);
    else
        dispatch(CardEvent::SEND_CARD_INFOS, card, price, Ref<Card>{}, 0);
}

void SacrificeCardCommand::execute(const std::string& uid) {
    _uid = uid;
    // Installed before the question, since the answer may be dispatched while the question is
    // still being handled.
    listenOnce(CardEvent::SEND_DELETE_CAPACITY, &SacrificeCardCommand::onCapacity);
    dispatch(CardEvent::GET_DELETE_CAPACITY);
}

void SacrificeCardCommand::onCapacity(bool canSell) {
    if (!canSell) {
        // Too few cards to sell one: the refusal is announced without asking the server.
        dispatch(CardEvent::CARD_SACRIFIED, false, _uid, false);
        return;
    }
    callOrFail(ServicesList::SACRIFY_CARD, callback(&SacrificeCardCommand::onAnswer),
               callback(&SacrificeCardCommand::onFailed), {_uid});
}

/// Only a sale that the server took drops the card.
void SacrificeCardCommand::onAnswer(const Value& result) {
    MyUserModel& user = inject<MyUserModel>();
    const bool sold = result.truthy();
    if (sold && user.cards)
        std::erase_if(*user.cards, [&](const Ref<Card>& card) { return card->id == _uid; });
    // Counted after the removal: with a deck length of 8, selling one of 9 cards leaves 8, and no
    // further sale is offered.
    const bool canSellMore = user.cards && user.cards->size() > static_cast<std::size_t>(Config::deckLength());
    dispatch(CardEvent::CARD_SACRIFIED, sold, _uid, canSellMore);
    dispatch(WhiskoraUserEvent::UPDATE_USER, Refresh::Light);
    if (sold)
        AudioEngine::playSound("destruct");
}

void SacrificeCardCommand::onFailed() {
    MyUserModel& user = inject<MyUserModel>();
    // The list is untouched after a failed call, so the last argument still tells whether another
    // attempt is possible.
    dispatch(CardEvent::CARD_SACRIFIED, false, _uid,
             user.cards && user.cards->size() > static_cast<std::size_t>(Config::deckLength()));
}

void GetDeleteCapacityCommand::execute() {
    const auto& cards = inject<MyUserModel>().cards;
    // Strictly more than a deck, so that a full deck's worth remains after a sale: with a length
    // of 8, 9 cards allow one and 8 do not. Cards not yet loaded count as no capacity.
    dispatch(CardEvent::SEND_DELETE_CAPACITY, cards && cards->size() > static_cast<std::size_t>(Config::deckLength()));
}

} // namespace game
