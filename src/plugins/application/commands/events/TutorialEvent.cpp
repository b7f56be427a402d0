#include "plugins/application/commands/events/TutorialEvent.h"

#include "platform/mvc/CommandMap.h"
#include "plugins/application/commands/session/AccountCommands.h"

namespace game {

void TutorialEvent::map(CommandMap& commandMap) {
    commandMap.mapEvent<LaunchPlayAnonymousCommand>(PLAY_ANONYMOUS);
}

} // namespace game
