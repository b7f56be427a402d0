/*
 * Ties reading and storing the settings to their commands; the reader's answer returns through the
 * event's callback.
 */
#include "plugins/application/commands/events/ParametersEvent.h"

#include "platform/mvc/CommandMap.h"
#include "plugins/application/commands/parameters/ParametersCommands.h"

namespace game {

void ParametersEvent::map(CommandMap& commandMap) {
    commandMap.mapEvent<GetParameters>(GET_PARAMETERS);
    commandMap.mapEvent<SetParameters>(SET_PARAMETERS);
}

} // namespace game
