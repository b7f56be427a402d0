/*
 * Moves the player's cards between the server, the shared models and the screens that show decks,
 * the library and the collection. The commands take a request, often wait for one or two server
 * answers, and reply by dispatching an event. Most of them work on MyUserModel: its cards are
 * shared references, so the isTeam flag set here is seen wherever the same card is held. The
 * collection has to be loaded before the decks, because deck records hold only unique ids that are
 * looked up among the loaded cards. The first deck in the player's record is the fallback when a
 * deck call fails.
 */
#include "plugins/application/commands/collection/CollectionCommands.h"

#include "fw/tools/storage/EncryptedStorage.h"
#include "fw/tools/text/GetTrad.h"
#include "plugins/application/commands/events/CardEvent.h"
#include "plugins/application/commands/events/DeckEvent.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/model/ModelData.h"
#include "plugins/application/model/ModelLibrary.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/model/vo/LibraryCard.h"
#include "plugins/application/services/communication/ServicesList.h"
#include "plugins/application/statics/Config.h"
#include "plugins/application/statics/Waiting.h"

#include <algorithm>

namespace game {
namespace {

constexpr const char* SET_DECK = "setDeck";
constexpr const char* STORED_DECK = "deck";

std::string cardTitle(int cid) {
    return GetTrad::getString("CARD" + std::to_string(cid) + "_TITLE", "cards");
}

/// The character of a card id in the library's answer.
bool isDiscovered(const std::string& library, int cid) {
    // With the answer "0101", the ids 1 and 3 are discovered. A negative id, or one past the end
    // of a short answer, counts as not discovered.
    return cid >= 0 && static_cast<std::size_t>(cid) < library.size() && library[static_cast<std::size_t>(cid)] == '1';
}

/// The cards take back the membership of the deck last stored in the player's record: at login, at each refresh of the
/// record and at each deck stored.
void markStoredDeck(MyUserModel& user) {
    const Value& stored = user.myUser->decks.at(0)["cards"];
    // The list may be a copy, but its elements are references, so the flag lands on the cards the
    // model holds. A card missing from the stored deck is unmarked as well.
    for (const Ref<Card>& card : user.cards.value_or(Cards{}))
        card->isTeam = std::ranges::count(stored.items(), Value(card->id)) > 0;
}

std::vector<std::string> uidsOf(const Cards& cards) {
    std::vector<std::string> uids;
    for (const Ref<Card>& card : cards)
        uids.push_back(card->id);
    return uids;
}

} // namespace

Ref<Card> readOwnedCard(const CardDefinitions& definitions, const Value& record) {
    const Ref<Card> definition = definitions.find(record["cid"].toInt(-1));
    if (!definition)
        return nullptr;
    // The definition is shared by everyone who looks up this card id. Writing the player's id,
    // level and timers into it would change the catalogue, hence the copy.
    Ref<Card> card = definition->clone();
    card->id = record["uid"].toText();
    card->setUpgrade(record["currentUpgrade"].toInt(1));
    card->upgradeTime = record["upgradeTime"].toInt64();
    card->evolveTime = record["evolveTime"].toInt64();
    card->favorite = record["bookmark"].truthy();
    card->originOwner = record["oo"].toInt();
    card->trading = record["trading"].truthy();
    card->requests = record["requests"].toInt();
    return card;
}

void GetCard::execute(int cid, const Callback<Ref<Card>>& onCard) {
    callBack(onCard, inject<ModelData>().cards.find(cid));
}

void GetUserDeckCommand::execute() {
    if (const auto& cards = inject<MyUserModel>().cards)
        for (const Ref<Card>& card : *cards)
            card->isTeam = false;
    // The listener is in place before the request goes out, since an answer sent during the
    // dispatch would otherwise be missed. It hears one answer only, so later reloads of the
    // collection do not ask for the decks again.
    listenOnce(CardEvent::SEND_USER_CARDS, &GetUserDeckCommand::onCards);
    dispatch(CardEvent::GET_USER_CARDS);
}

void GetUserDeckCommand::onCards() {
    // Asked only now that the collection is loaded, because onDecks finds each card of a deck by
    // its unique id in the model.
    callOrFail(ServicesList::GET_DECKS, callback(&GetUserDeckCommand::onDecks),
               callback(&GetUserDeckCommand::onFailed));
}

/// The laboratory waits for the deck behind its spinner: it is shown the deck as it was known, so that the player goes
/// on with it, and the next deck stored is not made from a deck read as empty.
void GetUserDeckCommand::onFailed() {
    MyUserModel& user = inject<MyUserModel>();
    markStoredDeck(user);
    dispatch(DeckEvent::SEND_USER_DECK, user.cards.value_or(Cards{}), user.decks.value_or(Decks{}));
}

void GetUserDeckCommand::onDecks(const Value& result) {
    // Read as no deck at all, an answer of another kind would empty the deck that the player edits next.
    if (!result.isNullish() && !result.isList())
        return onFailed();
    MyUserModel& user = inject<MyUserModel>();
    // Starts from an empty list, so that a second load replaces the decks of the first and does
    // not add to them.
    user.decks.emplace();
    if (!result.truthy())
        return;
    for (const Value& record : result.items()) {
        const Ref<Deck> deck = make<Deck>();
        deck->id = record["uid"].toText();
        for (const Value& uid : record["cards"].items()) {
            // Entries that are not text, such as an empty slot, are passed over, and so are ids
            // the collection does not hold. The deck can therefore be shorter than the server's
            // list.
            if (const Ref<Card> card = user.getCardById(uid.toText()); card && uid.isText()) {
                card->isTeam = true;
                deck->cards.push_back(card);
            }
        }
        user.decks->push_back(deck);
    }
    dispatch(DeckEvent::SEND_USER_DECK, user.cards.value_or(Cards{}), *user.decks);
}

void SetUserDeckCommand::execute(const std::vector<std::string>& uids, int deckIndex) {
    // The ids travel with the callback, because the server's answer is used only as a yes or no
    // and onAnswer has to rebuild the deck itself.
    callOrFail(SET_DECK, callback(&SetUserDeckCommand::onAnswer, uids), callback(&SetUserDeckCommand::onFailed),
               {deckIndex, Value::listOf(uids)});
}

/// The tap that sent this deck is undone: the cards take back the membership of the deck last stored.
void SetUserDeckCommand::onFailed() {
    markStoredDeck(inject<MyUserModel>());
    dispatch(DeckEvent::USER_DECK_SETTED, false);
}

/// The order is the collection's, backwards: the tutorial's duel deals the first of these.
void SetUserDeckCommand::onAnswer(const std::vector<std::string>& uids, const Value& result) {
    MyUserModel& user = inject<MyUserModel>();
    const Ref<Deck> deck = make<Deck>();
    // With the collection A, B, C and the ids A and C, the deck becomes C, A whatever the order of
    // the ids. An id that is not in the collection is dropped.
    if (user.cards)
        for (auto card = user.cards->rbegin(); card != user.cards->rend(); ++card)
            if (std::ranges::count(uids, (*card)->id) > 0)
                deck->cards.push_back(*card);
    if (!user.decks)
        user.decks.emplace();
    // Only the first deck is replaced, and any others stay as they are.
    if (user.decks->empty())
        user.decks->push_back(deck);
    else
        user.decks->front() = deck;

    // Taken from the rebuilt deck and not from the ids received, so the record and the device's
    // store hold the same cards in the same order as the model.
    const Value kept = Value::listOf(uidsOf(deck->cards));
    Value& decks = user.myUser->decks;
    // markStoredDeck reads the first deck of this record, so one is created when the record has
    // none.
    if (!decks.isList() || decks.items().empty())
        decks = Value::list({Value::record()});
    decks.items().front().set("cards", kept);
    EncryptedStorage::getInstance().addData(STORED_DECK, kept);
    // A refusal in the answer is reported as false but leaves the new deck in place, unlike a
    // failed call, which goes to onFailed and restores the old membership.
    dispatch(DeckEvent::USER_DECK_SETTED, result.truthy());
}

void CheckDeck::execute() {
    call(ServicesList::GET_DECKS, callback(&CheckDeck::onDecks));
}

void CheckDeck::onDecks(const Value& result) {
    bool full = false;
    if (result.isList() && !result.items().empty()) {
        const Value& cards = result.at(0)["cards"];
        // The length alone is not enough, as a list can carry null slots: with a deck length of
        // nine, eight ids and one null are not a full deck.
        full = cards.isList() && cards.size() == static_cast<std::size_t>(Config::deckLength()) &&
               std::ranges::none_of(cards.items(), [](const Value& uid) { return uid.isNullish(); });
    }
    dispatch(WhiskoraUserEvent::CHECK_DECK_RESULT, full);
}

void GetLibraryCardsCommand::execute() {
    callOrFail(ServicesList::GET_LIBRARY, callback(&GetLibraryCardsCommand::onLibrary),
               callback(&GetLibraryCardsCommand::onFailed));
}

void GetLibraryCardsCommand::onFailed() {
    stopWaiting();
}

void GetLibraryCardsCommand::onLibrary(const Value& result) {
    const std::string library = result.toText();
    const CardDefinitions& definitions = inject<ModelData>().cards;
    LibraryCards cards;
    for (const Ref<Card>& card : definitions.all()) {
        // NO_EVOLUTION is a marker and not a card id, so it is turned into null without a lookup.
        const Ref<Card> evolution = card->evolution == Card::NO_EVOLUTION ? nullptr : definitions.find(card->evolution);
        cards.emplace_back(card, cardTitle(card->cid), isDiscovered(library, card->cid), evolution);
    }
    // Stored before the dispatch, so a listener that reads the model already finds the new list.
    inject<ModelLibrary>().cards = cards;
    dispatch(CardEvent::SEND_ALL_CARDS, cards);
}

void GetAllCardsCommand::execute() {
    // Starts with the definitions; onCards then swaps in the owned cards, and onLibrary lists the
    // result.
    _cards = inject<ModelData>().cards.all();
    call(ServicesList::GET_USER_CARDS, callback(&GetAllCardsCommand::onCards));
}

void GetAllCardsCommand::onCards(const Value& result) {
    for (const Value& record : result.items()) {
        const Ref<Card> owned = readOwnedCard(inject<ModelData>().cards, record);
        if (!owned)
            continue;
        // Each owned card takes the place of the entry with its card id, so of two records for
        // card 5 the later one remains.
        const auto same = std::ranges::find_if(_cards, [&](const Ref<Card>& card) { return card->cid == owned->cid; });
        if (same != _cards.end())
            *same = owned;
    }
    call(ServicesList::GET_LIBRARY, callback(&GetAllCardsCommand::onLibrary));
}

void GetAllCardsCommand::onLibrary(const Value& result) {
    const std::string library = result.toText();
    LibraryCards cards;
    for (const Ref<Card>& card : _cards) {
        // The library can only add a discovery: a card already viewed stays so even when its
        // character is not '1'.
        card->viewed = card->viewed || isDiscovered(library, card->cid);
        cards.emplace_back(card, cardTitle(card->cid), card->viewed);
    }
    dispatch(CardEvent::SEND_ALL_CARDS, cards);
}

void GetModelUserCardsCommand::execute(const std::string& sortKey, int cardType) {
    Cards ofType;
    Cards onTimer;
    for (const Ref<Card>& card : inject<MyUserModel>().cards.value_or(Cards{})) {
        if (card->type == cardType)
            ofType.push_back(card);
        // Timers are gathered over the whole collection, before any filter on the type.
        if (card->evolveTime != 0 || card->upgradeTime != 0)
            onTimer.push_back(card);
    }
    // This key ignores the card type and keeps the collection's order.
    if (sortKey == "evolving") {
        ofType = onTimer;
    } else if (sortKey == "date") {
        std::ranges::stable_sort(ofType, [](const Ref<Card>& a, const Ref<Card>& b) {
            return a->getDate() != b->getDate() ? a->getDate() > b->getDate() : a->cid > b->cid;
        });
    } else {
        // Any key other than "evolving" and "date" ends up here, "power" included.
        sortByPower(ofType);
    }
    // The count covers cards of every type: a list of three creatures can come with a count of two
    // supports on a timer.
    dispatch(CardEvent::SEND_MODEL_ALL_CARDS, ofType, static_cast<int>(onTimer.size()));
}

void sortByPower(Cards& cards) {
    // Values 7, 9, 9 with dates 1, 2, 3 come out as the 9 of date 3, the 9 of date 2, then the 7.
    // Cards equal in both keep their order.
    std::ranges::stable_sort(cards, [](const Ref<Card>& a, const Ref<Card>& b) {
        return a->value() != b->value() ? a->value() > b->value() : a->getDate() > b->getDate();
    });
}

} // namespace game
