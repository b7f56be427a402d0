/*
 * Runs the scene around a boss duel by passing requests and answers between BossDialogScreen and
 * the game's commands. Once its atlas is ready it learns the map and the current boss, and that
 * boss number is then used for the portrait, reward, room and progress. When the lines before a
 * duel end, control goes through the bonus popup to the room and then to the game screen; after a
 * duel it goes to the result, or to the map after the finale. The boolean flags let each of these
 * steps happen once, though the events behind them may come again.
 */
#include "plugins/application/views/mediators/BossDialogMediator.h"

#include "fw/tools/insights/InsightsDatasBuilders.h"
#include "fw/tools/insights/TrackerManager.h"
#include "plugins/application/commands/events/BossEvent.h"
#include "plugins/application/commands/events/CardEvent.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/FacebookEvent.h"
#include "plugins/application/commands/events/GameLBEvent.h"
#include "plugins/application/commands/events/MapEvent.h"
#include "plugins/application/commands/events/RoomEvent.h"
#include "plugins/application/commands/events/TutorialEvent.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/statics/Datas.h"
#include "plugins/application/statics/Screens.h"
#include "plugins/application/views/screen/BossDialogScreen.h"

namespace game {
namespace {

/// The reward card was shown.
constexpr int INSIGHT_BOSS_REWARD = 70002;
/// The tutorial's second boss is told to the server, as the last scripted step of the tutorial.
constexpr int SCRIPTED_BOSS = 2;
// The map sent along with the boss after SCRIPTED_BOSS.
constexpr int SCRIPTED_NEXT_MAP = 1;
constexpr int AFTER_FINALE_BOSS = BossVO::FINALE + 1;
// The deck index sent for a duel started from this scene.
constexpr int BOSS_DECK = 0;

} // namespace

void BossDialogMediator::onRegister() {
    listen(BossEvent::BOSS_DIALOG_FINISH, &BossDialogMediator::onDialogFinish);
    listen(RoomEvent::ROOM_READY, &BossDialogMediator::onRoomReady);
    listen(RoomEvent::ROOM_PLAYER, &BossDialogMediator::onRoomPlayer);
    // Registered before GET_USER_INFOS is dispatched below, so an answer given during that
    // dispatch is not missed.
    listenOnce(WhiskoraUserEvent::SEND_USER_INFOS, &BossDialogMediator::onUserInfos);
    connectView();
    view().initialize();
    dispatch(EventApplication::HIDE_HEADER);
    dispatch(WhiskoraUserEvent::GET_USER_INFOS);
    dispatch(CardEvent::GET_USER_CARDS);
}

void BossDialogMediator::onRemove() {
    unlistenAll();
}

void BossDialogMediator::connectView() {
    BossDialogScreen& screen = view();
    screen.addEvent(BossDialogScreen::ATLAS_READY, callback(&BossDialogMediator::onAtlasReady));
    screen.addEvent(BossDialogScreen::APPLICATION_VIEW_READY, callback(&BossDialogMediator::onViewReady));
    screen.addEvent(BossDialogScreen::GET_DIALOG, callback(&BossDialogMediator::getDialog));
    screen.addEvent(BossDialogScreen::ASK_GAME_RESULT, callback(&BossDialogMediator::askGameResult));
    screen.addEvent(BossDialogScreen::GET_BOSS_PORTRAIT, callback(&BossDialogMediator::getBossPortrait));
    screen.addEvent(BossDialogScreen::SHOW_REWARD, callback(&BossDialogMediator::showReward));
    screen.addEvent(BossDialogScreen::RETURN_MAP, callback(&BossDialogMediator::returnMap));
    screen.addEvent(BossDialogScreen::RESTART, callback(&BossDialogMediator::restart));
    screen.addEvent(BossDialogScreen::ON_SHARE, callback(&BossDialogMediator::share));
}

// The map is asked for only now, since its answer makes the screen draw its background and boss.
void BossDialogMediator::onAtlasReady() {
    dispatch(MapEvent::GET_MAP_INFOS, callback(&BossDialogMediator::onMapInfos));
}

void BossDialogMediator::onViewReady() {
    dispatch(EventApplication::VIEW_READY, std::string(Screens::BOSS_DIALOG));
}

void BossDialogMediator::onMapInfos(int map, int currentBoss) {
    // Stored before the boss is asked for, because every later request reads it; until then it is
    // 0.
    _bossId = currentBoss;
    view().showBackground(map);
    dispatch(BossEvent::GET_BOSS_INFOS, _bossId, callback(&BossDialogMediator::onBossInfos), true, false);
}

void BossDialogMediator::onBossInfos(const Ref<BossVO>& boss) {
    view().showBoss(boss);
}

void BossDialogMediator::onUserInfos(const Ref<MyUserVo>& player) {
    _player = player;
}

void BossDialogMediator::getDialog(const std::string& line) {
    dispatch(BossEvent::GET_BOSS_DIALOG, line,
             callback([](BossDialogMediator& self, const DialogLine& said) { self.view().showDialog(said); }));
}

// The first test drops a repeated finish, which would otherwise open a second popup or ask for the
// result again.
void BossDialogMediator::onDialogFinish(bool inTutorialStep) {
    if (_dialogDone)
        return;
    const std::string& type = view().dialogType();
    // A tutorial step hands over to the tutorial and leaves _dialogDone false, so the finish that
    // follows the step can still lead to the duel.
    if (type == BossDialogScreen::BEFORE && inTutorialStep) {
        dispatch(TutorialEvent::NEXT_TUTORIAL);
        dispatch(TutorialEvent::DISPLAY_TUTORIAL, 0, false);
        return;
    }
    _dialogDone = true;
    if (type == BossDialogScreen::BEFORE) {
        view().hideBoss();
        // The header hidden by onRegister comes back for the popup, and onBonusPopupClosed hides
        // it again.
        dispatch(EventApplication::SHOW_HEADER);
        // Below the bonuses' level nobody shows a popup, and the duel follows at once.
        if (!dispatch(GameLBEvent::SHOW_BONUS_POPUP, view().popupContainer,
                      callback(&BossDialogMediator::onBonusPopupClosed)))
            onBonusPopupClosed();
    } else if (_bossId == BossVO::FINALE) {
        // The story goes on past the finale whatever its result.
        dispatch(MapEvent::SET_CURRENT_BOSS, AFTER_FINALE_BOSS, BossVO::FINALE_MAP, Callback<>());
        leaveFor(Screens::MAP, type);
    } else {
        // An ordinary duel stays on this scene: onPlayers shows the result, and returnMap or
        // restart leaves it later.
        dispatch(GameLBEvent::GET_PLAYERS, callback(&BossDialogMediator::onPlayers));
    }
}

// Reached from the popup's callback or straight from onDialogFinish. _roomAsked is set before the
// room is requested, so room events raised during that dispatch already pass the checks in
// onRoomPlayer and onRoomReady.
void BossDialogMediator::onBonusPopupClosed() {
    if (_roomAsked)
        return;
    _roomAsked = true;
    dispatch(EventApplication::HIDE_HEADER);
    dispatch(RoomEvent::GET_CURRENT_ROOM, std::string(Datas::GAME_TYPE_BOSS), _bossId);
}

// Answers the first player event after the room was asked for; earlier ones do not belong to this
// scene's request, and later ones would send the deck again.
void BossDialogMediator::onRoomPlayer() {
    if (!_roomAsked || _settingsSent)
        return;
    _settingsSent = true;
    dispatch(RoomEvent::PLAYER_SETTINGS, BOSS_DECK);
}

void BossDialogMediator::onRoomReady() {
    if (_roomAsked)
        leaveFor(Screens::GAME, "");
}

// Listens before asking, so that a result sent at once is caught. The win flag then decides which
// set of lines the screen uses.
void BossDialogMediator::askGameResult() {
    listenOnce(GameLBEvent::GAME_RESULT, &BossDialogMediator::onGameResult);
    dispatch(GameLBEvent::ASK_GAME_RESULT);
}

void BossDialogMediator::onGameResult(const GameResult& result) {
    _result = result;
    view().setDialogType(result.win ? BossDialogScreen::WIN : BossDialogScreen::LOOSE);
}

void BossDialogMediator::onPlayers(const PlayersVO& players) {
    // If no result has arrived, nbWinCards is -1, a count no real duel can have, so the screen can
    // tell this from a duel with 0 cards won.
    view().showDuelResult(players, _result.value_or(GameResult{.nbWinCards = -1}));
}

void BossDialogMediator::getBossPortrait() {
    dispatch(
        BossEvent::GET_BOSS_PORTRAIT, _bossId,
        callback([](BossDialogMediator& self, const Ref<Texture>& portrait) { self.view().showBossHud(portrait); }));
}

void BossDialogMediator::showReward() {
    dispatch(BossEvent::GET_BOSS_REWARD, _bossId, callback(&BossDialogMediator::onReward));
}

void BossDialogMediator::onReward(const BossRewardVO& reward) {
    // A reward without a card is tracked with card id 0.
    TrackerManager::getInstance().trackInsightsEID(INSIGHT_BOSS_REWARD,
                                                   InsightsEarnDatasBuilder::build(reward.card ? reward.card->cid : 0));
    view().showBossReward(reward);
}

void BossDialogMediator::returnMap() {
    // Checked here as well as in leaveFor, whose own check would come only after the progress
    // below had been sent a second time.
    if (_leaving)
        return;
    const std::string type = view().dialogType();
    // Set from the scene's own boss, never added to whatever is current now: a share that merged the account, or a
    // second tap, must not skip a boss.
    if (type == BossDialogScreen::WIN) {
        // A win over boss 2 sets boss 3 on map 1 directly; a win over boss 5 sends 5 to
        // SET_NEXT_BOSS. After a loss neither is sent, and the same boss stays current.
        if (_bossId == SCRIPTED_BOSS)
            dispatch(MapEvent::SET_CURRENT_BOSS, SCRIPTED_BOSS + 1, SCRIPTED_NEXT_MAP, Callback<>());
        else
            dispatch(BossEvent::SET_NEXT_BOSS, _bossId);
    }
    leaveFor(Screens::MAP, type);
}

// Does nothing until the player's record has arrived. The scene is then opened anew at the lines
// before the duel, which also starts with fresh flags.
void BossDialogMediator::restart() {
    if (_player)
        leaveFor(Screens::BOSS_DIALOG, BossDialogScreen::BEFORE);
}

void BossDialogMediator::share(const WhiskoraShareVO& post) {
    dispatch(FacebookEvent::SHARE, post, Callback<Value>(), true);
}

void BossDialogMediator::leaveFor(const std::string& screen, const std::string& argument) {
    if (_leaving)
        return;
    // Set before the dispatch, so a request made while the view changes is already refused.
    _leaving = true;
    dispatch(EventApplication::CHANGE_VIEW, screen, argument);
}

} // namespace game
