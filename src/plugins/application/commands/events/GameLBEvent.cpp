/*
 * Connects the local player's duel actions to commands; changes such as CARD_ADD or UPDATE_SCORE
 * get no command here.
 */
#include "plugins/application/commands/events/GameLBEvent.h"

#include "platform/mvc/CommandMap.h"
#include "plugins/application/commands/bonus/ShowBonusPopup.h"
#include "plugins/application/commands/game/DuelRequests.h"
#include "plugins/application/commands/game/GameCommand.h"

namespace game {

void GameLBEvent::map(CommandMap& commandMap) {
    // RoomEvent gives ROOM_READY this same command, so changing GameCommand affects both events.
    commandMap.mapEvent<GameCommand>(GAME_FTU);
    commandMap.mapEvent<ShowBonusPopup>(SHOW_BONUS_POPUP);
    commandMap.mapEvent<PlaceCardCommand>(PLACE_CARD);
    commandMap.mapEvent<TurnReadyCommand>(TURN_READY);
    commandMap.mapEvent<GameLeaveCommand>(GAME_LEAVE);
    commandMap.mapEvent<GetGamePlayersCommand>(GET_PLAYERS);
}

} // namespace game
