/*
 * Sends cheese gifts between two players who have joined the social network, and to fictional
 * friends, and checks what lands in the inboxes. The fixture logs both players in, seeds the
 * fictional friends and then links each player to a network identity, whose nid the gifts are
 * addressed by. Since an inbox may hold gifts already, the tests count letters before and after a
 * call and compare the two.
 */
#include "server/social/Directory.h"
#include "server/social/FictionalFriends.h"
#include "server/store/Mailbox.h"
#include "server/store/Store.h"
#include "tests/support/server/TestServer.h"

#include <gtest/gtest.h>

namespace server {
namespace {

using test::TestPlayer;

// Builds the one list argument that sendCheeseGift takes, so a call reads {nids({a, b})}: the
// outer braces are the argument list, the inner ones the friends.
Value nids(std::initializer_list<std::string> each) {
    Value list = Value::list();
    for (const std::string& nid : each)
        list.push(nid);
    return list;
}

/// Players who have joined the social network under their own names, among the fictional friends that it seeds.
class CheeseGifts : public testing::Test {
protected:
    // Runs after the member initialisers have logged both players in. The seeding is committed
    // before anyone joins, so that the fictional friends are there already when the players sign
    // in.
    void SetUp() override {
        Transaction store(server->store());
        seedFictionalFriends(store, server.catalogue());
        store.commit();
        join(ann, "Ann Gouda");
        join(bob, "Bob Fumes");
    }

    void join(const TestPlayer& player, std::string_view name) {
        std::optional<std::string> token;
        {
            // The inner block ends this transaction before mergeFB is called, so the token is
            // committed by the time the gateway has to look it up.
            Transaction store(server->store());
            token = Directory(store).signIn(name, "");
            store.commit();
        }
        ASSERT_TRUE(token);
        ASSERT_EQ(player.call("mergeFB", {*token}), 1);
    }

    std::string nidOf(const TestPlayer& player) { return server.account(player).nid; }

    /// The senders of the letters of that type in the player's inbox.
    std::vector<int> sendersIn(const TestPlayer& player, std::string_view type) {
        std::vector<int> senders;
        const Value inbox = player.call("getInbox");
        for (const Value& letter : inbox.items())
            if (letter["type"] == type)
                senders.push_back(letter["from"].toInt());
        return senders;
    }

    // Finds a friend by first name who also plays, or does not, as asked. The result is empty if
    // none matches, so callers assert on it before sending anything to it.
    std::string nidNamed(const TestPlayer& player, std::string_view firstname, bool playing) {
        const Value friends = player.call("getFriends");
        for (const Value& friendRecord : friends.items())
            if (friendRecord["firstname"] == firstname && friendRecord["gameFriend"].truthy() == playing)
                return friendRecord["nid"].toText();
        return {};
    }

    // Must stay declared before the players: members are initialised in this order, and both log
    // in through the server.
    test::TestServer server;
    TestPlayer ann = server.logIn("ann", {.boss = 8});
    TestPlayer bob = server.logIn("bob", {.boss = 3});
};

// A newcomer finds a fictional friend's gift in the inbox already; only what comes after it counts here.
TEST_F(CheeseGifts, ACheeseGiftReachesAPlayingFriendOnceAPause) {
    const int annId = server.account(ann).id;
    const std::size_t bobHad = sendersIn(bob, Letter::CHEESE_GIFT).size();
    const std::size_t annHad = sendersIn(ann, Letter::CHEESE_GIFT).size();
    ASSERT_EQ(ann.call("sendCheeseGift", {nids({nidOf(bob)})}), true);
    const std::vector<int> senders = sendersIn(bob, Letter::CHEESE_GIFT);
    // Asserted rather than expected, because back() on an empty vector is undefined. The new
    // letter is expected last.
    ASSERT_EQ(senders.size(), bobHad + 1);
    EXPECT_EQ(senders.back(), annId);
    const Value asked = ann.call("getCheeseGifts");
    ASSERT_EQ(asked.items().size(), 1u);
    EXPECT_EQ(asked.items()[0]["fbuid"], nidOf(bob));

    // The answer is true again although no second letter goes out, so only the inbox count tells a
    // delivered gift from one held back.
    ASSERT_EQ(ann.call("sendCheeseGift", {nids({nidOf(bob)})}), true);
    EXPECT_EQ(sendersIn(bob, Letter::CHEESE_GIFT).size(), bobHad + 1) << "the same friend, too soon";
    EXPECT_EQ(sendersIn(ann, Letter::CHEESE_GIFT).size(), annHad) << "a real friend does not answer by itself";
}

TEST_F(CheeseGifts, AFictionalFriendWhoPlaysSendsCheeseBackAndOneWhoDoesNotGetsNothing) {
    const std::string otto = nidNamed(ann, "Otto", true);
    const std::string dot = nidNamed(ann, "Dot", false);
    ASSERT_FALSE(otto.empty());
    ASSERT_FALSE(dot.empty());
    const std::size_t annHad = sendersIn(ann, Letter::CHEESE_GIFT).size();

    ASSERT_EQ(ann.call("sendCheeseGift", {nids({otto, dot})}), true);
    // Two friends were asked but one letter comes back, from the one who plays.
    EXPECT_EQ(sendersIn(ann, Letter::CHEESE_GIFT).size(), annHad + 1);
    EXPECT_EQ(ann.call("getCheeseGifts").items().size(), 2u) << "both are remembered as asked";
}

TEST_F(CheeseGifts, ADeviceAccountOrAnUnknownFriendSendsNoCheese) {
    const TestPlayer cid = server.logIn("cid", {.boss = 8});
    const std::size_t bobHad = sendersIn(bob, Letter::CHEESE_GIFT).size();
    const std::size_t annHad = sendersIn(ann, Letter::CHEESE_GIFT).size();
    // Three sends that are answered with true and deliver nothing: from a player who never joined,
    // to a nid that nobody has, and to the sender's own nid.
    ASSERT_EQ(cid.call("sendCheeseGift", {nids({nidOf(bob)})}), true);
    ASSERT_EQ(ann.call("sendCheeseGift", {nids({"999999"})}), true);
    ASSERT_EQ(ann.call("sendCheeseGift", {nids({nidOf(ann)})}), true);
    EXPECT_EQ(sendersIn(bob, Letter::CHEESE_GIFT).size(), bobHad);
    EXPECT_EQ(sendersIn(ann, Letter::CHEESE_GIFT).size(), annHad);
    EXPECT_TRUE(cid.call("getCheeseGifts").items().empty());
}

} // namespace
} // namespace server
