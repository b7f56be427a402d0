/*
 * Connects the duel's events with GameScreen in both directions: the duel's changes are drawn, and
 * the player's cards, bonuses and finished turns are sent back. Registration listens first, finds
 * the boss for a duel that is not a tournament, then builds the screen under the loading overlay,
 * which the first game start removes. The screen's ready signal fetches the players and bonuses.
 * At the end all listeners go, and the duel's kind selects the way out: a boss duel waits for its
 * result and plays a banner, while the others leave after a delay.
 */
#include "plugins/application/views/mediators/GameMediator.h"

#include "fw/tools/callbacks/PublicChannel.h"
#include "fw/tools/time/DelayedCall.h"
#include "plugins/application/commands/events/BonusEvent.h"
#include "plugins/application/commands/events/BossEvent.h"
#include "plugins/application/commands/events/EventApplication.h"
#include "plugins/application/commands/events/GameLBEvent.h"
#include "plugins/application/commands/events/MapEvent.h"
#include "plugins/application/commands/events/RoomEvent.h"
#include "plugins/application/commands/events/TutorialEvent.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/model/vo/BossVO.h"
#include "plugins/application/model/vo/MyUserVo.h"
#include "plugins/application/statics/Datas.h"
#include "plugins/application/statics/Musics.h"
#include "plugins/application/statics/Screens.h"
#include "plugins/application/views/screen/GameScreen.h"

namespace game {
namespace {

// Used when there is no banner; END_BANNER_DELAY is the wait before a boss duel's banner.
constexpr double END_SCREEN_DELAY = 3;
constexpr double END_BANNER_DELAY = 2;

} // namespace

void GameMediator::onRegister() {
    // Comes before the screen is initialized, so duel events raised while it is being built find
    // their handlers.
    listenToDuel();
    view().addEvent(GameScreen::PLACE_CARD, callback(&GameMediator::onPlaceCard));
    view().addEvent(GameScreen::TURN_READY, callback(&GameMediator::onTurnReady));
    view().addEvent(GameScreen::STEP_FINISHED, callback(&GameMediator::onStepFinished));
    view().addEvent(GameScreen::APP_VIEW_READY, callback(&GameMediator::onViewReady));
    view().addEvent(GameScreen::USE_BONUS, callback(&GameMediator::onUseBonus));
    // Any kind but the tournament asks for a boss, including a kind that has not been set and is
    // still empty.
    if (Datas::DUEL_TYPE != Datas::GAME_TYPE_TOURNAMENT)
        askBoss();
    PublicChannel::getInstance().callEvent(PublicChannel::SHOW_LOADING);
    view().addEvent(GameScreen::READY, callback(&GameMediator::onReady));
    view().addEvent(GameScreen::GET_BOSS_PORTRAIT, callback(&GameMediator::onGetBossPortrait));
    view().addEvent(GameScreen::END_GAME_ANIM, callback(&GameMediator::onEndGameAnim));
    view().initialize();
    startMusic();
}

void GameMediator::listenToDuel() {
    listen(GameLBEvent::GAME_START, &GameMediator::onGameStart);
    listen(GameLBEvent::CARD_ADD, &GameMediator::onCardAdd);
    listen(GameLBEvent::CARD_ADDED_ERROR, &GameMediator::onCardAddedError);
    listen(GameLBEvent::UPDATE_BOARD_CARD, &GameMediator::onUpdateBoardCard);
    listen(GameLBEvent::CHANGE_PLAYER_TURN, &GameMediator::onChangePlayerTurn);
    listen(GameLBEvent::UPDATE_SCORE, &GameMediator::onUpdateScore);
    listen(GameLBEvent::GAME_END, &GameMediator::onGameEnd);
    // A stopped duel ends the same way as a finished one. Whichever event comes first removes both
    // listeners, so the ending runs once.
    listen(GameLBEvent::GAME_STOP, &GameMediator::onGameEnd);
    listen(BonusEvent::SEND_INJECTION,
           [](GameMediator& self, const Ref<Card>& card, int player) { self.view().injectCard(card, player); });
    listen(BonusEvent::SEND_MASK, &GameMediator::onSendMask);
    listen(BonusEvent::SEND_LOCK, &GameMediator::onSendLock);
    listen(BonusEvent::SEND_TRAP, &GameMediator::onSendTrap);
    listen(TutorialEvent::GAME_FTU, &GameMediator::onGameFTU);
    listen(TutorialEvent::DESACTIVE_CARDS, &GameMediator::onDesactiveCards);
    listen(TutorialEvent::ACTIVE_CARD, &GameMediator::onActiveCard);
    listen(TutorialEvent::ACTIVE_BOX, &GameMediator::onActiveBox);
}

/// Both answers come before the dispatch returns, so the boss is known before the screen is built.
void GameMediator::askBoss() {
    // Cleared first, so that after the dispatch it tells whether this request was answered;
    // onMapInfos sets it.
    _mapInfos = false;
    dispatch(MapEvent::GET_MAP_INFOS, callback(&GameMediator::onMapInfos));
    // Without a map to ask, the player's own record says where the player stands.
    if (const auto& player = inject<MyUserModel>().myUser; !_mapInfos && player)
        onMapInfos(player->map, player->currentBoss);
}

// Serves the map's answer and the fallback from the player's record alike. The map goes to the
// screen before the boss is requested.
void GameMediator::onMapInfos(int map, int boss) {
    _mapInfos = true;
    view().mapId = map;
    dispatch(BossEvent::GET_BOSS_INFOS, boss, callback(&GameMediator::onBossInfos), false, false);
}

void GameMediator::onBossInfos(const Ref<BossVO>& boss) {
    view().bossInfos = boss;
}

void GameMediator::startMusic() {
    Musics::play(Musics::DUEL);
}

void GameMediator::onReady() {
    dispatch(RoomEvent::PLAYER_READY);
    dispatch(GameLBEvent::GET_PLAYERS, callback(&GameMediator::onPlayers));
    // Registered before the request, so bonuses sent during the dispatch still reach the screen.
    listenOnce(BonusEvent::SEND_BONUSES, &GameMediator::onBonuses);
    dispatch(BonusEvent::GET_BONUSES);
    dispatch(EventApplication::VIEW_CHANGED);
}

void GameMediator::onPlayers(const PlayersVO& players) {
    view().createPlayers(players.userVO, players.opponentVO);
}

void GameMediator::onBonuses(const Bonuses& bonuses) {
    view().drawBonuses(bonuses);
}

void GameMediator::onViewReady() {
    dispatch(EventApplication::VIEW_READY, std::string(Screens::GAME));
}

void GameMediator::onGetBossPortrait(int boss) {
    dispatch(BossEvent::GET_BOSS_PORTRAIT, boss, callback(&GameMediator::onBossPortrait));
}

void GameMediator::onBossPortrait(const Ref<Texture>& portrait) {
    view().showBossPortrait(portrait);
}

void GameMediator::onPlaceCard(const CardPlacement& placement) {
    // A mode of -1 means that no tutorial is running, and the card goes to the duel. In modes 0
    // and 1 the tutorial receives the placement instead.
    if (view().tutoMode() == -1)
        dispatch(GameLBEvent::PLACE_CARD, placement);
    else
        dispatch(TutorialEvent::PLACE_CARD_FTU, placement);
}

void GameMediator::onTurnReady() {
    dispatch(GameLBEvent::TURN_READY);
}

void GameMediator::onStepFinished() {
    dispatch(TutorialEvent::STEP_FINISHED);
}

// Each bonus sends only what it acts on: injection and lock a card, trap a cell, and mask nothing
// but the player. An unknown id is ignored.
void GameMediator::onUseBonus(const BonusUse& use) {
    const int player = view().currentPlayerId();
    switch (use.id) {
    case BonusVo::INJECTION:
        dispatch(BonusEvent::USE_INJECTION, player, use.card);
        break;
    case BonusVo::MASK:
        dispatch(BonusEvent::USE_MASK, player);
        break;
    case BonusVo::LOCK:
        dispatch(BonusEvent::USE_LOCK, player, use.card);
        break;
    case BonusVo::TRAP:
        dispatch(BonusEvent::USE_TRAP, player, use.cell);
        break;
    default:
        break;
    }
}

void GameMediator::onGameStart(const GameStart& start) {
    // exchange returns the old value, so the first start passes and later ones return; without
    // this the hands would be dealt onto the screen twice.
    if (std::exchange(_started, true))
        return;
    view().drawGame(start.side, start.currentPlayerId);
    // A hand's place in the list is its player's number: hands[0] goes to player 0 and hands[1] to
    // player 1. The game is drawn first, so that the cards have a board to join.
    for (std::size_t player = 0; player < start.hands.size(); ++player)
        for (const auto& card : start.hands[player])
            view().addCardToHand(static_cast<int>(player), card);
    // Removes the overlay shown in onRegister, once the hands are in place.
    PublicChannel::getInstance().callEvent(PublicChannel::HIDE_LOADING);
}

void GameMediator::onCardAdd(const CardPlacement& placement) {
    view().addCardToBoard(placement.ftu, placement.idCard, placement.pos, placement.player);
}

void GameMediator::onCardAddedError() {
    view().cancelAddCardToBoard();
}

void GameMediator::onUpdateBoardCard(const BoardCardUpdate& update) {
    view().updateBoardCard(update.ftu, update.card, update.pos, update.slotEnemy);
}

void GameMediator::onChangePlayerTurn(int player) {
    // The turn must be stored first, because changeTurn takes no argument and is told the player
    // only through this field.
    view().playerTurn = player;
    view().changeTurn();
}

void GameMediator::onUpdateScore(int own, int other) {
    view().saveScore(own, other);
}

void GameMediator::onSendMask(int player) {
    // The removal is listened for from the moment a mask is sent, and before the mask is drawn, so
    // an early removal is not lost. Locks and traps follow the same pattern.
    listen(BonusEvent::REMOVE_MASK, [](GameMediator& self, int masked) { self.view().removeMaskCard(masked); });
    view().maskCard(player);
}

void GameMediator::onSendLock(const std::string& id, int player) {
    listen(BonusEvent::REMOVE_LOCK, [](GameMediator& self, const std::string& locked, int holder) {
        self.view().removeLockCard(locked, holder);
    });
    view().lockCard(id, player);
}

void GameMediator::onSendTrap(int cell, int player) {
    listen(BonusEvent::ACTIVE_TRAP,
           [](GameMediator& self, const Ref<Card>& card, int placer) { self.view().activeTrap(card, placer); });
    view().addTrap(cell, player);
}

void GameMediator::onGameFTU(int mode) {
    // The screen knows two tutorial modes: 0 stays 0, and any other number becomes 1, so 3 gives
    // 1. Either value turns card placements over to the tutorial.
    view().setTutoMode(mode == 0 ? 0 : 1);
}

void GameMediator::onDesactiveCards(int player) {
    view().activeCards(false, player);
}

void GameMediator::onActiveCard(int cardId, int player) {
    view().activeCardIdFTU(true, cardId, player);
}

void GameMediator::onActiveBox(int cell) {
    view().activeBox(cell);
}

/// From here on no duel, bonus or tutorial event reaches the screen.
void GameMediator::onGameEnd() {
    // Must come before the listenOnce below, which it would otherwise remove as well.
    unlistenAll();
    if (Datas::DUEL_TYPE == Datas::GAME_TYPE_BOSS) {
        // A boss duel goes on only when its result arrives: onGameResult delays the banner, and
        // the banner's end, reported as END_GAME_ANIM, changes the screen.
        listenOnce(GameLBEvent::GAME_RESULT, &GameMediator::onGameResult);
        return;
    }
    gpuDelayCall(callback(&GameMediator::leaveForEnd), END_SCREEN_DELAY);
}

void GameMediator::onGameResult(const GameResult& result) {
    gpuDelayCall(callback(&GameMediator::playEndBanner, result), END_BANNER_DELAY);
}

void GameMediator::playEndBanner(const GameResult& result) {
    // The change of screen is not requested here but in onEndGameAnim, so the banner can play to
    // its end.
    view().startEndGameAnimation(result);
}

void GameMediator::leaveForEnd() {
    // The kind is read when the delay is over, not when the duel ended. Anything but a tournament
    // goes to the boss dialog.
    const bool tournament = Datas::DUEL_TYPE == Datas::GAME_TYPE_TOURNAMENT;
    dispatch(EventApplication::CHANGE_VIEW, std::string(tournament ? Screens::END_GAME : Screens::BOSS_DIALOG),
             std::string("END"));
}

void GameMediator::onEndGameAnim() {
    dispatch(EventApplication::CHANGE_VIEW, std::string(Screens::BOSS_DIALOG), std::string("END"));
}

} // namespace game
