/*
 * Ties the push requests and the crate purchase to commands. SEND_PUSH and MOBILE_CRATE_BOUGHT,
 * which carry a push and a purchase's outcome, have no entry.
 */
#include "plugins/application/commands/events/PushEvent.h"

#include "platform/mvc/CommandMap.h"
#include "plugins/application/commands/push/PushCommands.h"
#include "plugins/application/commands/push/ShowPushCommand.h"

namespace game {

void PushEvent::map(CommandMap& commandMap) {
    commandMap.mapEvent<GetPushCommand>(GET_PUSH);
    commandMap.mapEvent<ShowPushCommand>(SHOW_PUSH);
    commandMap.mapEvent<GetSpecificPushCommand>(GET_SPECIFIC_PUSH);
    commandMap.mapEvent<BuyMobileCrateCommand>(BUY_MOBILE_CRATE);
}

} // namespace game
