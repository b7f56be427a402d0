/*
 * Declares two events that carry a toast, one to show it and one to destroy it.
 */
#pragma once

#include "plugins/application/commands/events/BasicEvent.h"

namespace game {

// A forward declaration is enough, as the events name the type only inside a Ref.
class LittleNotification;

/// Hands toasts to the stage.
struct UIEvent : BasicEvent {
    static constexpr EventType<Ref<LittleNotification>> SHOW_LITTLE_NOTIF{"showLittleNotif"};
    static constexpr EventType<Ref<LittleNotification>> DESTROY_LITTLE_NOTIF{"destroyLittleNotif"};
};

} // namespace game
