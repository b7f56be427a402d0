/*
 * Tests card trades between Bob and the players who propose to him, both through the gateway calls
 * and against the stored record. propose() offers first card for first card, and the trade is then
 * declined, cancelled, viewed or accepted. storedRecord() reads the database row itself, which
 * lets the tests tell that a waiting trade is not kept in the receiver's record.
 */
#include "platform/data/Amf3.h"
#include "server/store/Fields.h"
#include "server/store/Store.h"
#include "tests/support/server/TestServer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace server {
namespace {

using test::TestPlayer;

constexpr int WAITING_AT_MOST = 20;

/// Bob, and proposers who each offer their first card for his first.
class TradeCalls : public testing::Test {
protected:
    TestPlayer proposer(int index) {
        // Not from one address, which makes only a few accounts a day.
        return server.logIn(fmt::format("proposer-{}", index), {}, fmt::format("127.0.1.{}", index + 1));
    }
    Value propose(const TestPlayer& from) {
        return from.call("tradeCards", {bob.id, Value::list({server.account(from).cards[0].uid}),
                                        Value::list({server.account(bob).cards[0].uid})});
    }
    /// As the store holds it, without the reading that moves older records' trades out.
    Value storedRecord(const TestPlayer& player) {
        Transaction transaction(server->store());
        const auto rows = transaction.execute("SELECT record FROM accounts WHERE id = ?", {player.id});
        return *decodeAmf3(rows.at(0)["record"].toBytes());
    }

    test::TestServer server;
    // Declared after server, because members are built in that order and signing in needs the
    // running server.
    TestPlayer bob = server.logIn("bob");
};

TEST_F(TradeCalls, AReceiverHoldsAFewWaitingAndNoneInTheirRecord) {
    std::vector<TestPlayer> proposers;
    // Indexes 0 to 20 make 21 proposers, one more than may wait, so that the last is left to be
    // refused.
    for (int index = 0; index <= WAITING_AT_MOST; ++index)
        proposers.push_back(proposer(index));
    // Measured after the proposers have joined and before the first proposal, so that waiting
    // trades are all that could change the size.
    const std::size_t quietSize = encodeAmf3(storedRecord(bob)).size();
    for (int index = 0; index < WAITING_AT_MOST; ++index)
        EXPECT_EQ(propose(proposers[index]), true) << index;
    EXPECT_EQ(propose(proposers.back()), false) << "one too many";
    EXPECT_EQ(encodeAmf3(storedRecord(bob)).size(), quietSize);
    EXPECT_EQ(bob.call("getTrades").size(), static_cast<std::size_t>(WAITING_AT_MOST));
    EXPECT_EQ(bob.call("getCards").at(0)["requests"], WAITING_AT_MOST);

    EXPECT_EQ(bob.call("declineTrade", {proposers[0].id}), true);
    EXPECT_EQ(propose(proposers.back()), true) << "an answered one makes room";
    EXPECT_EQ(proposers[0].call("getTrades").at(0)["state"], static_cast<int>(Trade::State::Declined));
}

TEST_F(TradeCalls, EachSideKeepsItsCopyUntilItHasSeenTheOutcome) {
    const TestPlayer ann = proposer(0);
    EXPECT_EQ(propose(ann), true);
    EXPECT_EQ(propose(ann), false) << "one trade between two players";
    // The same pair in the other direction and with other cards is refused too: the limit is on
    // the two players, not on the sender or the cards.
    EXPECT_EQ(bob.call("tradeCards", {ann.id, Value::list({server.account(bob).cards[1].uid}),
                                      Value::list({server.account(ann).cards[1].uid})}),
              false);
    EXPECT_EQ(ann.call("deleteTrade", {bob.id}), true);
    const Value seen = bob.call("getTrades").at(0);
    // Cancelling counts as seen by the sender alone. Bob's copy stays, can no longer be accepted,
    // and goes once viewTrade marks it seen, which frees the pair for a new proposal.
    EXPECT_EQ(Value::list({seen["state"], seen["senderView"], seen["receiverView"]}),
              Value::list({static_cast<int>(Trade::State::Canceled), true, false}));
    EXPECT_EQ(bob.call("acceptTrade", {ann.id}), false);
    EXPECT_EQ(bob.call("viewTrade", {ann.id}), true);
    EXPECT_EQ(bob.call("getTrades").size(), 0U);
    EXPECT_EQ(propose(ann), true) << "a new one after the outcome";
}

TEST_F(TradeCalls, AnOlderRecordsReceivedTradeMovesOutAndCanBeAccepted) {
    const TestPlayer ann = proposer(0);
    const Account before = server.account(ann);
    const Trade trade{ann.id, {before.cards[0]}, {server.account(bob).cards[0]}};
    server.change(ann, [&](Account& account) { account.trades[bob.id] = trade; });
    {
        // Written as an older server wrote it: the receiver's copy inside the receiver's record.
        Value record = storedRecord(bob);
        // A stored entry pairs the other player's id with the written trade, so Bob's copy goes
        // under Ann's id, just as hers above goes under his.
        record.set("trades", Value::list({Value::list({ann.id, Fields::write(trade)})}));
        Transaction transaction(server->store());
        transaction.execute("UPDATE accounts SET record = ? WHERE id = ?", {Value::bytes(encodeAmf3(record)), bob.id});
        transaction.commit();
    }
    // Reading the trades is what moves the old entry out, so this call has to come before the
    // record is checked.
    EXPECT_EQ(bob.call("getTrades").size(), 1U);
    EXPECT_EQ(storedRecord(bob)["trades"].size(), 0U);
    EXPECT_EQ(bob.call("acceptTrade", {ann.id}), true);
    EXPECT_EQ(server.account(bob).cards.back().uid, before.cards[0].uid);
}

} // namespace
} // namespace server
