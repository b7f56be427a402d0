#include "plugins/application/commands/game/DuelRequests.h"

#include "fw/tools/loggers/ConsoleLog.h"
#include "plugins/application/commands/events/RoomEvent.h"
#include "plugins/application/model/ModelGame.h"
#include "plugins/application/services/communication/CommunicationManager.h"

namespace game {

void PlaceCardCommand::execute(const CardPlacement& placement) {
    // A player whom the server has taken from the room has no seat left: the board may still show, but a card sent
    // now would only be refused.
    if (!inject<ModelGame>().getPlayer())
        return;
    inject<CommunicationManager>().placeCard(placement.player, placement.idCard, placement.pos);
}

void TurnReadyCommand::execute() {
    inject<CommunicationManager>().turnReady();
}

void SendPlayerReadyCommand::execute() {
    // A tutorial duel is played on the device: no server waits for this client.
    if (inject<ModelGame>().vsType == ModelGame::VS_FTU)
        return;
    inject<CommunicationManager>().sendPlayerReady();
}

void SendChoosenDeckCommand::execute(int deck) {
    inject<CommunicationManager>().sendSelectedDeck(deck);
}

void LeaveRoomCommand::execute() {
    inject<CommunicationManager>().leaveRoom();
    // No end is announced for a duel that never started.
    if (ModelGame& game = inject<ModelGame>(); game.status == ModelGame::IN_ROOM)
        game.endGame();
}

void GameLeaveCommand::execute() {
    dispatch(RoomEvent::LEAVE_ROOM);
    log("game leave command");
    inject<ModelGame>().endGame();
}

void GetGamePlayersCommand::execute(const Callback<PlayersVO>& answer) {
    const ModelGame& game = inject<ModelGame>();
    callBack(answer, {game.getPlayer(), game.getOpponent()});
}

} // namespace game
