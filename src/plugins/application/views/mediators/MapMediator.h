#pragma once

#include "platform/data/Value.h"
#include "platform/mvc/Mediator.h"
#include "plugins/application/Prelude.h"
#include "plugins/application/model/vo/BonusVo.h"
#include "plugins/application/model/vo/InviteFriendsVO.h"

namespace game {

class MapScreen;
struct FTUStatus;

/// Connects the map to the commands: the refresh of the player's data after a login, the deck check before a boss
/// duel, the opening of zones, the sponsors, the cheese gifts and the lottery.
class MapMediator : public MediatorOf<MapScreen> {
public:
    /// The next map of a social account refreshes the whole record once the header has shown; a log-out sets it again.
    static inline bool UPDATE_USER = true;

protected:
    void onRegister() override;
    void onRemove() override;

private:
    void registerCallbacks();
    void playMusic();

    // Drawing the zone.
    void addUpdateContext();
    void getUserMapInfos();
    void drawZone(int mapId, int currentBoss);
    void onUserUpdated(const Ref<MyUserVo>& record);
    void onFriendsReady();
    void onInitialized();
    void askUserPicture();

    // The refresh chain after a login.
    void onHeaderShown();
    void startRefresh(const Ref<MyUserVo>& record);
    void onBonusesLoaded();
    void onPushInfosLoaded();
    void onPushLoaded();
    void askTutorial();
    void onTutorialStatus();
    void checkBonuses();
    void onBonuses(const Bonuses& bonuses, const Ref<MyUserVo>& player);
    void discoverBonuses(const Bonuses& bonuses, const Ref<MyUserVo>& player);
    void onInboxUpdated();

    // A boss duel.
    void startBossDialog();
    void onUserInfos();
    void onDeckChecked(bool full);
    void goToDuel();

    // Zones.
    void unlockForFree();
    void buyZone(int price);
    void onZoneBought(int zone);
    void inviteSponsors();
    void askSponsorRequests();
    void onSponsorRequests(const Value& requests);
    void onSponsorFriends(const Users& friends);
    void sendSponsorInvite(const InviteFriendsVO& selection);

    // Cheese gifts.
    void suggestMergeForCheese();
    void getFriendsForCheese();
    void onCheeseList(const Value& entries);
    void onCheeseFriends(const Users& friends);
    void sendCheese(const InviteFriendsVO& selection);

    bool _waitsForRecord = false;
    bool _refreshWaits = false;
    bool _refreshStarted = false;
};

} // namespace game
