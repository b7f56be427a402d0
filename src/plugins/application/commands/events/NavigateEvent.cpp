/*
 * Routes the four toast events to one command class, naming the method for each because a single
 * class handles them all.
 */
#include "plugins/application/commands/events/NavigateEvent.h"

#include "platform/mvc/CommandMap.h"
#include "plugins/application/commands/navigation/NavigateCommand.h"

namespace game {

void NavigateEvent::map(CommandMap& commandMap) {
    commandMap.mapEvent<NavigateCommand>(ADD_LITTLE_NOTIF, &NavigateCommand::add);
    commandMap.mapEvent<NavigateCommand>(NEXT_LITTLE_NOTIF, &NavigateCommand::next);
    // DESTROY_LITTLE_NOTIF brings the toast concerned; CLOSE_LITTLE_NOTIF brings none.
    commandMap.mapEvent<NavigateCommand>(DESTROY_LITTLE_NOTIF, &NavigateCommand::removed);
    commandMap.mapEvent<NavigateCommand>(CLOSE_LITTLE_NOTIF, &NavigateCommand::close);
}

} // namespace game
