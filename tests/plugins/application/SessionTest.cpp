/*
 * Tests what the game does around its server calls, from login and player data to settings, sound
 * and the first popups. A test raises events, takes a waiting call by name with takeCall and
 * answers or fails it by hand, then reads the models. Calls not yet taken stay in calls, and the
 * events picked with overhear are listed in heard in the order they came. Settings kept in statics
 * outlast a test, so some tests put them back.
 */
#include "fw/tools/audio/AudioEngine.h"
#include "fw/tools/audio/Channel.h"
#include "fw/tools/loaders/XMLManager.h"
#include "fw/tools/storage/LocalStorage.h"
#include "fw/tools/text/GetTrad.h"
#include "platform/data/Json.h"
#include "platform/device/Device.h"
#include "platform/device/NativeAlert.h"
#include "platform/time/Loop.h"
#include "plugins/application/commands/AMFCommand.h"
#include "plugins/application/commands/events/ConnectionEvent.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/FacebookEvent.h"
#include "plugins/application/commands/events/LotteryEvent.h"
#include "plugins/application/commands/events/SoundsEvent.h"
#include "plugins/application/commands/events/StartUpEvent.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/commands/startup/CheckBeginningPopup.h"
#include "plugins/application/model/ModelData.h"
#include "plugins/application/model/ModelInBox.h"
#include "plugins/application/model/ModelParameters.h"
#include "plugins/application/model/ModelShop.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/services/communication/CommunicationManager.h"
#include "plugins/application/services/communication/ServicesMonitor.h"
#include "plugins/application/statics/Config.h"
#include "plugins/application/statics/Datas.h"
#include "tests/plugins/application/GameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;

// For literals that are valid JSON: the decoded result is dereferenced unchecked.
Value json(std::string_view text) {
    return *decodeJson(text);
}

struct Session : GameTest {
    MyUserVo& player() { return *model<MyUserModel>().myUser; }

    // Plays a device login to its end. The loop has to settle before getConfig is there to take,
    // and loginWithDid follows only once that is answered. The player record is the third item of
    // the login answer.
    void logIn(int auid, int boss) {
        raise(ConnectionEvent::CONNECT_WITH_DID);
        Loop::settle();
        takeCall("getConfig").answer(json(R"([{"ip": "127.0.0.1", "version": "1.3"}])"));
        takeCall("loginWithDid")
            .answer(Value::list({"token", "s1", Value::record({{"auid", auid}, {"currentBoss", boss}}), ""}));
    }
};

TEST_F(Session, TheServiceUrlGrowsOnlyFromAGivenService) {
    // Only the second answer names a service, so only there is the address built from it, with the
    // appid 7 and the session id added. An appid alone, or an answer that is not a list, leaves
    // the configured gateway in use.
    const std::pair<const char*, std::string> cases[] = {
        {R"([{"appid": 162, "port": 0}])", Config::gatewayUrl() + "sid/s1"},
        {R"([{"service": "http://far/", "appid": 7}])", "http://far/7/sid/s1"},
        {R"("nonsense")", Config::gatewayUrl() + "sid/s1"},
    };
    // Set by hand, as no login has run and the expected addresses end in it.
    AMFCommand::sid = "s1";
    for (const auto& [answer, url] : cases) {
        // The refresh is raised from the completion callback, so the address of its getUser call
        // shows what the answer to getConfig has changed.
        raise(EventApplication::GET_SERVICES_VERSION, [&] { raise(WhiskoraUserEvent::UPDATE_USER, Refresh::Full); });
        takeCall("getConfig").answer(json(answer));
        EXPECT_EQ(takeCall("getUser").url, url);
    }
    // The port 0 of the first answer is not taken over.
    EXPECT_EQ(Datas::SERVER_PORT, 4242);
}

TEST_F(Session, EachFailedLoginStepLiftsTheOverlayOnAFreshLoginScreen) {
    overhear(EventApplication::CLEAN_VIEW, EventApplication::CHANGE_VIEW);
    // The failure without an alert comes first, so no alert from the other round can be showing
    // when its absence is checked.
    for (const bool configFails : {true, false}) {
        heard.clear();
        raise(ConnectionEvent::CONNECT_WITH_DID);
        Loop::settle();
        EXPECT_TRUE(overlayShown);
        if (configFails) {
            takeCall("getConfig").fail("down");
        } else {
            takeCall("getConfig").answer(Value::list());
            // A login answer with two items instead of four counts as a failed login.
            takeCall("loginWithDid").answer(json("[1, 2]"));
        }
        EXPECT_FALSE(overlayShown);
        EXPECT_THAT(heard, ElementsAre("EventApplication.cleanView", "EventApplication.changeView"));
        EXPECT_EQ(NativeAlert::showing() != nullptr, !configFails);
    }
}

TEST_F(Session, ALoginRefusedForTooManyNewAccountsSaysSoRatherThanOfferingToReconnect) {
    const std::pair<const char*, const char*> cases[] = {
        {"Client.TooManyAccounts", "NEWACCOUNT_ALERT_MESSAGE"},
        {"Server.Error", "SERVERISSUE_ALERT_UNAVAILABLE_MESSAGE"},
    };
    // std::exchange puts in the two texts and returns the old ones for the last line to put back,
    // since TRAD is shared by the whole program. The texts differ, so that comparing messages
    // tells the two cases apart.
    const Xml texts = std::exchange(XMLManager::TRAD, *Xml::parse(R"(<strings>
        <string name="NEWACCOUNT_ALERT_MESSAGE">No more today</string>
        <string name="SERVERISSUE_ALERT_UNAVAILABLE_MESSAGE">Not answering</string></strings>)"));
    for (const auto& [code, message] : cases) {
        raise(ConnectionEvent::CONNECT_WITH_DID);
        Loop::settle();
        takeCall("getConfig").answer(Value::list());
        takeCall("loginWithDid").fail(Value::record({{"level", "error"}, {"code", code}}));
        const Ref<NativeAlert> alert = NativeAlert::showing();
        ASSERT_TRUE(alert) << code;
        EXPECT_EQ(alert->message(), GetTrad::getString(message)) << code;
        EXPECT_FALSE(overlayShown) << code;
        // Answered so that the next round finds its own alert.
        alert->answer(0);
    }
    XMLManager::TRAD = texts;
}

TEST_F(Session, ANewPlayerStaysAnonymousAndTheNextAccountForgetsTheFriends) {
    logIn(7, 1);
    EXPECT_TRUE(player().anonymous);
    EXPECT_EQ(model<ModelParameters>().getParameters().accountType, "Did");
    // For this anonymous player even a full refresh makes no call.
    raise(WhiskoraUserEvent::UPDATE_USER, Refresh::Full);
    EXPECT_TRUE(calls.empty());

    // A second login without a restart: boss 16 puts the player in zone 3, and the friends loaded
    // for the account before must be gone.
    logIn(8, 16);
    EXPECT_EQ(player().map, 3);
    EXPECT_FALSE(model<MyUserModel>().myVOFriends);
}

TEST_F(Session, DataChangesGoOneAtATimeAndAFailureHoldsNoneBack) {
    raise(WhiskoraUserEvent::UPDATE_DATA, {"n", 1});
    raise(WhiskoraUserEvent::UPDATE_DATA, {"n", 1});
    raise(WhiskoraUserEvent::UPDATE_DATA, {"n", "x", DataChange::Method::Replace});
    // The first change is under way and the other two wait for it.
    ASSERT_EQ(calls.size(), 1u);
    takeCall("setData").fail("down");
    // The changes add up on the game's side: 1 + 1 = 2 is sent although the call with the first 1
    // failed, so nothing is lost. The call is only looked at here, because the next line still has
    // to take it.
    EXPECT_EQ(calls.at(0).arguments, json(R"([{"n": 2}])"));
    takeCall("setData").answer(true);
    EXPECT_EQ(takeCall("setData").arguments, json(R"([{"n": "x"}])"));
}

TEST_F(Session, NothingIsSentWhileTheGatewayIsAway) {
    ServicesMonitor::getInstance().stop();
    raise(WhiskoraUserEvent::UPDATE_USER, Refresh::Light);
    raise(WhiskoraUserEvent::UPDATE_DATA, {"n", 1});
    Loop::settle();
    EXPECT_TRUE(calls.empty());
    // The change is dropped rather than kept for later, so the waiting list stays empty too.
    EXPECT_TRUE(model<ModelData>().userDatas.empty());
}

TEST_F(Session, ALightRefreshLeavesTheCurrentBossAlone) {
    player().victories = 3;
    raise(WhiskoraUserEvent::UPDATE_USER, Refresh::Light);
    // The credit is taken over, but neither the boss 9 nor the victories 0 may overwrite what the
    // game already holds.
    takeCall("getLightUser").answer(json(R"({"credit_1": 40, "currentBoss": 9, "victories": 0})"));
    EXPECT_EQ(player().credit_1, 40);
    EXPECT_EQ(player().currentBoss, 1);
    EXPECT_EQ(player().victories, 3);
}

TEST_F(Session, StaticDataFillsPricesAndOffers) {
    // Needed before the load, because packs are matched against these cards. The pack below lists
    // 12, 0, 40 and 999; 0 and 999 are not defined here, so two cards remain.
    model<ModelData>().cards = CardDefinitions(*Xml::parse(
        R"(<c><card id="12" e="-1" r="5" g="2"/><card id="40" e="-1" r="2"/><card id="41" e="-1" r="6"/></c>)"));
    bool loaded = false;
    raise(StartUpEvent::LOAD_STATIC, [&] { loaded = true; });
    takeCall("getStaticData").answer(json(R"({
        "sacrifices": [{}, {"value": 9}, {}, {}, {}, {"value": 1}, {}],
        "boosters": [{"iid": 7, "cr3": 3, "type": 2, "count": 3}],
        "cardPacks": [{"iid": 3, "c1": 12, "c2": 0, "c3": 40, "c4": 999}],
        "mobileCrate": [{"id": 1, "p1": 0, "b1": 7}, {"id": 2, "p1": 3, "b1": 7}],
        "versions": {"android": "1.3.10"}})"));

    const ModelShop& shop = model<ModelShop>();
    EXPECT_TRUE(loaded);
    EXPECT_EQ(model<ModelData>().soldPrices.size(), 1u);
    EXPECT_EQ(model<ModelData>().getSoldPrice(0, 1).gain, 9);
    EXPECT_EQ(shop.getBoosterById(7)->cards.size(), 1u);
    EXPECT_EQ(shop.getPackById(3)->cards.size(), 2u);
    EXPECT_EQ(shop.getPackById(3)->rarity(), 1);
    // Both crates name booster 7. The first has 0 as its pack and so gets the booster, while in
    // the second pack 3 wins over the booster.
    EXPECT_EQ(shop.getMobileCrateById(1)->itemBase, shop.getBoosterById(7));
    EXPECT_EQ(shop.getMobileCrateById(2)->itemBase, shop.getPackById(3));
    EXPECT_TRUE(NativeAlert::showing());
}

TEST_F(Session, AFailedStaticLoadLogsTheLinkOut) {
    // Starts from an accepted link, so that the fall to None can be seen. The completion callback
    // must not run after a failure.
    model<CommunicationManager>().authentificated = Authentication::Accepted;
    raise(StartUpEvent::LOAD_STATIC, [] { FAIL(); });
    takeCall("getStaticData").fail("down");
    EXPECT_EQ(model<CommunicationManager>().authentificated, Authentication::None);
}

TEST_F(Session, ARefusedMergeReopensTheLinkOfTheDeviceAccount) {
    // Without its listeners the connect request does nothing, and the test reports the completed
    // login itself.
    context->eventDispatcher().removeEventListeners(FacebookEvent::CONNECT);
    overhear(ConnectionEvent::USER_HAS_TOKEN);
    // Set to a value other than 0 so that the reset checked at the end is visible.
    Datas::boss_modificator = -1;
    bool canceled = false;
    raise(
        ConnectionEvent::MERGE_USER, false, [] { FAIL(); }, [&] { canceled = true; });
    raise(FacebookEvent::LOGIN_COMPLETE);
    // The answer -4 counts as a refusal: the second callback runs and the first, which would fail
    // the test, does not.
    takeCall("mergeFB").answer(-4);
    EXPECT_TRUE(canceled);
    EXPECT_FALSE(overlayShown);
    EXPECT_THAT(heard, Contains("ConnectionEvent.userHasToken"));
    EXPECT_EQ(Datas::boss_modificator, 0);
}

TEST_F(Session, SettingsOfAnotherVersionAreDiscarded) {
    for (const int version : {119, 120}) {
        LocalStorage::getInstance().addData("parameters",
                                            Value::record({{"version", version}, {"music", false}, {"aUID", "7"}}));
        const auto settings = context->create<ModelParameters>();
        settings->initialize();
        // The stored music setting is false. Version 120 is kept, so music stays off; version 119
        // is discarded, so the default of true returns and the stored aUID is emptied.
        EXPECT_EQ(settings->getParameters().music, version != 120);
        EXPECT_EQ(LocalStorage::getInstance().getData("parameters")["aUID"], Value(version == 120 ? "7" : ""));
    }
}

TEST_F(Session, TheSwitchesMuteTheirChannelAndTheBackgroundMutesBoth) {
    ParametersVO settings = model<ModelParameters>().getParameters();
    settings.music = false;
    settings.sound = true;
    model<ModelParameters>().setParameters(settings);
    // With true the player's switches decide: music is off and effects are on. With false, for the
    // background, effects are muted as well although their switch is still on.
    raise(SoundsEvent::UPDATE, true);
    EXPECT_EQ(Device::current().audioPlaybackMode(), Device::AMBIENT_AUDIO);
    EXPECT_TRUE(AudioEngine::createChannel("music")->mute());
    EXPECT_FALSE(AudioEngine::createChannel("fx")->mute());
    raise(SoundsEvent::UPDATE, false);
    EXPECT_TRUE(AudioEngine::createChannel("music")->mute());
    EXPECT_TRUE(AudioEngine::createChannel("fx")->mute());
}

TEST_F(Session, TheFirstArrivalOnTheMapOpensTheLotteryOrElseTheInboxFromTheSixthBoss) {
    struct Case {
        int boss;
        int tokens;
        std::size_t requests;
        std::vector<std::string> opened;
    };
    // Boss 5 is too early for either popup. From boss 6 the tokens go first, even with requests
    // waiting; without tokens the requests open the inbox, and with neither nothing opens.
    const Case cases[] = {
        {5, 2, 3, {}},
        {6, 2, 3, {"LotteryEvent.showLotteryPopup"}},
        {6, 0, 3, {"EventApplication.showInbox"}},
        {6, 0, 0, {}},
    };
    overhear(LotteryEvent::SHOW_LOTTERY_POPUP, EventApplication::SHOW_INBOX);
    for (const Case& each : cases) {
        // DONE is static and lasts for the whole run, so it is cleared before each case and once
        // more at the end for the tests that follow.
        CheckBeginningPopup::DONE = false;
        heard.clear();
        player().currentBoss = each.boss;
        player().lotteryTokens = each.tokens;
        model<ModelInBox>().requests = InBoxRequests(each.requests);
        raise(StartUpEvent::CHECK_BEGINNING_POPUP);
        EXPECT_EQ(heard, each.opened) << each.boss << " " << each.tokens;
        // Only the first arrival of the run counts, even once the boss has moved on.
        player().currentBoss = 6;
        player().lotteryTokens = 2;
        raise(StartUpEvent::CHECK_BEGINNING_POPUP);
        EXPECT_EQ(heard, each.opened);
    }
    CheckBeginningPopup::DONE = false;
}

TEST_F(Session, TheZoneFollowsTheBossButThePaidOneStaysShut) {
    // Boss 5 moves zone 1 on to 2, but boss 12 does not pull a player back from zone 3. Boss 28,
    // the first of the paid zone, leaves the player in 3, whereas 29 can only follow a win in zone
    // 4 and so leads there. Boss 40 belongs to no zone, so the zone stays as it was.
    for (const auto& [boss, before, after] :
         {std::array{4, 1, 1}, {5, 1, 2}, {12, 3, 3}, {28, 3, 3}, {29, 3, 4}, {40, 1, 1}}) {
        player().currentBoss = boss;
        player().map = before;
        model<MyUserModel>().checkMap();
        EXPECT_EQ(player().map, after) << boss;
    }
}

} // namespace
} // namespace game
