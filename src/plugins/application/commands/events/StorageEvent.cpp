#include "plugins/application/commands/events/StorageEvent.h"

#include "platform/mvc/CommandMap.h"

namespace game {

void StorageEvent::map(CommandMap&) {}

} // namespace game
