/*
 * Tests the limits on signing in to the social network, and how names are matched to members.
 * Requests go through post(), which sends JSON from a chosen local address, waits for the loop to
 * settle and returns the status and body. The address matters throughout, as failed tries are
 * counted both against an address and against a member, and new members against an address. Tries
 * come back as the loop runs, while the daily limit follows the wall clock, so the tests move time
 * in two ways.
 */
#include "platform/data/Json.h"
#include "platform/net/Http.h"
#include "platform/time/Loop.h"
#include "platform/time/WallClock.h"
#include "server/social/FailedSignIns.h"
#include "server/store/NewAccount.h"
#include "server/store/Store.h"
#include "tests/support/server/TestServer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace server {
namespace {

constexpr double ONE_DAY_SECONDS = 24.0 * 60 * 60;

struct Answer {
    // Stays 0 until an answer arrives, so a request that got none cannot pass for a refusal.
    int status = 0;
    Value body;

    /// Why a sign-in was refused with 429.
    std::string reason() const { return body["error"]["reason"].toText(); }
    std::string token() const { return body["token"].toText(); }
};

class SignInBounds : public testing::Test {
protected:
    Answer post(const std::string& path, const Value& body, const std::string& from) {
        const std::string url = server->gatewayUrl().substr(0, server->gatewayUrl().find("/amf/")) + "/social/" + path;
        const std::string json = encodeJson(body);
        const auto answer = std::make_shared<Answer>();
        sendHttp({url, "POST", "application/json", {json.begin(), json.end()}, {}, from},
                 [answer](const HttpResponse& response) {
                     *answer = {response.status, decodeJson(asText(response.body)).valueOr({})};
                 });
        EXPECT_TRUE(Loop::settle());
        return *answer;
    }

    Answer signIn(const std::string& name, const std::string& password, const std::string& from) {
        return post("session", Value::record({{"name", name}, {"password", password}}), from);
    }

    /// The social id of the member whose token this is.
    std::string nidOf(const Answer& signedIn, const std::string& from) {
        return post("me", Value::record({{"token", signedIn.token()}}), from).body["id"].toText();
    }

    test::TestServer server;
};

TEST_F(SignInBounds, ANameThatCannotSignInCountsAgainstItsAddressAsAWrongPasswordDoes) {
    // These five names use up the tries of one address: each is still answered 401, and the sixth
    // request gets 429. The length of the list therefore has to match that limit. Two entries look
    // like "Alice Smith" but hide a zero-width space or begin with a Cyrillic letter.
    const std::vector<std::string> refusedNames{"Mabel Sprocket", "Alice\u200b Smith", "\u0410lice Smith", "",
                                                "Otto Drainpipe"};
    for (const std::string& name : refusedNames)
        EXPECT_EQ(signIn(name, "anything", "127.0.0.5").status, 401) << name;
    const Answer refused = signIn("Mabel Sprocket", "anything", "127.0.0.5");
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.reason(), "tries");
    EXPECT_EQ(signIn("A Newcomer", "mine", "127.0.0.5").status, 429) << "whatever the name";
    EXPECT_EQ(signIn("A Newcomer", "mine", "127.0.0.6").status, 200);
}

TEST_F(SignInBounds, AMembersPasswordIsTriedFromElsewhereOnlySoOftenAndTheMemberStillSignsIn) {
    const std::string owner = "127.0.0.2";
    ASSERT_EQ(signIn("Ann Lee", "right", owner).status, 200);
    int stranger = 0;
    // Takes a fresh address each time, so that the limit reached is the member's and not an
    // address's. The traveller below draws on the same counter, to come from an address not used
    // before.
    const auto fromAStranger = [&](const std::string& password) {
        return signIn("Ann Lee", password, fmt::format("127.0.1.{}", ++stranger)).status;
    };
    for (int failure = 0; failure < FailedSignIns::TRIES_AT_ONCE; ++failure)
        EXPECT_EQ(fromAStranger("wrong"), 401);
    EXPECT_EQ(fromAStranger("wrong"), 429);
    EXPECT_EQ(fromAStranger("right"), 429) << "nothing tells a stranger that it guessed right";
    EXPECT_EQ(signIn("Ann Lee", "right", owner).status, 200);

    // Long enough for one try to come back, with a little to spare: the first wrong password is
    // judged and the second is turned away.
    Loop::runFor(FailedSignIns::SECONDS_PER_TRY + 0.1);
    EXPECT_EQ(fromAStranger("wrong"), 401);
    EXPECT_EQ(fromAStranger("wrong"), 429);
    Loop::runFor(FailedSignIns::SECONDS_PER_TRY + 0.1);
    // One try has come back by now. The traveller's right password takes it and returns it, so the
    // stranger at the end still has it to spend and gets 401, not 429.
    const std::string traveller = fmt::format("127.0.1.{}", ++stranger);
    EXPECT_EQ(signIn("Ann Lee", "right", traveller).status, 200);
    EXPECT_EQ(signIn("Ann Lee", "right", traveller).status, 200) << "it has signed in from there";
    EXPECT_EQ(fromAStranger("wrong"), 401) << "a right password gives its try back";
}

TEST_F(SignInBounds, AnAddressAddsAFewMembersADayAcrossRestartsAndItsOwnStillSignIn) {
    const std::string crowded = "127.0.0.7";
    for (int name = 0; name < NEW_MEMBERS_PER_ADDRESS_PER_DAY; ++name)
        EXPECT_EQ(signIn(fmt::format("Newcomer {}", name), "pass", crowded).status, 200) << name;
    const Answer refused = signIn("One More", "pass", crowded);
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.reason(), "newMembers");
    EXPECT_EQ(signIn("One More", "pass", "127.0.0.8").status, 200);

    server.restart();
    // The restart must not clear the address's count, yet an existing member is let in although
    // the address is full. "Newcomer 3" exists as long as the daily limit is at least 4.
    EXPECT_EQ(signIn("Yet Another", "pass", crowded).status, 429);
    EXPECT_EQ(signIn("Newcomer 3", "pass", crowded).status, 200) << "a member signs in as before";
    WallClock::advance(ONE_DAY_SECONDS);
    EXPECT_EQ(signIn("Yet Another", "pass", crowded).status, 200);
}

TEST_F(SignInBounds, NamesThatReadAlikeAreOneMember) {
    const Answer first = signIn("Jos\u00e9 \u00c9mile", "secret", "127.0.0.2");
    ASSERT_EQ(first.status, 200);
    const std::string nid = nidOf(first, "127.0.0.2");
    // The spellings differ in composed or separate accents, in case and in spacing.
    for (const std::string alike : {"Jose\u0301 E\u0301mile", "jos\u00e9 \u00e9mile", "  JOS\u00c9   \u00c9MILE "}) {
        const Answer again = signIn(alike, "secret", "127.0.0.2");
        ASSERT_EQ(again.status, 200) << alike;
        EXPECT_EQ(nidOf(again, "127.0.0.2"), nid) << alike;
    }
    EXPECT_EQ(signIn("Jose\u0301 E\u0301mile", "not the secret", "127.0.0.2").status, 401)
        << "the name is taken, not made anew";
}

TEST_F(SignInBounds, AStoreFromBeforeNamesWereFoldedFindsItsMembersByTheirNames) {
    const Answer first = signIn("\u00c9mile Zola", "secret", "127.0.0.2");
    ASSERT_EQ(first.status, 200);
    {
        Transaction transaction(server->store());
        // The index goes first, as a database such as SQLite refuses to drop a column that an
        // index still uses.
        transaction.execute("DROP INDEX members_by_name");
        transaction.execute("ALTER TABLE members DROP COLUMN folded");
        transaction.commit();
    }
    server.restart();
    const Answer again = signIn("\u00e9mile zola", "secret", "127.0.0.2");
    ASSERT_EQ(again.status, 200);
    // The first token was issued before the restart and has to work after it as well.
    EXPECT_EQ(nidOf(again, "127.0.0.2"), nidOf(first, "127.0.0.2"));
}

} // namespace
} // namespace server
