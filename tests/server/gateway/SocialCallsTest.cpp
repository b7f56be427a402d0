/*
 * Plays the gateway's social calls through a real test server: signing in, merging accounts,
 * listing friends, and asking, giving and answering by letter. member() gets a network token by
 * HTTP and hands it to authUser; the player then calls the gateway, and the tests check both the
 * answers and the stored accounts. Letters join two players: one's call puts a letter in the
 * other's inbox, letters() finds its id by type, and accept() answers it. Restarts and an advanced
 * wall clock show what lasts and what runs out.
 */
#include "platform/data/Json.h"
#include "platform/net/Http.h"
#include "platform/time/Loop.h"
#include "platform/time/WallClock.h"
#include "server/Catalogue.h"
#include "server/store/Mailbox.h"
#include "server/store/Store.h"
#include "tests/support/server/DuelBot.h"
#include "tests/support/server/TestServer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

namespace server {
namespace {

using test::TestPlayer;
using testing::Contains;

constexpr double ONE_DAY_SECONDS = 24.0 * 60 * 60;

class SocialCalls : public testing::Test {
protected:
    /// A new access token from the social network, for a name that joins it on first sight.
    std::string socialToken(const std::string& name, const std::string& from = {}) {
        // The session address shares the gateway's host and port, so what stands before "/amf/" is
        // kept: host:80/amf/x becomes host:80/social/session.
        const std::string url = server->gatewayUrl().substr(0, server->gatewayUrl().find("/amf/")) + "/social/session";
        const std::string body = encodeJson(Value::record({{"name", name}, {"password", "secret"}}));
        // Shared with the callback, so an answer that comes after this method has returned still
        // writes to living memory. It stays empty when the sign-in is refused.
        const auto token = std::make_shared<std::string>();
        sendHttp({url, "POST", "application/json", {body.begin(), body.end()}, {}, from},
                 [token](const HttpResponse& response) {
                     if (response.ok())
                         *token = decodeJson(asText(response.body)).valueOr({})["token"].toText();
                 });
        EXPECT_TRUE(Loop::settle());
        return *token;
    }

    /// Signed in through the social network, with a game account of its own.
    TestPlayer member(const std::string& name, const AccountPreset& preset = {}) {
        // The preset has to be in place before authUser, the call that gives the member a game
        // account.
        server->prepareAccount(preset);
        TestPlayer player{server->gatewayUrl()};
        player.adopt(player.call("authUser", {socialToken(name)}));
        return player;
    }

    std::string nidOf(const TestPlayer& player) { return server.account(player).nid; }

    static std::set<std::string> friendsOf(const TestPlayer& player) {
        std::set<std::string> nids;
        // Held in a local so that it outlives the loop: a temporary inside the range expression
        // could be gone before the first entry is read.
        const Value friends = player.call("getFriends");
        for (const Value& entry : friends.items())
            nids.insert(entry["nid"].toText());
        return nids;
    }

    /// The ids of the letters of this type in the player's inbox.
    std::vector<std::string> letters(const TestPlayer& player, std::string_view type) {
        std::vector<std::string> ids;
        const Value inbox = player.call("getInbox");
        for (const Value& entry : inbox.items())
            if (entry["type"] == type)
                ids.push_back(entry["id"].toText());
        return ids;
    }

    // Answers the whole list in one call. A result of true does not mean that a letter paid:
    // someone else's letter or a used one gives true as well.
    Value accept(const TestPlayer& player, const std::vector<std::string>& ids) {
        return player.call("validateInboxBatch", {Value::listOf(ids)});
    }

    test::TestServer server;
};

TEST_F(SocialCalls, OnlyAKnownTokenLogsInOrMerges) {
    TestPlayer stranger{server->gatewayUrl()};
    EXPECT_EQ(stranger.call("authUser", {"madeUpToken"}), "fault Client.BadSession");

    const TestPlayer ann = server.logIn("ann's phone");
    const TestPlayer bob = member("Bob Brass");
    const std::string annToken = socialToken("Ann Cogwheel");
    struct Case {
        const TestPlayer* player;
        std::string token;
        int result;
    };
    // The order matters, since the cases share Ann's account. An empty token gives -4, an unknown
    // one -1, and one whose member already has a game account -2. Her own token then gives 1, and
    // 1 again when repeated, but Cid's gives -3 because she is by then tied to another member.
    const Case cases[] = {
        {&ann, "", -4},      {&ann, "madeUpToken", -1}, {&ann, socialToken("Bob Brass"), -2},
        {&ann, annToken, 1}, {&ann, annToken, 1},       {&ann, socialToken("Cid Cog"), -3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.player->call("mergeFB", {c.token}), c.result) << c.token;

    // A new client with the same network token must land on the account that began on the phone,
    // which has taken its first name from "Ann Cogwheel".
    TestPlayer again{server->gatewayUrl()};
    EXPECT_EQ(again.adopt(again.call("authUser", {annToken}))["auid"], ann.id);
    EXPECT_EQ(server.account(ann).firstname, "Ann");
    EXPECT_NE(server.account(bob).nid, server.account(ann).nid);
}

TEST_F(SocialCalls, FriendsSeeEachOthersProgressAndADeviceAccountHasNone) {
    const TestPlayer ann = member("Ann Cogwheel", {.boss = 9, .cards = 30});
    const TestPlayer bob = member("Bob Brass");
    EXPECT_EQ(server.logIn("dan's phone").call("getFriends"), Value::list());

    Value annSeen;
    const Value friends = bob.call("getFriends");
    for (const Value& entry : friends.items()) {
        EXPECT_NE(entry["auid"], bob.id);
        EXPECT_EQ(entry["nid"], entry["fbuid"]);
        if (entry["auid"] == ann.id)
            annSeen = entry;
        // Entries that are not game friends must leave the date out altogether. The others need a
        // victory for each boss already passed: Ann, at boss 9, has 8.
        if (entry["gameFriend"].truthy()) {
            EXPECT_THAT(entry["dateRegister"].toText(), testing::MatchesRegex("....-..-.. ..:..:.."));
            EXPECT_GE(entry["victories"].toInt(), entry["currentBoss"].toInt() - 1) << entry["firstname"].toText();
        } else {
            EXPECT_TRUE(entry["dateRegister"].isUndefined());
        }
    }
    EXPECT_EQ(Value::list({annSeen["cards"], annSeen["currentBoss"], annSeen["map"], annSeen["victories"]}),
              Value::list({30, 9, server.account(ann).map, 8}));
}

// The order of the member() calls is part of the test: Ann and Bob join before the flood and stay
// friends, while Cid joins after it and is not made a friend of Ann's.
TEST_F(SocialCalls, AFloodOfNewNamesGivesNobodyMoreThanAFewFriends) {
    const TestPlayer ann = member("Ann Cogwheel");
    const TestPlayer bob = member("Bob Brass");
    // From several addresses, since one adds only a few members a day.
    for (int name = 0; name < 60; ++name)
        EXPECT_FALSE(socialToken(fmt::format("Newcomer {}", name), fmt::format("127.0.3.{}", name / 10 + 1)).empty());
    const TestPlayer cid = member("Cid Cog");
    const std::set<std::string> annFriends = friendsOf(ann);
    EXPECT_TRUE(annFriends.contains(nidOf(bob)));
    EXPECT_LE(annFriends.size(), 60U) << "ten fictional members and fifty others";
    EXPECT_TRUE(friendsOf(bob).contains(nidOf(ann)));
    EXPECT_FALSE(friendsOf(cid).contains(nidOf(ann)));

    const std::size_t annLetters = ann.call("getInbox").size();
    cid.call("setTokenRequest", {Value::list({nidOf(ann)})});
    EXPECT_EQ(ann.call("getInbox").size(), annLetters) << "a stranger asks nothing";
}

TEST_F(SocialCalls, MembersOfANetworkSavedBeforeFriendsWereKeptStayFriends) {
    const TestPlayer ann = member("Ann Cogwheel");
    const TestPlayer bob = member("Bob Brass");
    {
        // The block ends the transaction before the restart. With no friendships left in the
        // table, starting up has to restore them in both directions.
        Transaction transaction(server->store());
        transaction.execute("DELETE FROM member_friends");
        transaction.commit();
    }
    server.restart();
    EXPECT_TRUE(friendsOf(ann).contains(nidOf(bob)));
    EXPECT_TRUE(friendsOf(bob).contains(nidOf(ann)));
}

TEST_F(SocialCalls, ATokenAskedForComesBackWhenTheFriendGivesIt) {
    const TestPlayer ann = member("Ann Cogwheel");
    const TestPlayer bob = member("Bob Brass");
    const int annTokens = server.account(ann).lotteryTokens;
    EXPECT_EQ(ann.call("setTokenRequest", {Value::list({nidOf(bob)})}), true);

    const std::vector<std::string> asked = letters(bob, Letter::ASK_TOKEN);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(accept(bob, {asked.back()}), true);
    // Ann's greeting letters can include tokens besides Bob's, so the whole list is accepted and
    // the expected gain is its size: three letters would mean annTokens + 3.
    const std::vector<std::string> given = letters(ann, Letter::GIVE_TOKEN);
    ASSERT_FALSE(given.empty());
    EXPECT_EQ(accept(ann, given), true);
    EXPECT_EQ(server.account(ann).lotteryTokens, annTokens + static_cast<int>(given.size()));
    EXPECT_TRUE(letters(ann, Letter::GIVE_TOKEN).empty());
}

TEST_F(SocialCalls, ALetterPaysOnceAndOnlyItsAddressee) {
    const TestPlayer ann = member("Ann Cogwheel");
    const TestPlayer bob = member("Bob Brass");
    EXPECT_EQ(ann.call("sendCheeseGift", {Value::list({nidOf(bob)})}), true);
    const std::string gift = letters(bob, Letter::CHEESE_GIFT).back();
    const int stock = server.account(bob).bonusStock[INJECTION.id];
    const Account annBefore = server.account(ann);

    // Ann's attempt at Bob's letter pays her nothing and must not use the letter up. Bob then
    // names it twice in one batch and once more in a second, and his stock still rises by exactly
    // one.
    EXPECT_EQ(accept(ann, {gift}), true);
    EXPECT_EQ(server.account(ann).bonusStock, annBefore.bonusStock);
    EXPECT_EQ(accept(bob, {gift, gift}), true);
    EXPECT_EQ(accept(bob, {gift}), true);
    EXPECT_EQ(server.account(bob).bonusStock[INJECTION.id], stock + 1);
    EXPECT_EQ(bob.call("getBonuses").at(0)["currentValue"], stock + 1);
}

TEST_F(SocialCalls, ASponsorIsRecordedOnceAndThanked) {
    const TestPlayer ann = member("Ann Cogwheel", {.boss = 12});
    const TestPlayer bob = member("Bob Brass");
    EXPECT_EQ(ann.call("setMapSponsorRequest", {Value::list({nidOf(bob)})}), true);
    accept(bob, letters(bob, Letter::ASK_MAP_SPONSOR));

    EXPECT_EQ(server.account(ann).mapSponsors, std::set<int>{bob.id});
    EXPECT_EQ(ann.call("getUser")["mapSponsor"], Value::list({bob.id}));
    EXPECT_EQ(letters(ann, Letter::SPONSOR).size(), 1u);
}

TEST_F(SocialCalls, AFriendAskedStaysAskedForADayAcrossRestarts) {
    const TestPlayer ann = member("Ann Cogwheel");
    const TestPlayer bob = member("Bob Brass");
    const Value bobAsked = Value::list({Value::record({{"fbuid", nidOf(bob)}})});
    for (const auto& [set, get] :
         {std::pair{"setTokenRequest", "getTokenRequests"}, std::pair{"sendCheeseGift", "getCheeseGifts"},
          std::pair{"setMapSponsorRequest", "getMapSponsorRequests"}}) {
        // Ann's own id and "999999", which belongs to no friend of hers, are sent along with
        // Bob's; both must be dropped, leaving Bob alone in the list.
        ann.call(set, {Value::list({nidOf(bob), nidOf(ann), "999999"})});
        EXPECT_EQ(ann.call(get), bobAsked) << get;
    }
    const std::size_t bobLetters = bob.call("getInbox").size();
    ann.call("setTokenRequest", {Value::list({nidOf(bob)})});
    EXPECT_EQ(bob.call("getInbox").size(), bobLetters);

    server.restart();
    // A day is 86400 seconds: at 86399 the request is still listed, and one second later it is
    // gone and asking again sends a new letter.
    WallClock::advance(ONE_DAY_SECONDS - 1);
    EXPECT_EQ(ann.call("getTokenRequests"), bobAsked);
    WallClock::advance(1);
    EXPECT_EQ(ann.call("getTokenRequests"), Value::list());
    ann.call("setTokenRequest", {Value::list({nidOf(bob)})});
    EXPECT_EQ(bob.call("getInbox").size(), bobLetters + 1);
}

TEST_F(SocialCalls, ANewLetterReachesAnAddresseeWhoIsOnlineAtOnce) {
    const TestPlayer ann = member("Ann Cogwheel");
    const TestPlayer bob = member("Bob Brass");
    const Ref<test::DuelBot> bobOnline = test::DuelBot::logIn(server->duelPort(), bob.token);
    // Empties the transcript of what signing in produced, so the next take shows what the gift
    // caused.
    bobOnline->takeTranscript();

    ann.call("sendCheeseGift", {Value::list({nidOf(bob)})});
    EXPECT_THAT(bobOnline->takeTranscript(), testing::HasSubstr("6/201"));
    bob.call("validateInboxBatch", {Value::list()});
    EXPECT_EQ(bobOnline->takeTranscript(), "");
    bobOnline->destroy();
}

TEST_F(SocialCalls, ANewMemberFindsGreetingsAndFictionalFriendsAnswerAtOnce) {
    const TestPlayer ann = member("Ann Cogwheel");
    Value types = Value::list();
    const Value inbox = ann.call("getInbox");
    for (const Value& entry : inbox.items())
        types.push(entry["type"]);
    EXPECT_THAT(types.items(), Contains(Value(Letter::GIVE_TOKEN)));

    std::string fictional;
    const Value friends = ann.call("getFriends");
    // Ann is the one member signed in here, so an entry marked as a game friend is a fictional
    // one; the loop keeps the last it meets.
    for (const Value& entry : friends.items())
        if (entry["gameFriend"].truthy())
            fictional = entry["nid"].toText();
    ASSERT_FALSE(fictional.empty());
    // Counted before the gift, since the greetings may already include letters of this type.
    const std::size_t before = letters(ann, Letter::CHEESE_GIFT).size();
    ann.call("sendCheeseGift", {Value::list({fictional})});
    EXPECT_EQ(letters(ann, Letter::CHEESE_GIFT).size(), before + 1);
}

} // namespace
} // namespace server
