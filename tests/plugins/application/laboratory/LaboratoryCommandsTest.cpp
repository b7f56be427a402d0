/*
 * Tests the laboratory's commands against a scripted server: a test raises an event, takes the
 * call that the command sent, answers or fails it, and then reads the models and the events heard.
 * This covers loading cards, storing and checking decks, upgrades and evolutions, sales, the
 * library and the ending of trades. Most tests begin with `loadCards`, because the commands look
 * cards up by uid in the loaded collection. Calls nobody has taken stay in `calls`, so an empty
 * list there proves that nothing more was sent.
 */
#include "plugins/application/commands/laboratory/LaboratoryCommands.h"
#include "fw/tools/storage/EncryptedStorage.h"
#include "platform/data/Json.h"
#include "platform/data/Xml.h"
#include "platform/time/Loop.h"
#include "platform/time/WallClock.h"
#include "plugins/application/commands/events/CardEvent.h"
#include "plugins/application/commands/events/DeckEvent.h"
#include "plugins/application/commands/events/ShopEvent.h"
#include "plugins/application/commands/events/SwapEvent.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/model/ModelData.h"
#include "plugins/application/model/ModelLabo.h"
#include "plugins/application/model/ModelSwaps.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/model/vo/LibraryCard.h"
#include "tests/plugins/application/GameTest.h"
#include "utils/manager/notification/PushNotificationCRMManager.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

/// Card 1 has three levels and evolves into card 2, which has one; card 3 is one of a kind.
constexpr const char* DEFINITIONS = R"(<cards>
  <card id="1" r="5" e="2" pre="70" ne="1" te="5">
    <ug pr="0" teu="30"><sC va="1"/><sC va="1"/><sC va="1"/><sC va="1"/></ug>
    <ug pr="20" teu="60"><sC va="2"/><sC va="2"/><sC va="2"/><sC va="2"/></ug>
    <ug pr="30" teu="120"><sC va="3"/><sC va="3"/><sC va="3"/><sC va="3"/></ug>
  </card>
  <card id="2" r="6" e="-1" ne="4"><ug pr="0" teu="0"><sC va="5"/><sC va="5"/><sC va="5"/><sC va="5"/></ug></card>
  <card id="3" r="1" e="-1" ne="1" u="1"><ug pr="0" teu="0"><sC va="2"/><sC va="2"/><sC va="2"/><sC va="2"/></ug></card>
</cards>)";

// Makes a card as the server sends it. Both times are end times in seconds, on the same scale as
// `now()`, and zero means that nothing is running.
Value record(const std::string& uid, int cid, int level = 1, std::int64_t upgradeTime = 0,
             std::int64_t evolveTime = 0) {
    return Value::record({{"uid", uid},
                          {"cid", cid},
                          {"currentUpgrade", level},
                          {"upgradeTime", static_cast<double>(upgradeTime)},
                          {"evolveTime", static_cast<double>(evolveTime)},
                          {"oo", 7}});
}

/// So many spare cards of card 3, named s0, s1...
Value spares(int count) {
    Value records = Value::list();
    for (int i = 0; i < count; ++i)
        records.push(record("s" + std::to_string(i), 3));
    return records;
}

struct Laboratory : GameTest {
    Laboratory() {
        // Replaces the game's cards with the three above, so levels and evolutions in these tests
        // depend on nothing else.
        model<ModelData>().cards = CardDefinitions(*Xml::parse(DEFINITIONS));
        // The trades test relies on this id to tell trades the player sent from those received.
        model<MyUserModel>().myUser->auid = 7;
        // Only these events reach `heard`, so its exact comparisons say nothing about other
        // events.
        overhear(CardEvent::SEND_USER_CARDS, CardEvent::CARD_UPGRADED, ShopEvent::NOT_ENOUGH_CREDITS,
                 CardEvent::CARD_SACRIFIED, DeckEvent::USER_DECK_SETTED);
    }

    void loadCards(const Value& records) {
        raise(CardEvent::GET_USER_CARDS);
        takeCall("getCards").answer(records);
    }

    std::vector<std::string> collection() {
        std::vector<std::string> uids;
        // Before the first load there is no list at all, which reads here as an empty collection.
        for (const Ref<Card>& card : model<MyUserModel>().cards.value_or(Cards{}))
            uids.push_back(card->id);
        return uids;
    }

    static std::int64_t now() { return WallClock::nowSeconds(); }
};

TEST_F(Laboratory, ALoadKeepsOneListNewestRecordFirstAndEndsWhatIsDue) {
    // Creates the list up front so that its address can be compared after the load: the cards must
    // be replaced inside the same list, as a new one would leave holders of the old address
    // behind.
    model<MyUserModel>().cards.emplace();
    const Cards* list = &*model<MyUserModel>().cards;
    loadCards(Value::list({record("a", 1, 1, now() + 600), record("b", 1, 3, 0, now() - 50), record("c", 2)}));

    EXPECT_EQ(&*model<MyUserModel>().cards, list);
    // Records come as a, b, c and are kept in reverse.
    EXPECT_THAT(collection(), ElementsAre("c", "b", "a"));
    // The evolution of "b" was due 50 s ago, so the load itself asks the server to end it. The
    // upgrade of "a" still has 600 s to go and sets the count.
    const Call end = takeCall("endEvolution");
    EXPECT_EQ(end.arguments.at(0).toText(), "b");
    EXPECT_TRUE(model<ModelLabo>().upgradeState());
    // The tolerance allows for the clock moving on between building the record and reading the
    // count.
    EXPECT_NEAR(model<ModelLabo>().upgradeCount(), 600, 1.5);
    EXPECT_THAT(heard, ElementsAre("sendUserCards"));
}

TEST_F(Laboratory, TheCountKeepsTheNearestEndAndStartsLongWithNothingRunning) {
    loadCards(Value::list({record("a", 1)}));
    EXPECT_EQ(model<ModelLabo>().upgradeCount(), ModelLabo::NO_END);
    loadCards(Value::list({record("a", 1, 1, now() + 3000)}));
    EXPECT_NEAR(model<ModelLabo>().upgradeCount(), 3000, 1.5);
    loadCards(Value::list({record("a", 1, 1, now() + 600)}));
    EXPECT_NEAR(model<ModelLabo>().upgradeCount(), 600, 1.5);
    loadCards(Value::list({record("a", 1)}));
    // A load with nothing running does not reset the count to NO_END; the 600 of the load before
    // stays.
    EXPECT_NEAR(model<ModelLabo>().upgradeCount(), 600, 1.5);
}

TEST_F(Laboratory, TheDeckIsStoredInTheCollectionsOrderBackwards) {
    loadCards(Value::list({record("B", 1), record("A", 1), record("X", 1), record("C", 1)}));
    ASSERT_THAT(collection(), ElementsAre("C", "X", "A", "B"));
    raise(DeckEvent::SET_USER_DECK, std::vector<std::string>{"A", "B", "C"}, 0);
    const Call call = takeCall("setDeck");
    // The server gets the uids in the order they were chosen, unlike the copy kept on the device.
    EXPECT_EQ(call.arguments, Value::list({0, Value::list({"A", "B", "C"})}));
    call.answer(true);

    // The collection C, X, A, B read backwards is B, A, X, C; dropping X, which is not in the
    // deck, leaves B, A, C.
    const Value stored = Value::list({"B", "A", "C"});
    EXPECT_EQ(EncryptedStorage::getInstance().getData("deck"), stored);
    EXPECT_EQ(model<MyUserModel>().myUser->decks.at(0)["cards"], stored);
    EXPECT_EQ(model<MyUserModel>().decks->front()->cards.size(), 3u);
}

TEST_F(Laboratory, AFailedDeckStoreUndoesTheTap) {
    loadCards(Value::list({record("A", 1), record("B", 1)}));
    // The stored deck holds "A" alone, while both cards are flagged below, as after a tap that
    // added "B".
    model<MyUserModel>().myUser->decks = Value::list({Value::record({{"cards", Value::list({"A"})}})});
    model<MyUserModel>().getCardById("A")->isTeam = true;
    model<MyUserModel>().getCardById("B")->isTeam = true;
    raise(DeckEvent::SET_USER_DECK, std::vector<std::string>{"A", "B"}, 0);
    takeCall("setDeck").fail("down");

    // The flags are set again from the stored deck, so "A" keeps its place and "B" loses it. The
    // event is sent despite the failure.
    EXPECT_TRUE(model<MyUserModel>().getCardById("A")->isTeam);
    EXPECT_FALSE(model<MyUserModel>().getCardById("B")->isTeam);
    EXPECT_THAT(heard, ElementsAre("sendUserCards", "DeckEvent.userDeckSetted"));
}

TEST_F(Laboratory, ADeckLoadThatFailsShowsTheDeckLastStored) {
    model<MyUserModel>().myUser->decks = Value::list({Value::record({{"cards", Value::list({"A"})}})});
    // Kept by reference so that the test can tell the same deck object from an equal one built
    // anew.
    const Ref<Deck> known = make<Deck>();
    model<MyUserModel>().decks = Decks{known};
    // An answer of the wrong shape must count as a failure just like a fault: a lone record or a
    // text is not a list of decks.
    const std::pair<const char*, std::function<void(const Call&)>> failures[] = {
        {"a fault", [](const Call& call) { call.fail("down"); }},
        {"a record",
         [](const Call& call) {
             call.answer(Value::record({{"uid", "d"}}));
         }},
        {"a text", [](const Call& call) { call.answer("decks"); }},
    };
    std::vector<std::string> shown;
    context->eventDispatcher().addEventListener(DeckEvent::SEND_USER_DECK, [&](const Cards& cards, const Decks&) {
        for (const Ref<Card>& card : cards)
            if (card->isTeam)
                shown.push_back(card->id);
    });
    for (const auto& [name, failure] : failures) {
        // The listener stays on for all the cases, so cards from the round before must be dropped.
        shown.clear();
        raise(DeckEvent::GET_USER_DECK);
        takeCall("getCards").answer(Value::list({record("A", 1), record("B", 1)}));
        failure(takeCall("getDecks"));

        EXPECT_THAT(shown, ElementsAre("A")) << name;
        EXPECT_FALSE(model<MyUserModel>().getCardById("B")->isTeam) << name;
        ASSERT_EQ(model<MyUserModel>().decks->size(), 1u) << name;
        EXPECT_EQ(model<MyUserModel>().decks->front(), known) << name;
    }
}

TEST_F(Laboratory, TheDeckCheckWantsExactlyAFullDeckWithoutGaps) {
    const auto uids = [](int count, bool withNull) {
        Value list = Value::list();
        for (int i = 0; i < count; ++i)
            list.push(withNull && i == 4 ? Value(nullptr) : Value("u" + std::to_string(i)));
        return Value::list({Value::record({{"cards", list}})});
    };
    const std::pair<Value, bool> cases[] = {{uids(9, false), true},
                                            {uids(9, true), false},
                                            {uids(10, false), false},
                                            {Value::list(), false},
                                            {false, false}};
    for (const auto& [answer, full] : cases) {
        // Fresh in each round, so a missing reply shows up as an empty value instead of passing on
        // the last result.
        std::optional<bool> result;
        // Listens once because it holds a reference to this round's `result`, which is gone when
        // the next round begins.
        context->eventDispatcher().addEventListenerOnce(WhiskoraUserEvent::CHECK_DECK_RESULT,
                                                        [&](bool value) { result = value; });
        raise(WhiskoraUserEvent::CHECK_DECK);
        takeCall("getDecks").answer(answer);
        EXPECT_EQ(result, full) << answer;
    }
}

TEST_F(Laboratory, TheLibraryReadsOneCharacterPerCardId) {
    LibraryCards library;
    context->eventDispatcher().addEventListener(CardEvent::SEND_ALL_CARDS,
                                                [&](const LibraryCards& cards) { library = cards; });
    raise(CardEvent::GET_LIBRARY);
    // The position in the text is the card's id. Position 0 belongs to no card; 1, 2 and 3 read
    // "1", "0" and "1", so cards 1 and 3 are owned and card 2 is not.
    takeCall("getLibrary").answer("0101");
    ASSERT_EQ(library.size(), 3u);
    EXPECT_TRUE(library[0].used);
    EXPECT_FALSE(library[1].used);
    EXPECT_TRUE(library[2].used);
    EXPECT_EQ(library[0].evolCard->cid, 2);
    // Card 2 evolves into -1, which matches no card and so gives a null pointer.
    EXPECT_EQ(library[1].evolCard, nullptr);
}

TEST_F(Laboratory, AStartedUpgradeIsPaidReloadedAndNotified) {
    loadCards(Value::list({record("a", 1, 2)}));
    // Drops the event from the load above, so that just the upgrade's own events are compared.
    heard.clear();
    raise(CardEvent::UPGRADE_CARD, std::string(UpgradeCardCommand::START_UPGRADE), std::string("a"));
    takeCall("startUpgrade").answer(true);
    // Taken but left unanswered: the events below must not wait for the refreshed user.
    takeCall("getLightUser");
    takeCall("getCards").answer(Value::list({record("a", 1, 2, now() + 3600)}));

    EXPECT_THAT(heard, ElementsAre("sendUserCards", "cardUpgraded"));
    // An id was registered under the card's uid, which is how a later skip finds the notification
    // to forget.
    EXPECT_GE(PushNotificationCRMManager::getInstance().getCodeEvent("a"), PushNotificationCRMManager::EVENT_CODE_BASE);
}

TEST_F(Laboratory, ANotificationComesAMinuteAfterTheStepWithItsSecondsKept) {
    // The step is given in minutes: 60 of them plus one make 3,660 s. When the clock stands 250 ms
    // past a whole second, the remaining 3,659.75 s are cut to 3,659.
    const std::pair<std::int64_t, std::int64_t> cases[] = {{1'000'000'000'000, 61 * 60},
                                                           {1'000'000'000'250, 61 * 60 - 1}};
    for (const auto& [nowMs, delay] : cases)
        EXPECT_EQ(UpgradeCardCommand::notificationDelay(nowMs, 60), delay) << nowMs;
}

TEST_F(Laboratory, ASkipForgetsTheNotificationOfItsStep) {
    loadCards(Value::list({record("a", 1, 1, now() + 400)}));
    // Entered by hand, in place of the notification that starting the upgrade would have
    // registered.
    PushNotificationCRMManager::getInstance().addCodeEvent(12005, "a");
    raise(CardEvent::UPGRADE_CARD, std::string(UpgradeCardCommand::BUY_UPGRADE), std::string("a"));
    takeCall("buyUpgrade").answer(true);
    EXPECT_EQ(PushNotificationCRMManager::getInstance().getCodeEvent("a"), -1);
}

TEST_F(Laboratory, ARefusedStepAsksForCurrencyAndReleasesTheOverlay) {
    // "a" is idle and can start an upgrade, while "b" has one running that can be bought out.
    loadCards(Value::list({record("a", 1, 1), record("b", 1, 1, now() + 100)}));
    const std::tuple<const char*, const char*, const char*, std::vector<std::string>> cases[] = {
        {UpgradeCardCommand::START_UPGRADE, "a", "startUpgrade", {"notEnoughCredits"}},
        {UpgradeCardCommand::BUY_UPGRADE, "b", "buyUpgrade", {"notEnoughCredits", "sendUserCards"}},
    };
    for (const auto& [action, uid, method, expected] : cases) {
        heard.clear();
        // Set by hand so that the release after the refusal can be seen.
        overlayShown = true;
        std::optional<int> currency;
        context->eventDispatcher().addEventListenerOnce(ShopEvent::NOT_ENOUGH_CREDITS,
                                                        [&](int value) { currency = value; });
        raise(CardEvent::UPGRADE_CARD, std::string(action), std::string(uid));
        takeCall(method).answer(false);
        // A refused purchase also sends the cards again after the currency event; a refused start
        // does not.
        EXPECT_EQ(heard, expected);
        EXPECT_EQ(currency, std::string(method) == "startUpgrade" ? 1 : 2);
        EXPECT_FALSE(overlayShown);
    }
}

TEST_F(Laboratory, ALastLevelCardEvolvesAndAnUpgradeIsNotAsked) {
    loadCards(Value::list({record("a", 1, 3)}));
    raise(CardEvent::UPGRADE_CARD, std::string(UpgradeCardCommand::START_UPGRADE), std::string("a"));
    // Level 3 is the last that card 1 has, so the upgrade is turned down before any call is sent.
    // The same card may evolve, since its definition names card 2.
    EXPECT_TRUE(calls.empty());
    raise(CardEvent::UPGRADE_CARD, std::string(UpgradeCardCommand::START_EVOLVE), std::string("a"));
    takeCall("startEvolution");
}

TEST_F(Laboratory, OnlyASaleThatTheServerTookDropsTheCard) {
    loadCards(spares(11));
    // The refusal has to come first: the same card is offered again in the second round and must
    // still be there.
    for (const bool taken : {false, true}) {
        heard.clear();
        raise(CardEvent::SACRIFICE_CARD, std::string("s0"));
        takeCall("sacrifyCard").answer(taken);
        // The user is read again whether or not the sale was taken.
        takeCall("getLightUser");
        EXPECT_EQ(model<MyUserModel>().hasCardById("s0"), !taken);
        // The event is sent for both outcomes, so hearing it does not by itself mean that the card
        // is gone.
        EXPECT_THAT(heard, ElementsAre("cardSacrificed"));
    }
    EXPECT_EQ(collection().size(), 10u);
}

TEST_F(Laboratory, NoSaleLeavesFewerThanADeck) {
    bool canSellMore = true;
    context->eventDispatcher().addEventListener(CardEvent::CARD_SACRIFIED,
                                                [&](bool, const std::string&, bool more) { canSellMore = more; });
    // Ten cards allow one sale, which leaves the nine of a full deck.
    loadCards(spares(10));
    raise(CardEvent::SACRIFICE_CARD, std::string("s0"));
    takeCall("sacrifyCard").answer(true);
    // The event already reports that no further sale is possible, with nine cards left.
    EXPECT_FALSE(canSellMore);

    raise(CardEvent::SACRIFICE_CARD, std::string("s1"));
    // Counts sales instead of expecting no calls, because the first sale also asked for the user
    // and that call was not taken here.
    EXPECT_EQ(std::ranges::count_if(calls, [](const Call& call) { return call.method == "sacrifyCard"; }), 0);
    EXPECT_EQ(collection().size(), 9u);
}

TEST_F(Laboratory, EndingACardsTradesReadsThemAfreshAndAsksEachOtherPlayer) {
    loadCards(Value::list({record("a", 1), record("b", 1)}));
    // A count held locally; it must fall to zero once the trades have ended.
    model<MyUserModel>().getCardById("a")->requests = 2;
    const auto party = [](int auid) { return Value::record({{"auid", auid}, {"firstname", "P"}}); };
    // Each side offers one card, and the player, auid 7, can stand on either side.
    const auto trade = [&](int sender, int receiver, const char* senderCard, const char* receiverCard) {
        return Value::record({{"sender", party(sender)},
                              {"receiver", party(receiver)},
                              {"senderCards", Value::list({record(senderCard, 1)})},
                              {"receiverCards", Value::list({record(receiverCard, 1)})},
                              {"state", Swap::STATE_WAITING}});
    };
    int results = 0;
    context->eventDispatcher().addEventListener(SwapEvent::REFUSE_SWAP_RESULT, [&] { ++results; });
    raise(SwapEvent::REFUSE_SWAP, std::string("a"));
    // Sent to 20 and received from 30 hold the card; the trade with 40 does not.
    takeCall("getTrades").answer(Value::list({trade(7, 20, "a", "x"), trade(40, 7, "y", "b"), trade(30, 7, "z", "a")}));
    // A trade the player sent is deleted and one received is declined, and each call names the
    // other player.
    const Call sent = takeCall("deleteTrade");
    const Call received = takeCall("declineTrade");
    EXPECT_EQ(sent.arguments.at(0).toInt(), 20);
    EXPECT_EQ(received.arguments.at(0).toInt(), 30);
    // Proves that the trade with 40 was left alone.
    EXPECT_TRUE(calls.empty());
    sent.answer(true);
    received.answer(true);
    // Each answer raises its own result event; they are not gathered into one.
    EXPECT_EQ(results, 2);
    EXPECT_EQ(model<MyUserModel>().getCardById("a")->requests, 0);
}

TEST_F(Laboratory, EndingACardsTradesSendsNothingWhenTheyCannotBeRead) {
    loadCards(Value::list({record("a", 1)}));
    raise(SwapEvent::REFUSE_SWAP, std::string("a"));
    takeCall("getTrades").fail("down");
    // Without the list there is no telling which trades hold the card, so none is ended.
    EXPECT_TRUE(calls.empty());
}

} // namespace
} // namespace game
