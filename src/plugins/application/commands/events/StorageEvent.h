#pragma once

#include "plugins/application/commands/events/BasicEvent.h"
#include "plugins/application/model/vo/InviteFriendsVO.h"

namespace game {

/// The record of invitations already sent.
struct StorageEvent : BasicEvent {
    static constexpr EventType<InviteFriendsVO> SET_INVITS{"StorageEvent.setInvits"};
    /// The kind of invitation, and who gets the social ids.
    static constexpr EventType<std::string, Callback<std::vector<std::string>>> GET_INVITS{"StorageEvent.getInvits"};

    static void map(CommandMap& commandMap);
};

} // namespace game
