#pragma once

#include "plugins/application/commands/events/BasicEvent.h"

namespace game {

/// Asking for a duel room, and what happens in it before and around the duel.
struct RoomEvent : BasicEvent {
    /// The duel kind (`Datas::GAME_TYPE_TOURNAMENT` or `GAME_TYPE_BOSS`) and the boss, 0 for none.
    static constexpr EventType<std::string, int> GET_CURRENT_ROOM{"getCurrentRoom"};
    /// The friend's account id.
    static constexpr EventType<int> GET_FRIEND_ROOM{"getFriendRoom"};
    /// The number of seats and the local player's.
    static constexpr EventType<int, int> GET_ROOM{"getRoom"};
    /// Who has taken a seat, and which.
    static constexpr EventType<Ref<MyUserVo>, int> ROOM_PLAYER{"roomPlayer"};
    /// The seat, that player's gender, and the account id (0 for an empty seat).
    static constexpr EventType<int, std::string, int> PLAYER_LEFT{"playerLeft"};
    /// Whether the local player is the one kicked, and the kicked player's gender.
    static constexpr EventType<bool, std::string> PLAYER_KICK{"playerKick"};
    static constexpr EventType<> PLAYER_READY{"playerReady"};
    /// The deck id.
    static constexpr EventType<int> PLAYER_SETTINGS{"playerSettings"};
    /// The number of players in the room.
    static constexpr EventType<int> ROOM_STATE{"roomState"};
    static constexpr EventType<> ROOM_READY{"roomReady"};
    static constexpr EventType<> LEAVE_ROOM{"leaveRoom"};

    static void map(CommandMap& commandMap);
};

} // namespace game
