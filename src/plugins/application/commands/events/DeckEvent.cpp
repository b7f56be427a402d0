#include "plugins/application/commands/events/DeckEvent.h"

#include "platform/mvc/CommandMap.h"

namespace game {

void DeckEvent::map(CommandMap&) {}

} // namespace game
