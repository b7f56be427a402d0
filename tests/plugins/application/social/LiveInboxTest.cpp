/*
 * Plays a running game against a real test server to see a letter from one player show up in
 * another's inbox. Ann signs in through the game's own button, with a social client that answers
 * at once; Bob has no screen and calls the gateway directly. Both need a token issued by the
 * server's social endpoint. The loop must be run between the steps, since replies and pushed
 * letters arrive through it.
 */
#include "platform/data/Json.h"
#include "platform/device/SocialClient.h"
#include "platform/net/Http.h"
#include "platform/time/Loop.h"
#include "plugins/application/model/ModelInBox.h"
#include "plugins/application/model/MyUserModel.h"
#include "tests/plugins/application/RunningGameTest.h"
#include "tests/support/server/TestServer.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// Signs in at once with a token that the network has really issued.
class SignedInClient : public SocialClient {
public:
    explicit SignedInClient(std::string token) : _token(std::move(token)) {}

    void initialize(const std::string&, bool) override {}
    void publishInstall(const std::string&) override {}
    // Success is reported inside the call itself, so the sign-in never waits for a dialog or a
    // second callback.
    void openSession(const Permissions&, Callback<SessionAnswer> done, bool) override { done({.success = true}); }
    void reauthorize(const Permissions&, Callback<SessionAnswer> done) override { done({.success = true}); }
    void closeSession() override {}
    bool isSessionOpen() const override { return true; }
    std::string accessToken() const override { return _token; }
    void requestGraph(const std::string&, const Value&, const std::string&, Callback<Value> done) override {
        done(Value::record({}));
    }
    void dialog(const std::string&, const Value&, Callback<Value> done) override { done(Value::record({})); }

private:
    std::string _token;
};

struct LiveInbox : RunningGameTest {
    // The installed client is shared by the whole process and must be taken out again, or it would
    // remain for the next test.
    ~LiveInbox() override { SocialClient::install(nullptr); }

    std::string socialToken(const std::string& name) {
        const std::string url = server->gatewayUrl().substr(0, server->gatewayUrl().find("/amf/")) + "/social/session";
        const std::string body = encodeJson(Value::record({{"name", name}}));
        // The callback shares ownership of the string, which stays valid whenever the response
        // comes.
        const auto token = std::make_shared<std::string>();
        sendHttp({url, "POST", "application/json", {body.begin(), body.end()}, {}},
                 [token](const HttpResponse& response) {
                     *token = decodeJson(asText(response.body)).valueOr({})["token"].toText();
                 });
        // The response is delivered by the loop, so waiting means running it in short steps until
        // the token is filled.
        while (token->empty())
            Loop::runFor(0.1);
        return *token;
    }

    // An inbox that has not been loaded counts as zero letters.
    std::size_t lettersHeld() {
        const std::optional<InBoxRequests>& requests = model<ModelInBox>().requests;
        return requests ? requests->size() : 0;
    }
};

TEST_F(LiveInbox, ALetterFromAnotherPlayerReachesTheInboxAtOnce) {
    // The client must be in place before the button is tapped, because the sign-in takes its token
    // from it.
    SocialClient::install(make<SignedInClient>(socialToken("Ann Cogwheel")));
    tap(*find("btnSocial"));
    Loop::runFor(20);
    const std::string annNid = model<MyUserModel>().myUser->fbuid;
    ASSERT_FALSE(annNid.empty());
    // Ann may already have letters, so the check compares with this count and not with a fixed
    // number.
    const std::size_t before = lettersHeld();

    test::TestPlayer bob{server->gatewayUrl(), "test"};
    // Bob takes over the session from the authUser reply before he sends anything.
    bob.adopt(bob.call("authUser", {socialToken("Bob Brass")}));
    EXPECT_EQ(bob.call("sendCheeseGift", {Value::list({annNid})}), true);
    // Nothing is tapped or refreshed here: the letter must arrive by itself within a second.
    Loop::runFor(1);
    EXPECT_EQ(lettersHeld(), before + 1);
}

} // namespace
} // namespace game
