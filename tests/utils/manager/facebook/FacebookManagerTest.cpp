#include "utils/manager/facebook/FacebookManager.h"
#include "platform/device/SocialClient.h"

#include <gmock/gmock.h>

namespace utils {
namespace {

using testing::ElementsAre;

/// Holds every request until the test answers it.
class HeldSocialClient : public SocialClient {
public:
    void initialize(const std::string&, bool) override {}
    void publishInstall(const std::string&) override {}
    // Keeps the login flag beside the callback, so a test can see which attempts were allowed to
    // show a login window.
    void openSession(const Permissions&, Callback<SessionAnswer> done, bool allowLoginUI) override {
        loginInterfaces.push_back(allowLoginUI);
        sessions.push_back(std::move(done));
    }
    void reauthorize(const Permissions& permissions, Callback<SessionAnswer> done) override {
        EXPECT_THAT(permissions, ElementsAre("publish_actions"));
        publishAsks.push_back(std::move(done));
    }
    void closeSession() override {}
    bool isSessionOpen() const override { return false; }
    std::string accessToken() const override { return {}; }
    // Records path and method as one string, such as "me/feed POST", and calls back at once,
    // before the manager's own call returns.
    void requestGraph(const std::string& path, const Value& params, const std::string& method,
                      Callback<Value> done) override {
        requests.push_back({path + " " + method, params});
        done(Value::record({{"cancel", true}}));
    }
    void dialog(const std::string& name, const Value& params, Callback<Value> done) override {
        requests.push_back({name, params});
        done(Value::record({}));
    }

    /// Answers the oldest session request not yet answered.
    void answerSession(const SessionAnswer& answer) {
        // The callback is copied out and the counter moved on before the call, because the manager
        // may open another session from inside it. That would grow the vector and could move its
        // elements. With no request waiting, at() throws.
        Callback<SessionAnswer> done = sessions.at(answered++);
        done(answer);
    }

    std::vector<bool> loginInterfaces;
    std::vector<Callback<SessionAnswer>> sessions;
    // Index of the next session to answer; when it equals the size of sessions, none is waiting.
    std::size_t answered = 0;
    std::vector<Callback<SessionAnswer>> publishAsks;
    std::vector<std::pair<std::string, Value>> requests;
};

class SocialNetwork : public testing::Test {
protected:
    // The client member is built before this body runs. The destructor uninstalls it, so that the
    // next test starts with its own.
    SocialNetwork() { SocialClient::install(client); }
    ~SocialNetwork() override { SocialClient::install(nullptr); }

    void signIn() {
        network.login(
            {"email"}, [this] { outcomes.emplace_back("success"); }, [this] { outcomes.emplace_back("cancel"); },
            [this](const std::string& error) { outcomes.push_back("error " + error); });
    }

    Ref<HeldSocialClient> client = make<HeldSocialClient>();
    FacebookManager& network = FacebookManager::getInstance();
    std::vector<std::string> outcomes;
};

TEST_F(SocialNetwork, AFailedSignInRetriesTwiceBeforeItReportsAndNeverForgetsItsFailures) {
    signIn();
    // A single sign-in leads to four session requests, two with the login window and two without,
    // and leaves one error after all have failed.
    for (int failure = 0; failure < 4; ++failure)
        client->answerSession({.error = "down"});
    EXPECT_THAT(client->loginInterfaces, ElementsAre(true, true, false, false));
    EXPECT_THAT(outcomes, ElementsAre("error down"));

    outcomes.clear();
    signIn();
    client->answerSession({.userCancelled = true});
    EXPECT_THAT(outcomes, ElementsAre("cancel"));
    // A cancel is final: it is reported at once and no further session is opened.
    EXPECT_EQ(client->sessions.size(), client->answered);

    outcomes.clear();
    signIn();
    // With the earlier failures still counted, the first new one is reported straight away.
    // Another session is nevertheless waiting, and its success is reported too.
    client->answerSession({.error = "still down"});
    EXPECT_THAT(outcomes, ElementsAre("error still down"));
    client->answerSession({.success = true});
    EXPECT_THAT(outcomes, ElementsAre("error still down", "success"));
}

TEST_F(SocialNetwork, PublishingAsksOncePerSignInAndOnlyTheLastPostWaitingIsMade) {
    std::vector<std::string> answers;
    // Makes a callback that notes a name; it holds answers by reference, so the list must outlive
    // the requests.
    const auto note = [&](const char* who) { return [&answers, who](const Value&) { answers.emplace_back(who); }; };
    network.share(GraphRequestVO("first"), note("first"));
    network.share(GraphRequestVO("second"), note("second"));
    ASSERT_EQ(client->publishAsks.size(), 2u);
    // Granting the second request makes just the second post; "first" is neither posted nor
    // answered.
    client->publishAsks.back()({.success = true});
    ASSERT_EQ(client->requests.size(), 1u);
    EXPECT_EQ(client->requests[0].first, "me/feed POST");
    EXPECT_EQ(client->requests[0].second,
              Value::record({{"link", "second"}, {"name", ""}, {"caption", ""}, {"picture", ""}, {"description", ""}}));
    EXPECT_THAT(answers, ElementsAre("second"));

    network.logout();
    network.invite(InviteVO("11,12", "Come"), note("invite"));
    // An invitation goes through a dialog and needs no right to publish, so the count of asks
    // stays at 2 even after the logout.
    EXPECT_EQ(client->publishAsks.size(), 2u);
    EXPECT_EQ(client->requests.at(1).second,
              Value::record({{"to", "11,12"}, {"message", "Come"}, {"data", ""}, {"frictionless", "1"}}));

    signIn();
    client->answerSession({.success = true});
    network.share(GraphRequestVO("third"), note("third"));
    // The new sign-in makes the manager ask again. Refusing it drops the post without calling
    // "third".
    EXPECT_EQ(client->publishAsks.size(), 3u);
    client->publishAsks.back()({.userCancelled = true});
    EXPECT_THAT(answers, ElementsAre("second", "invite"));
}

} // namespace
} // namespace utils
