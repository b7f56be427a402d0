#include "plugins/application/commands/events/FacebookEvent.h"

#include "platform/mvc/CommandMap.h"

namespace game {

void FacebookEvent::map(CommandMap&) {}

} // namespace game
