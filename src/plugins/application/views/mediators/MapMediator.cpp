/*
 * Runs the map screen: it draws the current zone, refreshes the player's record after a login, and
 * handles boss duels, zone unlocking and cheese gifts. Most of the work is a chain of bus round
 * trips, where each step registers a one-time listener, dispatches a request and continues in the
 * handler of the answer. The static UPDATE_USER and the refresh flags decide when the login chain
 * starts and keep it from starting twice. Device accounts take shorter paths wherever friends
 * would be needed.
 */
#include "plugins/application/views/mediators/MapMediator.h"

#include "fw/tools/storage/EncryptedStorage.h"
#include "fw/tools/system/SystemProperties.h"
#include "fw/tools/text/GetTrad.h"
#include "platform/ProcessState.h"
#include "plugins/application/commands/events/BonusEvent.h"
#include "plugins/application/commands/events/BossEvent.h"
#include "plugins/application/commands/events/ConnectionEvent.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/FacebookEvent.h"
#include "plugins/application/commands/events/LotteryEvent.h"
#include "plugins/application/commands/events/MapEvent.h"
#include "plugins/application/commands/events/PushEvent.h"
#include "plugins/application/commands/events/ShopEvent.h"
#include "plugins/application/commands/events/StartUpEvent.h"
#include "plugins/application/commands/events/StorageEvent.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/commands/friends/FriendsFilters.h"
#include "plugins/application/managers/maps/MapsManager.h"
#include "plugins/application/model/ModelInvits.h"
#include "plugins/application/model/ModelParameters.h"
#include "plugins/application/model/vo/MyUserVo.h"
#include "plugins/application/model/vo/WhiskoraInviteVO.h"
#include "plugins/application/statics/Config.h"
#include "plugins/application/statics/Musics.h"
#include "plugins/application/statics/Screens.h"
#include "plugins/application/statics/Waiting.h"
#include "plugins/application/views/popup/map/ZonePopups.h"
#include "plugins/application/views/screen/MapScreen.h"
#include "plugins/application/views/screen/ui/map/UiMapButton.h"
#include "utils/popup/PopupManager.h"

namespace game {
namespace {

constexpr int LOTTERY_FROM_BOSS = 6;
constexpr int SPONSOR_INSIGHT = 18;
constexpr const char* PUSH_AFTER_MOVE = "endMapDeplacement";
constexpr const char* BEFORE = "BEFORE";

// Reads the account type at each call, so a handler that runs after a merge sees the type as it is
// then.
bool isDeviceAccount() {
    return Config::accountType() == ModelParameters::ACCOUNT_DID;
}

} // namespace

void MapMediator::onRegister() {
    // A device account starts its refresh on the first USER_UPDATED. For other accounts the flag
    // stays false until onHeaderShown raises it.
    _refreshWaits = isDeviceAccount();
    listen(WhiskoraUserEvent::USER_UPDATED, &MapMediator::onUserUpdated);
    listen(EventApplication::SHOW_HEADER_COMPLETE, &MapMediator::onHeaderShown);
    registerCallbacks();
    // Listeners and screen callbacks are in place before this call, so events raised while the
    // screen initialises are handled.
    view().initialize();
    playMusic();
}

void MapMediator::registerCallbacks() {
    MapScreen& screen = view();
    screen.addEvent(MapScreen::ADD_UPDATE_CONTEXT, callback(&MapMediator::addUpdateContext));
    screen.addEvent(MapScreen::GET_USER_MAP_INFOS, callback(&MapMediator::getUserMapInfos));
    screen.addEvent(MapScreen::APP_VIEW_READY,
                    callback([](MapMediator& self) { self.dispatch(EventApplication::VIEW_READY, MapScreen::ID); }));
    screen.addEvent(MapScreen::INITIALIZED, callback(&MapMediator::onInitialized));
    screen.addEvent(MapScreen::SHOW_USER_PICTURE, callback(&MapMediator::askUserPicture));
    screen.addEvent(MapScreen::GET_FRIENDS_BY_MAP, callback([](MapMediator& self, int zone) {
                        // The answer goes directly to the screen's method, without a handler in
                        // this class.
                        self.dispatch(MapEvent::GET_FRIENDS_BY_MAP, zone,
                                      callbackOn(refOf(&self.view()), &MapScreen::showFriendsOnMap));
                    }));
    screen.addEvent(MapScreen::GET_BOSS_INFOS, callback([](MapMediator& self, int boss) {
                        self.dispatch(BossEvent::GET_BOSS_INFOS, boss,
                                      callbackOn(refOf(&self.view()), &MapScreen::showBossInfos), true, true);
                    }));
    screen.addEvent(MapScreen::START_BOSS_DIALOG, callback(&MapMediator::startBossDialog));
    // Each MOVING event runs the bonus check again, the same one that closes the login chain.
    screen.addEvent(MapScreen::MOVING, callback(&MapMediator::checkBonuses));
    screen.addEvent(MapScreen::CHECK_PUSH, callback([](MapMediator& self) {
                        self.dispatch(EventApplication::GET_PUSH_INFOS, std::string(MapScreen::ID));
                    }));
    screen.addEvent(MapScreen::GET_MAP_SPONSOR, callback([](MapMediator& self) {
                        self.dispatch(MapEvent::GET_MAP_SPONSOR,
                                      callbackOn(refOf(&self.view()), &MapScreen::showMapSponsors));
                    }));
    screen.addEvent(MapScreen::UNLOCK_NEXT_MAP, callback(&MapMediator::unlockForFree));
    screen.addEvent(MapScreen::SHOW_LOTTERY,
                    callback([](MapMediator& self) { self.dispatch(LotteryEvent::SHOW_LOTTERY_POPUP); }));
    screen.addEvent(MapScreen::DEPLACEMENT_END, callback([](MapMediator& self) {
                        self.dispatch(PushEvent::GET_PUSH, std::string(PUSH_AFTER_MOVE));
                    }));
    screen.addEvent(UnlockMapPopup::BUY, callback(&MapMediator::buyZone));
    screen.addEvent(UnlockMapPopup::INVITE, callback(&MapMediator::inviteSponsors));
    screen.addEvent(BtnCheese::GET_FRIENDS_FOR_CHEESE, callback(&MapMediator::getFriendsForCheese));
    screen.addEvent(BtnCheese::SUGGEST_MERGE_FOR_CHEESE, callback(&MapMediator::suggestMergeForCheese));
}

void MapMediator::playMusic() {
    Musics::play(Musics::MENU);
}

void MapMediator::onRemove() {
    unlistenAll();
    MapsManager::getInstance().purge();
}

// Drawing the zone.

void MapMediator::addUpdateContext() {
    // Arms two things: onHeaderShown may now ask for the full record, and the next USER_UPDATED
    // redraws the zone.
    UPDATE_USER = true;
    _waitsForRecord = true;
    if (!isDeviceAccount())
        listenOnce(WhiskoraUserEvent::USER_FRIENDS_READY, &MapMediator::onFriendsReady);
}

void MapMediator::getUserMapInfos() {
    dispatch(MapEvent::GET_MAP_INFOS, callback(&MapMediator::drawZone));
}

void MapMediator::drawZone(int mapId, int currentBoss) {
    view().showCurrentMap(mapId, currentBoss);
    // The limit is included: with current boss 5 the lottery button is not requested, with 6 it
    // is.
    if (currentBoss >= LOTTERY_FROM_BOSS)
        view().showLotteryButton();
}

void MapMediator::onUserUpdated(const Ref<MyUserVo>& record) {
    // The exchange clears the flag as it reads it, so a later update does not redraw the zone. The
    // drawing comes before the refresh chain, which may open popups over it.
    if (std::exchange(_waitsForRecord, false) && record)
        drawZone(record->map, record->currentBoss);
    // _refreshStarted keeps the chain to a single run, even when further updates of the record
    // arrive while it is under way.
    if (_refreshWaits && !_refreshStarted) {
        _refreshWaits = false;
        startRefresh(record);
    }
}

void MapMediator::onFriendsReady() {
    // The flag is set even when the screen cannot ask yet, so the screen knows that the friends
    // have arrived.
    view().friendsReady = true;
    if (view().canAskFriends)
        dispatch(MapEvent::GET_FRIENDS_BY_MAP, view().currentMap(),
                 callbackOn(refOf(&view()), &MapScreen::showFriendsOnMap));
}

void MapMediator::onInitialized() {
    // One missing atlas is enough to load them. This is the case after a visit to the laboratory,
    // which removes both.
    if (!GpuAssets::existTextureAtlas("boss_female") || !GpuAssets::existTextureAtlas("boss_male"))
        dispatch(BossEvent::LOAD_BOSS_ATF, Callback<>());
}

void MapMediator::askUserPicture() {
    // Shows the picture at once when its texture is loaded; otherwise waits for the first
    // USER_PICTURE_READY.
    if (GpuAssets::existTexture("useravatar"))
        view().showUserPicture();
    else
        listenOnce(WhiskoraUserEvent::USER_PICTURE_READY, [](MapMediator& self) { self.view().showUserPicture(); });
}

// The refresh chain after a login: the whole record, the bonuses, the tips, the pushes, then the tutorial.

void MapMediator::onHeaderShown() {
    if (!UPDATE_USER || isDeviceAccount())
        return;
    // Cleared before anything is sent, so showing the header again does not ask for the record a
    // second time.
    UPDATE_USER = false;
    unlisten(EventApplication::SHOW_HEADER_COMPLETE);
    // Must be set before the dispatch: onUserUpdated starts the chain only if it finds this flag,
    // and the answer may come during the dispatch.
    _refreshWaits = true;
    dispatch(WhiskoraUserEvent::UPDATE_USER, Refresh::Full);
}

void MapMediator::startRefresh(const Ref<MyUserVo>& record) {
    _refreshStarted = true;
    // Without a record the bonus and push steps are skipped and the chain goes straight to the
    // tutorial question.
    if (!record)
        return askTutorial();
    listenOnce(StartUpEvent::BONUSES_LOADED, &MapMediator::onBonusesLoaded);
    dispatch(BonusEvent::LOAD_BONUS);
}

void MapMediator::onBonusesLoaded() {
    listenOnce(StartUpEvent::PUSH_INFOS_LOADED, &MapMediator::onPushInfosLoaded);
    dispatch(StartUpEvent::LOAD_PUSH_INFOS);
}

/// The promotional pushes come from their own loader; a game without one goes straight on.
void MapMediator::onPushInfosLoaded() {
    listenOnce(StartUpEvent::PUSH_LOADED, &MapMediator::onPushLoaded);
    // With no listener for LOAD_PUSH, nobody would send PUSH_LOADED and the chain would stop here.
    // The wait is dropped first, so that a later PUSH_LOADED does not run the next step twice.
    if (!eventDispatcher().hasEventListener(StartUpEvent::LOAD_PUSH)) {
        unlisten(StartUpEvent::PUSH_LOADED);
        return onPushLoaded();
    }
    dispatch(StartUpEvent::LOAD_PUSH);
}

void MapMediator::onPushLoaded() {
    checkBonuses();
    askTutorial();
}

void MapMediator::askTutorial() {
    // Without a listener there would be no SEND_IS_FTU, and the loading display shown below would
    // stay up.
    if (!eventDispatcher().hasEventListener(WhiskoraUserEvent::IS_FTU))
        return;
    showLoading();
    listenOnce(WhiskoraUserEvent::SEND_IS_FTU, &MapMediator::onTutorialStatus);
    dispatch(WhiskoraUserEvent::IS_FTU);
}

void MapMediator::onTutorialStatus() {
    hideLoading();
}

void MapMediator::checkBonuses() {
    listenOnce(BonusEvent::SEND_BONUSES, &MapMediator::onBonuses);
    dispatch(BonusEvent::GET_BONUSES);
}

void MapMediator::onBonuses(const Bonuses& bonuses, const Ref<MyUserVo>& player) {
    // The inbox request leaves before the bonus popups are shown; its answer leads to
    // CHECK_BEGINNING_POPUP through onInboxUpdated.
    listenOnce(WhiskoraUserEvent::INBOX_UPDATED, &MapMediator::onInboxUpdated);
    dispatch(WhiskoraUserEvent::UPDATE_INBOX);
    discoverBonuses(bonuses, player);
}

/// Each bonus unlocked since the player last looked is shown once, then marked as seen in the record.
void MapMediator::discoverBonuses(const Bonuses& bonuses, const Ref<MyUserVo>& player) {
    // Nothing is shown without bonuses, without a player, or before the boss level at which
    // bonuses begin.
    if (bonuses.empty() || !player || player->currentBoss < Config::bonusLevel())
        return;
    for (const Ref<BonusVo>& bonus : bonuses) {
        const std::string key = "bonus" + std::to_string(bonus->id);
        // Skips bonuses still locked and those already marked in the record. For a player at boss
        // 5, bonus 3 of level 4 is shown if "bonus3" is undefined, while one of level 6 is left
        // for later.
        if (bonus->level > player->currentBoss || !player->data["bonus"][key].isUndefined())
            continue;
        view().displayPopupBonus(player, bonus);
        dispatch(BonusEvent::SEE_UNLOCK, key);
    }
}

void MapMediator::onInboxUpdated() {
    dispatch(StartUpEvent::CHECK_BEGINNING_POPUP);
}

// A boss duel, once the deck is full.

void MapMediator::startBossDialog() {
    listenOnce(WhiskoraUserEvent::SEND_USER_INFOS, &MapMediator::onUserInfos);
    dispatch(WhiskoraUserEvent::GET_USER_INFOS);
}

void MapMediator::onUserInfos() {
    const EncryptedStorage& store = EncryptedStorage::getInstance();
    // A deck stored on the device is judged here by its size alone, which must equal the required
    // length exactly: one card fewer or more counts as not full. Only when none is stored does the
    // question go to the bus.
    if (store.dataExist("deck")) {
        onDeckChecked(static_cast<int>(store.getData("deck").size()) == Config::deckLength());
        return;
    }
    listenOnce(WhiskoraUserEvent::CHECK_DECK_RESULT, &MapMediator::onDeckChecked);
    dispatch(WhiskoraUserEvent::CHECK_DECK);
}

void MapMediator::onDeckChecked(bool full) {
    if (full)
        goToDuel();
    else
        view().displayDeckNotFull();
}

void MapMediator::goToDuel() {
    // The popup is closed before the change of view, so it does not stay over the dialogue.
    view().hideBossPopup();
    dispatch(EventApplication::CHANGE_VIEW, std::string(Screens::BOSS_DIALOG), std::string(BEFORE));
}

// Zones.

void MapMediator::unlockForFree() {
    // Takes the same event as a purchase, with pay set to false and an empty callback, so nothing
    // here reacts to the result.
    dispatch(MapEvent::UNLOCK_NEXT_MAP, UnlockNextMapVO{.pay = false}, Callback<int>());
}

void MapMediator::buyZone(int price) {
    dispatch(MapEvent::UNLOCK_NEXT_MAP, UnlockNextMapVO{.pay = true, .credits = price},
             callback(&MapMediator::onZoneBought));
}

void MapMediator::onZoneBought(int zone) {
    // Zone 0 means that nothing was unlocked: the player is sent to the shop's notice and the map
    // stays as it is. Any other value is the zone to move to, once the popups are closed.
    if (zone == 0) {
        dispatch(ShopEvent::NOT_ENOUGH_CREDITS, 0);
        return;
    }
    PopupManager::getInstance().removeAllPopup();
    view().changeMapAnimation(zone, false);
}

void MapMediator::inviteSponsors() {
    // On a mobile device, a device account is offered a merge first, and the requests are asked
    // for from its first callback. The second callback is empty, so that outcome ends here.
    if (isDeviceAccount() && SystemProperties::isMobileDevice())
        dispatch(ConnectionEvent::MERGE_USER, true, callback(&MapMediator::askSponsorRequests), Callback<>());
    else
        askSponsorRequests();
}

void MapMediator::askSponsorRequests() {
    dispatch(MapEvent::GET_MAP_SPONSOR_REQUEST, callback(&MapMediator::onSponsorRequests));
}

void MapMediator::onSponsorRequests(const Value& requests) {
    // A device account gets the invitation popup with an empty list, without asking for friends.
    // Others have their friends passed through a filter built from the requests.
    if (isDeviceAccount())
        return onSponsorFriends({});
    listenOnce(WhiskoraUserEvent::SEND_USER_FRIENDS, &MapMediator::onSponsorFriends);
    dispatch(WhiskoraUserEvent::GET_USER_FRIENDS, Ref<IFriendsFilter>(make<BasicFilter>(requests.items())));
}

void MapMediator::onSponsorFriends(const Users& friends) {
    view().showInvitePopup(ModelInvits::FILTER_UNLOCK_MAP, friends, callback(&MapMediator::sendSponsorInvite));
}

void MapMediator::sendSponsorInvite(const InviteFriendsVO& selection) {
    // The stored selection and the Facebook invitation are for mobile devices only; the unlock
    // request below is sent on every platform.
    if (SystemProperties::isMobileDevice()) {
        WhiskoraInviteVO invite(selection.friends, GetTrad::getString("SHAREFB_REVIVE_TITLE"));
        invite.insightType = SPONSOR_INSIGHT;
        invite.type = ModelInvits::FILTER_UNLOCK_MAP;
        dispatch(StorageEvent::SET_INVITS, selection);
        dispatch(FacebookEvent::INVITE, invite, Callback<Value>(), true);
    }
    dispatch(MapEvent::SEND_UNLOCK_MAP_REQUEST, selection.friends);
}

// Cheese gifts.

void MapMediator::suggestMergeForCheese() {
    if (SystemProperties::isMobileDevice())
        dispatch(ConnectionEvent::MERGE_USER, true, callback(&MapMediator::getFriendsForCheese),
                 callbackOn(refOf(&view()), &MapScreen::enableCheese));
    else
        getFriendsForCheese();
}

void MapMediator::getFriendsForCheese() {
    showLoading();
    // A false result is taken to mean that no answer will come, so the loading display is removed
    // and the button enabled again at once. Otherwise the display stays until onCheeseFriends.
    if (!dispatch(BonusEvent::GET_CHEESE_GIFT, callback(&MapMediator::onCheeseList))) {
        hideLoading();
        view().enableCheese();
    }
}

/// A device account has no friends to wait for: it goes on with an empty list.
void MapMediator::onCheeseList(const Value& entries) {
    if (isDeviceAccount())
        return onCheeseFriends({});
    listenOnce(WhiskoraUserEvent::SEND_USER_FRIENDS, &MapMediator::onCheeseFriends);
    dispatch(WhiskoraUserEvent::GET_USER_FRIENDS, Ref<IFriendsFilter>(make<CheeseGiftsFilter>(entries.items())));
}

void MapMediator::onCheeseFriends(const Users& friends) {
    // Both paths of onCheeseList end here, so the loading display is removed for an empty list as
    // well.
    hideLoading();
    view().showInvitePopup(ModelInvits::FILTER_CHEESE_GIFTS, friends, callback(&MapMediator::sendCheese));
}

void MapMediator::sendCheese(const InviteFriendsVO& selection) {
    dispatch(BonusEvent::SEND_CHEESE_GIFT, selection.friends);
}

namespace {

// The constant exists for its side effect: initialising it hands UPDATE_USER to
// ProcessState::keep, without a call from any method. The comma expression then yields true,
// whatever keep does.
const bool kept = (platform::ProcessState::keep(MapMediator::UPDATE_USER), true);

} // namespace

} // namespace game
