#include "plugins/application/commands/events/MapEvent.h"

#include "platform/mvc/CommandMap.h"

namespace game {

void MapEvent::map(CommandMap&) {}

} // namespace game
