#include "plugins/application/views/screen/MapScreen.h"
#include "platform/time/Loop.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/map/MapCommands.h"
#include "plugins/application/model/ModelParameters.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/model/vo/MyUserVo.h"
#include "plugins/application/statics/Config.h"
#include "plugins/application/views/popup/map/BossInfosPopup.h"
#include "plugins/application/views/popup/map/ZonePopups.h"
#include "plugins/application/views/screen/ui/map/UIMap.h"
#include "plugins/application/views/screen/ui/map/UIMapElements.h"
#include "plugins/application/views/screen/ui/map/UIMapUsers.h"
#include "tests/plugins/application/RunningGameTest.h"
#include "utils/popup/PopupManager.h"

#include <cmath>
namespace game {
namespace {

/// The map of a device account, entered without a login: the commands answer from the player record alone.
struct MapScreenTest : RunningGameTest {
    MapScreenTest() { Config::setText("accountType", ModelParameters::ACCOUNT_DID); }

    Ref<MapScreen> enter(int map, int boss, const std::string& argument = {}) {
        MyUserVo& player = *model<MyUserModel>().myUser;
        player.map = map;
        player.currentBoss = boss;
        raise(EventApplication::CHANGE_VIEW, std::string(MapScreen::ID), argument);
        Loop::runFor(4);
        return find<MapScreen>(MapScreen::ID);
    }

    template <class T>
    static Ref<T> popup() {
        return as<T>(PopupManager::getInstance().currentPopup());
    }

    /// The marker's place, in the elements layer, as the points' coordinates count.
    static Point marker(const MapScreen& screen) { return screen.uiMap()->uiMapUsers()->marker()->position(); }
};

TEST_F(MapScreenTest, AWinOverTheLastBossOfAZoneOffersTheNextAndClosingTheOfferOpensIt) {
    const Ref<MapScreen> screen = enter(1, 5, MapScreen::WIN);
    ASSERT_TRUE(screen);
    const auto offer = popup<NewMapPopup>();
    ASSERT_TRUE(offer);
    offer->close();
    Loop::runFor(3);
    EXPECT_EQ(screen->currentMap(), 2);
    EXPECT_EQ(screen->playerMap(), 2);
    const Point five = screen->getPointByBoss(5);
    EXPECT_GT(marker(*screen).x, five.x);
    EXPECT_LT(marker(*screen).y, five.y);
}

TEST_F(MapScreenTest, AWinInsideAZoneMovesTheMarkerOnAndGivesTouchesBack) {
    const Ref<MapScreen> screen = enter(1, 3, MapScreen::WIN);
    ASSERT_TRUE(screen);
    EXPECT_FALSE(popup<NewMapPopup>());
    const Point beaten = screen->getPointByBoss(2);
    const Point next = screen->getPointByBoss(3);
    const Point landed = marker(*screen);
    EXPECT_LT(std::abs(landed.x - next.x), std::abs(landed.x - beaten.x));
    EXPECT_TRUE(Display::stage().touchable());
}

TEST_F(MapScreenTest, ABossBeyondTheOpenZonesOffersItAtOnceAndLeavesNothingToAttack) {
    const Ref<MapScreen> screen = enter(1, 5);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(popup<NewMapPopup>());
    const Point four = screen->getPointByBoss(4);
    EXPECT_GT(marker(*screen).x, four.x);
    EXPECT_FALSE(find<Node>("btnAttack") && find<Node>("btnAttack")->visible());
}

TEST_F(MapScreenTest, TheArrowsLeadOnlyToOpenZones) {
    const Ref<MapScreen> screen = enter(2, 7);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(find<Node>("btnPrevMap")->visible());
    EXPECT_FALSE(find<Node>("btnNextMap")->visible());
    tap(*find<Node>("btnPrevMap"));
    Loop::runFor(2);
    EXPECT_EQ(screen->currentMap(), 1);
    EXPECT_FALSE(find<Node>("btnPrevMap")->visible());
    EXPECT_TRUE(find<Node>("btnNextMap")->visible());
}

TEST_F(MapScreenTest, OnlyTheCurrentBossOpensThePopup) {
    const Ref<MapScreen> screen = enter(2, 7);
    ASSERT_TRUE(screen);
    screen->askLaunchBoss(6);
    Loop::runFor(1);
    EXPECT_FALSE(popup<BossInfosPopup>());
    screen->askLaunchBoss(7);
    Loop::runFor(2);
    EXPECT_TRUE(popup<BossInfosPopup>());
    EXPECT_TRUE(screen->bossInfosPopup());
}

} // namespace
} // namespace game
