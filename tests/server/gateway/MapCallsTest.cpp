/*
 * Checks when a player may open the next zone of the map and what that costs, each time by the
 * answer of unlockNextMap and by the account afterwards. The answer is the number of the zone, or
 * 0 when it stays shut.
 */
#include "tests/support/server/TestServer.h"

#include <gtest/gtest.h>

namespace server {
namespace {

using test::TestPlayer;

class MapCalls : public testing::Test {
protected:
    Account account(const TestPlayer& player) { return server.account(player); }

    test::TestServer server;
};

TEST_F(MapCalls, AFreeZoneOpensOnceItsFirstBossIsReachedAndOnlyThen) {
    const TestPlayer ann = server.logIn("ann", {.boss = 4});
    EXPECT_EQ(ann.call("unlockNextMap", {2, false}), 0);
    server.change(ann, [](Account& player) { player.currentBoss = 5; });
    // Boss 5 is enough for zone 2, but zone 3 stays shut both before and after zone 2 is open.
    EXPECT_EQ(ann.call("unlockNextMap", {3, false}), 0);
    EXPECT_EQ(ann.call("unlockNextMap", {2, false}), 2);
    // A repeated request, as after an answer that was lost, changes nothing more.
    EXPECT_EQ(ann.call("unlockNextMap", {2, false}), 2);
    EXPECT_EQ(ann.call("unlockNextMap", {3, false}), 0);
    EXPECT_EQ(account(ann).map, 2);
}

TEST_F(MapCalls, TheLastZoneCostsSixtyLessTwentyPerSponsorWhateverTheFlagSays) {
    struct Case {
        int sponsors;
        int credit2;
        int answer;
        int creditAfter;
    };
    // The price is 60 - 20 * sponsors and stops at zero. Two sponsors make it 20, so 25 leaves 5;
    // four would make it -20, yet the 10 stays 10 instead of growing.
    for (const Case& c : {Case{0, 59, 0, 59}, Case{0, 60, 4, 0}, Case{1, 40, 4, 0}, Case{2, 25, 4, 5}, Case{3, 0, 4, 0},
                          Case{4, 10, 4, 10}}) {
        const TestPlayer bob = server.logIn("bob" + std::to_string(c.sponsors) + "_" + std::to_string(c.credit2),
                                            {.boss = 28, .credit2 = c.credit2, .map = 3});
        server.change(bob, [&](Account& player) {
            // The ids differ, so each counts as one sponsor; they need not belong to accounts.
            for (int sponsor = 0; sponsor < c.sponsors; ++sponsor)
                player.mapSponsors.insert(1000 + sponsor);
        });
        EXPECT_EQ(bob.call("unlockNextMap", {4, false}), c.answer) << c.sponsors << " sponsors";
        EXPECT_EQ(account(bob).credit2, c.creditAfter) << c.sponsors << " sponsors";
        EXPECT_EQ(account(bob).map, c.answer == 0 ? 3 : 4);
    }
}

TEST_F(MapCalls, NoZoneOpensPastTheLast) {
    // Rich enough for any price above, so money is not the reason for the refusal.
    const TestPlayer eve = server.logIn("eve", {.boss = 39, .credit2 = 500, .map = 4});
    EXPECT_EQ(eve.call("unlockNextMap", {5, true}), 0);
    EXPECT_EQ(account(eve).credit2, 500);
}

} // namespace
} // namespace server
