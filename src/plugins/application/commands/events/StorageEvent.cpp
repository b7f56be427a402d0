/*
 * Ties the two invitation events to their commands, so that a dispatch reaches execute with the
 * event's arguments.
 */
#include "plugins/application/commands/events/StorageEvent.h"

#include "platform/mvc/CommandMap.h"
#include "plugins/application/commands/friends/InvitCommands.h"

namespace game {

void StorageEvent::map(CommandMap& commandMap) {
    commandMap.mapEvent<SetInvits>(SET_INVITS);
    commandMap.mapEvent<GetInvits>(GET_INVITS);
}

} // namespace game
