/*
 * Carries one duel from its start to its result through listeners that execute installs for the
 * server's messages. Play messages change ModelGame first and are then passed to the board, so
 * CARD_ADD or CHANGE_PLAYER_TURN finds a model that is up to date. The end and the result are
 * separate messages: onGameEnd drops the play listeners, while onResult stores the result, updates
 * the player and feeds the statistics. sendResult repeats the stored result on request.
 */
#include "plugins/application/commands/game/GameCommand.h"

#include "fw/tools/insights/TrackerManager.h"
#include "plugins/application/commands/events/BonusEvent.h"
#include "plugins/application/commands/events/BossEvent.h"
#include "plugins/application/commands/events/GameLBEvent.h"
#include "plugins/application/commands/events/RoomEvent.h"
#include "plugins/application/commands/events/WhiskoraUserEvent.h"
#include "plugins/application/commands/game/BossReminder.h"
#include "plugins/application/commands/game/DuelStatistics.h"
#include "plugins/application/model/ModelGame.h"
#include "plugins/application/model/MyUserModel.h"
#include "plugins/application/statics/Musics.h"

#include <algorithm>

namespace game {
namespace {

constexpr int EVENT_BOSS_DUEL_START = 45000;
constexpr int EVENT_PLAYER_DUEL_START = 46001;
/// In placements.
constexpr int MASK_DURATION = 3;
// In turns: a lock whose turn is 3 is lifted once the duel's turn reaches 5.
constexpr int LOCK_DURATION = 2;
constexpr int FIRST_BOSS_WITH_LOBBY = 5;

// Joins the server's message with what the model knows. Cards are counted only when cond is 0;
// otherwise nbWinCards is -1, meaning not counted.
GameResult resultOf(const GameResultMessage& message, const ModelGame& game, const Ref<MyUserVo>& player) {
    return {.igc1 = message.igc1,
            .bonus = message.bonus,
            .rank = message.rank,
            .nbRanking = message.ranking,
            .win = message.winner == game.currentIdPlayer(),
            .winner = message.winner,
            .opponent = game.getOpponent(),
            .currentRank = player->rank,
            .player = player,
            .goal = message.goal,
            .nbWinCards = message.cond == 0 ? game.nbWinCards() : -1};
}

// Writes once: a lastGameResult that is already there is kept, and an anonymous player gets none.
void rememberFirstResult(const GameResult& result, MyUserVo& player) {
    if (!player.anonymous && !player.data["lastGameResult"].truthy())
        player.data.set("lastGameResult", result.win                          ? "victory"
                                          : result.winner == GameResult::DRAW ? "draw"
                                                                              : "defeat");
}

} // namespace

void GameCommand::execute() {
    // The next room becoming ready, or a tutorial duel, ends this command and with it the answers
    // to ASK_GAME_RESULT.
    listen(RoomEvent::ROOM_READY, &GameCommand::destroy);
    listen(GameLBEvent::GAME_FTU, &GameCommand::destroy);
    listen(GameLBEvent::ASK_GAME_RESULT, &GameCommand::sendResult);

    listenOnce(SocketEvent::GAME_START, &GameCommand::onGameStart);
    listen(SocketEvent::CARD_ADDED, &GameCommand::onCardAdded);
    listen(SocketEvent::UPDATE_CARD, &GameCommand::onCardUpdated);
    listen(SocketEvent::PLAYER_TURN, &GameCommand::onPlayerTurn);
    listen(SocketEvent::BOARD_ERROR, &GameCommand::onBoardError);
    listen(SocketEvent::GAME_END, &GameCommand::onGameEnd);
    listen(SocketEvent::GAME_STOP, &GameCommand::onGameEnd);
    // onGameEnd leaves this listener in place, so a result that follows the end is still heard.
    listenOnce(SocketEvent::GAME_RESULT, &GameCommand::onResult);
}

void GameCommand::onGameStart(const GameStartMessage& start) {
    ModelGame& game = inject<ModelGame>();
    // A start that arrives outside the room must not lay out a board or be tracked.
    if (game.status != ModelGame::IN_ROOM)
        return;
    dispatch(BonusEvent::USE_BONUS);
    game.initializeBoard(start.width);
    dispatch(GameLBEvent::GAME_START, {game.side, game.currentIdPlayer(), {game.tabHands()[0], game.tabHands()[1]}});
    TrackerManager::getInstance().trackInsightsEID(game.vsType == ModelGame::VS_BOSS ? EVENT_BOSS_DUEL_START
                                                                                     : EVENT_PLAYER_DUEL_START);
}

void GameCommand::onCardAdded(const CardAddedMessage& added) {
    ModelGame& game = inject<ModelGame>();
    const Ref<Card> card = game.getCardFromPlayer(added.idCard, added.player);
    // Unknown cards, cards already on the board and refused positions stop here, before newTurn,
    // so a CARD_ADDED received twice advances the turn once.
    if (!card || game.getIndexCard(card) >= 0 || game.placeCard(card, added.pos) < 0)
        return;
    // The trap is looked up under the player who laid the card, and acts before the board hears of
    // that card.
    if (std::ranges::count(game.traps[added.player], added.pos) > 0) {
        card->degrade(1);
        dispatch(BonusEvent::ACTIVE_TRAP, card, added.player);
    }
    // The turn advances before the expiry checks, which compare against the new count.
    game.newTurn();
    liftExpiredBonuses();
    dispatch(GameLBEvent::CARD_ADD, {added.player, added.idCard, added.pos});
}

void GameCommand::onCardUpdated(const UpdateCardMessage& update) {
    ModelGame& game = inject<ModelGame>();
    const Ref<Card> card = game.getCardById(update.idCard);
    if (!card)
        return;
    game.changeHolder(card, update.holder);
    card->setTabSideCard(makeSideList(update.values, update.elements));
    // A slot without a card becomes NO_ENEMY, so the board is not pointed at an empty cell.
    const int slotEnemy = game.getCard(update.slotEnemy) ? update.slotEnemy : UpdateCardMessage::NO_ENEMY;
    dispatch(GameLBEvent::UPDATE_BOARD_CARD, {card, game.getIndexCard(card), slotEnemy});
}

void GameCommand::onPlayerTurn(const PlayerTurnMessage& turn) {
    inject<ModelGame>().playerTurn = turn.playerId;
    dispatch(GameLBEvent::CHANGE_PLAYER_TURN, turn.playerId, "");
}

void GameCommand::onBoardError() {
    dispatch(GameLBEvent::CARD_ADDED_ERROR);
}

void GameCommand::onGameEnd() {
    // GAME_END and GAME_STOP share this handler; with both removed here, whichever comes second
    // does not end the duel again.
    for (const AnyEventType& type : std::initializer_list<AnyEventType>{
             SocketEvent::CARD_ADDED, SocketEvent::UPDATE_CARD, SocketEvent::PLAYER_TURN, SocketEvent::BOARD_ERROR,
             SocketEvent::GAME_END, SocketEvent::GAME_STOP})
        unlisten(type);
    inject<ModelGame>().endGame();
    dispatch(WhiskoraUserEvent::UPDATE_USER, Refresh::Light);
    dispatch(GameLBEvent::GAME_END);
}

void GameCommand::onResult(const GameResultMessage& message) {
    Musics::stop(Musics::DUEL);
    ModelGame& game = inject<ModelGame>();
    const Ref<MyUserVo> player = inject<MyUserModel>().myUser;
    // Built before the rank is overwritten below: with 120 before and 135 in the message,
    // currentRank is 120 and rank is 135.
    const GameResult result = resultOf(message, game, player);
    const bool againstBoss = game.vsType == ModelGame::VS_BOSS;
    game.winner = result.winner;
    game.result = result;

    countDuel(result, againstBoss);
    if (againstBoss && result.win && result.goal == 1)
        dispatch(BossEvent::GIVE_BOSS_CARD);
    dispatch(GameLBEvent::GAME_RESULT, result);

    player->rank = result.rank;
    rememberFirstResult(result, *player);
    // At boss 4 nbGames stays as it is; from boss 5 on, a result adds one.
    if (player->currentBoss >= FIRST_BOSS_WITH_LOBBY)
        ++game.nbGames;
    if (againstBoss && result.win)
        BossReminder::plan(player->currentBoss);
    if (game.vsType != ModelGame::VS_FTU)
        reportDuel(result, againstBoss);
}

void GameCommand::sendResult() {
    // Until onResult has stored a result, the question goes unanswered.
    if (const std::optional<GameResult> result = inject<ModelGame>().result)
        dispatch(GameLBEvent::GAME_RESULT, *result);
}

void GameCommand::liftExpiredBonuses() {
    ModelGame& game = inject<ModelGame>();
    for (int player = 0; player < PLAYERS; ++player) {
        // bonusMask is raised by UseBonusCommand::onMask; the mask goes once nbPartMask has
        // reached 3.
        if (game.bonusMask[player] && game.nbPartMask[player] >= MASK_DURATION) {
            game.removeMask(player);
            dispatch(BonusEvent::REMOVE_MASK, player);
        }
    }
    // Locks are listed oldest first.
    while (!game.lockCards.empty() && game.lockCards.front().turn + LOCK_DURATION <= game.turn) {
        // Copied, because the entry leaves the list before the event that names its card and
        // player is sent. The loop stops at the first lock still in force, since those behind it
        // are younger.
        const ModelGame::Lock lock = game.lockCards.front();
        game.removeLockCard(0);
        dispatch(BonusEvent::REMOVE_LOCK, lock.card->id, lock.player);
    }
}

} // namespace game
