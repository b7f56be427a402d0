// The hub of the game: one zone of the campaign at a time, its navigation bar, the side buttons and the boss popups.
// It asks its mediator for everything through named callbacks, and the mediator draws through the operations below.
#pragma once

#include "plugins/application/Prelude.h"
#include "plugins/application/model/vo/InviteFriendsVO.h"
#include "plugins/application/views/tutorial/FTUTargets.h"
#include "utils/views/StNavigationView.h"

#include <map>

namespace game {

class BonusVo;
class BossInfosPopup;
class BossVO;
class MyUserVo;
class BtnCheese;
class UIMap;
class UIMiniBossInfos;
class UINavMap;
class UiMapButton;

class MapScreen : public StNavigationView, public FTUMapTarget {
public:
    static constexpr const char* ID = "MapScreen";
    static constexpr const char* ASK = "ask";
    static constexpr const char* WIN = "WIN";
    static constexpr const char* LOOSE = "LOOSE";

    static constexpr EventType<> ADD_UPDATE_CONTEXT{"addUpdateContext"};
    static constexpr EventType<> GET_USER_MAP_INFOS{"getUserMapInfos"};
    static constexpr EventType<> APP_VIEW_READY{"EventApplication.viewReady"};
    static constexpr EventType<> INITIALIZED{"initialized"};
    static constexpr EventType<> SHOW_USER_PICTURE{"showUserPicture"};
    static constexpr EventType<int> GET_FRIENDS_BY_MAP{"getFriendsByMap"};
    static constexpr EventType<int> GET_BOSS_INFOS{"BossEvent.getBossInfos"};
    static constexpr EventType<> START_BOSS_DIALOG{"startBossDialog"};
    static constexpr EventType<> MOVING{"moving"};
    static constexpr EventType<> CHECK_PUSH{"checkPush"};
    static constexpr EventType<> GET_MAP_SPONSOR{"MapEvent.getMapSponsor"};
    static constexpr EventType<> UNLOCK_NEXT_MAP{"MapEvent.unlockNextMap"};
    static constexpr EventType<> SHOW_LOTTERY{"showLottery"};
    static constexpr EventType<> DEPLACEMENT_END{"UIMap.deplacementEnd"};

    MapScreen();

    void showCurrentMap(int mapId, int currentBoss);
    void showBossInfos(const Ref<BossVO>& boss);
    void showUserOnMap(int bossId);
    void showFriendsOnMap(const std::map<int, Users>& friends);
    void showUserPicture();
    void moveUserToPoint(int bossId);
    void moveToNextMap();
    void showMapSponsors(const std::vector<std::string>& sponsors);
    void changeMapAnimation(int mapId, bool callUnlock = true);
    /// `onInvite` gets the selection; closing the picker lets the cheese go again.
    void showInvitePopup(const std::string& purpose, const Users& friends, const Callback<InviteFriendsVO>& onInvite);
    void showLotteryButton();
    void displayDeckNotFull();
    /// Presents a bonus that the player's progress has just unlocked.
    void displayPopupBonus(const Ref<MyUserVo>& player, const Ref<BonusVo>& bonus);
    void hideBossPopup();
    void enableCheese();

    // For the tutorial.
    void startBossDuel() override;
    void askLaunchBoss(int bossId) override { callEvent(GET_BOSS_INFOS, bossId); }
    /// In the coordinates of the map's elements layer.
    Point getPointByBoss(int bossId) const;
    Point bossPointOnStage(int bossId) override;
    std::optional<Rect> bossChallengeBounds() override;
    bool hookBossChallenge(Callback<> onChallenge) override;
    void unhookBossChallenge() override;
    std::vector<Rect> pointsInSight() const override;
    void keepPointsClearOf(const std::vector<Rect>& covers) override;

    int currentMap() const { return _currentMap; }
    int playerMap() const { return _playerMap; }
    const Ref<BtnCheese>& btnCheese() const { return _btnCheese; }
    Ref<BossInfosPopup> bossInfosPopup() const { return _bossInfosPopup.lock(); }
    const Ref<UIMap>& uiMap() const { return _uiMap; }
    void toastStands(std::optional<Rect> place) override;

    BasicStView& show() override;
    BasicStView& hide() override;

    bool friendsReady = false;
    bool canAskFriends = false;

protected:
    void _buildView() override;
    void tearDown() override;

private:
    bool isWin() const { return args == WIN; }
    void drawZone();
    void loadZone(int mapId, const Callback<>& onReady);
    void updateArrows();
    void showNext();
    void showPrev();
    void slideTo(int mapId, const char* direction);
    void onZoneLoaded(int mapId, const char* direction);
    void onSlidOut(const std::string& type);
    void placeSideButton(const Ref<UiMapButton>& button);
    std::vector<Rect> fixedOverMap() const;
    void settleView();
    void moveClear(double seconds);
    void onHidden();

    Ref<Quad> _background;
    Ref<UIMap> _uiMap;
    Ref<UINavMap> _navMap;
    Ref<UIMiniBossInfos> _bubble;
    Ref<BtnCheese> _btnCheese;
    std::vector<Ref<UiMapButton>> _sideButtons;
    /// Where each side button comes to rest, on the stage.
    std::vector<Rect> _sideSpots;
    Weak<BossInfosPopup> _bossInfosPopup;
    /// Where the toast on display stands, if one does.
    std::optional<Rect> _toast;

    int _currentMap = 1;
    int _playerMap = 1;
    int _currentBoss = 1;
    int _markerBoss = 1;
    bool _zoneOpenedHere = false;
    bool _zoneShown = false;
};

} // namespace game
