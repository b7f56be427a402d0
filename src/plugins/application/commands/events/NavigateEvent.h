/*
 * Declares the four events of the toast queue, two of which carry the toast concerned.
 */
#pragma once

#include "plugins/application/commands/events/BasicEvent.h"

namespace game {

// The payloads name this class only inside Ref, so the header does without its definition.
class LittleNotification;

/// Moves challenge toasts through their queue.
struct NavigateEvent : BasicEvent {
    static constexpr EventType<Ref<LittleNotification>> ADD_LITTLE_NOTIF{"addLittleNotif"};
    static constexpr EventType<> NEXT_LITTLE_NOTIF{"nextLittleNotif"};
    static constexpr EventType<Ref<LittleNotification>> DESTROY_LITTLE_NOTIF{"navigateDestroyLittleNotif"};
    static constexpr EventType<> CLOSE_LITTLE_NOTIF{"closeLittleNotif"};

    static void map(CommandMap& commandMap);
};

} // namespace game
