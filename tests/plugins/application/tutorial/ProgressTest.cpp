/*
 * Checks how a player's tutorial progress is read and saved. Each test sets fields on the user
 * record, raises an event and looks at three traces: the statuses gathered in `answers`, the event
 * names in `heard`, and the server calls, which `takeCall` hands over so that a test can answer or
 * fail them. The fixture's script of two steps, the first a save point, is appended before any
 * event is raised.
 */
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/TutorialEvent.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/commands/tutorial/TutorialCommands.h"
#include "plugins/application/model/ModelTutorial.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/model/vo/MyUserVo.h"
#include "tests/plugins/application/GameTest.h"

namespace game {
namespace {

struct Progress : GameTest {
    Progress() {
        appendSteps(model<ModelTutorial>(), *Xml::parse(R"(<steps><step savePoint="1"/><step/></steps>)"), false);
        context->eventDispatcher().addEventListener(WhiskoraUserEvent::SEND_IS_FTU,
                                                    [&](const FTUStatus& status) { answers.push_back(status); });
        overhear(TutorialEvent::POINT_SAVED, EventApplication::GET_PUSH_INFOS);
    }

    MyUserVo& player() { return *model<MyUserModel>().myUser; }

    std::vector<FTUStatus> answers;
};

TEST_F(Progress, ANewPlayerStartsTheMainScriptAndCountsEachStart) {
    // An empty record stands for a player with no progress: the answer is step 1 without a push,
    // and the view count starts at 1 and grows with each request.
    player().ftu = Value();
    for (int view = 1; view <= 3; ++view) {
        raise(WhiskoraUserEvent::IS_FTU);
        EXPECT_EQ(takeCall("setFirstTimeUser").arguments.at(0)["nbView"], Value(view));
    }
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers.back().step, 1);
    EXPECT_FALSE(answers.back().push);
    EXPECT_EQ(answers.back().nbView, 3);
    EXPECT_TRUE(heard.empty());
}

TEST_F(Progress, APlayerPastTheMainScriptGetsLessonsAndAnAnonymousOneNoSave) {
    player().ftu = Value::record({{"step", 2}});
    player().currentBoss = 4;
    raise(WhiskoraUserEvent::IS_FTU);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_TRUE(answers[0].push);
    EXPECT_EQ(answers[0].step, 2);
    EXPECT_EQ(answers[0].boss, 4);
    EXPECT_EQ(heard, std::vector<std::string>{"EventApplication.getPushInfos"});

    // The record still says step 2, yet an anonymous player is answered with step 1, and no call
    // goes out.
    player().anonymous = true;
    raise(WhiskoraUserEvent::IS_FTU);
    EXPECT_FALSE(answers[1].push);
    EXPECT_EQ(answers[1].step, 1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(Progress, SavePointsMoveOnlyForwardUnlessForced) {
    struct Case {
        int step;
        int boss;
        std::string value;
        bool force;
        int sent; ///< -1: nothing sent
        int bonus = 0;
    };
    // At step 1 a save of 2 sends 2, but with boss 7 it sends 3. Going from 2 back to 1 needs
    // `force`, and "bonus_4" keeps step 1 and sends 4 as the bonus.
    const Case cases[] = {
        {2, 3, "2", false, -1}, {1, 3, "2", false, 2},          {2, 2, "1", true, 1},
        {1, 7, "2", false, 3},  {1, 3, "bonus_4", false, 1, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        heard.clear();
        player().ftu = Value::record({{"step", c.step}});
        player().currentBoss = c.boss;
        model<MyUserModel>().inFTUStep = true;
        raise(TutorialEvent::SAVE_POINT, c.value, c.force);
        // With nothing to send, the saved event comes at once and `inFTUStep` stays set. Otherwise
        // the flag drops on sending, and the event waits for the server's answer.
        if (c.sent < 0) {
            EXPECT_TRUE(calls.empty());
            EXPECT_EQ(heard, std::vector<std::string>{"pointFTUSave"});
            EXPECT_TRUE(model<MyUserModel>().inFTUStep);
            continue;
        }
        EXPECT_TRUE(heard.empty());
        GameTest::Call call = takeCall("setFirstTimeUser");
        EXPECT_EQ(call.arguments.at(0)["step"], Value(c.sent));
        EXPECT_EQ(call.arguments.at(0)["bonus"], Value(c.bonus));
        EXPECT_FALSE(model<MyUserModel>().inFTUStep);
        call.answer(Value(true));
        EXPECT_EQ(heard, std::vector<std::string>{"pointFTUSave"});
    }
}

TEST_F(Progress, AFailedSaveSaysNothing) {
    raise(TutorialEvent::SAVE_POINT, std::string("2"), false);
    takeCall("setFirstTimeUser").fail(Value("down"));
    EXPECT_TRUE(heard.empty());
}

} // namespace
} // namespace game
