/*
 * Binds every connection event to a session command, so that login steps can start one another by
 * dispatching. This map hides the empty one of BasicEvent; an event type missing from it would
 * start no command.
 */
#include "plugins/application/commands/events/ConnectionEvent.h"

#include "platform/mvc/CommandMap.h"
#include "plugins/application/commands/session/AccountCommands.h"
#include "plugins/application/commands/session/ConnectUser.h"
#include "plugins/application/commands/session/GatewayCommands.h"
#include "plugins/application/commands/session/LinkCommands.h"
#include "plugins/application/commands/session/LoginCommands.h"
#include "plugins/application/commands/session/MergeUser.h"

namespace game {

void ConnectionEvent::map(CommandMap& commandMap) {
    commandMap.mapEvent<ConnectUser>(CONNECT_USER);
    // The name reads like a report, but dispatching it is what starts ConnectServerCommand, with
    // the callback to run on success.
    commandMap.mapEvent<ConnectServerCommand>(USER_HAS_TOKEN);
    commandMap.mapEvent<DeconnectServerCommand>(DECONNECT_USER);
    commandMap.mapEvent<AuthenthificateCommand>(AUTHENTIFICATE_USER);
    commandMap.mapEvent<ConnectWithDid>(CONNECT_WITH_DID);
    commandMap.mapEvent<ResumeAccount>(RESUME_ACCOUNT);
    commandMap.mapEvent<ChangePseudo>(CHANGE_PSEUDO);
    commandMap.mapEvent<MergeUser>(MERGE_USER);
    commandMap.mapEvent<InitServicesMonitor>(INIT_SERVICES_MONITOR);
}

} // namespace game
