#include "platform/display/TouchRouter.h"
#include "platform/time/Loop.h"
#include "plugins/application/ApplicationNav.h"
#include "plugins/application/commands/events/BossEvent.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/GameLBEvent.h"
#include "plugins/application/commands/events/MapEvent.h"
#include "plugins/application/commands/events/RoomEvent.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/model/vo/MyUserVo.h"
#include "plugins/application/statics/Screens.h"
#include "plugins/application/statics/Waiting.h"
#include "plugins/application/views/screen/BossDialogScreen.h"
#include "tests/plugins/application/RunningGameTest.h"

#include <gmock/gmock.h>

namespace game {
namespace {

using testing::ElementsAre;

constexpr const char* MAP = Screens::MAP;
constexpr const char* GAME = Screens::GAME;

/// The screens around the scene, where the game has none of its own yet: a login leads to the map.
template <const char* const* NAME>
struct StandIn : StNavigationView {
    StandIn() : StNavigationView(*NAME) {}
};

template <class Screen>
struct StandInMediator : MediatorOf<Screen> {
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
        context->eventDispatcher().addEventListener(MapEvent::GET_MAP_INFOS, [this](const Callback<int, int>& answer) {
            answer(1, model<MyUserModel>().myUser->currentBoss);
        });
        context->eventDispatcher().addEventListener(MapEvent::SET_CURRENT_BOSS,
                                                    [this](int boss, int map, const Callback<>&) {
                                                        moves.push_back(fmt::format("boss {} map {}", boss, map));
                                                        model<MyUserModel>().myUser->currentBoss = boss;
                                                    });
        context->eventDispatcher().addEventListener(EventApplication::CHANGE_VIEW,
                                                    [this](const std::string& screen, const std::string& argument) {
                                                        screens.push_back(screen + " " + argument);
                                                    });
        context->eventDispatcher().addEventListener(RoomEvent::GET_CURRENT_ROOM,
                                                    [this](const std::string&, int boss) { rooms.push_back(boss); });
    }

    template <class Screen>
    void standIn(const char* name) {
        NavigationMap& navigation = *ApplicationNav::getInstance().map;
        if (!navigation.getView(name)) {
            navigation.addView<Screen, StandInMediator<Screen>>(name);
            context->mediatorMap().mapView<Screen, StandInMediator<Screen>>();
        }
    }

    Ref<BossDialogScreen> open(const std::string& argument) {
        raise(EventApplication::CHANGE_VIEW, Screens::BOSS_DIALOG, argument);
        Loop::runFor(2);
        screens.clear();
        return find<BossDialogScreen>(Screens::BOSS_DIALOG);
    }

    /// A tap on the stage, far from every button.
    void tapStage() {
        Display::touches().tap({10, 10});
        Loop::runFor(0.05);
    }

    std::vector<std::string> moves;
    std::vector<std::string> screens;
    std::vector<int> rooms;
};

TEST_F(BossDialog, TheLinesGoOneTapAtATimeAndTheirEndAsksForOneRoom) {
    logInAt(3);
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

    for (int taps = 0; taps < 10 && rooms.empty(); ++taps) {
        tapStage();
        tapStage();
        Loop::runFor(0.5);
    }
    Loop::runFor(1);
    EXPECT_THAT(rooms, ElementsAre(3));
    EXPECT_FALSE(screen->bubbleShown());

    raise(RoomEvent::ROOM_READY);
    raise(RoomEvent::ROOM_READY);
    EXPECT_THAT(screens, ElementsAre("GameScreen "));
}

} // namespace
} // namespace game
