/*
 * Connects the load requests of the start-up and session to commands. The matching answers, such
 * as CARDS_LOADED and FTU_LOADED, have no entry here.
 */
#include "plugins/application/commands/events/StartUpEvent.h"

#include "platform/mvc/CommandMap.h"
#include "plugins/application/commands/push/PushCommands.h"
#include "plugins/application/commands/push/PushInfoCommands.h"
#include "plugins/application/commands/session/LinkCommands.h"
#include "plugins/application/commands/startup/CheckBeginningPopup.h"
#include "plugins/application/commands/startup/LoadCardsCommand.h"
#include "plugins/application/commands/startup/LoadStaticDataCommand.h"
#include "plugins/application/commands/tutorial/TutorialCommands.h"

namespace game {

void StartUpEvent::map(CommandMap& commandMap) {
    commandMap.mapEvent<LoadCardsCommand>(LOAD_CARDS);
    // The one load whose event takes a callback; the others here have no payload.
    commandMap.mapEvent<LoadStaticDataCommand>(LOAD_STATIC);
    commandMap.mapEvent<CheckBeginningPopup>(CHECK_BEGINNING_POPUP);
    commandMap.mapEvent<LoadPushInfosCommand>(LOAD_PUSH_INFOS);
    // Not a load: it reports a failed link, and its number, 1 or 2, tells a link lost after an
    // earlier connection from one never made or a refused login.
    commandMap.mapEvent<SocketBadConnection>(BAD_CONNECTION);
    commandMap.mapEvent<LoadPushCommand>(LOAD_PUSH);
    commandMap.mapEvent<LoadFTUCommand>(LOAD_FTU);
}

} // namespace game
