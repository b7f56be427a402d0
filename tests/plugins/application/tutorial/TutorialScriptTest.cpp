/*
 * Checks how tutorial steps are parsed from XML and how the tutorial model moves through them.
 * Small scripts become FTUStep objects directly or are appended to the one ModelTutorial, and
 * events raised through the fixture then change its position. A listener collects the steps sent
 * out for playing, so tests can compare the position with the played sequence. Main steps are
 * appended before lessons, because the expected positions are indices into the combined list.
 */
#include "fw/tools/loaders/AssetsManager.h"
#include "plugins/application/commands/events/StartUpEvent.h"
#include "plugins/application/commands/events/TutorialEvent.h"
#include "plugins/application/commands/tutorial/TutorialCommands.h"
#include "plugins/application/model/ModelTutorial.h"
#include "plugins/application/model/MyUserModel.h"
#include "tests/plugins/application/GameTest.h"

namespace game {
namespace {

Xml script(std::string_view steps) {
    // Callers pass several sibling steps, which need a single root element to form a valid
    // document.
    return *Xml::parse("<steps>" + std::string(steps) + "</steps>");
}

struct TutorialScript : GameTest {
    ModelTutorial& tutorial = model<ModelTutorial>();
    // May hold null entries: a null step is sent when the script has run past its last step.
    std::vector<Ref<FTUStep>> played;

    // Call this before raising the events to be counted, since steps played earlier are not
    // recorded.
    void hearSteps() {
        context->eventDispatcher().addEventListener(
            TutorialEvent::PLAY_TUTORIAL,
            [&](const Ref<FTUStep>& step, const Ref<MyUserVo>&) { played.push_back(step); });
    }
};

TEST(FTUStepTest, ReadsEveryFieldWithItsDefaults) {
    const Xml element = *Xml::parse(R"(<step n="5" savePoint="2" endPush="ftuDegrad" cond="logged">
        <screen blackScreen="true">MapScreen</screen><track>14_startFTU3</track><insight>30010</insight>
        <topElement>deck</topElement><topElement>btnCollection</topElement><downElement>rappel</downElement>
        <code type="game1_play"><card>95</card></code><auto>3</auto>
        <anim><perso pos="2" x="10" y="20" dir="left" enter="true" out="true">1</perso>
          <bubble pos="4" x="310" y="300" extra="1">FTU_HELLO</bubble><action delay="1.5">autoNext</action>
          <swf name="GiveCards" delay="0.5"><params><card cid="95"/></params></swf><arrow x="3" y="4" r="90"/></anim>
        </step>)");
    const FTUStep step(7, element);
    // The id is the constructor's first argument, 7, and not the n attribute, 5.
    EXPECT_EQ(step.id(), 7);
    EXPECT_EQ(step.savePoint, "2");
    EXPECT_EQ(step.cond(), "logged");
    EXPECT_EQ(step.insight(), 30010);
    EXPECT_EQ(step.screen, "MapScreen");
    EXPECT_TRUE(step.blackScreen);
    EXPECT_EQ(step.topElements, (std::vector<std::string>{"deck", "btnCollection"}));
    EXPECT_EQ(step.downElements, (std::vector<std::string>{"rappel"}));
    EXPECT_EQ(step.codeType, "game1_play");
    EXPECT_EQ(step.code.child("card").intText(), 95);
    EXPECT_EQ(step.autoValue, 3);
    EXPECT_EQ(step.perso, 1);
    EXPECT_EQ(step.posPerso, 2);
    EXPECT_EQ(step.persoDir, FTUStep::LEFT);
    // Both enter and out are true in this element, and out decides.
    EXPECT_EQ(step.animPerso, FTUStep::OUT_ANIM);
    EXPECT_EQ(step.bubbleMsg, "FTU_HELLO");
    EXPECT_EQ(step.bubblePos, 4);
    EXPECT_EQ(step.bubbleCoord->x, 310);
    EXPECT_EQ(step.action, "autoNext");
    EXPECT_EQ(step.actionDelay, 1.5);
    EXPECT_EQ(step.swf, "GiveCards");
    EXPECT_EQ(step.swfParams.children("card").size(), 1u);
    EXPECT_TRUE(step.arrow);
    EXPECT_EQ(step.arrowRot, 90);

    const FTUStep bare(0, *Xml::parse(R"(<step><screen blackScreen="TRUE"/><anim><perso>1</perso>
        <bubble>X</bubble></anim></step>)"));
    // The flag is case-sensitive: "TRUE" reads as false, while "true" above reads as true.
    EXPECT_FALSE(bare.blackScreen);
    // Without such elements the optional stays unset, which is not the same as holding an empty
    // list.
    EXPECT_FALSE(bare.topElements.has_value());
    // An element that is present without its pos gives 0, but a missing element gives 1, as the
    // empty step below shows.
    EXPECT_EQ(bare.posPerso, 0);
    EXPECT_EQ(bare.bubblePos, 0);
    EXPECT_EQ(bare.animPerso, FTUStep::STAY_ANIM);
    EXPECT_EQ(bare.persoDir, FTUStep::RIGHT);
    EXPECT_EQ(bare.insight(), -1);
    EXPECT_EQ(bare.arrowRot, -1);

    const FTUStep empty(0, *Xml::parse("<step/>"));
    EXPECT_EQ(empty.posPerso, 1);
    EXPECT_EQ(empty.bubblePos, 1);
    EXPECT_EQ(empty.perso, -1);
}

TEST_F(TutorialScript, MainStepsAreNumberedByPlaceAndLessonsByTheirAttribute) {
    // The XML comment takes no place, so these steps get indices 0, 1 and 2, and their ids follow:
    // the first has id 0 despite n="5".
    appendSteps(tutorial, script(R"(<step n="5"/><step savePoint="bonus_4"/><!-- a note --><step savePoint="1"/>)"),
                false);
    appendSteps(tutorial, script(R"(<step n="107"/><step n="107" savePoint="2"/><step n="108"/>)"), true);
    ASSERT_EQ(tutorial.steps().size(), 6u);
    EXPECT_EQ(tutorial.steps()[0]->id(), 0);
    EXPECT_EQ(tutorial.steps()[2]->id(), 2);
    // Two lessons share id 107, and the first, at index 3 after the three main steps, is found. An
    // unknown id falls back to index 0.
    EXPECT_EQ(tutorial.getStepById(107), 3);
    EXPECT_EQ(tutorial.getStepById(999), 0);
    // No step carries save point 0, yet the answer is index 0. An unknown save point gives -1,
    // unlike an unknown id.
    EXPECT_EQ(tutorial.getStepSave(0), 0);
    EXPECT_EQ(tutorial.getStepSave(1), 2);
    EXPECT_EQ(tutorial.getStepSave(2), 4);
    EXPECT_EQ(tutorial.getStepSave(7), -1);
    // With six steps the valid indices are 0 to 5; one below and one above both give null.
    tutorial.currentStep = -1;
    EXPECT_EQ(tutorial.getCurrentStep(), nullptr);
    tutorial.currentStep = 6;
    EXPECT_EQ(tutorial.getCurrentStep(), nullptr);
}

TEST_F(TutorialScript, TheStartUpGoesOnOnceTheMainScriptIsRead) {
    // The asset has to be in place before LOAD_FTU is raised, and it is erased at the end because
    // ASSETS outlives this test.
    AssetsManager::ASSETS["descFTU"].xml = script("<step/><step/>");
    overhear(StartUpEvent::FTU_LOADED);
    raise(StartUpEvent::LOAD_FTU);
    EXPECT_EQ(tutorial.steps().size(), 2u);
    EXPECT_EQ(heard, std::vector<std::string>{"ftuLoaded"});
    AssetsManager::ASSETS.erase("descFTU");
}

TEST_F(TutorialScript, ThePositionMovesByIndexByIdAndByOne) {
    appendSteps(tutorial, script("<step/><step/><step/>"), false);
    appendSteps(tutorial, script(R"(<step n="107"/><step n="107"/><step n="50"/>)"), true);
    hearSteps();

    raise(TutorialEvent::DISPLAY_TUTORIAL, 2, false);
    EXPECT_EQ(tutorial.currentStep, 2);
    EXPECT_TRUE(model<MyUserModel>().inFTUStep);
    // Zero with false does not go back to the start: the position stays at 2.
    raise(TutorialEvent::DISPLAY_TUTORIAL, 0, false);
    EXPECT_EQ(tutorial.currentStep, 2);
    // With true the number is an id, so 107 leads to index 3, the first of its two steps.
    raise(TutorialEvent::DISPLAY_TUTORIAL, 107, true);
    EXPECT_EQ(tutorial.currentStep, 3);
    raise(TutorialEvent::NEXT_TUTORIAL);
    raise(TutorialEvent::DISPLAY_TUTORIAL, 0, false);
    EXPECT_EQ(played.back(), tutorial.steps()[4]);
    // Five events were raised but four steps played, so one of the events plays nothing.
    ASSERT_EQ(played.size(), 4u);

    // Index 5 is the last step. Finishing it sends a null step, and asking for a display
    // afterwards plays nothing more.
    tutorial.currentStep = 5;
    raise(TutorialEvent::STEP_FINISHED);
    ASSERT_EQ(played.size(), 5u);
    EXPECT_EQ(played.back(), nullptr);
    raise(TutorialEvent::DISPLAY_TUTORIAL, 0, false);
    EXPECT_EQ(played.size(), 5u);
}

} // namespace
} // namespace game
