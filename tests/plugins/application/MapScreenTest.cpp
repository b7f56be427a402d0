/*
 * Plays the map screen inside the running game. A test that enters the map writes a zone and a
 * current boss into the player record, raises the view change, lets the loop run and then reads
 * the display tree and the popup manager. Popups, views and the player record live on between two
 * entries of one test, so rounds in a loop clear popups or leave for another screen first. The
 * parameterized suite at the end measures pictures on the stage instead, to tell whether the
 * zone's art covers the view and whether a toast hides the attack plate.
 */
#include "plugins/application/views/screen/MapScreen.h"
#include "platform/display/TouchRouter.h"
#include "platform/time/Loop.h"
#include "platform/time/WallClock.h"
#include "platform/uikit/ScrollContainer.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/NavigateEvent.h"
#include "plugins/application/commands/map/MapCommands.h"
#include "plugins/application/managers/maps/MapsManager.h"
#include "plugins/application/model/ModelData.h"
#include "plugins/application/model/ModelParameters.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/model/vo/BonusVo.h"
#include "plugins/application/model/vo/MyUserVo.h"
#include "plugins/application/statics/Config.h"
#include "plugins/application/views/popup/bonus/ShopBonusPopup.h"
#include "plugins/application/views/popup/map/BossInfosPopup.h"
#include "plugins/application/views/popup/map/ZonePopups.h"
#include "plugins/application/views/screen/ui/map/FriendSticker.h"
#include "plugins/application/views/screen/ui/map/UIMap.h"
#include "plugins/application/views/screen/ui/map/UIMapElements.h"
#include "plugins/application/views/screen/ui/map/UIMapUsers.h"
#include "plugins/application/views/screen/ui/map/UiMapButton.h"
#include "plugins/application/views/screen/ui/stage/LittleNotification.h"
#include "tests/plugins/application/RunningGameTest.h"
#include "utils/popup/PopupManager.h"
#include "utils/ui/Compose.h"

#include <gmock/gmock.h>

#include <cmath>
namespace game {
namespace {

/// The map of a device account, entered without a login: the commands answer from the player record alone.
struct MapScreenTest : RunningGameTest {
    // Runs after the base constructor, so the game is already up to the login screen when the
    // account type is set.
    MapScreenTest() { Config::setText("accountType", ModelParameters::ACCOUNT_DID); }

    // The boss is the one to beat now, not the one just beaten: enter(1, 3, MapScreen::WIN) tells
    // of a win over boss 2. The record is written before the view change so that the screen opens
    // on it. The result is null when no map screen came up, hence the asserts in the callers.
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
        // A popup of another type gives null too, so a false result does not prove that no popup
        // is up.
        return as<T>(PopupManager::getInstance().currentPopup());
    }

    /// In the order of the display tree.
    template <class T>
    static void collect(const Ref<Node>& node, std::vector<Ref<T>>& found) {
        // A match is recorded before its children are searched, and the search goes on inside it,
        // so parents come before their descendants.
        if (const auto match = as<T>(node))
            found.push_back(match);
        if (const auto container = as<Container>(node))
            for (const Ref<Node>& child : container->children())
                collect(child, found);
    }

    /// The marker's place, in the elements layer, as the points' coordinates count.
    static Point marker(const MapScreen& screen) { return screen.uiMap()->uiMapUsers()->marker()->position(); }
};

TEST_F(MapScreenTest, AWinOverTheLastBossOfAZoneOffersTheNextAndClosingTheOfferOpensIt) {
    // Bosses 4 and 14 close the two free zones.
    for (const auto& [zone, next] : {std::pair{1, 5}, std::pair{2, 15}}) {
        SCOPED_TRACE(zone);
        // The record still names the finished zone while its boss already belongs to the next:
        // zone 1 with boss 5 after beating 4, then zone 2 with boss 15 after beating 14.
        const Ref<MapScreen> screen = enter(zone, next, MapScreen::WIN);
        ASSERT_TRUE(screen);
        const auto offer = popup<NewMapPopup>();
        ASSERT_TRUE(offer);
        // Closing the offer is the trigger. Both the zone on view and the player's own zone have
        // to follow, which is why two getters are compared.
        offer->close();
        Loop::runFor(3);
        EXPECT_EQ(screen->currentMap(), zone + 1);
        EXPECT_EQ(screen->playerMap(), zone + 1);
        const Point first = screen->getPointByBoss(next);
        // The marker stands beside its boss rather than on it: to the right and, as y grows
        // downward, above.
        EXPECT_GT(marker(*screen).x, first.x);
        EXPECT_LT(marker(*screen).y, first.y);
        PopupManager::getInstance().removeAllPopup();
        // Going through another screen makes the next round a real entry into the map.
        raise(EventApplication::CHANGE_VIEW, std::string("ConnectionScreen"), std::string());
        Loop::runFor(2);
    }
}

TEST_F(MapScreenTest, AWinInsideAZoneMovesTheMarkerOnAndGivesTouchesBack) {
    const Ref<MapScreen> screen = enter(1, 3, MapScreen::WIN);
    ASSERT_TRUE(screen);
    EXPECT_FALSE(popup<NewMapPopup>());
    const Point beaten = screen->getPointByBoss(2);
    const Point next = screen->getPointByBoss(3);
    const Point landed = marker(*screen);
    // Because the marker is offset from the points, only the horizontal distances are compared: it
    // must have ended nearer to boss 3 than to boss 2.
    EXPECT_LT(std::abs(landed.x - next.x), std::abs(landed.x - beaten.x));
    EXPECT_TRUE(Display::stage().touchable());
}

TEST_F(MapScreenTest, ABossBeyondTheOpenZonesOffersItAtOnceAndLeavesNothingToAttack) {
    // Boss 5 lies past zone 1, which ends at boss 4. No win is passed, so the offer has to come
    // from a plain entry.
    const Ref<MapScreen> screen = enter(1, 5);
    ASSERT_TRUE(screen);
    EXPECT_TRUE(popup<NewMapPopup>());
    const Point four = screen->getPointByBoss(4);
    EXPECT_GT(marker(*screen).x, four.x);
    // The button may be missing or merely hidden. The first lookup guards the second, so a missing
    // one is not dereferenced.
    EXPECT_FALSE(find<Node>("btnAttack") && find<Node>("btnAttack")->visible());
}

TEST_F(MapScreenTest, TheLastZoneIsForSaleAndTheFinaleEndsOnComingSoon) {
    // Boss 28 is the first one past zone 3, so this is a win over boss 27. Here a sale with a
    // price stands where the free zones show a plain offer.
    enter(3, 28, MapScreen::WIN);
    const auto sale = popup<UnlockMapPopup>();
    ASSERT_TRUE(sale);
    EXPECT_EQ(sale->price(), UnlockMapPopup::FULL_PRICE);
    PopupManager::getInstance().removeAllPopup();
    raise(EventApplication::CHANGE_VIEW, std::string("ConnectionScreen"), std::string());
    Loop::runFor(2);

    // Boss 39 is the last one, so a current boss of 40 means that the finale is won. With no
    // further point to stand at, the marker goes to the right of boss 39.
    const Ref<MapScreen> screen = enter(4, 40, MapScreen::WIN);
    EXPECT_TRUE(popup<WorkInProgressPopup>());
    const Point last = screen->getPointByBoss(39);
    EXPECT_GT(marker(*screen).x, last.x);
    EXPECT_FALSE(find<Node>("btnAttack") && find<Node>("btnAttack")->visible());
}

TEST_F(MapScreenTest, EachZonePictureGoesToTheZoneThatAskedAndAlwaysOnALaterTurn) {
    MapsManager& maps = MapsManager::getInstance();
    std::vector<int> ready;
    // The inner callback copies the zone because it runs after this lambda has returned, when the
    // parameter is gone. The list is held by reference and outlives the calls.
    const auto load = [&](int zone) { maps.loadMap(zone, [&ready, zone] { ready.push_back(zone); }); };
    load(1);
    load(2);
    // Both loads are asked for before the loop turns. The latest request decides the current map,
    // yet the earlier one must still get its callback.
    EXPECT_EQ(maps.getCurrentMap(), 2);
    Loop::runFor(1);
    // The two loads may finish in either order, so only the set of zones is checked.
    EXPECT_THAT(ready, testing::UnorderedElementsAre(1, 2));
    EXPECT_TRUE(maps.getMapBuilder(1)->isReady);
    EXPECT_TRUE(maps.getMapBuilder(2)->isReady);

    load(1);
    // Zone 1 is ready by now, but its callback still must not run inside loadMap: the count stays
    // at 2 until the loop turns. Callers can thus rely on their own code after the call running
    // first.
    EXPECT_EQ(ready.size(), 2u);
    Loop::runFor(0.1);
    EXPECT_EQ(ready.back(), 1);

    // A purge takes the readiness back, and a new load has to restore it.
    maps.purge();
    EXPECT_FALSE(maps.getMapBuilder(1)->isReady);
    load(1);
    Loop::runFor(1);
    EXPECT_TRUE(maps.getMapBuilder(1)->isReady);
    EXPECT_EQ(maps.getMapByBossId(14), 2);
    // A boss that belongs to no zone gives 0, which is not a zone number.
    EXPECT_EQ(maps.getMapByBossId(99), 0);
}

TEST_F(MapScreenTest, TheArrowsLeadOnlyToOpenZones) {
    // With boss 7 current, zones 1 and 2 are open and zone 3 is not, so only the way back shows.
    // In zone 1 the arrows swap, as nothing lies before it.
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
    // Boss 6 is already beaten, so asking for it must do nothing; the same request for boss 7
    // opens the popup.
    screen->askLaunchBoss(6);
    Loop::runFor(1);
    EXPECT_FALSE(popup<BossInfosPopup>());
    screen->askLaunchBoss(7);
    Loop::runFor(2);
    EXPECT_TRUE(popup<BossInfosPopup>());
    EXPECT_TRUE(screen->bossInfosPopup());
}

TEST_F(MapScreenTest, TheLotteryComesAtBossSixAndTheCheeseAtSeven) {
    for (const auto& [boss, cheese] : {std::pair(6, false), std::pair(7, true)}) {
        enter(2, boss);
        EXPECT_TRUE(find<Node>("btnLoteriePopup")) << boss;
        // The cheese button is in the tree for both bosses and only its visibility changes, so it
        // can be dereferenced in either round.
        EXPECT_EQ(find<Node>("btnCheese")->visible(), cheese) << boss;
        raise(EventApplication::CHANGE_VIEW, std::string("ConnectionScreen"), std::string());
        Loop::runFor(2);
    }
}

TEST_F(MapScreenTest, EachBonusUnlockedBehindThePlayerIsPresentedOnceFromTheSeventhBoss) {
    // In level order, as the game keeps them; here the trap unlocks at boss 3, and still waits for boss 7.
    model<ModelData>().bonuses = {make<BonusVo>(4, 3, 0, 2, 3), make<BonusVo>(1, 3, 120, 0, 7),
                                  make<BonusVo>(2, 3, 150, 0, 11), make<BonusVo>(3, 3, 0, 2, 17)};
    struct Case {
        int boss;
        std::vector<std::string> seen;
    };
    // The first argument of a bonus gives its key and the last its unlocking boss. At boss 12
    // those of bosses 3, 7 and 11 are behind the player, which gives bonus4, bonus1 and bonus2 in
    // list order, while 17 is still ahead. At boss 6 the one of boss 3 is behind too, but nothing
    // is shown before boss 7.
    for (const Case& each : {Case{6, {}}, Case{12, {"bonus4", "bonus1", "bonus2"}}}) {
        SCOPED_TRACE(each.boss);
        // The marks of seen bonuses are kept in this record, so each round starts with an empty
        // one.
        model<MyUserModel>().myUser->data = Value::record();
        const Ref<MapScreen> screen = enter(2, each.boss);
        ASSERT_TRUE(screen);
        // Popups from the entry are cleared first, so that the one found below was raised by the
        // MOVING event.
        PopupManager::getInstance().removeAllPopup();
        screen->callEvent(MapScreen::MOVING);
        Loop::runFor(2);
        std::vector<std::string> seen;
        for (const auto& [key, value] : model<MyUserModel>().myUser->data["bonus"].members())
            seen.push_back(key);
        // Comparing vectors checks the order as well. All the unlocked bonuses are marked after a
        // single event.
        EXPECT_EQ(seen, each.seen);
        EXPECT_EQ(static_cast<bool>(popup<DiscoverBonusPopup>()), !each.seen.empty());

        // Seen once, never again.
        PopupManager::getInstance().removeAllPopup();
        screen->callEvent(MapScreen::MOVING);
        Loop::runFor(2);
        EXPECT_FALSE(popup<DiscoverBonusPopup>());
        raise(EventApplication::CHANGE_VIEW, std::string("ConnectionScreen"), std::string());
        Loop::runFor(2);
    }
}

TEST_F(MapScreenTest, FriendsStackAtTheirBossAndOnlyAStackWorthOpeningTakesTouches) {
    const Ref<MapScreen> screen = enter(2, 7);
    ASSERT_TRUE(screen);
    const auto friendAt = [](int auid) {
        auto record = make<MyUserVo>();
        record->auid = auid;
        record->fbuid = "f" + std::to_string(auid);
        return record;
    };
    // One friend stands at boss 6 and four at boss 7. The four share three stickers, which makes 1
    // + 3 = 4 stickers in the tree.
    screen->showFriendsOnMap({{6, {friendAt(1)}}, {7, {friendAt(2), friendAt(3), friendAt(4), friendAt(5)}}});
    std::vector<Ref<FriendSticker>> stickers;
    collect(screen, stickers);
    ASSERT_EQ(stickers.size(), 4u);
    // The first sticker is that of the lone friend, with no stack to open, so touches have to pass
    // through it.
    EXPECT_FALSE(stickers[0]->touchable());
    for (std::size_t i = 1; i < stickers.size(); ++i)
        EXPECT_TRUE(stickers[i]->touchable());
    EXPECT_LT(stickers[3]->y(), stickers[2]->y());
    const Ref<Sprite> marker = screen->uiMap()->uiMapUsers()->marker();
    // A higher child index is drawn later, so the player's marker stays in front of the friends.
    // The sticker's parent is compared because that is the marker's sibling.
    EXPECT_GT(marker->parent()->childIndex(marker), marker->parent()->childIndex(stickers[3]->parent()));
}

TEST_F(MapScreenTest, AMapButtonWithAnEndLeavesAfterItAndACheeseTapWaitsForTheScreen) {
    const Ref<MapScreen> screen = enter(2, 7);
    ASSERT_TRUE(screen);
    // The end lies one second ahead, but the button is still expected after 2.5 seconds and gone
    // after 3.5: it leaves some time after its end, not on it. The reference is kept for the
    // checks because the name is also that of a button the map has itself.
    const auto offer =
        make<UiMapButton>(addSprite(screen), "btnLoteriePopup", Callback<>(), WallClock::nowSeconds() + 1);
    Loop::runFor(2.5);
    EXPECT_TRUE(offer->visible());
    Loop::runFor(1);
    EXPECT_FALSE(offer->visible());

    int asked = 0;
    screen->btnCheese()->addEvent(BtnCheese::SUGGEST_MERGE_FOR_CHEESE, [&] { ++asked; });
    // The first tap asks and locks the button, and the second is ignored. After enableCheese a tap
    // counts again, so three taps make two requests.
    for (int press = 0; press < 2; ++press) {
        tap(*screen->btnCheese()->ui);
        Loop::runFor(0.5);
    }
    screen->enableCheese();
    tap(*screen->btnCheese()->ui);
    Loop::runFor(0.5);
    EXPECT_EQ(asked, 2);
}

/// The game started on a stage of another size, given back after the test.
struct SizedStage {
    explicit SizedStage(PixelSize size) { Display::setSize(size); }
    ~SizedStage() { Display::setSize(before); }
    // A member initializer runs before the constructor's body, so this holds the size from before
    // setSize.
    PixelSize before = Display::size();
};

struct MapOnEachStage : testing::WithParamInterface<PixelSize>, SizedStage, MapScreenTest {
    MapOnEachStage() : SizedStage(GetParam()) {}

    /// The pictures in sight in the map's view that show one of these textures.
    static std::vector<Ref<Image>> picturesOf(const std::vector<Ref<Texture>>& textures) {
        std::vector<Ref<Image>> pictures;
        // A std::function, since a lambda that calls itself needs a name to capture. An invisible
        // container ends the descent, so pictures below it do not count even if they are visible
        // themselves.
        const std::function<void(const Ref<Node>&)> gather = [&](const Ref<Node>& node) {
            if (const auto image = as<Image>(node);
                image && image->visible() && std::ranges::find(textures, image->texture()) != textures.end())
                pictures.push_back(image);
            if (const auto container = as<Container>(node); container && container->visible())
                for (const Ref<Node>& child : container->children())
                    gather(child);
        };
        gather(find<ScrollContainer>("mapViewport"));
        return pictures;
    }

    static Ref<Image> zonePicture(const MapScreen& screen) {
        // Relies on the zone's picture being the lowest child of the elements container.
        return as<Image>(screen.uiMap()->elementsContainer()->childAt(0));
    }

    static Ref<Texture> marginOf(const MapScreen& screen) {
        return MapsManager::getInstance().getMapBuilder(screen.currentMap())->margin();
    }

    /// Pictures of the zone, with its landmarks, other than the zone itself: the land around it must not repeat them.
    static std::size_t copiesOfTheZone(const MapScreen& screen) {
        // One is taken off for the zone's own picture, which must be in sight: without it 0 - 1
        // would wrap to a huge number, and a check for 0 would fail rather than pass.
        return picturesOf({zonePicture(screen)->texture()}).size() - 1;
    }

    /// Spots of the map's view that neither the zone's picture nor its margin covers, out of a grid of them.
    static int bareSpots(const MapScreen& screen) {
        const Ref<ScrollContainer> viewport = find<ScrollContainer>("mapViewport");
        std::vector<Rect> art;
        for (const Ref<Image>& picture : picturesOf({zonePicture(screen)->texture(), marginOf(screen)}))
            art.push_back(picture->stageBounds());
        const Rect view = viewport->stageBounds();
        // Steps per axis, both ends included, so 25 x 25 = 625 spots are tested.
        constexpr int GRID = 24;
        int bare = 0;
        for (int i = 0; i <= GRID; ++i)
            for (int j = 0; j <= GRID; ++j) {
                // The grid is drawn in by half a pixel on each side, so no spot lies exactly on an
                // edge. In a view 960 wide at x = 0 the spots run from 0.5 to 959.5.
                const Point spot{view.x + 0.5 + (view.width - 1) * i / GRID,
                                 view.y + 0.5 + (view.height - 1) * j / GRID};
                // The bool adds 1 for a spot outside every picture. Overlapping pictures do no
                // harm.
                bare += std::ranges::none_of(art, [&](const Rect& box) { return box.contains(spot); });
            }
        return bare;
    }

    static void turnWheel(int notches) {
        const Point spot = find<Node>("mapViewport")->stageBounds().center();
        // The sign gives the direction and the absolute value the number of notches. Positive
        // notches zoom in, negative ones out.
        for (int notch = 0; notch < std::abs(notches); ++notch) {
            Display::touches().turnWheel(spot, {0, notches > 0 ? 1.0 : -1.0});
            Loop::runFor(0.05);
        }
    }
};

TEST_P(MapOnEachStage, TheZoneFillsTheViewZoomedOutAndInEveryZoneAndTheWheelZoomsBackIn) {
    // Starts in the last zone, so that the back arrow can walk through all the others.
    const Ref<MapScreen> screen = enter(4, 39);
    ASSERT_TRUE(screen);
    PopupManager::getInstance().removeAllPopup();
    Loop::runFor(1);
    EXPECT_EQ(bareSpots(*screen), 0) << "as the zone opens";

    // Six quick notches, as a hand turns the wheel.
    for (int notch = 0; notch < 6; ++notch) {
        // Each notch is followed by only 0.05 seconds of loop time, so the cover is checked while
        // the zoom is still under way and not just at rest.
        turnWheel(-1);
        EXPECT_EQ(bareSpots(*screen), 0) << "while zooming out, notch " << notch;
    }
    Loop::runFor(1);
    EXPECT_EQ(bareSpots(*screen), 0) << "zoomed out";
    const double out = screen->uiMap()->zoom();
    turnWheel(1);
    Loop::runFor(1);
    // A single notch must show at once, even after six outward ones: notches turned beyond the
    // limit must not have to be undone first. The factor asks for a visible step, such as from 0.5
    // to more than 0.525.
    EXPECT_GT(screen->uiMap()->zoom(), out * 1.05) << "one notch back in";

    for (int zone = 3; zone >= 1; --zone) {
        tap(*find<Node>("btnPrevMap"));
        Loop::runFor(2);
        ASSERT_EQ(screen->currentMap(), zone);
        EXPECT_EQ(bareSpots(*screen), 0) << "zone " << zone;
        // Zones 3, 2 and 1 must each have a margin picture of their own; without one the cover
        // could only come from repeating the zone, which the next check forbids.
        ASSERT_TRUE(marginOf(*screen)) << "zone " << zone;
        EXPECT_EQ(copiesOfTheZone(*screen), 0U) << "zone " << zone << ": its landmarks show again around it";
    }
    tap(*find<Node>("btnNextMap"));
    Loop::runFor(2);
    EXPECT_EQ(bareSpots(*screen), 0) << "back in zone 2";
}

/// Boss 20 stands low on the right of its zone, where a toast slides up: the view moves its attack plate clear while
/// the toast stands, and keeps it whole in sight as the toast goes.
TEST_P(MapOnEachStage, TheViewMovesTheAttackPlateClearOfAStandingToast) {
    const Ref<MapScreen> screen = enter(3, 20);
    ASSERT_TRUE(screen);
    PopupManager::getInstance().removeAllPopup();
    Loop::runFor(2);
    const Rect view = find<ScrollContainer>("mapViewport")->stageBounds();
    // Makes sure there is a plate before the lambdas below fall back to an empty rectangle.
    ASSERT_TRUE(screen->uiMap()->uiMapUsers()->attackBounds());
    const auto attack = [&] { return screen->uiMap()->uiMapUsers()->attackBounds().value_or(Rect{}); };
    // The plate is whole in sight when cutting it to the view changes nothing. Its bounds are read
    // anew on each call, because the view moves under it.
    const auto inSight = [&] { return view.intersection(attack()) == attack(); };
    ASSERT_TRUE(inSight());

    const auto toast = make<LittleNotification>(LittleNotification::CHALLENGE_ASKED, false, "Ratty");
    raise(NavigateEvent::ADD_LITTLE_NOTIF, toast);
    Loop::runFor(1);
    const Rect place = toast->stageBounds();
    // The toast starts at 65% of the width unless it would then come too near the right edge. On a
    // stage 960 wide that is 624, and a toast wider than 328 is pushed left: one of 350 starts at
    // 960 - 350 - 8 = 602.
    EXPECT_NEAR(place.x, std::min(0.65 * stageWidth(), stageWidth() - place.width - 8 * stageWidth() / 960), 0.5)
        << "the toast stands at the bottom right, whatever the map shows there";
    EXPECT_FALSE(attack().intersects(place)) << "the plate's top at " << attack().y << ", the toast's at " << place.y;
    EXPECT_TRUE(inSight());

    // Refusing the challenge dismisses the toast, and the plate must not slip out of view as the
    // map settles back.
    tap(*find("BtnChallengeRefuse"));
    Loop::runFor(1);
    EXPECT_FALSE(find("toast"));
    EXPECT_TRUE(inSight());
}

INSTANTIATE_TEST_SUITE_P(Sizes, MapOnEachStage,
                         testing::Values(PixelSize{960, 640}, PixelSize{1024, 768}, PixelSize{1920, 1280}),
                         [](const testing::TestParamInfo<PixelSize>& size) {
                             // Test names may hold only letters, digits and underscores, hence the
                             // x, as in 960x640.
                             return std::to_string(size.param.width) + "x" + std::to_string(size.param.height);
                         });

} // namespace
} // namespace game
