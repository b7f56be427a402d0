// The games of a household or a café reach a hosted server from one address. Whatever the server bounds by address,
// they are not taken for a crowd: each person makes an account, joins the social network, duels and trades, and
// games that start at the same moment are all let in.
#include "platform/data/Json.h"
#include "platform/net/Http.h"
#include "platform/net/RemoteConnection.h"
#include "platform/storage/SigningString.h"
#include "platform/time/Loop.h"
#include "platform/time/WallClock.h"
#include "server/store/Store.h"
#include "tests/support/server/DuelBot.h"
#include "tests/support/server/TestServer.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace server {
namespace {

using test::DuelBot;
using test::TestPlayer;

/// Where every game of the household comes from.
const std::string HOME = "127.0.0.9";
/// Long enough for one left alone to meet the computer, and for every duel to end.
constexpr double DUELS_SECONDS = 40;

class Household : public testing::Test {
protected:
    /// Asks the social network for an access token under a new name, without waiting; the token lands in `token`.
    void askSocialToken(const std::string& name, const std::shared_ptr<std::string>& token) {
        const std::string url = server->gatewayUrl().substr(0, server->gatewayUrl().find("/amf/")) + "/social/session";
        const std::string body = encodeJson(Value::record({{"name", name}, {"password", "our secret"}}));
        sendHttp({url, "POST", "application/json", {body.begin(), body.end()}, {}, HOME},
                 [token](const HttpResponse& response) {
                     if (response.ok())
                         *token = decodeJson(asText(response.body)).valueOr({})["token"].toText();
                 });
    }

    /// A game's first login with a new device, sent without waiting; the answer lands in `login`.
    void askLogin(const std::string& deviceId, const std::shared_ptr<Value>& login) {
        const std::string stamp = std::to_string(WallClock::nowMs());
        const RemoteConnection connection(
            fmt::format("{}162/?sid=0&t={}&h={}", server->gatewayUrl(), stamp, signStamp(stamp, test::SIGNING_STRING)),
            HOME);
        connection.call("MobileService.1.3.1.loginWithDid", {deviceId, "android"},
                        {[login](const Value& result) { *login = result; },
                         [login](const Value& fault) { *login = "fault " + fault["code"].toText(); }});
    }

    /// Joins the social network under `name` and links the member to the player's account.
    void joinSocialNetwork(const TestPlayer& player, const std::string& name) {
        const auto token = std::make_shared<std::string>();
        askSocialToken(name, token);
        ASSERT_TRUE(Loop::settle());
        ASSERT_FALSE(token->empty()) << name;
        EXPECT_EQ(player.call("mergeFB", {*token}), 1) << name;
    }

    test::TestServer server;
};

TEST_F(Household, FivePeopleBehindOneAddressEachMakeAnAccountJoinDuelAndTrade) {
    const std::vector<std::string> names{"Ada Pipe", "Ben Vial", "Cleo Brass", "Dan Sewer", "Eva Cheese"};
    std::vector<TestPlayer> people;
    for (const std::string& name : names) {
        people.push_back(server.logIn("device of " + name, {}, HOME));
        ASSERT_GT(people.back().id, 0) << name;
        joinSocialNetwork(people.back(), name);
    }

    // Two pairs meet, and the fifth, left alone, meets the computer.
    std::vector<Ref<DuelBot>> bots;
    for (const TestPlayer& person : people) {
        bots.push_back(DuelBot::logIn(server->duelPort(), person.token, "1.3.0", HOME));
        EXPECT_EQ(bots.back()->takeTranscript(), "2/101");
    }
    for (const Ref<DuelBot>& bot : bots)
        bot->say(GetCurrentRoomMessage{});
    Loop::runFor(DUELS_SECONDS);
    for (std::size_t index = 0; index < bots.size(); ++index)
        EXPECT_EQ(bots[index]->all<GameResultMessage>().size(), 1U) << names[index];

    // Each offers a rat to the next, who takes it.
    const auto next = [&](std::size_t index) -> const TestPlayer& { return people[(index + 1) % people.size()]; };
    for (std::size_t index = 0; index < people.size(); ++index) {
        const Value given = Value::list({server.account(people[index]).cards[1].uid});
        const Value taken = Value::list({server.account(next(index)).cards[2].uid});
        EXPECT_EQ(people[index].call("tradeCards", {next(index).id, given, taken}), true) << names[index];
    }
    for (std::size_t index = 0; index < people.size(); ++index)
        EXPECT_EQ(next(index).call("acceptTrade", {people[index].id}), true) << names[index];
}

// A café's games are switched on together: their logins, sign-ins and duel links all come at once.
TEST_F(Household, EightGamesStartingAtOnceFromOneAddressAreAllLetIn) {
    constexpr int GAMES = 8;
    std::vector<std::shared_ptr<Value>> logins;
    std::vector<std::shared_ptr<std::string>> tokens;
    for (int game = 0; game < GAMES; ++game) {
        askLogin(fmt::format("café device {}", game), logins.emplace_back(std::make_shared<Value>()));
        askSocialToken(fmt::format("Guest Number{}", game), tokens.emplace_back(std::make_shared<std::string>()));
    }
    ASSERT_TRUE(Loop::settle());

    std::vector<Ref<DuelBot>> bots;
    for (int game = 0; game < GAMES; ++game) {
        ASSERT_TRUE(logins[game]->isList()) << "game " << game << ": " << logins[game]->toText();
        EXPECT_FALSE(tokens[game]->empty()) << "game " << game;
        bots.push_back(DuelBot::connect(server->duelPort(), HOME));
    }
    for (int game = 0; game < GAMES; ++game)
        bots[game]->socket->write(encodeMessage(AuthTryMessage{logins[game]->at(0).toText(), "1.3.0"}));
    ASSERT_TRUE(Loop::settle());
    for (int game = 0; game < GAMES; ++game)
        EXPECT_EQ(bots[game]->takeTranscript(), "2/101") << "game " << game;
}

} // namespace
} // namespace server
