/*
 * Drives the boss calls of the gateway through logged-in test players and checks the stored
 * account after each call. Every test starts from an account at a chosen boss, calls by name as
 * the game would, then reads the account back, so that both the answer and its lasting effect are
 * tested. Repeated calls show that a reward is not paid twice.
 */
#include "tests/support/server/TestServer.h"

#include <gtest/gtest.h>

namespace server {
namespace {

using test::TestPlayer;

constexpr int BOSS2_REWARD = 43;

int copiesOf(const Account& account, int cid) {
    return static_cast<int>(std::ranges::count(account.cards, cid, &OwnedCard::cid));
}

class BossCalls : public testing::Test {
protected:
    test::TestServer server;
};

TEST_F(BossCalls, OnlyTheScriptedStepsMoveTheCampaignAndAskingAgainChangesNothing) {
    struct Case {
        int from;
        int to;
        bool accepted;
        int after;
    };
    // A step of one is not enough: 1 to 2 and 38 to 39 pass, while 3 to 4 is refused. Naming the
    // current boss again, 2 to 2, is accepted and moves nothing.
    const Case cases[] = {
        {1, 2, true, 2},  {38, 39, true, 39}, {2, 2, true, 2},     {3, 4, false, 3},
        {1, 3, false, 1}, {5, 39, false, 5},  {39, 38, false, 39},
    };
    for (const Case& c : cases) {
        const TestPlayer player =
            server.logIn("player" + std::to_string(c.from) + "to" + std::to_string(c.to), {.boss = c.from});
        EXPECT_EQ(player.call("setCurrentBoss", {c.to, 1}), c.accepted) << c.from << " to " << c.to;
        const Account after = server.account(player);
        EXPECT_EQ(after.currentBoss, c.after) << c.from << " to " << c.to;
        // The game counts every boss left behind among the victories.
        EXPECT_EQ(after.victories, c.after - 1) << c.from << " to " << c.to;
    }
}

TEST_F(BossCalls, TheStepPastBossTwoPaysItsCardOnce) {
    const TestPlayer ann = server.logIn("ann", {.boss = 2});
    const int before = copiesOf(server.account(ann), BOSS2_REWARD);
    // The first call moves from 2 to 3; the other two ask for 3 while already there, are still
    // answered with true, and must add no card.
    for (int time = 0; time < 3; ++time)
        EXPECT_EQ(ann.call("setCurrentBoss", {3, 1}), true);
    EXPECT_EQ(copiesOf(server.account(ann), BOSS2_REWARD), before + 1);
    EXPECT_EQ(server.account(ann).map, 1);
}

TEST_F(BossCalls, ARecordedWinPaysItsCardOnce) {
    const TestPlayer ann = server.logIn("ann", {.boss = 9});
    // Without a pending reward card there is nothing to give.
    EXPECT_EQ(ann.call("giveBossCard"), false);
    server.change(ann, [](Account& player) { player.pendingRewardCard = 70; });
    const int before = copiesOf(server.account(ann), 70);
    EXPECT_EQ(ann.call("giveBossCard"), true);
    EXPECT_EQ(ann.call("giveBossCard"), false);
    EXPECT_EQ(copiesOf(server.account(ann), 70), before + 1);
}

TEST_F(BossCalls, AMalformedStepIsAFault) {
    const TestPlayer ann = server.logIn("ann");
    EXPECT_EQ(ann.call("setCurrentBoss", {"two", 1}), "fault Client.BadArgument");
    EXPECT_EQ(ann.call("setCurrentBoss", {2}), "fault Client.BadArgument");
    EXPECT_EQ(server.account(ann).currentBoss, 1);
}

} // namespace
} // namespace server
