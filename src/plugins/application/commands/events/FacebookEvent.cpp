/*
 * Ties the network's start, sign-in, share and invitation requests to commands; the sign-in
 * outcomes, GET_FRIENDS and RELANCE have no entry here.
 */
#include "plugins/application/commands/events/FacebookEvent.h"

#include "platform/mvc/CommandMap.h"
#include "plugins/application/commands/facebook/PublishCommands.h"
#include "plugins/application/commands/facebook/SignInCommands.h"

namespace game {

void FacebookEvent::map(CommandMap& commandMap) {
    commandMap.mapEvent<FacebookInit>(INITIALIZE);
    commandMap.mapEvent<FacebookConnect>(CONNECT);
    commandMap.mapEvent<FacebookShare>(SHARE);
    commandMap.mapEvent<FacebookInvite>(INVITE);
}

} // namespace game
