/*
 * Gives commands to just three of the duel server's events: an incoming challenge, a player's
 * status and the loss of the link.
 */
#include "plugins/application/commands/events/SocketEvent.h"

#include "platform/mvc/CommandMap.h"
#include "plugins/application/commands/challenge/ChallengeCommands.h"
#include "plugins/application/commands/session/LinkCommands.h"

namespace game {

void SocketEvent::map(CommandMap& commandMap) {
    commandMap.mapEvent<RequestChallengeCommand>(CHALLENGE_ASK);
    commandMap.mapEvent<OtherPlayersCommand>(PLAYER_STATUS);
    commandMap.mapEvent<SocketDisconnected>(USER_DISCONNECTED);
}

} // namespace game
