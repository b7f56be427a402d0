/*
 * Connects the requests for a room and the steps before a duel to their commands.
 */
#include "plugins/application/commands/events/RoomEvent.h"

#include "platform/mvc/CommandMap.h"
#include "plugins/application/commands/game/DuelRequests.h"
#include "plugins/application/commands/game/GameCommand.h"
#include "plugins/application/commands/game/GetRoomCommand.h"

namespace game {

void RoomEvent::map(CommandMap& commandMap) {
    // Both room requests share one class but differ in payload, a duel kind and boss against a
    // friend's id, hence the two named methods.
    commandMap.mapEvent<GetRoomCommand>(GET_CURRENT_ROOM, &GetRoomCommand::askRoom);
    commandMap.mapEvent<GetRoomCommand>(GET_FRIEND_ROOM, &GetRoomCommand::askFriend);
    commandMap.mapEvent<SendPlayerReadyCommand>(PLAYER_READY);
    commandMap.mapEvent<SendChoosenDeckCommand>(PLAYER_SETTINGS);
    commandMap.mapEvent<GameCommand>(ROOM_READY);
    commandMap.mapEvent<LeaveRoomCommand>(LEAVE_ROOM);
}

} // namespace game
