// What the notification bridge tells: a push token, a refused registration, or a launch from a notification.
#pragma once

#include "fw/Prelude.h"

namespace notification {

using namespace platform;

struct PushNotificationEvent {
    std::optional<std::string> token;
    std::optional<std::string> errorCode;
    std::optional<std::string> errorMessage;
    /// What the notification that opened the game carried; none when it is not known.
    std::optional<Value> parameters;

    static constexpr EventType<PushNotificationEvent> PERMISSION_GIVEN_WITH_TOKEN_EVENT{
        "permissiongivenwithtokenevent"};
    static constexpr EventType<PushNotificationEvent> PERMISSION_REFUSED_EVENT{"permissionRefusedEvent"};
    static constexpr EventType<PushNotificationEvent> COMING_FROM_NOTIFICATION_EVENT{"comingFromNotificationEvent"};
};

} // namespace notification
