#pragma once

#include "platform/data/Value.h"
#include "plugins/application/commands/events/BasicEvent.h"

#include <map>

namespace game {

/// How the player opens the next zone: for nothing, or by paying.
struct UnlockNextMapVO {
    bool pay = false;
    int credits = 0; ///< the price in currency 2
};

/// The player's place on the map, friends on it, and opening zones.
struct MapEvent : BasicEvent {
    /// Receives the zone and the current boss.
    static constexpr EventType<Callback<int, int>> GET_MAP_INFOS{"MapEvent.getMapInfos"};
    /// A zone, and who gets the friends in it by boss.
    static constexpr EventType<int, Callback<std::map<int, Users>>> GET_FRIENDS_BY_MAP{"MapEvent.getFriendsByMap"};
    /// Receives the social ids of the player's sponsors.
    static constexpr EventType<Callback<std::vector<std::string>>> GET_MAP_SPONSOR{"MapEvent.getMapSponsor"};
    /// Receives the sponsor requests already sent.
    static constexpr EventType<Callback<Value>> GET_MAP_SPONSOR_REQUEST{"MapEvent.getMapSponsorRequest"};
    /// The boss, the zone, and what to do once the server has them.
    static constexpr EventType<int, int, Callback<>> SET_CURRENT_BOSS{"MapEvent.setCurrentBoss"};
    /// The callback receives the zone now open, or 0.
    static constexpr EventType<UnlockNextMapVO, Callback<int>> UNLOCK_NEXT_MAP{"MapEvent.unlockNextMap"};
    /// Social ids joined by commas.
    static constexpr EventType<std::string> SEND_UNLOCK_MAP_REQUEST{"MapEvent.sendUnlockMapRequest"};

    static void map(CommandMap& commandMap);
};

} // namespace game
