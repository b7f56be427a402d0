/*
 * Raises the map and push-info events against the context and checks the player's record, the
 * queued remote calls and the answers given back. The map tests look at the state twice, before
 * and after the test answers a call, because the commands change the record first and correct it
 * if the server refuses. The push tests feed a small set of tips through the assets and follow one
 * from its conditions to its recorded view.
 */
#include "plugins/application/commands/map/MapCommands.h"
#include "fw/tools/loaders/AssetsManager.h"
#include "platform/data/Json.h"
#include "platform/data/Xml.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/MapEvent.h"
#include "plugins/application/commands/events/StartUpEvent.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/model/ModelParameters.h"
#include "plugins/application/model/ModelPushInfos.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/model/vo/MyUserVo.h"
#include "plugins/application/statics/Config.h"
#include "tests/plugins/application/GameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

struct MapCommands : GameTest {
    MyUserVo& player() { return *model<MyUserModel>().myUser; }

    Ref<MyUserVo> friendOf(int auid, std::string fbuid) {
        auto record = make<MyUserVo>();
        record->auid = auid;
        record->fbuid = std::move(fbuid);
        return record;
    }

    /// The answer given before the dispatch returned; -1 for none yet.
    int unlock(bool pay, int price) {
        // Clears what an earlier unlock left behind. The callback writes to the member and not to
        // a local variable, because it may run long after this method has returned.
        answer = -1;
        raise(MapEvent::UNLOCK_NEXT_MAP, {.pay = pay, .credits = price}, [this](int zone) { answer = zone; });
        return answer;
    }

    int answer = -1;
};

TEST_F(MapCommands, TheMapInfosAreTheZoneAndTheCurrentBoss) {
    player().map = 1;
    player().currentBoss = 5;
    std::pair<int, int> answer;
    raise(MapEvent::GET_MAP_INFOS, [&](int zone, int boss) { answer = {zone, boss}; });
    EXPECT_EQ(answer, std::pair(1, 5));
}

TEST_F(MapCommands, ABoughtUnlockPaysFirstAndGivesAllBackWhenRefused) {
    player().map = 3;
    player().credit_2 = 39;
    // With 39 credits for a price of 40 the answer is 0 at once, and neither a call nor a change
    // of the record follows.
    EXPECT_EQ(unlock(true, 40), 0);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(std::pair(player().credit_2, player().map), std::pair(39, 3));

    player().credit_2 = 40;
    EXPECT_EQ(unlock(true, 40), -1);
    // The price is taken and zone 4 opened before the server has answered, and -1 shows that the
    // caller is still waiting.
    EXPECT_EQ(std::pair(player().credit_2, player().map), std::pair(0, 4));
    // A second press while the first waits charges nothing more and asks for no fifth zone.
    EXPECT_EQ(unlock(true, 40), -1);
    Call first = takeCall("unlockNextMap");
    EXPECT_EQ(first.arguments, Value::list({4, true}));
    EXPECT_TRUE(calls.empty());
    // An answer of 0 is a refusal: credits go from 0 back to 40 and the zone from 4 back to 3. The
    // failed call further down has to restore the same values.
    first.answer(0);
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(std::pair(player().credit_2, player().map), std::pair(40, 3));

    EXPECT_EQ(unlock(true, 40), -1);
    takeCall("unlockNextMap").fail("down");
    EXPECT_EQ(std::pair(player().credit_2, player().map), std::pair(40, 3));
}

TEST_F(MapCommands, AFreeUnlockTouchesNoCurrencyAndAnswersTheZone) {
    player().map = 1;
    player().credit_2 = 7;
    int answer = -1;
    raise(MapEvent::UNLOCK_NEXT_MAP, {.pay = false}, [&](int zone) { answer = zone; });
    Call call = takeCall("unlockNextMap");
    // Zone 1 asks for zone 2 and marks the call as unpaid.
    EXPECT_EQ(call.arguments, Value::list({2, false}));
    call.answer(2);
    EXPECT_EQ(answer, 2);
    EXPECT_EQ(std::pair(player().credit_2, player().map), std::pair(7, 2));
    // pending is asked without an instance, so a mark left set would carry over and make a later
    // unlock look like a second press.
    EXPECT_FALSE(UnlockNextMap::pending());
}

TEST_F(MapCommands, SponsorsAreTheFriendsWhoseAccountsTheRecordListsInFriendOrder) {
    // The placeholder entry proves that the callback ran: an empty list afterwards can only come
    // from an answer.
    std::vector<std::string> sponsors{"unset"};
    const auto ask = [&] {
        raise(MapEvent::GET_MAP_SPONSOR, [&](const std::vector<std::string>& ids) { sponsors = ids; });
    };

    Config::setText("accountType", ModelParameters::ACCOUNT_DID);
    ask();
    EXPECT_TRUE(sponsors.empty());
    EXPECT_TRUE(calls.empty());

    Config::setText("accountType", ModelParameters::ACCOUNT_FACEBOOK);
    // The record lists 30 before 10, yet the result follows the order of the friends, and friend
    // 20 is left out because it is not listed.
    player().others.set("mapSponsor", Value::list({30, 10}));
    model<MyUserModel>().myVOFriends = Users{friendOf(10, "f10"), friendOf(20, "f20"), friendOf(30, "f30")};
    ask();
    EXPECT_THAT(sponsors, ElementsAre("f10", "f30"));

    player().others.remove("mapSponsor");
    ask();
    EXPECT_TRUE(sponsors.empty());
}

TEST_F(MapCommands, SettingTheCurrentBossLeavesTheZoneAndCallsBackOnceTheServerHasIt) {
    player().map = 3;
    bool done = false;
    raise(MapEvent::SET_CURRENT_BOSS, 39, 4, [&] { done = true; });
    // The boss changes before the server has answered, whereas done waits for the answer. The 4 is
    // only passed on to the server; the zone stays at 3.
    EXPECT_EQ(player().currentBoss, 39);
    EXPECT_EQ(player().map, 3);
    Call call = takeCall("setCurrentBoss");
    EXPECT_EQ(call.arguments, Value::list({39, 4}));
    EXPECT_FALSE(done);
    call.answer(true);
    EXPECT_TRUE(done);
}

TEST_F(MapCommands, SponsorRequestsGoAsAListOfIds) {
    raise(MapEvent::SEND_UNLOCK_MAP_REQUEST, std::string("a,b"));
    // The text is split at the comma, and the ids travel as one argument that is itself a list,
    // hence the nested lists.
    EXPECT_EQ(takeCall("setMapSponsorRequest").arguments, Value::list({Value::list({"a", "b"})}));
}

/// The shipped tips, read once; a lesson starts only when its script is among the assets.
struct PushInfos : GameTest {
    PushInfos() {
        // Three tips in a fixed order, which the tests rely on by index. The entity in "hint"
        // reads as the operator "=>", which is not a known one, so that tip can never be chosen by
        // its conditions.
        AssetsManager::ASSETS["descPush"].xml = *Xml::parse(R"(<pushInfos>
            <push id="lesson" type="unique"><place>MapScreen</place><tuto>lessonScript</tuto><tutoNum>900</tutoNum>
              <conditions><cond><variable type="complex">boss</variable><op>==</op><value>2</value></cond>
                <cond><variable type="complex">stepFTU</variable><op>==</op><value>1</value></cond></conditions></push>
            <push id="hint" type="alea"><place>LaboScreen</place>
              <conditions><cond><variable type="simple">seen</variable><op>=&gt;</op><value>0</value></cond></conditions></push>
            <push id="plain" type="alea"><place>LaboScreen</place><conditions/></push>
          </pushInfos>)");
        AssetsManager::ASSETS["lessonScript"].xml = *Xml::parse("<steps/>");
        overhear(StartUpEvent::PUSH_INFOS_LOADED, WhiskoraUserEvent::FTU_TUTO, WhiskoraUserEvent::UPDATE_DATA);
    }
    // The assets are shared by the whole process, so the entries are removed again to keep them
    // out of other tests.
    ~PushInfos() override {
        AssetsManager::ASSETS.erase("descPush");
        AssetsManager::ASSETS.erase("lessonScript");
    }
    MyUserVo& player() { return *model<MyUserModel>().myUser; }
};

TEST_F(PushInfos, TheFileIsReadOnceAndALessonStartsOnceItsConditionsHold) {
    raise(StartUpEvent::LOAD_PUSH_INFOS);
    raise(StartUpEvent::LOAD_PUSH_INFOS);
    // Loading twice announces itself twice but leaves three tips and not six.
    EXPECT_EQ(model<ModelPushInfos>().pushes().size(), 3u);
    player().currentBoss = 2;
    // The boss condition holds but the step is 0 where 1 is required; one failing condition is
    // enough to hold the lesson back.
    player().ftu = Value::record({{"step", 0}});
    raise(EventApplication::GET_PUSH_INFOS, std::string("MapScreen"));
    EXPECT_FALSE(model<MyUserModel>().inFTUStep);

    player().ftu = Value::record({{"step", 1}});
    raise(EventApplication::GET_PUSH_INFOS, std::string("MapScreen"));
    // Asking again while the lesson is running starts nothing, so "ftuTuto" is heard once.
    raise(EventApplication::GET_PUSH_INFOS, std::string("MapScreen"));
    EXPECT_THAT(heard, ElementsAre("pushInfosLoaded", "pushInfosLoaded", "ftuTuto"));
    EXPECT_TRUE(model<MyUserModel>().inFTUStep);
    EXPECT_EQ(player().data["lastPushId"], "lesson");

    // Ending the lesson frees the step, counts one view under its id and announces the changed
    // data.
    raise(EventApplication::END_PUSH_INFOS, std::string("lesson"));
    EXPECT_FALSE(model<MyUserModel>().inFTUStep);
    EXPECT_EQ(player().data["pushView"]["lesson"], 1);
    EXPECT_EQ(heard.back(), "updateData");
}

TEST_F(PushInfos, ARandomTipIsSkippedMoreOftenOnceSeenAndNeverAfterTwoViews) {
    raise(StartUpEvent::LOAD_PUSH_INFOS);
    // Reaches into the model's own list, so the changes below act on the tip that is drawn. Index
    // 2 is "plain".
    PushInfo& plain = const_cast<PushInfo&>(model<ModelPushInfos>().pushes()[2]);
    plain.eval = true;
    int chosen = 0;
    for (int draw = 0; draw < 1000; ++draw)
        chosen += model<ModelPushInfos>().choosePushInfo("LaboScreen") != nullptr;
    // An unseen tip is expected in about 3 of 10 draws. Over 1000 draws the spread is near 14.5,
    // so a margin of 60 is about four times that and chance failures are rare.
    EXPECT_NEAR(chosen, 300, 60);

    // After two views the tip must drop out completely; at the former rate, 200 draws without a
    // hit would be practically impossible.
    plain.nbPush = 2;
    for (int draw = 0; draw < 200; ++draw)
        EXPECT_EQ(model<ModelPushInfos>().choosePushInfo("LaboScreen"), nullptr);
}

TEST_F(PushInfos, ConditionsCompareTheVariableOnTheLeftAndAnUnknownOperatorNeverHolds) {
    // Evaluates a single condition, with "complex" as the default type; "simple" reads the
    // variable from the player's data instead.
    const auto holds = [&](std::string variable, std::string op, std::string value, std::string type = "complex") {
        return PushInfoCondition{.variable = variable, .op = op, .value = value, .type = type}.evalCondition(
            {.user = model<MyUserModel>().myUser, .cantUpgrade = true});
    };
    player().currentBoss = 5;
    player().data.set("seen", 3);
    EXPECT_TRUE(holds("boss", "<=", "5"));
    EXPECT_FALSE(holds("boss", "<", "5"));
    // 5 is greater than 0, so this fails only because the operator is unknown.
    EXPECT_FALSE(holds("boss", "=>", "0"));
    EXPECT_TRUE(holds("seen", ">", "2", "simple"));
    // A complex variable with an unknown name counts as 0 and so equals "0", while prevScreen, for
    // which no value is supplied here, does not.
    EXPECT_TRUE(holds("unknownName", "==", "0"));
    EXPECT_TRUE(holds("verifIfUserCantUpgrade", "==", "99"));
    EXPECT_FALSE(holds("prevScreen", "==", "0"));
}

} // namespace
} // namespace game
