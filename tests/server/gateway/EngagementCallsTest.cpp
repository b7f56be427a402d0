/*
 * Checks the calls around notifications, language, the mobile crate and rewarded videos, each
 * against the stored account of one player. The fixture's starting credits matter, as the crate
 * test works out its price from them.
 */
#include "platform/time/WallClock.h"
#include "tests/support/server/TestServer.h"

#include <gtest/gtest.h>

namespace server {
namespace {

using test::TestPlayer;

const Value REFUSED = "fault Client.BadArgument";

class EngagementCalls : public testing::Test {
protected:
    Account account() { return server.account(ann); }

    test::TestServer server;
    TestPlayer ann = server.logIn("ann", {.boss = 7, .credit1 = 500, .credit2 = 20, .cards = 9});
};

TEST_F(EngagementCalls, ThePhoneTellsWherePushesGoAndWhichLanguage) {
    EXPECT_EQ(ann.call("setNotificationToken", {"abc123"}), true);
    EXPECT_EQ(ann.call("setLocale", {"fr_FR"}), true);
    // An overlong token is refused, and the one stored before it stays.
    EXPECT_EQ(ann.call("setNotificationToken", {std::string(600, 'a')}), REFUSED);
    EXPECT_EQ(account().notificationToken, "abc123");
    EXPECT_EQ(account().locale, "fr_FR");
}

TEST_F(EngagementCalls, TheCrateIsPaidOnceInCheeseAndGivesItsCards) {
    const std::size_t before = account().cards.size();
    const Value cards = ann.call("buyMobileCrate", {1});
    ASSERT_TRUE(cards.isList());
    EXPECT_GE(cards.size(), 3u);
    EXPECT_EQ(account().cards.size(), before + cards.size());
    // The account starts with 20, so the crate costs 14; the 6 left would not cover another.
    EXPECT_EQ(account().credit2, 6);
    EXPECT_EQ(ann.call("buyMobileCrate", {1}), false);
    EXPECT_EQ(ann.call("buyMobileCrate", {2}), REFUSED);
}

TEST_F(EngagementCalls, WatchedVideosCreditOnlyTheAccountThatWatchedThemAndOnlyAFewADay) {
    const int tokens = account().lotteryTokens;
    // Naming any account but the caller's own earns nothing.
    EXPECT_EQ(ann.call("creditVideoReward", {std::to_string(account().id + 1)}), false);
    int credited = 0;
    // Far more tries than the limit: 5 of the 50 are credited, the rest refused.
    for (int video = 0; video < 50; ++video)
        credited += ann.call("creditVideoReward", {std::to_string(account().id)}) == true ? 1 : 0;
    EXPECT_EQ(credited, 5);
    EXPECT_EQ(account().lotteryTokens, tokens + 5);

    // A full day later the allowance is open again, which makes six tokens in all.
    WallClock::advance(24 * 3600);
    EXPECT_EQ(ann.call("creditVideoReward", {std::to_string(account().id)}), true);
    EXPECT_EQ(account().lotteryTokens, tokens + 6);
}

} // namespace
} // namespace server
