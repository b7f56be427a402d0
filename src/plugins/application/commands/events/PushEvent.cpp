#include "plugins/application/commands/events/PushEvent.h"

#include "platform/mvc/CommandMap.h"

namespace game {

void PushEvent::map(CommandMap&) {}

} // namespace game
