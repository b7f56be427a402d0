#include "plugins/application/commands/events/SwapEvent.h"

#include "platform/mvc/CommandMap.h"

namespace game {

void SwapEvent::map(CommandMap&) {}

} // namespace game
