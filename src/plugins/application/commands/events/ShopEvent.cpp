#include "plugins/application/commands/events/ShopEvent.h"

#include "platform/mvc/CommandMap.h"

namespace game {

void ShopEvent::map(CommandMap&) {}

} // namespace game
