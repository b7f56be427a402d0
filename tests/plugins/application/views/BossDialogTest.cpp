#include "platform/display/QuadBatch.h"
#include "platform/display/TouchRouter.h"
#include "platform/time/Loop.h"
#include "plugins/application/ApplicationNav.h"
#include "plugins/application/commands/events/BossEvent.h"
#include "plugins/application/commands/events/CardEvent.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/FacebookEvent.h"
#include "plugins/application/commands/events/GameLBEvent.h"
#include "plugins/application/commands/events/MapEvent.h"
#include "plugins/application/commands/events/RoomEvent.h"
#include "plugins/application/commands/events/TutorialEvent.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/model/ModelData.h"
#include "plugins/application/model/ModelTutorial.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/model/vo/DialogLine.h"
#include "plugins/application/model/vo/MyUserVo.h"
#include "plugins/application/statics/Datas.h"
#include "plugins/application/statics/Screens.h"
#include "plugins/application/statics/Waiting.h"
#include "plugins/application/views/screen/BossDialogScreen.h"
#include "plugins/application/views/screen/ui/boss/UIBossDuelResult.h"
#include "tests/plugins/application/RunningGameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

// A template argument can be the address of a namespace-scope constant but not a string literal,
// so StandIn takes &MAP or &GAME.
constexpr const char* MAP = Screens::MAP;
constexpr const char* GAME = Screens::GAME;

/// The screens around the scene, where the game has none of its own yet: a login leads to the map.
template <const char* const* NAME>
struct StandIn : StNavigationView {
    StandIn() : StNavigationView(*NAME) {}
};

template <class Screen>
struct StandInMediator : MediatorOf<Screen> {
    // The waiting state is ended here by hand once the view is initialised. The base class depends
    // on Screen, so view() is only found through this->.
    void onRegister() override {
        this->view().initialize();
        stopWaiting();
    }
};

/// A player logged in at a boss, with the map's two answers played by the test: where the player stands, and the
/// moves that the scene asks for.
struct BossDialog : RunningGameTest {
    void logInAt(int boss) {
        standIn<StandIn<&MAP>>(MAP);
        standIn<StandIn<&GAME>>(GAME);
        server->prepareAccount({.boss = boss});
        tap(*find("btnPlay"));
        Loop::runFor(5);
        ASSERT_EQ(model<MyUserModel>().myUser->currentBoss, boss);
        // The scenes are opened here without the map's lessons, which a login at some bosses starts.
        raise(WhiskoraUserEvent::HIDE_FTU);
        model<MyUserModel>().inFTUStep = false;
        // The boss is read when the question comes, not at login, so a test that changes the model
        // also changes this answer.
        context->eventDispatcher().addEventListener(MapEvent::GET_MAP_INFOS, [this](const Callback<int, int>& answer) {
            answer(1, model<MyUserModel>().myUser->currentBoss);
        });
        // Applies the move to the model as well as noting it. A current boss that changed while
        // moves stayed empty was therefore written without this event.
        context->eventDispatcher().addEventListener(MapEvent::SET_CURRENT_BOSS,
                                                    [this](int boss, int map, const Callback<>&) {
                                                        moves.push_back(fmt::format("boss {} map {}", boss, map));
                                                        model<MyUserModel>().myUser->currentBoss = boss;
                                                    });
        // Screen and argument are joined by a blank, so an empty argument leaves one at the end,
        // as in "GameScreen ".
        context->eventDispatcher().addEventListener(EventApplication::CHANGE_VIEW,
                                                    [this](const std::string& screen, const std::string& argument) {
                                                        screens.push_back(screen + " " + argument);
                                                    });
        // Answers at once, from within the request, with whatever result holds at that moment.
        context->eventDispatcher().addEventListener(GameLBEvent::ASK_GAME_RESULT,
                                                    [this] { raise(GameLBEvent::GAME_RESULT, result); });
        // Hands out a clone, so that nothing done to the card reaches the catalogue; an unknown
        // cid is answered with null.
        context->eventDispatcher().addEventListener(CardEvent::GET_CARD,
                                                    [this](int cid, const Callback<Ref<Card>>& answer) {
                                                        const Ref<Card> card = model<ModelData>().cards.find(cid);
                                                        answer(card ? card->clone() : nullptr);
                                                    });
        context->eventDispatcher().addEventListener(
            FacebookEvent::SHARE,
            [this](const WhiskoraShareVO& post, const Callback<Value>&, bool) { shared.push_back(post.type); });
        // Only the boss is noted and no room is given back. A test that wants the duel to go on
        // raises ROOM_READY itself.
        context->eventDispatcher().addEventListener(RoomEvent::GET_CURRENT_ROOM,
                                                    [this](const std::string&, int boss) { rooms.push_back(boss); });
    }

    template <class Screen>
    void standIn(const char* name) {
        NavigationMap& navigation = *ApplicationNav::getInstance().map;
        // A name that already has a view keeps it, and then no mediator is mapped either.
        if (!navigation.getView(name)) {
            navigation.addView<Screen, StandInMediator<Screen>>(name);
            context->mediatorMap().mapView<Screen, StandInMediator<Screen>>();
        }
    }

    // The request made here passes through the CHANGE_VIEW listener too, so screens is emptied
    // afterwards and holds only what is asked for once the scene is open. The other lists are left
    // as they are. The result is null if the scene did not come up.
    Ref<BossDialogScreen> open(const std::string& argument) {
        raise(EventApplication::CHANGE_VIEW, Screens::BOSS_DIALOG, argument);
        Loop::runFor(2);
        screens.clear();
        return find<BossDialogScreen>(Screens::BOSS_DIALOG);
    }

    /// A tap on the stage, far from every button.
    void tapStage() {
        Display::touches().tap({10, 10});
        // Short enough for two calls in a row to fall within the fade of one line, which the first
        // test relies on.
        Loop::runFor(0.05);
    }

    /// Taps through the lines until that is in sight.
    Ref<Node> tapUntil(std::string_view name) {
        // Looks before it taps, so a node already in place costs no tap. A node counts as in sight
        // only when it lies within the width of the display, which keeps a panel still sliding in
        // from the side from being tapped too early. It gives up with null after 40 taps of 0.55
        // seconds, about 22 seconds of loop time.
        for (int taps = 0; taps < 40; ++taps) {
            if (const Ref<Node> found = find(name);
                found && found->stageBounds().x >= 0 && found->stageBounds().right() <= Display::size().width)
                return found;
            tapStage();
            Loop::runFor(0.5);
        }
        return nullptr;
    }

    int currentBoss() { return model<MyUserModel>().myUser->currentBoss; }

    // A win unless a test replaces it, which has to happen before the scene asks.
    GameResult result{.win = true, .goal = 1, .nbWinCards = 7};
    std::vector<std::string> shared;
    std::vector<std::string> moves;
    std::vector<std::string> screens;
    std::vector<int> rooms;
};

TEST_F(BossDialog, TheLinesGoOneTapAtATimeAndTheirEndAsksForOneRoom) {
    logInAt(6);
    const Ref<BossDialogScreen> screen = open(BossDialogScreen::BEFORE);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->bossFigure());
    EXPECT_TRUE(screen->bubbleShown());
    EXPECT_EQ(screen->lineNumber(), 1);

    // A second tap while the line fades is not taken for the next line.
    tapStage();
    tapStage();
    Loop::runFor(0.5);
    EXPECT_EQ(screen->lineNumber(), 2);

    // Goes on in double taps until a room is asked for, ten rounds at the most, so that the last
    // line gets a hurried second tap as well.
    for (int taps = 0; taps < 10 && rooms.empty(); ++taps) {
        tapStage();
        tapStage();
        Loop::runFor(0.5);
    }
    // Leaves time for a belated second request to show up in rooms before the list is compared.
    Loop::runFor(1);
    EXPECT_THAT(rooms, ElementsAre(6));
    EXPECT_FALSE(screen->bubbleShown());

    // The event comes twice, yet only one change of screen may follow.
    raise(RoomEvent::ROOM_READY);
    raise(RoomEvent::ROOM_READY);
    EXPECT_THAT(screens, ElementsAre("GameScreen "));
}

TEST_F(BossDialog, ALessonThatDealsTheDuelTakesTheLinesEndAndOneLeftElsewhereLetsTheDuelFollow) {
    logInAt(3);
    std::vector<std::string> tutorial;
    context->eventDispatcher().addEventListener(TutorialEvent::NEXT_TUTORIAL, [&] { tutorial.emplace_back("next"); });
    context->eventDispatcher().addEventListener(TutorialEvent::DISPLAY_TUTORIAL,
                                                [&](int, bool) { tutorial.emplace_back("display"); });
    ModelTutorial& lessons = model<ModelTutorial>();
    // Taken before the two steps are added, so it is the index of the first: with 10 steps
    // present, the map's step is 10 and the dealing one 11.
    const int mapStep = static_cast<int>(lessons.steps().size());
    lessons.addStep(make<FTUStep>(24, *Xml::parse("<step><screen>MapScreen</screen></step>")));
    lessons.addStep(make<FTUStep>(100, *Xml::parse(R"(<step><code type="game2_initCard"/></step>)")));
    for (const bool dealing : {true, false}) {
        SCOPED_TRACE(dealing);
        // The listeners stay for both passes, so what the first one noted has to go before the
        // second.
        tutorial.clear();
        rooms.clear();
        // logInAt switched the lessons off; they are needed here, with currentStep choosing which
        // of the two added steps is under way.
        model<MyUserModel>().inFTUStep = true;
        lessons.currentStep = dealing ? mapStep + 1 : mapStep;
        const Ref<BossDialogScreen> screen = open(BossDialogScreen::BEFORE);
        // Stops at whichever comes first, the lesson or the room, so a wrong choice ends the loop
        // too and is caught by the expectations below.
        for (int taps = 0; taps < 10 && tutorial.empty() && rooms.empty(); ++taps) {
            tapStage();
            Loop::runFor(0.5);
        }
        Loop::runFor(1);
        if (dealing) {
            EXPECT_THAT(tutorial, ElementsAre("next", "display"));
            EXPECT_TRUE(rooms.empty());
            EXPECT_TRUE(screen->bossFigure()->visible());
        } else {
            EXPECT_TRUE(tutorial.empty());
            EXPECT_THAT(rooms, ElementsAre(3));
        }
    }
}

TEST_F(BossDialog, AWinShowsTheRewardAndMovesOnByOneBossHoweverOftenContinueIsTapped) {
    logInAt(5);
    open("END");
    const Ref<Node> continueButton = tapUntil("btnContinue");
    ASSERT_TRUE(continueButton);
    // Both flags hang from their strings; the boss's holds its portrait, the player's the placeholder of an account
    // without a picture.
    for (const char* flag : {"playerFlag", "bossFlag"})
        EXPECT_TRUE(find(std::string(flag) + ".bossStrings")) << flag;
    EXPECT_TRUE(find("bossFlag.imgPortrait"));
    // The placeholder has to be visible, not merely present, while the portrait must not exist at
    // all.
    EXPECT_TRUE(find("playerFlag.didPlayer")->visible());
    EXPECT_FALSE(find("playerFlag.imgPortrait"));
    tap(*continueButton);
    const Ref<Node> share = tapUntil("btnGainShare");
    ASSERT_TRUE(share);
    EXPECT_EQ(find<Container>("gainCard")->numChildren(), 2); // the card and its name

    // A share that merges the account may change the current boss: the scene still moves on from its own.
    tap(*share);
    EXPECT_THAT(shared, ElementsAre("share_bossCard"));
    EXPECT_EQ(Datas::boss_modificator, -1);
    // Moving on from the model's value would end at 3; the scene was opened at 5, so 6 is
    // expected.
    model<MyUserModel>().myUser->currentBoss = 2;
    const Ref<Node> leave = find("btnGainContinue");
    tap(*leave);
    // A second step would show as boss 7 or as a second entry in screens.
    tap(*leave);
    EXPECT_EQ(currentBoss(), 6);
    // An ordinary step is written to the model without SET_CURRENT_BOSS, unlike the steps from 2
    // and from 38 in the tests below.
    EXPECT_TRUE(moves.empty());
    EXPECT_THAT(screens, ElementsAre("MapScreen WIN"));
}

TEST_F(BossDialog, TheTutorialsLastBossIsToldToTheServer) {
    logInAt(2);
    open("END");
    tap(*tapUntil("btnContinue"));
    tap(*tapUntil("btnGainContinue"));
    // Here the step from 2 to 3 goes through the event, and the model follows because the
    // fixture's listener applies it.
    EXPECT_THAT(moves, ElementsAre("boss 3 map 1"));
    EXPECT_EQ(currentBoss(), 3);
}

TEST_F(BossDialog, ALossOffersARetryThatChangesNoProgress) {
    logInAt(5);
    result = {.win = false, .goal = 1, .nbWinCards = 4};
    const Ref<BossDialogScreen> screen = open("FTU");
    const Ref<Node> retry = tapUntil("btnRetry");
    ASSERT_TRUE(retry);
    // The scene was opened with "FTU", so the type comes from the lost result and not from the
    // argument.
    EXPECT_EQ(screen->dialogType(), BossDialogScreen::LOOSE);
    EXPECT_TRUE(find("btnLeave"));
    tap(*retry);
    tap(*retry);
    // The retry asks for this same scene again at its opening lines, once for the two taps.
    EXPECT_THAT(screens, ElementsAre("BossDialogScreen BEFORE"));
    EXPECT_EQ(currentBoss(), 5);
}

TEST_F(BossDialog, TheFinaleMovesOnWithoutAPanelEvenAfterALoss) {
    logInAt(38);
    result = {.win = false, .goal = 0, .nbWinCards = 2};
    open("END");
    // No button is waited for: taps alone have to bring the change of screen, within 20 of them.
    for (int taps = 0; taps < 20 && screens.empty(); ++taps) {
        tapStage();
        Loop::runFor(0.5);
    }
    EXPECT_FALSE(find("btnRetry"));
    EXPECT_THAT(moves, ElementsAre("boss 39 map 4"));
    // The argument still reports the loss, although the boss has moved on from 38 to 39.
    EXPECT_THAT(screens, ElementsAre("MapScreen LOOSE"));
}

TEST_F(BossDialog, AGarbledAtlasOfPartsLeavesThemOutAndTheSceneGoesOn) {
    logInAt(6);
    for (const char* atlas : {"boss_male", "boss_female"})
        GpuAssets::removeTextureAtlas(atlas);
    // Only one of the two removed atlases gets unreadable bytes, so the test can tell a single
    // failure from a load that stopped altogether.
    GpuAssets::addATF("boss_male", asBytes("gnawed"));
    bool loaded = false;
    // The callback has to come even though one atlas fails, otherwise whoever waits for the load
    // would never go on.
    raise(BossEvent::LOAD_BOSS_ATF, Callback<>([&] { loaded = true; }));
    Loop::runFor(1);
    EXPECT_TRUE(loaded);
    EXPECT_FALSE(GpuAssets::existTextureAtlas("boss_male"));
    EXPECT_TRUE(GpuAssets::existTextureAtlas("boss_female"));

    const Ref<BossDialogScreen> screen = open(BossDialogScreen::BEFORE);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->bubbleShown());
    EXPECT_EQ(screen->lineNumber(), 1);
}

// A win counts as Won even with a goal of 0; the goal only separates Failed, at 1, from Lost, at
// 0.
TEST(BossDuelResult, TheOutcomeFollowsTheWinThenTheGoal) {
    using Outcome = UIBossDuelResult::Outcome;
    struct Case {
        GameResult result;
        Outcome outcome;
    };
    for (const auto& [result, outcome] :
         {Case{{.win = true, .goal = 0}, Outcome::Won}, Case{{.win = false, .goal = 1}, Outcome::Failed},
          Case{{.win = false, .goal = 0}, Outcome::Lost}})
        EXPECT_EQ(UIBossDuelResult::outcomeOf(result), outcome);
}

TEST(DialogLineTest, ThePlayersNameGoesInAfterTheSplit) {
    struct Case {
        std::string_view written;
        std::string_view name;
        DialogLine line;
    };
    // The name in the first case holds the separator itself: put in before the split, it would
    // give the text "Hello Bob", the action "die" and the id "3!". The others show that NoText
    // becomes an empty text, that a fourth part is dropped, and that only the first %@ is
    // replaced.
    const Case cases[] = {
        {"Hello %@!", "Bob*die*3", {.text = "Hello Bob*die*3!"}},
        {"Drink!*showPotion", "Ann", {.text = "Drink!", .action = "showPotion"}},
        {"NoText*attackRat*145*extra", "Ann", {.action = "attackRat", .id = "145"}},
        {"%@ and %@*response", "Ann", {.text = "Ann and %@", .action = "response"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DialogLine::read(c.written, c.name, false), c.line) << c.written;
}

} // namespace
} // namespace game
