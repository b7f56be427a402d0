/*
 * Binds the requests on the collection and the laboratory to their commands. Apart from GET_CARD,
 * which carries a callback, results come back as separate events that have no binding here.
 */
#include "plugins/application/commands/events/CardEvent.h"

#include "platform/mvc/CommandMap.h"
#include "plugins/application/commands/collection/CollectionCommands.h"
#include "plugins/application/commands/laboratory/LaboratoryCommands.h"
#include "plugins/application/model/vo/LibraryCard.h"

namespace game {

void CardEvent::map(CommandMap& commandMap) {
    commandMap.mapEvent<GetCard>(GET_CARD);
    commandMap.mapEvent<GetAllCardsCommand>(GET_ALL_CARDS);
    commandMap.mapEvent<GetUserCardsCommand>(GET_USER_CARDS);
    commandMap.mapEvent<GetCardInfosCommand>(GET_CARD_INFOS);
    commandMap.mapEvent<UpgradeCardCommand>(UPGRADE_CARD);
    // Answers with SEND_ALL_CARDS, as GET_ALL_CARDS does, so the event type alone does not tell a
    // listener which was asked.
    commandMap.mapEvent<GetLibraryCardsCommand>(GET_LIBRARY);
    commandMap.mapEvent<SacrificeCardCommand>(SACRIFICE_CARD);
    commandMap.mapEvent<GetDeleteCapacityCommand>(GET_DELETE_CAPACITY);
    commandMap.mapEvent<GetModelUserCardsCommand>(GET_MODEL_ALL_CARDS);
}

} // namespace game
