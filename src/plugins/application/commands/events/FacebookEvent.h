#pragma once

#include "platform/data/Value.h"
#include "plugins/application/commands/events/BasicEvent.h"
#include "plugins/application/model/vo/WhiskoraInviteVO.h"
#include "plugins/application/model/vo/WhiskoraShareVO.h"

namespace game {

/// Requests to the social network, and the outcome of a sign-in.
struct FacebookEvent : BasicEvent {
    static constexpr EventType<> INITIALIZE{"FacebookEvent.initialize"};
    /// Without a callback, success is announced by `LOGIN_COMPLETE`.
    static constexpr EventType<Callback<>> CONNECT{"FacebookEvent.connect"};
    /// The post, who gets the network's answer, and whether to make sure of a social account first.
    static constexpr EventType<WhiskoraShareVO, Callback<Value>, bool> SHARE{"FacebookEvent.share"};
    /// The same for an invitation.
    static constexpr EventType<WhiskoraInviteVO, Callback<Value>, bool> INVITE{"FacebookEvent.invite"};
    static constexpr EventType<> LOGIN_COMPLETE{"FacebookEvent.loginComplete"};
    static constexpr EventType<> LOGIN_CANCELED{"FacebookEvent.loginCanceled"};
    static constexpr EventType<> GET_FRIENDS{"FacebookEvent.getFriends"};
    static constexpr EventType<> RELANCE{"FacebookEvent.relance"};

    static void map(CommandMap& commandMap);
};

} // namespace game
