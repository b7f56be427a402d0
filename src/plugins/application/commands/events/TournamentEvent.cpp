#include "plugins/application/commands/events/TournamentEvent.h"

#include "platform/mvc/CommandMap.h"

namespace game {

void TournamentEvent::map(CommandMap&) {}

} // namespace game
