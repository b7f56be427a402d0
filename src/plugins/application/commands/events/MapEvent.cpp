/*
 * Gives each event of MapEvent a command. All but SEND_UNLOCK_MAP_REQUEST carry a callback in
 * their payload, which is how a result or a completion gets back without a separate answer event.
 */
#include "plugins/application/commands/events/MapEvent.h"

#include "platform/mvc/CommandMap.h"
#include "plugins/application/commands/map/MapCommands.h"
#include "plugins/application/commands/map/MapQueries.h"

namespace game {

void MapEvent::map(CommandMap& commandMap) {
    commandMap.mapEvent<GetMapInfos>(GET_MAP_INFOS);
    commandMap.mapEvent<GetFriendsByMap>(GET_FRIENDS_BY_MAP);
    commandMap.mapEvent<GetMapSponsor>(GET_MAP_SPONSOR);
    commandMap.mapEvent<GetMapSponsorRequest>(GET_MAP_SPONSOR_REQUEST);
    commandMap.mapEvent<SetCurrentBossCommand>(SET_CURRENT_BOSS);
    commandMap.mapEvent<UnlockNextMap>(UNLOCK_NEXT_MAP);
    commandMap.mapEvent<SendUnlockMapRequest>(SEND_UNLOCK_MAP_REQUEST);
}

} // namespace game
