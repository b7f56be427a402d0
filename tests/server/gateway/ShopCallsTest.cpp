/*
 * Buys from the shop and draws in the lottery through the gateway, then checks the balances and
 * the number of cards in the account, so that a purchase is either complete or leaves no trace.
 * Two currencies are involved, credit1 and credit2. The daily lottery token comes with
 * getStaticData, and several tests move the clock or rewrite the stored record to see that one day
 * gives one token.
 */
#include "platform/data/Amf3.h"
#include "platform/time/WallClock.h"
#include "server/Catalogue.h"
#include "server/store/Store.h"
#include "tests/support/server/TestServer.h"

#include <gtest/gtest.h>

#include <set>

namespace server {
namespace {

using test::TestPlayer;

const Value REFUSED = "fault Client.BadArgument";

class ShopCalls : public testing::Test {
protected:
    Account account() { return server.account(ann); }
    std::size_t cardCount() { return account().cards.size(); }

    test::TestServer server;
    TestPlayer ann = server.logIn("ann", {.boss = 8, .credit1 = 1000, .credit2 = 10, .lotteryTokens = 0});
    // Read once, after the login above; the tests measure the cards gained against it.
    std::size_t startCards = cardCount();
};

TEST_F(ShopCalls, ABoosterGivesDifferentCardsOfItsClassAndElementForItsPrice) {
    const Value cards = ann.call("buyBooster", {5});
    ASSERT_TRUE(cards.isList());
    ASSERT_EQ(cards.items().size(), 3u);
    std::set<int> cids;
    for (const Value& entry : cards.items()) {
        const Ref<Card> card = server.catalogue().cards.find(entry["cid"].toInt());
        ASSERT_TRUE(card);
        EXPECT_EQ(card->rarityClass(), 2);
        EXPECT_EQ(card->genderInfo, 1);
        cids.insert(card->cid);
    }
    // The set drops repeats, so three entries mean three different cards.
    EXPECT_EQ(cids.size(), 3u);
    // The booster costs 8 of the 10, which leaves too little for a second one. That one is
    // answered with false, while number 11 gets the fault.
    EXPECT_EQ(account().credit2, 2);
    EXPECT_EQ(cardCount(), startCards + 3);

    EXPECT_EQ(ann.call("buyBooster", {5}), false) << "8 of currency 2 again";
    EXPECT_EQ(account().credit2, 2);
    EXPECT_EQ(ann.call("buyBooster", {11}), REFUSED);
}

TEST_F(ShopCalls, PacksTheWeekCardAndTheCrateAreChargedOrRefusedWhole) {
    const Value pack = ann.call("buyCardPack", {1});
    ASSERT_TRUE(pack.isList());
    EXPECT_EQ(pack.items()[0]["cid"], 30);
    // The pack cost 700 of the 1000.
    EXPECT_EQ(account().credit1, 300);
    EXPECT_EQ(ann.call("buyWeekCard"), false);
    EXPECT_EQ(ann.call("buyWeekCrate"), false);
    // These are the three cards of the pack; the two refused purchases added none.
    EXPECT_EQ(cardCount(), startCards + 3);

    server.change(ann, [](Account& player) { player.credit2 = 40; });
    EXPECT_EQ(ann.call("buyWeekCard"), true);
    EXPECT_EQ(ann.call("buyWeekCrate").items().size(), 6u);
    // The card and the crate together cost 35 of the 40.
    EXPECT_EQ(account().credit2, 5);
}

TEST_F(ShopCalls, TheCatalogueAndTheStarterDeckTravelAsTheGameReadsThem) {
    const Value data = ann.call("getStaticData");
    EXPECT_EQ(data["boosters"], ann.call("getBoosters"));
    EXPECT_EQ(data["cardPacks"], ann.call("getCardPacks"));
    EXPECT_EQ(data["weekCard"], ann.call("getWeekCard"));
    for (const Value& booster : data["boosters"].items())
        EXPECT_LE(booster["iid"].toInt(), 10);
    EXPECT_EQ(data["mobileCrate"].items()[0]["p1"], 1);
    EXPECT_EQ(ann.call("getDefaultDeck").items().size(), 9u);
    // The starter deck is sent as plain numbers, not as card records.
    EXPECT_TRUE(ann.call("getDefaultDeck").items()[0].isNumber());
}

TEST_F(ShopCalls, TheLotteryTakesATokenForEachDrawAndGivesOnePerDay) {
    EXPECT_EQ(ann.call("useLottery"), 0) << "without a token";
    // Called twice on the same day, and one token is expected.
    ann.call("getStaticData");
    ann.call("getStaticData");
    EXPECT_EQ(account().lotteryTokens, 1);
    WallClock::advance(24 * 3600);
    ann.call("getStaticData");
    EXPECT_EQ(account().lotteryTokens, 2);

    // Sets exactly as many tokens as there are draws, so a draw that took none, or two, would show
    // in the balance at the end.
    server.change(ann, [](Account& player) { player.lotteryTokens = 30; });
    int wins = 0;
    for (int draw = 0; draw < 30; ++draw)
        if (const int cid = ann.call("useLottery").toInt(); cid > 0) {
            ++wins;
            EXPECT_TRUE(server.catalogue().cards.find(cid));
        }
    EXPECT_EQ(account().lotteryTokens, 0);
    EXPECT_EQ(cardCount(), startCards + static_cast<std::size_t>(wins));
    EXPECT_GT(wins, 0);
    EXPECT_LT(wins, 30);
}

TEST_F(ShopCalls, TheGameCannotEraseTheDayOfItsDailyToken) {
    // setData replaces the game's own records with an empty one. If the day of the last token were
    // among them, each round would earn another token.
    for (int round = 0; round < 5; ++round) {
        ann.call("getStaticData");
        EXPECT_EQ(ann.call("setData", {Value::record()}), true);
    }
    EXPECT_EQ(account().lotteryTokens, 1);
    EXPECT_TRUE(ann.call("getUser")["data"]["tokenGivenAt"].isUndefined());
}

TEST_F(ShopCalls, ASaveOfAnOlderServerKeepsTheDayOfItsDailyToken) {
    ann.call("getStaticData");
    {
        // An older server kept the day among the game's own records.
        Transaction transaction(server->store());
        const Value stored = transaction.execute("SELECT record FROM accounts WHERE id = ?", {ann.id}).at(0)["record"];
        Value record = *decodeAmf3(stored.toBytes());
        record.remove("dailyTokenAt");
        // Moves the day to where the older record had it, with the same clock value, so the token
        // given above still counts as today's.
        record.member("data").set("tokenGivenAt", static_cast<double>(WallClock::nowSeconds()));
        transaction.execute("UPDATE accounts SET record = ? WHERE id = ?", {Value::bytes(encodeAmf3(record)), ann.id});
        transaction.commit();
    }
    // Makes the server start from the altered record.
    server.restart();
    // Comes before getStaticData on purpose: the day has to be carried over before this call
    // empties the records it was stored in.
    EXPECT_EQ(ann.call("setData", {Value::record()}), true);
    ann.call("getStaticData");
    EXPECT_EQ(account().lotteryTokens, 1);
    WallClock::advance(24 * 3600);
    ann.call("getStaticData");
    EXPECT_EQ(account().lotteryTokens, 2);
}

TEST_F(ShopCalls, ABonusNeedsItsBossAPositiveCountAndItsPrice) {
    EXPECT_EQ(ann.call("buyBonus", {1, 2}), true);
    // Two at 120 each take 240 from the 1000. The stock of 5 means that the player began with 3.
    EXPECT_EQ(account().credit1, 760);
    EXPECT_EQ(account().bonusStock[1], 5);
    EXPECT_EQ(ann.call("buyBonus", {2, 1}), false) << "from boss 11";
    EXPECT_EQ(ann.call("buyBonus", {1, 0}), REFUSED);
    EXPECT_EQ(ann.call("buyBonus", {9, 1}), REFUSED);
    // Seven at 120 are 840, against a balance of 760; no smaller number is sold instead.
    EXPECT_EQ(ann.call("buyBonus", {1, 7}), false) << "840 is more than there is";
    EXPECT_EQ(account().credit1, 760);
}

} // namespace
} // namespace server
