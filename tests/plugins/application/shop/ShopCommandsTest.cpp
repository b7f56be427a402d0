/*
 * Follows shop, lottery, bonus and gift events to the server call they make and on to the events
 * or model changes that the answer causes. A test raises an event, takes the call by name and
 * answers or fails it, so nothing after the call happens until then. The fixture defines only
 * cards 3 and 5 and one booster, and keeps the last purchase, its origin and the missing currency.
 * The friend split and the end push choices are checked without it, as plain functions.
 */
#include "platform/data/Json.h"
#include "platform/data/Xml.h"
#include "plugins/application/commands/events/BonusEvent.h"
#include "plugins/application/commands/events/FacebookEvent.h"
#include "plugins/application/commands/events/LotteryEvent.h"
#include "plugins/application/commands/events/ShopEvent.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/commands/lottery/FriendRequests.h"
#include "plugins/application/commands/shop/GetEndPushCommand.h"
#include "plugins/application/model/ModelData.h"
#include "plugins/application/model/ModelShop.h"
#include "plugins/application/model/MyUserModel.h"
#include "tests/plugins/application/GameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

Value json(std::string_view text) {
    // The result is dereferenced at once, so the text must be valid JSON.
    return *decodeJson(text);
}

struct Purchases : GameTest {
    Purchases() {
        model<ModelData>().cards =
            CardDefinitions(*Xml::parse(R"(<c><card id="3" e="-1" r="1"/><card id="5" e="-1" r="2"/></c>)"));
        // Booster 2 is priced in credit_1, which is why its refusal names currency 1.
        model<ModelShop>().readBoosters(json(R"([{"iid": 2, "credit_1": 30, "cr1": 3, "count": 3}])"),
                                        model<ModelData>().cards);
        context->eventDispatcher().addEventListener(ShopEvent::CARDS_BUY,
                                                    [&](const std::optional<Cards>& cards, const std::string& origin) {
                                                        bought = cards;
                                                        // The parameter hides the member of the same name,
                                                        // so the member needs this.
                                                        this->origin = origin;
                                                    });
        context->eventDispatcher().addEventListener(ShopEvent::NOT_ENOUGH_CREDITS,
                                                    [&](int currency) { shortOf = currency; });
        // The names of these events gather in heard in the order they are raised, which lets a
        // test check order and absence together.
        overhear(ShopEvent::CARDS_BUY, ShopEvent::NOT_ENOUGH_CREDITS, ShopEvent::WEEK_CARD_BUY,
                 WhiskoraUserEvent::UPDATE_USER);
    }

    // Empty after a refusal too: CARDS_BUY is raised then without cards, which differs from an
    // empty set of cards.
    std::optional<Cards> bought;
    std::string origin;
    int shortOf = 0;
};

TEST_F(Purchases, ABoughtBoosterGivesTheCardsThatHaveADefinition) {
    raise(ShopEvent::BUY_CARDS, 2, PurchaseKind::Booster);
    const Call call = takeCall("buyBooster");
    EXPECT_EQ(call.arguments, json("[2]"));
    // Card 404 has no definition and is dropped. The other two keep the order of the answer, so 5
    // comes before 3.
    call.answer(json(R"([{"cid": 5}, {"cid": 404}, {"cid": 3}])"));
    ASSERT_TRUE(bought);
    ASSERT_EQ(bought->size(), 2u);
    EXPECT_EQ((*bought)[0]->cid, 5);
    EXPECT_EQ(origin, "booster2");
    EXPECT_THAT(heard, ElementsAre("updateUser", "cardsBuy"));
}

TEST_F(Purchases, ARefusalNamesTheCurrencyOfThePriceAndAFailureFreesTheWaiting) {
    raise(ShopEvent::BUY_CARDS, 2, PurchaseKind::Booster);
    takeCall("buyBooster").answer(false);
    EXPECT_FALSE(bought);
    EXPECT_EQ(shortOf, 1) << "the booster costs pills";

    heard.clear();
    // The shop has no pack 7, so no price tells the currency and 0 is reported. CARDS_BUY still
    // comes first with its origin and no cards, which ends the wait before the missing credits are
    // announced.
    raise(ShopEvent::BUY_CARDS, 7, PurchaseKind::Pack);
    takeCall("buyCardPack").answer(false);
    EXPECT_FALSE(bought);
    EXPECT_EQ(origin, "pack7");
    EXPECT_EQ(shortOf, 0) << "a pack that the shop does not list";
    EXPECT_THAT(heard, ElementsAre("cardsBuy", "notEnoughCredits"));

    raise(ShopEvent::BUY_WEEK_CARD, 0, PurchaseKind::WeekCard);
    takeCall("buyWeekCard").answer(false);
    EXPECT_EQ(shortOf, 2) << "the week's card costs cheese";

    heard.clear();
    raise(ShopEvent::BUY_WEEK_CARD, 0, PurchaseKind::WeekCard);
    // A failure ends the wait like a refusal does, but says nothing about credits.
    takeCall("buyWeekCard").fail("down");
    EXPECT_THAT(heard, ElementsAre("weekCardBuy"));
}

TEST_F(Purchases, TheStarterDeckIsFreeAndNamedByTheKindOfAccount) {
    model<MyUserModel>().myUser->anonymous = true;
    // Id 0 asks for the starter deck instead of a booster of the shop. The answer lists bare card
    // ids, and no updateUser follows because nothing was paid.
    raise(ShopEvent::BUY_CARDS, 0, PurchaseKind::Booster);
    takeCall("getDefaultDeck").answer(json("[3, 5, 404]"));
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->size(), 2u);
    EXPECT_EQ(origin, "starterAnomnymous");
    EXPECT_THAT(heard, ElementsAre("cardsBuy"));

    model<MyUserModel>().myUser->anonymous = false;
    raise(ShopEvent::BUY_CARDS, 0, PurchaseKind::Booster);
    takeCall("getDecks").answer(Value::list());
    // heard is not cleared in between, so the one entry is still that of the first deck.
    EXPECT_THAT(heard, ElementsAre("cardsBuy")) << "an empty answer raises nothing";
    EXPECT_TRUE(model<MyUserModel>().decks->empty());
}

TEST_F(Purchases, ADrawSpendsATokenOnEveryAnswerAndWinsOnlyAKnownCard) {
    MyUserVo& player = *model<MyUserModel>().myUser;
    Ref<Card> won;
    bool done = false;
    context->eventDispatcher().addEventListener(LotteryEvent::SEND_LOTTERY_RESULT,
                                                [&](bool made, const Ref<Card>& card, int) {
                                                    done = made;
                                                    won = card;
                                                });
    player.lotteryTokens = 4;
    // Four tokens for four ways to lose: zero, a negative number, false, and a card without a
    // definition. Each answer reports a draw that was made, without a card, and takes one token.
    for (const Value& loss : {Value(0), Value(-3), Value(false), Value(404)}) {
        raise(LotteryEvent::USE_LOTTERY);
        takeCall("useLottery").answer(loss);
        EXPECT_TRUE(done);
        EXPECT_FALSE(won);
    }
    EXPECT_EQ(player.lotteryTokens, 0);
    raise(LotteryEvent::USE_LOTTERY);
    EXPECT_TRUE(calls.empty()) << "no token, no draw";

    // A single token shows that a winning draw costs one as well: the next attempt makes no call.
    player.lotteryTokens = 1;
    raise(LotteryEvent::USE_LOTTERY);
    takeCall("useLottery").answer(5);
    ASSERT_TRUE(won);
    EXPECT_EQ(won->cid, 5);
    raise(LotteryEvent::USE_LOTTERY);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Purchases, ABonusIsPaidInItsCurrencyAndItsStockComesFromTheServer) {
    ModelData& data = model<ModelData>();
    data.bonuses = {make<BonusVo>(2, 0, 0, 3, 11)};
    raise(BonusEvent::BUY_BONUS, data.bonuses[0], 1);
    takeCall("buyBonus").answer(false);
    EXPECT_EQ(shortOf, 2);

    raise(BonusEvent::BUY_BONUS, data.bonuses[0], 1);
    // The purchase only starts a fetch of the stocks. currentValue stays 0 until getBonuses
    // answers, and the entry for bonus 9, which the model does not hold, changes nothing.
    takeCall("buyBonus").answer(true);
    EXPECT_EQ(data.bonuses[0]->currentValue, 0) << "not before the stocks are fetched";
    takeCall("getBonuses").answer(json(R"([{"iid": 2, "currentValue": 4}, {"iid": 9, "currentValue": 1}])"));
    EXPECT_EQ(data.bonuses[0]->currentValue, 4);
}

TEST_F(Purchases, ABonusIsMarkedSeenOnce) {
    model<ModelData>().bonuses = {make<BonusVo>(1, 0, 10, 0, 7)};
    raise(BonusEvent::SEE_UNLOCK, std::string("bonus1"));
    // The first sighting saves the mark and then fetches the bonuses. The second finds the mark in
    // the user's data and only fetches.
    takeCall("setData").answer(true);
    takeCall("getBonuses").answer(Value::list());
    EXPECT_EQ(model<MyUserModel>().myUser->data["bonus"]["bonus1"], 1);

    raise(BonusEvent::SEE_UNLOCK, std::string("bonus1"));
    takeCall("getBonuses").answer(Value::list());
    EXPECT_TRUE(calls.empty()) << "nothing saved again";
}

TEST_F(Purchases, ACheeseGiftGoesThroughTheServerOnlyToFriendsWhoPlay) {
    const auto friendOf = [](std::string nid, std::string registered) {
        const auto user = make<MyUserVo>();
        user->nid = std::move(nid);
        user->dateRegister = std::move(registered);
        return user;
    };
    // An empty registration date marks a friend who does not play, so of these two only "a" can
    // receive a gift through the server.
    model<MyUserModel>().myVOFriends = Users{friendOf("a", "2024-01-02"), friendOf("b", "")};
    std::vector<std::string> invited;
    context->eventDispatcher().addEventListener(
        FacebookEvent::INVITE, [&](const WhiskoraInviteVO& vo, const Callback<Value>&, bool) {
            invited.push_back(vo.friends + " " + std::to_string(vo.insightType));
        });
    raise(BonusEvent::SEND_CHEESE_GIFT, std::string("b"));
    EXPECT_TRUE(calls.empty());
    // The server gets one argument, the list of players, here just "a". The invitation carries the
    // whole text "a,b", players included.
    raise(BonusEvent::SEND_CHEESE_GIFT, std::string("a,b"));
    EXPECT_EQ(takeCall("sendCheeseGift").arguments, json(R"([["a"]])"));
    EXPECT_EQ(invited, (std::vector<std::string>{"b 19", "a,b 19"}));
}

TEST_F(Purchases, TheFriendsAlreadyAskedComeOnceEvenWhenTheServerFails) {
    std::vector<Value> answers;
    raise(LotteryEvent::GET_TOKEN_REQUESTS, [&](const Value& asked) { answers.push_back(asked); });
    takeCall("getTokenRequests").answer(json(R"(["n1", {"fbuid": "n2"}])"));
    raise(BonusEvent::GET_CHEESE_GIFT, [&](const Value& asked) { answers.push_back(asked); });
    // The callback runs after a failure too, with an empty list, so whoever asked is not left
    // waiting. A good answer is passed on as it came, with both forms of entry.
    takeCall("getCheeseGifts").fail("down");
    EXPECT_EQ(answers, (std::vector<Value>{json(R"(["n1", {"fbuid": "n2"}])"), Value::list()}));
}

TEST(FriendRequests, FriendsWhoPlayGoToTheServerAndTheOthersAreRemembered) {
    const auto friendOf = [](std::string nid, std::string registered) {
        const auto user = make<MyUserVo>();
        user->nid = std::move(nid);
        user->dateRegister = std::move(registered);
        return user;
    };
    const Users friends{friendOf("a", "2024-01-02"), friendOf("b", ""), friendOf("c", ""), friendOf("d", "2024")};
    // The unknown id "zz" lands in neither group, and both groups keep the order of the request.
    // Players come back as a list, the others as text joined by commas.
    const auto chosen = SendFriendRequestsCommand::split(friends, "a,b,zz,c,d");
    EXPECT_EQ(Value(chosen.players), json(R"(["a", "d"])"));
    EXPECT_EQ(chosen.others, "b,c");
}

TEST(EndPush, TheBoosterFollowsTheRankAndTheKindNeverRepeats) {
    // The upper bounds belong to the lower band: 50 still gives booster 2 and 51 gives 3. The
    // booster ids do not rise with the rank: 200 gives 8, but 201 gives 4.
    const std::pair<int, int> ranks[] = {{0, 2}, {50, 2}, {51, 3}, {100, 3}, {200, 8}, {201, 4}};
    for (const auto& [rank, booster] : ranks)
        EXPECT_EQ(GetEndPushCommand::boosterForRank(rank), booster) << rank;

    // With the flag set the kind follows from the last one and no roll is drawn, so an empty
    // function will do.
    EXPECT_EQ(GetEndPushCommand::nextKind("", true, {}), "booster");
    EXPECT_EQ(GetEndPushCommand::nextKind("booster", true, {}), "pack");
    // 0.1 picks the week's card, which was also the last kind, so it is drawn again, twice. 0.3
    // then picks the pack. The list must hold a value for each draw, since roll reads its front
    // without checking.
    std::vector<double> rolls{0.1, 0.1, 0.3};
    const auto roll = [&] {
        const double next = rolls.front();
        rolls.erase(rolls.begin());
        return next;
    };
    EXPECT_EQ(GetEndPushCommand::nextKind("weekCard", false, roll), "pack");
    EXPECT_TRUE(rolls.empty()) << "drawn again until another kind came";
}

} // namespace
} // namespace game
