#pragma once

#include "plugins/application/commands/events/BasicEvent.h"

namespace game {

/// Applies the sound settings.
struct SoundsEvent : BasicEvent {
    /// False while the application is in the background.
    static constexpr EventType<bool> UPDATE{"SoundsEvent.UPDATE"};

    static void map(CommandMap& commandMap);
};

} // namespace game
