/*
 * Exercises sharing, account merging, sign-in and logout against a social client that answers at
 * once and keeps what it is given. Game events start each flow, server calls are taken and
 * answered by hand, and the results show in the posts, the models and the events heard. Several
 * flows depend on which kind of account is logged in, so the tests start from a login or put their
 * own listener in place of the command that would ask for one. The loop is settled wherever work
 * is queued.
 */
#include "fw/tools/text/GetTrad.h"
#include "platform/device/Device.h"
#include "platform/device/NativeAlert.h"
#include "platform/device/SocialClient.h"
#include "platform/time/Loop.h"
#include "plugins/application/commands/events/ConnectionEvent.h"
#include "plugins/application/commands/events/FacebookEvent.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/model/ModelInBox.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/statics/Config.h"
#include "tests/plugins/application/GameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

/// Grants every session and remembers what it was asked to publish.
class RecordingSocialClient : public SocialClient {
public:
    void initialize(const std::string&, bool) override {}
    void publishInstall(const std::string&) override {}
    void openSession(const Permissions&, Callback<SessionAnswer> done, bool) override { done({.success = true}); }
    void reauthorize(const Permissions&, Callback<SessionAnswer> done) override { done({.success = true}); }
    void closeSession() override { ++closed; }
    bool isSessionOpen() const override { return true; }
    std::string accessToken() const override { return "socialToken"; }
    // Graph posts and dialogs land in the same list, so a test can count publications whichever
    // way they were made.
    void requestGraph(const std::string& path, const Value& params, const std::string&, Callback<Value> done) override {
        posts.push_back({path, params});
        done(Value::record({{"id", "post1"}}));
    }
    void dialog(const std::string& name, const Value& params, Callback<Value> done) override {
        posts.push_back({name, params});
        done(Value::record({}));
    }

    std::vector<std::pair<std::string, Value>> posts;
    int closed = 0;
};

struct SocialCommands : GameTest {
    // The client is a member with its own initialiser, so it already exists when the constructor
    // body installs it. The destructor removes it, because the installed client outlives the
    // fixture otherwise.
    SocialCommands() { SocialClient::install(client); }
    ~SocialCommands() override { SocialClient::install(nullptr); }

    MyUserModel& user() { return model<MyUserModel>(); }

    // Logs in by the server call named: authUser needs a social token first, while the device
    // login reads the configuration before it sends its own call.
    void logIn(const std::string& call, int auid, const std::string& fbuid) {
        const Value record = Value::record({{"auid", auid}, {"currentBoss", 9}, {"fbuid", fbuid}});
        if (call == "authUser") {
            user().fbToken = "socialToken";
            raise(WhiskoraUserEvent::GET_USER_TOKEN);
        } else {
            raise(ConnectionEvent::CONNECT_WITH_DID);
            Loop::settle();
            takeCall("getConfig").answer(Value::list());
        }
        takeCall(call).answer(Value::list({"token", "s1", record, ""}));
        // Drops whatever the login itself requested, so that the tests meet only the calls they
        // cause.
        calls.clear();
    }

    void share(const std::string& link, const std::string& dateRegister, bool verifyUser) {
        user().myUser->dateRegister = dateRegister;
        // Both placeholders name argument 1, so the first name is expected twice in the text.
        WhiskoraShareVO post("http://whiskora.test/" + link, "%1$@ and %1$@");
        post.type = "score";
        // The callback counts completed shares. A share that is still waiting for a merge leaves
        // the count unchanged.
        raise(
            FacebookEvent::SHARE, post, [this](const Value&) { ++answers; }, verifyUser);
        Loop::settle();
    }

    std::string postedLink(std::size_t index) { return client->posts.at(index).second["link"].toText(); }

    Ref<RecordingSocialClient> client = make<RecordingSocialClient>();
    int answers = 0;
};

TEST_F(SocialCommands, APostCarriesItsCampaignAndAPlayerWithoutADateAnEmptyOne) {
    logIn("authUser", 7, "100001");
    user().myUser->firstname = "Ann";
    // A link that already has a query is continued with an ampersand, the others with a question
    // mark. The text "someday" is not a date and gives the same empty campaign as no date, but the
    // post is still made.
    share("duel?x=1", "2013-07-15 10:20:00", false);
    share("duel", "", false);
    share("duel", "someday", false);
    ASSERT_EQ(client->posts.size(), 3u);
    // D196 is the day of the year: 181 days to the end of June 2013 plus 15.
    EXPECT_EQ(postedLink(0), "http://whiskora.test/duel?x=1&utm_source=inapp_fb&utm_medium=share&utm_content=score"
                             "&utm_campaign=2013-M07-W15-D196");
    EXPECT_EQ(postedLink(1), "http://whiskora.test/duel?utm_source=inapp_fb&utm_medium=share&utm_content=score"
                             "&utm_campaign=");
    EXPECT_EQ(postedLink(2), postedLink(1));
    EXPECT_EQ(client->posts.at(0).second["name"], "Ann and Ann");
    EXPECT_EQ(answers, 3);
}

TEST_F(SocialCommands, APostFromADeviceAccountWaitsForTheMergeAndIsMadeOnce) {
    logIn("loginWithDid", 7, "");
    // The game's own merge command is taken off so that the test can hold the callback and decide
    // when the merge is done.
    context->eventDispatcher().removeEventListeners(ConnectionEvent::MERGE_USER);
    std::vector<Callback<>> merges;
    context->eventDispatcher().addEventListener(ConnectionEvent::MERGE_USER,
                                                [&](bool ask, const Callback<>& onMerged, const Callback<>&) {
                                                    EXPECT_TRUE(ask);
                                                    merges.push_back(onMerged);
                                                });
    // With the check on, a device account must not post yet: one merge is requested and the client
    // has received nothing.
    share("duel", "2013-07-15 10:20:00", true);
    ASSERT_EQ(merges.size(), 1u);
    EXPECT_TRUE(client->posts.empty());

    // Sets by hand what a finished merge leaves in the model, then reports it done. The waiting
    // share must go out once, with its campaign intact, and answer once.
    user().myUser->fbuid = "100001";
    user().fbToken = "socialToken";
    merges.front()();
    Loop::settle();
    ASSERT_EQ(client->posts.size(), 1u);
    EXPECT_THAT(postedLink(0), testing::EndsWith("?utm_source=inapp_fb&utm_medium=share&utm_content=score"
                                                 "&utm_campaign=2013-M07-W15-D196"));
    EXPECT_EQ(answers, 1);
}

TEST_F(SocialCommands, NothingOfTheFormerAccountOutlivesAnAccountChange) {
    overhear(WhiskoraUserEvent::INBOX_UPDATED);
    // A refresh without a friend list loads the friends first and only then the inbox, so the two
    // calls are taken in that order. An ASSERT that fails in here leaves the lambda only, not the
    // test.
    const auto fillSocialState = [this] {
        logIn("authUser", 7, "100001");
        raise(WhiskoraUserEvent::UPDATE_INBOX);
        takeCall("getFriends").answer(Value::list({Value::record({{"auid", 8}, {"nid", "100002"}})}));
        takeCall("getInbox").answer(Value::list({Value::record({{"id", "7-1"}, {"from", 8}, {"type", "giveToken"}})}));
        ASSERT_TRUE(user().myVOFriends);
        ASSERT_EQ(model<ModelInBox>().requests->size(), 1u);
    };
    fillSocialState();
    // Logging in as another account, with no logout between, must already empty both the friends
    // and the inbox.
    logIn("authUser", 9, "100009");
    EXPECT_FALSE(user().myVOFriends);
    EXPECT_FALSE(model<ModelInBox>().requests);

    fillSocialState();
    raise(WhiskoraUserEvent::LOGOUT);
    EXPECT_FALSE(user().myVOFriends);
    EXPECT_FALSE(model<ModelInBox>().requests);
    // One closing in all: the logout ends the social session, the change of account above did not.
    EXPECT_EQ(client->closed, 1);

    // An answer for the account that has gone is dropped.
    logIn("authUser", 7, "100001");
    raise(WhiskoraUserEvent::UPDATE_INBOX);
    takeCall("getFriends").answer(Value::list());
    // The request is held back unanswered while the account changes, so its reply arrives for
    // player 7 when 12 is logged in.
    Call late = takeCall("getInbox");
    logIn("loginWithDid", 12, "");
    // Cleared after the login, so that anything heard from here on could only come from the late
    // reply.
    heard.clear();
    late.answer(Value::list({Value::record({{"id", "7-1"}, {"from", 8}, {"type", "giveToken"}})}));
    EXPECT_FALSE(model<ModelInBox>().requests);
    EXPECT_TRUE(heard.empty());
}

TEST_F(SocialCommands, WithoutAClientASignInOrAMergeReportsItselfCancelledAndLiftsTheOverlay) {
    Device::install(DeviceProfile::of(DeviceKind::Desktop));
    // With no client there is nobody to sign in with. The flow still reads the configuration
    // first, so that call has to be answered before the cancellation comes.
    SocialClient::install(nullptr);
    overhear(FacebookEvent::LOGIN_CANCELED);
    raise(FacebookEvent::CONNECT, nullptr);
    Loop::settle();
    takeCall("getConfig").answer(Value::list());
    EXPECT_THAT(heard, ElementsAre("FacebookEvent.loginCanceled"));
    EXPECT_FALSE(overlayShown);

    bool canceled = false;
    // The success callback fails the test if it is ever run; only the cancel callback may be
    // called.
    raise(
        ConnectionEvent::MERGE_USER, false, [] { FAIL(); }, [&] { canceled = true; });
    Loop::settle();
    takeCall("getConfig").answer(Value::list());
    EXPECT_TRUE(canceled);
    EXPECT_FALSE(overlayShown);
    // No merge request may have reached the server.
    EXPECT_TRUE(calls.empty());
}

TEST_F(SocialCommands, EachRefusedMergeShowsItsAlertAndGivesUp) {
    // Merging would start a social sign-in through this event. Without its listeners the test can
    // raise LOGIN_COMPLETE itself and go straight to the server's reply.
    context->eventDispatcher().removeEventListeners(FacebookEvent::CONNECT);
    // A null message means that no alert may be showing: code -4 gives up silently.
    const std::pair<int, const char*> cases[] = {{-1, "SERVERISSUE_ALERT_UNAVAILABLE_MESSAGE"},
                                                 {-2, "FBMERGE_ALERT_ALREADYMERGED_FACEBOOK"},
                                                 {-3, "FBMERGE_ALERT_ALREADYMERGED_DID"},
                                                 {-4, nullptr}};
    for (const auto& [code, message] : cases) {
        int canceled = 0;
        raise(
            ConnectionEvent::MERGE_USER, false, [] { FAIL(); }, [&] { ++canceled; });
        raise(FacebookEvent::LOGIN_COMPLETE);
        takeCall("mergeFB").answer(code);
        const Ref<NativeAlert> alert = NativeAlert::showing();
        EXPECT_EQ(alert ? alert->message() : "", message ? GetTrad::getString(message) : "") << code;
        // The last button is pressed to close the alert. Either way the cancel callback must have
        // run exactly once by then.
        if (alert)
            alert->answer(static_cast<int>(alert->buttons().size()) - 1);
        EXPECT_EQ(canceled, 1) << code;
        EXPECT_FALSE(overlayShown) << code;
        calls.clear();
    }
}

} // namespace
} // namespace game
