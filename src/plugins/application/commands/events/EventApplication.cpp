/*
 * Connects application-wide requests to the commands that serve them: start-up, atlas loading,
 * services version, disconnection popup, challenges, CRM and tips. The header, mask and navigation
 * button events are left out, so this table starts nothing for them.
 */
#include "plugins/application/commands/events/EventApplication.h"

#include "core/LoadApplicationAtlas.h"
#include "platform/mvc/CommandMap.h"
#include "plugins/application/commands/challenge/ChallengeCommands.h"
#include "plugins/application/commands/crm/InitCRMCommand.h"
#include "plugins/application/commands/push/PushCommands.h"
#include "plugins/application/commands/push/PushInfoCommands.h"
#include "plugins/application/commands/session/GatewayCommands.h"
#include "plugins/application/commands/session/ShowDisconnectedPopup.h"
#include "plugins/application/commands/startup/CmdApplicationInitialize.h"

namespace game {

void EventApplication::map(CommandMap& commandMap) {
    commandMap.mapEvent<CmdApplicationInitialize>(INITIALIZE);
    // The constant is not declared in EventApplication itself but inherited from ToolkitEvents, so
    // its payload type is set there.
    commandMap.mapEvent<LoadApplicationAtlas>(LOAD_APPLICATION_ATF);
    commandMap.mapEvent<GetConfig>(GET_SERVICES_VERSION);
    commandMap.mapEvent<ShowDisconnectedPopup>(SHOW_DISCONNECTED_POPUP);
    commandMap.mapEvent<ChallengeCommand>(CHALLENGE_ACTION);
    commandMap.mapEvent<InitCRMCommand>(INIT_CRM);
    // Carries the screen's name, unlike VIEW_CHANGED, which has no payload and no command here.
    commandMap.mapEvent<OnViewReadyCommand>(VIEW_READY);
    commandMap.mapEvent<GetPushInfoCommand>(GET_PUSH_INFOS);
    commandMap.mapEvent<SaveEndPushCommand>(END_PUSH_INFOS);
}

} // namespace game
