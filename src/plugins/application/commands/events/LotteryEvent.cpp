#include "plugins/application/commands/events/LotteryEvent.h"

#include "platform/mvc/CommandMap.h"

namespace game {

void LotteryEvent::map(CommandMap&) {}

} // namespace game
