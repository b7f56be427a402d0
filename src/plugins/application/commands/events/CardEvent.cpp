#include "plugins/application/commands/events/CardEvent.h"

#include "platform/mvc/CommandMap.h"

namespace game {

void CardEvent::map(CommandMap&) {}

} // namespace game
