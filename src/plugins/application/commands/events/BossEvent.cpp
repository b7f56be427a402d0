#include "plugins/application/commands/events/BossEvent.h"

#include "platform/mvc/CommandMap.h"

namespace game {

void BossEvent::map(CommandMap&) {}

} // namespace game
