/*
 * Ties the two deck requests to their commands; the class's other events, such as SEND_USER_DECK,
 * get no command here.
 */
#include "plugins/application/commands/events/DeckEvent.h"

#include "platform/mvc/CommandMap.h"
#include "plugins/application/commands/collection/CollectionCommands.h"

namespace game {

void DeckEvent::map(CommandMap& commandMap) {
    commandMap.mapEvent<GetUserDeckCommand>(GET_USER_DECK);
    commandMap.mapEvent<SetUserDeckCommand>(SET_USER_DECK);
}

} // namespace game
