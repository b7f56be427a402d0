/*
 * Binds two of the trade events to one command class, each naming its method because neither goes
 * to the default execute.
 */
#include "plugins/application/commands/events/SwapEvent.h"

#include "platform/mvc/CommandMap.h"
#include "plugins/application/commands/trading/SwapCommand.h"

namespace game {

void SwapEvent::map(CommandMap& commandMap) {
    commandMap.mapEvent<SwapCommand>(REFUSE_SWAP, &SwapCommand::cancelAllSwapWith);
    commandMap.mapEvent<SwapCommand>(ASK_SWAPS, &SwapCommand::loadSwaps);
}

} // namespace game
