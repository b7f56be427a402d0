/*
 * Runs the insights tracker against a local web server and checks the JSON posts that arrive
 * there. Events are posted at once, after a quiet delay, or later from the database, which a new
 * tracker reads when it starts. Tests therefore change the server's status, the network or the
 * service address, restart the tracker and look at what follows. The settings in Consts are shared
 * by the whole process, so the fixture sets them again for each test.
 */
#include "fw/Consts.h"
#include "fw/tools/insights/InsightsDatasBuilders.h"
#include "fw/tools/insights/InsightsMobileTracker.h"
#include "fw/tools/insights/TrackerManager.h"
#include "fw/tools/insights/URLUtil.h"
#include "platform/data/Json.h"
#include "tests/fw/FrameworkTest.h"
#include "tests/support/FakeWebServer.h"

namespace fw {
namespace {

class Insights : public FrameworkTest {
protected:
    Insights() {
        Consts::APP_ID = 162;
        Consts::INSIGHT_SERVICE_URL = collector->url("/api");
        Consts::INSIGHT_SENDING_DELAY = 0;
        // The status is captured by reference, so a test that assigns it changes the answers from
        // then on.
        collector->answer = [&current = status](const auto&) { return test::FakeWebServer::Answer{current}; };
    }

    /// A new tracker knows only what the database holds, as after a restart.
    static void restart(const std::string& user = {}) {
        InsightsTracker::initialize<InsightsMobileTracker>(-1, user);
        // Posts of stored events have to be over before the caller counts them.
        Loop::settle();
    }

    static void track(int count, const Value& payload = {}) {
        for (int id = 1; id <= count; ++id)
            InsightsTracker::trackEvent(id, payload);
        Loop::settle();
    }

    // Too small an index throws and so fails the test, and the body must be valid JSON because the
    // result is used unchecked.
    Value post(std::size_t index) const { return *decodeJson(collector->requests.at(index).body); }

    /// Of the posts since the last time it was asked.
    std::vector<std::size_t> takePostSizes() {
        std::vector<std::size_t> sizes;
        // Taking the list also empties what post() reads, so a test must look into a post before
        // it asks for the sizes.
        for (const auto& request : std::exchange(collector->requests, {}))
            sizes.push_back((*decodeJson(request.body))["events"].size());
        return sizes;
    }

    int status = 200;
    Ref<test::FakeWebServer> collector = make<test::FakeWebServer>();
};

TEST_F(Insights, APhonePostsEachEventInTheWireFormat) {
    const DeviceProfile& phone = startPhone();
    auto& tracker = TrackerManager::getInstance();
    // Id 0 must leave no trace: the single post expected below holds event 10000 alone.
    tracker.trackInsightsEID(0);
    // The last argument comes back as "ts": 0 and not as the current time.
    tracker.trackInsightsEID(10000, InsightsConnectionDatasBuilder::build(AUTOFILL, "utm"), 0);
    Loop::settle();

    ASSERT_EQ(collector->requests.size(), 1U);
    EXPECT_THAT(collector->requests[0].head, AllOf(HasSubstr("POST /api "), HasSubstr(": application/json")));
    // Both sides are decoded first, so spacing in the text does not matter.
    EXPECT_EQ(post(0), *decodeJson(R"({"uid": ")" + phone.ids->device + R"(", "did": "2", "aid": 162, "events": [
        {"eid": 10000, "ts": 0, "ev": {"source": "utm", "os": "android", "firmware": "4.4.2", "model": "Whiskora Phone",
         "screen_size": "960x640", "connection_type": "wifi", "version": "",
         "browser": ")" + phone.navigator->userAgent +
                                   R"("}}]})"));
}

TEST_F(Insights, ADesktopWithADelayPostsOnceThingsAreQuiet) {
    // A new event starts the wait again. The second comes at 2.5 seconds, which moves the post to
    // 5.5: nothing has arrived at 5.4, and both events are there by 6.6.
    Consts::INSIGHT_SENDING_DELAY = 3;
    auto& tracker = TrackerManager::getInstance();
    tracker.trackInsightsEID(1, Value::record());
    Loop::runFor(2.5);
    tracker.trackInsightsEID(2, InsightsEarnDatasBuilder::build(25));
    Loop::runFor(2.9);
    EXPECT_THAT(collector->requests, IsEmpty());
    Loop::runFor(1.2);

    EXPECT_EQ(post(0)["did"], "3");
    EXPECT_EQ(post(0)["uid"], TrackerManager::USER_NID);
    // The times are those of the two calls, in whole seconds, and not that of the post. The empty
    // record leaves "ev" out.
    EXPECT_EQ(post(0)["events"],
              *decodeJson(R"([{"eid": 1, "ts": 1394010420}, {"eid": 2, "ev": 25, "ts": 1394010422}])"));
}

TEST_F(Insights, EventsOutliveADownCollectorAndARestartThenLeaveInBatches) {
    startPhone();
    restart();
    status = 503;
    // The quote and the SQL comment mark would cut a statement short if they were pasted into it,
    // so the payload returns whole only when it is stored as data.
    track(45, InsightsSourceDatasBuilder::build("it's'); --"));
    // Forgets the posts that were answered with 503, so that only those after the restart are
    // counted.
    collector->requests.clear();

    status = 200;
    restart();
    EXPECT_EQ(post(2)["events"].at(0)["ev"], "it's'); --");
    // The 45 stored events leave in batches of at most 20. Once accepted they are gone from the
    // database, so the next restart posts nothing.
    EXPECT_THAT(takePostSizes(), ElementsAre(20, 20, 5));
    restart();
    EXPECT_THAT(takePostSizes(), IsEmpty());
}

TEST_F(Insights, OfflineEventsFollowTheNextLivePostOneUserAtATime) {
    startPhone();
    setOnline(false);
    restart("A");
    track(3);
    restart("B");
    track(22);
    EXPECT_THAT(takePostSizes(), IsEmpty());

    setOnline(true);
    // One live event brings out the stored ones: first its own post, then the 3 of user A, then
    // the 22 of user B as 20 and 2. Users do not share a post, because the user id stands once at
    // its top.
    track(1);
    EXPECT_EQ(post(1)["uid"], "A");
    EXPECT_FALSE(post(1)["events"].at(0).has("ev"));
    EXPECT_THAT(takePostSizes(), ElementsAre(1, 3, 20, 2));
}

TEST_F(Insights, AnUnansweredEventIsStoredAndGetsThreeMoreTries) {
    startPhone();
    // Nothing is expected to listen on this port, so the post fails without any status, unlike the
    // refusals further down.
    Consts::INSIGHT_SERVICE_URL = "http://127.0.0.1:1/api";
    restart();
    track(1);

    Consts::INSIGHT_SERVICE_URL = collector->url();
    status = 500;
    // Five launches give only three posts: after the third refusal the stored event is not sent
    // again.
    for (int launch = 0; launch < 5; ++launch)
        restart();
    EXPECT_THAT(takePostSizes(), ElementsAre(1, 1, 1));
}

TEST_F(Insights, ATrackerThatRefusedToInitialiseSendsNothing) {
    // No user id is given here, and the restart below asks for a mobile tracker on a device that
    // is no phone. Each refusal is reported once, and so is the event tracked after it, which
    // makes four reports.
    InsightsTracker::initialize<InsightsWebTracker>();
    track(1);
    restart();
    track(1);
    EXPECT_THAT(collector->requests, IsEmpty());
    EXPECT_THAT(reported, ElementsAre(HasSubstr("userID"), HasSubstr("initialiser le tracker"), HasSubstr("non mobile"),
                                      HasSubstr("initialiser le tracker")));
}

TEST(URLUtil, FindsTheTrafficSourceOrFallsBack) {
    // In the first case %20 becomes a space, "flag" without a value is skipped, the later
    // utm_medium wins, and only the first equals sign splits, so "c+=d" stays whole. A Facebook
    // link uses fb_source as the medium and ref as the campaign, or fb_source again without a ref.
    // A source inside target_url beats the one around it. A missing medium, a broken escape or
    // bytes that are not UTF-8 give the fallback.
    const std::pair<const char*, const char*> cases[] = {
        {"app://x?utm_source=a%20b&flag&utm_medium=old&utm_medium=c+=d", "utm_source=a b&utm_medium=c+=d"},
        {"fb_source=mark&ref=r", "utm_source=facebook&utm_medium=mark&utm_campaign=r"},
        {"fb_source=mark", "utm_source=facebook&utm_medium=mark&utm_campaign=mark"},
        {"utm_source=x&utm_medium=y&target_url=u%3Futm_source%3Da%26utm_medium%3Db%26utm_campaign%3Dc",
         "utm_source=a&utm_medium=b&utm_campaign=c"},
        {"utm_source=a", "default"},
        {"utm_source=a&utm_medium=b?", "default"},
        {"utm_source=a&utm_medium=%4", "default"},
        {"utm_source=a&utm_medium=b&utm_campaign=%zz", "default"},
        {"utm_source=%ff&utm_medium=b", "default"},
    };
    for (const auto& [url, source] : cases) {
        EXPECT_EQ(URLUtil::extractUTMFromObject(url, "default"), source);
        // The link must also be found inside a container, behind entries that hold no source.
        EXPECT_EQ(URLUtil::extractUTMFromObject(Value::list({"", 3, url}), "default"), source);
        EXPECT_EQ(URLUtil::extractUTMFromObject(Value::record({{"id", "7"}, {"link", url}}), "default"), source);
    }
}

} // namespace
} // namespace fw
