/*
 * Ties the sound update to its command, which the parameters commands header supplies.
 */
#include "plugins/application/commands/events/SoundsEvent.h"

#include "platform/mvc/CommandMap.h"
#include "plugins/application/commands/parameters/ParametersCommands.h"

namespace game {

void SoundsEvent::map(CommandMap& commandMap) {
    commandMap.mapEvent<SoundsUpdateCommand>(UPDATE);
}

} // namespace game
