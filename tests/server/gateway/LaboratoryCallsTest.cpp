/*
 * Plays upgrades, evolutions, sales and trades of cards through the gateway, and after each step
 * reads the account back from the server. Time passes when a test moves the wall clock, so the
 * minutes of an upgrade cost no waiting. States that would take many calls to reach are written
 * straight into the account with server.change. The trades need two players, and there each side's
 * calls are checked against what the other then sees.
 */
#include "platform/time/WallClock.h"
#include "tests/support/server/TestServer.h"

#include <gtest/gtest.h>

namespace server {
namespace {

using test::TestPlayer;

// This fault is one of two refusals: it answers, for example, an upgrade of a card that is already
// in one. A plain false answers what fails for now, such as a price the player cannot pay.
const Value REFUSED = "fault Client.BadArgument";

/// A player of eleven cards. The first is card 1: three levels at 20 and 30 that take 1 and 3 minutes, then card 2
/// for 70.
class LaboratoryCalls : public testing::Test {
protected:
    // Fetches the account anew at each call; an Account kept in a variable shows the state at the
    // time it was taken.
    Account account() { return server.account(ann); }
    std::string uidAt(std::size_t index) { return account().cards.at(index).uid; }

    // The order of these members matters: ann logs in to the server, and rat reads her first card
    // from it, so each needs the ones before it.
    test::TestServer server;
    TestPlayer ann = server.logIn("ann", {.credit1 = 120, .credit2 = 1, .cards = 11});
    std::string rat = uidAt(0);
};

TEST_F(LaboratoryCalls, AnUpgradeIsPaidOnceAndGrantedOnceWhenItsTimeHasCome) {
    EXPECT_EQ(ann.call("startUpgrade", {rat}), true);
    EXPECT_EQ(ann.call("startUpgrade", {rat}), REFUSED);
    // 120 - 20: the refused second start took nothing.
    EXPECT_EQ(account().credit1, 100);
    EXPECT_EQ(ann.call("endUpgrade", {rat}), false);

    // Exactly the one minute of the first level, so the upgrade is ready at 60 seconds and not a
    // second later.
    WallClock::advance(60);
    // An upgrade cannot be fetched as an evolution, and trying does not use it up: endUpgrade
    // still succeeds next.
    EXPECT_EQ(ann.call("endEvolution", {rat}), false);
    EXPECT_EQ(ann.call("endUpgrade", {rat}), true);
    EXPECT_EQ(ann.call("endUpgrade", {rat}), false);
    EXPECT_EQ(account().cards[0].level, 2);
    EXPECT_EQ(account().cards[0].upgradeTime, 0);
}

TEST_F(LaboratoryCalls, OnlyALastLevelEvolvesAndItKeepsItsUid) {
    EXPECT_EQ(ann.call("startEvolution", {rat}), REFUSED);
    // Set directly, so no upgrade is paid and the balance is still 120 when the evolution starts.
    server.change(ann, [](Account& player) { player.cards[0].level = 3; });
    EXPECT_EQ(ann.call("startUpgrade", {rat}), REFUSED);
    EXPECT_EQ(ann.call("startEvolution", {rat}), true);
    EXPECT_EQ(ann.call("buyUpgrade", {rat}), REFUSED);
    EXPECT_EQ(ann.call("buyEvolution", {rat}), true);

    const Account after = account();
    EXPECT_EQ(std::tuple(after.cards[0].uid, after.cards[0].cid, after.cards[0].level), std::tuple(rat, 2, 1));
    // The evolution took 70 of the 120, and finishing it at once took the single unit of credit2.
    EXPECT_EQ(std::pair(after.credit1, after.credit2), std::pair(50, 0));

    // Just the uid is kept; card 3 at level 3 takes the place, and the fields not named return to
    // their defaults.
    server.change(ann, [](Account& player) { player.cards[0] = {player.cards[0].uid, 3, 3}; });
    EXPECT_EQ(ann.call("startEvolution", {rat}), REFUSED);
}

TEST_F(LaboratoryCalls, APriceTooHighChangesNothing) {
    server.change(ann, [](Account& player) {
        // One less than the first upgrade costs.
        player.credit1 = 19;
        // An upgrade with an hour left, which costs more to finish than the one unit of credit2
        // that ann has.
        player.cards[1].upgradeTime = WallClock::nowSeconds() + 3600;
    });
    EXPECT_EQ(ann.call("startUpgrade", {rat}), false);
    EXPECT_EQ(ann.call("buyUpgrade", {uidAt(1)}), false);
    EXPECT_EQ(std::pair(account().credit1, account().credit2), std::pair(19, 1));
    EXPECT_EQ(account().cards[0].upgradeTime, 0);
    EXPECT_EQ(account().cards[1].level, 1);
}

TEST_F(LaboratoryCalls, OnlyAnIdleSpareCardSellsAndNineRemain) {
    const int gain = ann.call("getStaticData")["sacrifices"].at(0)["value"].toInt();
    // Card 10 lies outside the deck of nine and is idle, so the refusal comes from bob not owning
    // it.
    EXPECT_EQ(server.logIn("bob", {.cards = 11}).call("sacrifyCard", {uidAt(10)}), REFUSED);
    EXPECT_EQ(ann.call("sacrifyCard", {rat}), false);
    // With the deck emptied, the running upgrade is what still keeps the card from being sold.
    EXPECT_EQ(ann.call("setDeck", {0, Value::list()}), true);
    EXPECT_EQ(ann.call("startUpgrade", {rat}), true);
    EXPECT_EQ(ann.call("sacrifyCard", {rat}), false);

    // Eleven cards become ten, then nine, and the third sale is refused. The uid is looked up each
    // time, because a sale moves the next card to index 1.
    for (const bool sold : {true, true, false})
        EXPECT_EQ(ann.call("sacrifyCard", {uidAt(1)}), sold);
    EXPECT_EQ(account().cards.size(), 9u);
    // The upgrade above cost 20 of the 120; the rest is the gain of two sales.
    EXPECT_EQ(account().credit1, 100 + 2 * gain);
}

TEST_F(LaboratoryCalls, ATradeHoldsItsCardsUntilItsReceiverAcceptsIt) {
    const TestPlayer bob = server.logIn("bob");
    const std::string his = server.account(bob).cards[1].uid;
    // The offered cards come first and the wanted ones second; here they are swapped, so ann would
    // offer a card that is bob's.
    EXPECT_EQ(ann.call("tradeCards", {bob.id, Value::list({his}), Value::list({rat})}), false);
    EXPECT_EQ(ann.call("tradeCards", {bob.id, Value::list({rat}), Value::list({his})}), true);
    EXPECT_EQ(ann.call("getCards").at(0)["trading"], true);
    EXPECT_EQ(ann.call("startUpgrade", {rat}), REFUSED);
    // The argument names the sender. Bob has sent nothing, so ann cannot accept her own offer this
    // way.
    EXPECT_EQ(ann.call("acceptTrade", {bob.id}), false);

    EXPECT_EQ(bob.call("acceptTrade", {ann.id}), true);
    EXPECT_EQ(bob.call("acceptTrade", {ann.id}), false);
    // Ann's eleven cards lost the first and gained one at the end, which is index 10. Its "oo"
    // still names bob, so that member does not follow the owner.
    EXPECT_EQ(ann.call("getCards").at(10)["uid"], his);
    EXPECT_EQ(ann.call("getCards").at(10)["oo"], bob.id);
    // The traded card has left the deck, and nothing takes its place.
    EXPECT_EQ(account().deck.size(), 8u);

    EXPECT_EQ(ann.call("getTrades").at(0)["senderView"], false);
    EXPECT_EQ(ann.call("viewTrade", {bob.id}), true);
    EXPECT_EQ(ann.call("getTrades").size(), 0u);
}

TEST_F(LaboratoryCalls, ATradeHoldsNoCardOfItsReceiver) {
    const TestPlayer bob = server.logIn("bob", {.credit1 = 120, .cards = 11});
    const std::string asked = server.account(bob).cards[0].uid;
    const std::string spare = server.account(bob).cards[10].uid;
    EXPECT_EQ(ann.call("tradeCards", {bob.id, Value::list({rat}), Value::list({asked})}), true);
    const Value card = bob.call("getCards").at(0);
    // The wanted card is counted as requested but not held, so bob can still upgrade or even sell
    // it.
    EXPECT_EQ(Value::list({card["trading"], card["requests"]}), Value::list({false, 1}));
    EXPECT_EQ(bob.call("startUpgrade", {asked}), true);
    EXPECT_EQ(bob.call("acceptTrade", {ann.id}), true);
    const Account after = account();
    ASSERT_EQ(after.cards.back().uid, asked);
    EXPECT_GT(after.cards.back().upgradeTime, 0) << "the upgrade goes with the card";

    const std::string offered = after.cards[1].uid;
    EXPECT_EQ(ann.call("tradeCards", {bob.id, Value::list({offered}), Value::list({spare})}), true);
    // Bob has eleven cards again after the first trade, so this sale keeps him above nine; the
    // second trade then lacks what it asked for.
    EXPECT_EQ(bob.call("sacrifyCard", {spare}), true);
    EXPECT_EQ(bob.call("acceptTrade", {ann.id}), false);
    EXPECT_TRUE(account().findCard(offered)) << "a trade that cannot be honoured is declined";
}

TEST_F(LaboratoryCalls, ATradeThatWouldLeaveFewerThanNineCardsIsNotHonoured) {
    const TestPlayer bob = server.logIn("bob");
    const Account before = server.account(bob);
    // Bob would give two of his nine cards for one and be left with eight.
    ann.call("tradeCards", {bob.id, Value::list({rat}), Value::list({before.cards[0].uid, before.cards[1].uid})});
    EXPECT_EQ(bob.call("acceptTrade", {ann.id}), false);
    EXPECT_EQ(server.account(bob).deck, before.deck);
    // The failed acceptance also ends the offer, which frees ann's card.
    EXPECT_EQ(ann.call("getCards").at(0)["trading"], false);
}

} // namespace
} // namespace server
